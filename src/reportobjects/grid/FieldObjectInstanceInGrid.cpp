#include "src/reportobjects/grid/FieldObjectInstanceInGrid.h"

#include "src/base/ClassTable.h"

// Also the order that GetSupportedInterfaces lists.
const comkit::InterfaceEntry CFieldObjectInstanceInGrid::kInterfaces[] = {
    comkit::Expose<CFieldObjectInstanceInGrid, ITMWFieldObjectInstanceInGrid>(),
    comkit::Expose<CFieldObjectInstanceInGrid, ITMWFieldObjectInstance>(),
    comkit::Expose<CFieldObjectInstanceInGrid, ITMWReportObjectInstance>(),
    comkit::Expose<CFieldObjectInstanceInGrid, ITMWReportObjectInstanceEx>(),
    comkit::Expose<CFieldObjectInstanceInGrid, ITMWFieldObjectInstanceEx>(),
    comkit::Expose<CFieldObjectInstanceInGrid, IDispatch>(),
    comkit::Expose<CFieldObjectInstanceInGrid, ITPersistXml>(),
    comkit::Expose<CFieldObjectInstanceInGrid, ISupportErrorInfo>(),
    comkit::Expose<CFieldObjectInstanceInGrid, ITMWObject>(),
    comkit::Expose<CFieldObjectInstanceInGrid, IMWFieldStringsTarget>(),
    {nullptr, nullptr},
};

VELLUMARK_CLASS_CREATOR(FieldObjectInstanceInGrid, comkit::Creator<CFieldObjectInstanceInGrid>)
