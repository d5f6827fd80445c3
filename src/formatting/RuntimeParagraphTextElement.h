#pragma once
// A text run as an object: the run's text, spacing, reading order, per-character join and
// white-space flags (VT_ARRAY|VT_BOOL by convention, stored as given) and hyperlink.
#include "comkit/Object.h"
#include "src/base/itmwobjectimpl.h"
#include "src/formatting/itmwruntimeparagraphelementimpl.h"
#include "src/xml/TypeNames.h"
#include "src/xml/itxmlserializableimpl.h"
#include "vellumark.h"
#include "vellumark_internal.h"

class CRuntimeParagraphTextElement;
using RuntimeParagraphTextElementBase =
    ITMWRuntimeParagraphElementImpl<CRuntimeParagraphTextElement, mwRuntimeParagraphElementKindText,
                                    ITMWRuntimeParagraphTextElement>;

class CRuntimeParagraphTextElement
    : public comkit::SupportErrorInfoFor<ITMWRuntimeParagraphTextElement>,
      public Cloneable<CRuntimeParagraphTextElement, RuntimeParagraphTextElementBase, ITMWRuntimeParagraphElement>,
      public ITMWObjectImpl<CRuntimeParagraphTextElement, ITMWRuntimeParagraphElement>,
      public ITXmlSerializableImpl<CRuntimeParagraphTextElement>,
      public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_RuntimeParagraphTextElement); }

    CRuntimeParagraphTextElement();
    ~CRuntimeParagraphTextElement();

    // ITMWRuntimeParagraphTextElement
    STDMETHODIMP get_Text(BSTR* pVal) override;
    STDMETHODIMP put_Text(BSTR newVal) override;
    STDMETHODIMP get_CharacterSpacing(LONG* pVal) override;
    STDMETHODIMP put_CharacterSpacing(LONG newVal) override;
    STDMETHODIMP get_RightToLeftReading(VARIANT_BOOL* pVal) override;
    STDMETHODIMP put_RightToLeftReading(VARIANT_BOOL newVal) override;
    STDMETHODIMP get_NeedsToJoinTheNext(VARIANT* pVal) override;
    STDMETHODIMP put_NeedsToJoinTheNext(VARIANT newVal) override;
    STDMETHODIMP get_IsWhiteSpace(VARIANT* pVal) override;
    STDMETHODIMP put_IsWhiteSpace(VARIANT newVal) override;
    STDMETHODIMP get_EmbeddedHyperlink(BSTR* pVal) override;
    STDMETHODIMP put_EmbeddedHyperlink(BSTR newVal) override;

    HRESULT CopyOrCompare(ITMWRuntimeParagraphElement* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                          CopyOrCompareMode mode) override;
    void Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) override;

private:
    template <class V>
    void Walk(V& v);

    BSTR text_ = nullptr;
    LONG characterSpacing_ = 0;
    bool rightToLeftReading_ = false;
    VARIANT needsToJoinTheNext_;
    VARIANT isWhiteSpace_;
    BSTR embeddedHyperlink_ = nullptr;
};
