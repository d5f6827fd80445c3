#include "src/reportobjects/grid/OlapObjectInstance.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

const comkit::InterfaceEntry* const COlapObjectInstance::kInterfaces =
    InterfaceTable<COlapObjectInstance, ITMWOlapObjectInstance, ITMWReportObjectInstance, ITMWReportObjectInstanceEx,
                   IDispatch, ITPersistXml, ISupportErrorInfo, ITMWObject>::kEntries;

// Neither child is made by its getter: none gives a null.
STDMETHODIMP COlapObjectInstance::get_SectionHeadingInstance(ITMWOlapSectHeadObjectInstance** pVal) {
    return sectionHeading_.CopyTo(pVal);
}
STDMETHODIMP COlapObjectInstance::put_SectionHeadingInstance(ITMWOlapSectHeadObjectInstance* newVal) {
    return Hold(sectionHeading_, newVal);
}
STDMETHODIMP COlapObjectInstance::get_GridObjectInstance(ITMWCrossTabObjectInstance** pVal) {
    return grid_.CopyTo(pVal);
}
STDMETHODIMP COlapObjectInstance::put_GridObjectInstance(ITMWCrossTabObjectInstance* newVal) {
    return Hold(grid_, newVal);
}

HRESULT COlapObjectInstance::CopyOrCompareLayer(ITMWOlapObjectInstance* other, VARIANT_BOOL deep,
                                                VARIANT_BOOL* result, CopyOrCompareMode mode) {
    HRESULT hr = CopyOrCompareRecord(other, deep, result, mode);
    if (Stopped(hr, result, mode)) return hr;
    CopyCompareWalk<ITMWOlapObjectInstance> walk(other, deep, result, mode);
    WalkOlap(walk);
    return walk.Result();
}

void COlapObjectInstance::SerializeLayer(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
    SerializeRecord(element, load, context);
    if (load) {
        XmlLoadWalk walk(element, context);
        WalkOlap(walk);
    } else {
        XmlSaveWalk walk(element, context);
        WalkOlap(walk);
    }
}

// The children are report objects: cloned and compared through the generic object interface.
template <class V>
void COlapObjectInstance::WalkOlap(V& v) {
    using I = ITMWOlapObjectInstance;
    v.LibraryObject(L"SectionHeadingInstance", sectionHeading_, &I::get_SectionHeadingInstance,
                    &I::put_SectionHeadingInstance);
    v.LibraryObject(L"GridObjectInstance", grid_, &I::get_GridObjectInstance, &I::put_GridObjectInstance);
}

VELLUMARK_CLASS_CREATOR(OlapObjectInstance, comkit::Creator<COlapObjectInstance>)
