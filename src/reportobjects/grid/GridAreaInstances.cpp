#include "src/reportobjects/grid/GridAreaInstances.h"

#include "src/base/ClassTable.h"

// Also the order that GetSupportedInterfaces lists.
const comkit::InterfaceEntry CGridAreaInstances::kInterfaces[] = {
    comkit::Expose<CGridAreaInstances, ITMWGridAreaInstances>(),
    comkit::Expose<CGridAreaInstances, IDispatch, ITMWGridAreaInstances>(),
    comkit::Expose<CGridAreaInstances, ITPersistXml>(),
    comkit::Expose<CGridAreaInstances, ISupportErrorInfo>(),
    comkit::Expose<CGridAreaInstances, ITMWObject>(),
    {nullptr, nullptr},
};

VELLUMARK_CLASS_CREATOR(GridAreaInstances, comkit::Creator<CGridAreaInstances>)
