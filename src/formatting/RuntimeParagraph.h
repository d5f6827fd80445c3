#pragma once
// A paragraph of a text object or string field: alignment, reading order, indent and spacing,
// tab stops and laid-out text lines.
#include "comkit/Dispatch.h"
#include "comkit/Object.h"
#include "src/base/cloneable.h"
#include "src/base/itmwobjectimpl.h"
#include "src/xml/TypeNames.h"
#include "src/xml/itxmlserializableimpl.h"
#include "vellumark.h"
#include "vellumark_internal.h"

class CRuntimeParagraph : public comkit::SupportErrorInfoFor<ITMWRuntimeParagraph>,
                          public Cloneable<CRuntimeParagraph, comkit::DualInterface<ITMWRuntimeParagraph>,
                                           ITMWRuntimeParagraph>,
                          public ITMWObjectImpl<CRuntimeParagraph, ITMWRuntimeParagraph>,
                          public ITXmlSerializableImpl<CRuntimeParagraph>,
                          public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_RuntimeParagraph); }

    STDMETHODIMP get_IndentAndSpacingFormat(ITMWIndentAndSpacingFormat** pVal) override;
    STDMETHODIMP put_IndentAndSpacingFormat(ITMWIndentAndSpacingFormat* newVal) override;
    STDMETHODIMP get_HorizontalAlignment(QvAlignmentEnum* pVal) override;
    STDMETHODIMP put_HorizontalAlignment(QvAlignmentEnum newVal) override;
    STDMETHODIMP get_TextLines(ITMWTextLines** pVal) override;
    STDMETHODIMP put_TextLines(ITMWTextLines* newVal) override;
    STDMETHODIMP get_TabStops(ITMWTabStops** pVal) override;
    STDMETHODIMP put_TabStops(ITMWTabStops* newVal) override;
    STDMETHODIMP get_RightToLeftReading(VARIANT_BOOL* pVal) override;
    STDMETHODIMP put_RightToLeftReading(VARIANT_BOOL newVal) override;

    HRESULT CopyOrCompare(ITMWRuntimeParagraph* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                          CopyOrCompareMode mode) override;
    void Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) override;

private:
    template <class V>
    void Walk(V& v);

    QvAlignmentEnum horizontalAlignment_ = qvAlignmentDefault;
    bool rightToLeftReading_ = false;
    // Released in the reverse order: the format, the lines, the tab stops.
    comkit::ComPtr<ITMWTabStops> tabStops_;
    comkit::ComPtr<ITMWTextLines> textLines_;
    comkit::ComPtr<ITMWIndentAndSpacingFormat> indentAndSpacingFormat_;
};
