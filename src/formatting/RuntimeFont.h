#pragma once
// The font of the runtime formatting model. Late-bound callers reach exactly the standard
// properties of an OLE font, so the object serves where a font dispatch interface is expected.
#include <string>

#include "comkit/Dispatch.h"
#include "comkit/Object.h"
#include "src/base/cloneable.h"
#include "src/base/itmwobjectimpl.h"
#include "src/xml/TypeNames.h"
#include "src/xml/itxmlserializableimpl.h"
#include "vellumark.h"
#include "vellumark_internal.h"

class CRuntimeFont : public ITMWFontEx,
                     public Cloneable<CRuntimeFont, comkit::DualInterface<ITMWFont>, ITMWFont>,
                     public ITMWObjectImpl<CRuntimeFont, ITMWFont>,
                     public ITXmlSerializableImpl<CRuntimeFont>,
                     public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_RuntimeFont); }

    // The default font: the user's language decides the face; a platform font object is made
    // from the description, and its failure is the creation's.
    HRESULT FinalConstruct();

    // ITMWFontEx
    STDMETHODIMP getName(LPCWSTR* pVal) override;
    STDMETHODIMP setName(LPCWSTR newVal) override;

    // IDispatch: only the identifiers of an OLE font's properties get through.
    STDMETHODIMP Invoke(DISPID id, REFIID riid, LCID lcid, WORD flags, DISPPARAMS* params, VARIANT* result,
                        EXCEPINFO* excep, UINT* argErr) override;

    // ITMWFont
    STDMETHODIMP get_Name(BSTR* pVal) override;
    STDMETHODIMP put_Name(BSTR newVal) override;
    STDMETHODIMP get_Size(CY* pVal) override;
    STDMETHODIMP put_Size(CY newVal) override;
    STDMETHODIMP get_Bold(VARIANT_BOOL* pVal) override;
    STDMETHODIMP put_Bold(VARIANT_BOOL newVal) override;
    STDMETHODIMP get_Italic(VARIANT_BOOL* pVal) override;
    STDMETHODIMP put_Italic(VARIANT_BOOL newVal) override;
    STDMETHODIMP get_Underline(VARIANT_BOOL* pVal) override;
    STDMETHODIMP put_Underline(VARIANT_BOOL newVal) override;
    STDMETHODIMP get_Strikethrough(VARIANT_BOOL* pVal) override;
    STDMETHODIMP put_Strikethrough(VARIANT_BOOL newVal) override;
    STDMETHODIMP get_Weight(SHORT* pVal) override;
    STDMETHODIMP put_Weight(SHORT newVal) override;
    STDMETHODIMP get_Charset(SHORT* pVal) override;
    STDMETHODIMP put_Charset(SHORT newVal) override;

    HRESULT CopyOrCompare(ITMWFont* other, VARIANT_BOOL deep, VARIANT_BOOL* result, CopyOrCompareMode mode) override;
    void Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) override;

    // What the page reader writes into a new font, the name through setName.
    struct Record {
        CY size;
        SHORT weight;
        SHORT charset;
        bool bold;  // from the record's whole weight, of which Weight holds only the low 16 bits
        bool italic;
        bool underline;
        bool strikethrough;
    };
    void WriteRecord(const Record& record);

private:
    template <class V>
    void Walk(V& v);
    HRESULT SetNameText(const wchar_t* text);

    std::wstring name_;
    CY size_{};
    bool bold_ = false;
    bool italic_ = false;
    bool underline_ = false;
    bool strikethrough_ = false;
    SHORT weight_ = FW_NORMAL;
    SHORT charset_ = DEFAULT_CHARSET;
    comkit::ComPtr<IFontDisp> platformFont_;  // made from the default description, never read
};
