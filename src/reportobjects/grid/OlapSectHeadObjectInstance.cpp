#include "src/reportobjects/grid/OlapSectHeadObjectInstance.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"
#include "src/reportobjects/ReportObjectInstances.h"
#include "src/base/lazychild.h"
#include "vask_util/ta_error.h"

const comkit::InterfaceEntry* const COlapSectHeadObjectInstance::kInterfaces =
    InterfaceTable<COlapSectHeadObjectInstance, ITMWOlapSectHeadObjectInstance, ITMWReportObjectInstance,
                   ITMWReportObjectInstanceEx, IDispatch, ITPersistXml, ISupportErrorInfo, ITMWObject>::kEntries;

// The collection is made before the out-pointer is looked at.
STDMETHODIMP COlapSectHeadObjectInstance::get_InSectHeadObjectInstances(ITMWReportObjectInstances** pVal) {
    return COM_BOUNDARY([&]() -> HRESULT {
        ENSURE_CHILD(CReportObjectInstances, objects_);
        return objects_.CopyTo(pVal);
    });
}
STDMETHODIMP COlapSectHeadObjectInstance::put_InSectHeadObjectInstances(ITMWReportObjectInstances* newVal) {
    return Hold(objects_, newVal);
}

HRESULT COlapSectHeadObjectInstance::CopyOrCompareLayer(ITMWOlapSectHeadObjectInstance* other, VARIANT_BOOL deep,
                                                        VARIANT_BOOL* result, CopyOrCompareMode mode) {
    using I = ITMWOlapSectHeadObjectInstance;
    I* self = this;
    HRESULT hr = CopyOrCompareRecord(other, deep, result, mode);
    if (Stopped(hr, result, mode)) return hr;
    return CopyOrCompareLazyChild(self, other, objects_.Get(), &I::get_InSectHeadObjectInstances,
                                  &I::put_InSectHeadObjectInstances, deep, result, mode);
}

void COlapSectHeadObjectInstance::SerializeLayer(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
    SerializeRecord(element, load, context);
    if (load) {
        XmlLoadWalk walk(element, context);
        WalkHeading(walk);
    } else {
        XmlSaveWalk walk(element, context);
        WalkHeading(walk);
    }
}

template <class V>
void COlapSectHeadObjectInstance::WalkHeading(V& v) {
    using I = ITMWOlapSectHeadObjectInstance;
    v.Object(L"InSectHeadObjectInstances", objects_, &I::get_InSectHeadObjectInstances,
             &I::put_InSectHeadObjectInstances);
}

VELLUMARK_CLASS_CREATOR(OlapSectHeadObjectInstance, comkit::Creator<COlapSectHeadObjectInstance>)
