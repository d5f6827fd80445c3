#include "src/reportobjects/LineObjectInstances.h"

#include "src/base/ClassTable.h"

// Also the order that GetSupportedInterfaces lists.
const comkit::InterfaceEntry CLineObjectInstances::kInterfaces[] = {
    comkit::Expose<CLineObjectInstances, ITMWLineObjectInstances>(),
    comkit::Expose<CLineObjectInstances, IDispatch, ITMWLineObjectInstances>(),
    comkit::Expose<CLineObjectInstances, ITPersistXml>(),
    comkit::Expose<CLineObjectInstances, ISupportErrorInfo>(),
    comkit::Expose<CLineObjectInstances, ITMWObject>(),
    {nullptr, nullptr},
};

VELLUMARK_CLASS_CREATOR(LineObjectInstances, comkit::Creator<CLineObjectInstances>)
