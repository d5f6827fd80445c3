#pragma once
// A paragraph's indents and line spacing.
#include "comkit/Dispatch.h"
#include "comkit/Object.h"
#include "src/base/cloneable.h"
#include "src/base/itmwobjectimpl.h"
#include "src/xml/TypeNames.h"
#include "src/xml/itxmlserializableimpl.h"
#include "vellumark.h"
#include "vellumark_internal.h"

class CTMWIndentAndSpacingFormat
    : public Cloneable<CTMWIndentAndSpacingFormat, comkit::DualInterface<ITMWIndentAndSpacingFormat>,
                       ITMWIndentAndSpacingFormat>,
      public ITMWObjectImpl<CTMWIndentAndSpacingFormat, ITMWIndentAndSpacingFormat>,
      public comkit::SupportErrorInfoFor<ITMWIndentAndSpacingFormat>,
      public ITXmlSerializableImpl<CTMWIndentAndSpacingFormat>,
      public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_RuntimeIndentAndSpacingFormat); }

    STDMETHODIMP get_FirstLineIndent(LONG* pVal) override;
    STDMETHODIMP put_FirstLineIndent(LONG newVal) override;
    STDMETHODIMP get_LeftIndent(LONG* pVal) override;
    STDMETHODIMP put_LeftIndent(LONG newVal) override;
    STDMETHODIMP get_RightIndent(LONG* pVal) override;
    STDMETHODIMP put_RightIndent(LONG newVal) override;
    STDMETHODIMP get_LineSpacingType(QvLineSpacingTypeEnum* pVal) override;
    STDMETHODIMP put_LineSpacingType(QvLineSpacingTypeEnum newVal) override;
    STDMETHODIMP get_LineSpacing(double* pVal) override;
    STDMETHODIMP put_LineSpacing(double newVal) override;

    HRESULT CopyOrCompare(ITMWIndentAndSpacingFormat* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                          CopyOrCompareMode mode) override;
    void Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) override;

private:
    template <class V>
    void Walk(V& v);

    LONG firstLineIndent_ = 0;
    LONG leftIndent_ = 0;
    LONG rightIndent_ = 0;
    QvLineSpacingTypeEnum lineSpacingType_ = qvLineSpacingTypeMultiple;
    double lineSpacing_ = 1.0;
};
