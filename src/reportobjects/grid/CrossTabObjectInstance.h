#pragma once
// A cross-tab: its grid areas, its grid lines and the report objects placed in its cells, each
// collection made on its first read.
#include <msxml2.h>

#include "comkit/ComPtr.h"
#include "src/reportobjects/itmwnotextobjectinstanceimpl.h"
#include "src/reportobjects/itmwreportobjectinstanceimpl.h"
#include "src/xml/TypeNames.h"

class CCrossTabObjectInstance
    : public ReportObjectInstanceClass<
          CCrossTabObjectInstance,
          ITMWNoTextObjectInstanceImpl<CCrossTabObjectInstance, mwObjectInstanceKindCrossTabObject,
                                       ITMWCrossTabObjectInstance>,
          ITMWCrossTabObjectInstance> {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_CrossTabObjectInstance); }

    // ITMWCrossTabObjectInstance
    STDMETHODIMP get_GridAreas(ITMWGridAreaInstances** pVal) override;
    STDMETHODIMP put_GridAreas(ITMWGridAreaInstances* newVal) override;
    STDMETHODIMP get_GridLines(ITMWGridLineInstances** pVal) override;
    STDMETHODIMP put_GridLines(ITMWGridLineInstances* newVal) override;
    STDMETHODIMP get_InGridReportObjectInstances(ITMWReportObjectInstances** pVal) override;
    STDMETHODIMP put_InGridReportObjectInstances(ITMWReportObjectInstances* newVal) override;

    HRESULT CopyOrCompareLayer(ITMWCrossTabObjectInstance* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                               CopyOrCompareMode mode);
    void SerializeLayer(IXMLDOMElement* element, bool load, ITPersistXmlContext* context);

private:
    template <class V>
    void WalkGrid(V& v);

    comkit::ComPtr<ITMWGridAreaInstances> gridAreas_;
    comkit::ComPtr<ITMWGridLineInstances> gridLines_;
    comkit::ComPtr<ITMWReportObjectInstances> inGridObjects_;
};
