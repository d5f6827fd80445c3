#include "src/reportobjects/OnDemandSubreportObjectInstance.h"

#include "comkit/Property.h"
#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

const comkit::InterfaceEntry* const COnDemandSubreportObjectInstance::kInterfaces =
    InterfaceTable<COnDemandSubreportObjectInstance, ITMWOnDemandSubreportObjectInstance,
                   ITMWOnDemandSubreportObjectInstanceEx, ITMWSubreportObjectInstanceBase,
                   ITMWSubreportObjectInstanceBaseEx, ITMWReportObjectInstance, ITMWReportObjectInstanceEx, IDispatch,
                   ITPersistXml, ISupportErrorInfo, ITMWObject>::kEntries;

STDMETHODIMP COnDemandSubreportObjectInstance::get_OnDemandSubreportIndex(LONG* pVal) {
    return comkit::GetValue(index_, pVal);
}
STDMETHODIMP COnDemandSubreportObjectInstance::put_OnDemandSubreportIndex(LONG newVal) {
    return comkit::SetValue(index_, newVal);
}
STDMETHODIMP COnDemandSubreportObjectInstance::get_OnDemandSubreportDisplayString(BSTR* pVal) {
    return displayString_.Copy(pVal);
}
STDMETHODIMP COnDemandSubreportObjectInstance::put_OnDemandSubreportDisplayString(BSTR newVal) {
    return formatting_xml::SetReported(displayString_, newVal);
}
STDMETHODIMP COnDemandSubreportObjectInstance::getOnDemandSubreportDisplayString(LPWSTR* pVal) {
    return displayString_.Lend(pVal);
}
STDMETHODIMP COnDemandSubreportObjectInstance::setOnDemandSubreportDisplayString(LPWSTR newVal) {
    return displayString_.Borrow(newVal);
}

HRESULT COnDemandSubreportObjectInstance::CopyOrCompareLayer(ITMWOnDemandSubreportObjectInstance* other,
                                                             VARIANT_BOOL deep, VARIANT_BOOL* result,
                                                             CopyOrCompareMode mode) {
    HRESULT hr = CopyOrCompareSubreportBase(other, deep, result, mode);
    if (Stopped(hr, result, mode)) return hr;
    CopyCompareWalk<ITMWOnDemandSubreportObjectInstance> walk(other, deep, result, mode);
    WalkOnDemand(walk);
    return walk.Result();
}

void COnDemandSubreportObjectInstance::SerializeLayer(IXMLDOMElement* element, bool load,
                                                      ITPersistXmlContext* context) {
    if (load) {
        SerializeSubreportBaseXml(element, true, context);
        XmlLoadWalk walk(element, context);
        WalkOnDemand(walk);
        return;
    }
    formatting_xml::RefreshOwned(displayString_);
    SerializeSubreportBaseXml(element, false, context);
    XmlSaveWalk walk(element, context);
    WalkOnDemand(walk);
}

template <class V>
void COnDemandSubreportObjectInstance::WalkOnDemand(V& v) {
    using I = ITMWOnDemandSubreportObjectInstance;
    v.String(L"OnDemandSubreportDisplayString", displayString_, &I::get_OnDemandSubreportDisplayString,
             &I::put_OnDemandSubreportDisplayString);
    v.Long(L"OnDemandSubreportIndex", index_, &I::get_OnDemandSubreportIndex, &I::put_OnDemandSubreportIndex);
}

VELLUMARK_CLASS_CREATOR(OnDemandSubreportObjectInstance, comkit::Creator<COnDemandSubreportObjectInstance>)
