#include "src/reportobjects/grid/GridLineInstances.h"

#include "src/base/ClassTable.h"

// Also the order that GetSupportedInterfaces lists.
const comkit::InterfaceEntry CGridLineInstances::kInterfaces[] = {
    comkit::Expose<CGridLineInstances, ITMWGridLineInstances>(),
    comkit::Expose<CGridLineInstances, IDispatch, ITMWGridLineInstances>(),
    comkit::Expose<CGridLineInstances, ITPersistXml>(),
    comkit::Expose<CGridLineInstances, ISupportErrorInfo>(),
    comkit::Expose<CGridLineInstances, ITMWObject>(),
    {nullptr, nullptr},
};

VELLUMARK_CLASS_CREATOR(GridLineInstances, comkit::Creator<CGridLineInstances>)
