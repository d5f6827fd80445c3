#include "src/reportobjects/BoxObjectInstances.h"

#include "src/base/ClassTable.h"

// Also the order that GetSupportedInterfaces lists.
const comkit::InterfaceEntry CBoxObjectInstances::kInterfaces[] = {
    comkit::Expose<CBoxObjectInstances, ITMWBoxObjectInstances>(),
    comkit::Expose<CBoxObjectInstances, IDispatch, ITMWBoxObjectInstances>(),
    comkit::Expose<CBoxObjectInstances, ITPersistXml>(),
    comkit::Expose<CBoxObjectInstances, ISupportErrorInfo>(),
    comkit::Expose<CBoxObjectInstances, ITMWObject>(),
    {nullptr, nullptr},
};

VELLUMARK_CLASS_CREATOR(BoxObjectInstances, comkit::Creator<CBoxObjectInstances>)
