#pragma once
// A subreport placed in a section, carrying the subreport's own page.
#include <msxml2.h>

#include "comkit/ComPtr.h"
#include "src/reportobjects/itmwreportobjectinstanceimpl.h"
#include "src/reportobjects/itmwsubreportobjectinstancebaseimpl.h"
#include "src/xml/TypeNames.h"

class CSubreportObjectInstance
    : public ReportObjectInstanceClass<
          CSubreportObjectInstance,
          ITMWSubreportObjectInstanceBaseImpl<CSubreportObjectInstance, mwObjectInstanceKindSubreportObject,
                                              ITMWSubreportObjectInstance>,
          ITMWSubreportObjectInstance> {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_SubreportObjectInstance); }

    // ITMWSubreportObjectInstance
    STDMETHODIMP get_SubreportPageObject(ITMWPageObjectInstance** pVal) override;
    STDMETHODIMP put_SubreportPageObject(ITMWPageObjectInstance* newVal) override;

    HRESULT CopyOrCompareLayer(ITMWSubreportObjectInstance* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                               CopyOrCompareMode mode);
    void SerializeLayer(IXMLDOMElement* element, bool load, ITPersistXmlContext* context);

private:
    template <class V>
    void WalkPage(V& v);

    comkit::ComPtr<ITMWPageObjectInstance> page_;
};
