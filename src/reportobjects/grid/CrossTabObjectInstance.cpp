#include "src/reportobjects/grid/CrossTabObjectInstance.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"
#include "src/reportobjects/grid/GridAreaInstances.h"
#include "src/reportobjects/grid/GridLineInstances.h"
#include "src/reportobjects/ReportObjectInstances.h"
#include "src/base/lazychild.h"
#include "vask_util/ta_error.h"

const comkit::InterfaceEntry* const CCrossTabObjectInstance::kInterfaces =
    InterfaceTable<CCrossTabObjectInstance, ITMWCrossTabObjectInstance, ITMWReportObjectInstance,
                   ITMWReportObjectInstanceEx, IDispatch, ITPersistXml, ISupportErrorInfo, ITMWObject>::kEntries;

// A null out-pointer makes nothing.
STDMETHODIMP CCrossTabObjectInstance::get_GridAreas(ITMWGridAreaInstances** pVal) {
    if (!pVal) return E_POINTER;
    return COM_BOUNDARY([&]() -> HRESULT {
        ENSURE_CHILD(CGridAreaInstances, gridAreas_);
        return gridAreas_.CopyTo(pVal);
    });
}
STDMETHODIMP CCrossTabObjectInstance::put_GridAreas(ITMWGridAreaInstances* newVal) {
    return Hold(gridAreas_, newVal);
}

STDMETHODIMP CCrossTabObjectInstance::get_GridLines(ITMWGridLineInstances** pVal) {
    if (!pVal) return E_POINTER;
    return COM_BOUNDARY([&]() -> HRESULT {
        ENSURE_CHILD(CGridLineInstances, gridLines_);
        return gridLines_.CopyTo(pVal);
    });
}
STDMETHODIMP CCrossTabObjectInstance::put_GridLines(ITMWGridLineInstances* newVal) {
    return Hold(gridLines_, newVal);
}

STDMETHODIMP CCrossTabObjectInstance::get_InGridReportObjectInstances(ITMWReportObjectInstances** pVal) {
    if (!pVal) return E_POINTER;
    return COM_BOUNDARY([&]() -> HRESULT {
        ENSURE_CHILD(CReportObjectInstances, inGridObjects_);
        return inGridObjects_.CopyTo(pVal);
    });
}
STDMETHODIMP CCrossTabObjectInstance::put_InGridReportObjectInstances(ITMWReportObjectInstances* newVal) {
    return Hold(inGridObjects_, newVal);
}

// A compare leaves both objects holding every collection it reached.
HRESULT CCrossTabObjectInstance::CopyOrCompareLayer(ITMWCrossTabObjectInstance* other, VARIANT_BOOL deep,
                                                    VARIANT_BOOL* result, CopyOrCompareMode mode) {
    using I = ITMWCrossTabObjectInstance;
    I* self = this;
    HRESULT hr = CopyOrCompareRecord(other, deep, result, mode);
    if (!Stopped(hr, result, mode))
        hr = CopyOrCompareLazyChild(self, other, gridAreas_.Get(), &I::get_GridAreas, &I::put_GridAreas, deep,
                                    result, mode);
    if (!Stopped(hr, result, mode))
        hr = CopyOrCompareLazyChild(self, other, gridLines_.Get(), &I::get_GridLines, &I::put_GridLines, deep,
                                    result, mode);
    if (!Stopped(hr, result, mode))
        hr = CopyOrCompareLazyChild(self, other, inGridObjects_.Get(), &I::get_InGridReportObjectInstances,
                                    &I::put_InGridReportObjectInstances, deep, result, mode);
    return hr;
}

// Saving makes no collection: one never read is written as an empty element.
void CCrossTabObjectInstance::SerializeLayer(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
    SerializeRecord(element, load, context);
    if (load) {
        XmlLoadWalk walk(element, context);
        WalkGrid(walk);
    } else {
        XmlSaveWalk walk(element, context);
        WalkGrid(walk);
    }
}

template <class V>
void CCrossTabObjectInstance::WalkGrid(V& v) {
    using I = ITMWCrossTabObjectInstance;
    v.Object(L"GridAreas", gridAreas_, &I::get_GridAreas, &I::put_GridAreas);
    v.Object(L"GridLines", gridLines_, &I::get_GridLines, &I::put_GridLines);
    v.Object(L"InGridReportObjectInstances", inGridObjects_, &I::get_InGridReportObjectInstances,
             &I::put_InGridReportObjectInstances);
}

VELLUMARK_CLASS_CREATOR(CrossTabObjectInstance, comkit::Creator<CCrossTabObjectInstance>)
