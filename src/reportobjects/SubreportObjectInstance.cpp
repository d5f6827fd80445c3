#include "src/reportobjects/SubreportObjectInstance.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"
#include "vask_util/ta_error.h"

const comkit::InterfaceEntry* const CSubreportObjectInstance::kInterfaces =
    InterfaceTable<CSubreportObjectInstance, ITMWSubreportObjectInstance, ITMWSubreportObjectInstanceBase,
                   ITMWSubreportObjectInstanceBaseEx, ITMWReportObjectInstance, ITMWReportObjectInstanceEx, IDispatch,
                   ITPersistXml, ISupportErrorInfo, ITMWObject>::kEntries;

// No page is a failure for this getter: the out-pointer still gets a null.
STDMETHODIMP CSubreportObjectInstance::get_SubreportPageObject(ITMWPageObjectInstance** pVal) {
    if (!pVal) return E_POINTER;
    *pVal = nullptr;
    if (!page_) return vask::ReportError(vask::kUserDefaultLanguage, E_FAIL, VASK_FILE, __LINE__);
    return page_.CopyTo(pVal);
}

STDMETHODIMP CSubreportObjectInstance::put_SubreportPageObject(ITMWPageObjectInstance* newVal) {
    return Hold(page_, newVal);
}

// Pages are compared as held: two subreports without a page are alike, although the getter
// answers E_FAIL (with a null page) for each.
HRESULT CSubreportObjectInstance::CopyOrCompareLayer(ITMWSubreportObjectInstance* other, VARIANT_BOOL deep,
                                                     VARIANT_BOOL* result, CopyOrCompareMode mode) {
    HRESULT hr = CopyOrCompareSubreportBase(other, deep, result, mode);
    if (Stopped(hr, result, mode)) return hr;
    if (mode == kCopy) {
        CopyCompareWalk<ITMWSubreportObjectInstance> walk(other, deep, result, mode);
        WalkPage(walk);
        return walk.Result();
    }
    comkit::ComPtr<ITMWPageObjectInstance> theirs;
    hr = other->get_SubreportPageObject(theirs.Put());
    if (FAILED(hr) && (hr != E_FAIL || theirs)) return hr;
    if (!AreObjectsEqual<ITMWPageObjectInstance>(page_.Get(), theirs.Get())) *result = VARIANT_FALSE;
    return S_OK;
}

void CSubreportObjectInstance::SerializeLayer(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
    SerializeSubreportBaseXml(element, load, context);
    if (load) {
        XmlLoadWalk walk(element, context);
        WalkPage(walk);
    } else {
        XmlSaveWalk walk(element, context);
        WalkPage(walk);
    }
}

template <class V>
void CSubreportObjectInstance::WalkPage(V& v) {
    using I = ITMWSubreportObjectInstance;
    v.Object(L"SubreportPageObject", page_, &I::get_SubreportPageObject, &I::put_SubreportPageObject);
}

VELLUMARK_CLASS_CREATOR(SubreportObjectInstance, comkit::Creator<CSubreportObjectInstance>)
