#include "src/reportobjects/grid/StringFieldObjectInstanceInGrid.h"

#include "src/base/ClassTable.h"

// Also the order that GetSupportedInterfaces lists.
const comkit::InterfaceEntry CStringFieldObjectInstanceInGrid::kInterfaces[] = {
    comkit::Expose<CStringFieldObjectInstanceInGrid, ITMWStringFieldObjectInstanceInGrid>(),
    comkit::Expose<CStringFieldObjectInstanceInGrid, ITMWStringFieldObjectInstance>(),
    comkit::Expose<CStringFieldObjectInstanceInGrid, ITMWTextObjectInstance>(),
    comkit::Expose<CStringFieldObjectInstanceInGrid, ITMWReportObjectInstance>(),
    comkit::Expose<CStringFieldObjectInstanceInGrid, ITMWReportObjectInstanceEx>(),
    comkit::Expose<CStringFieldObjectInstanceInGrid, ITMWStringFieldObjectInstanceEx>(),
    comkit::Expose<CStringFieldObjectInstanceInGrid, IDispatch>(),
    comkit::Expose<CStringFieldObjectInstanceInGrid, ITPersistXml>(),
    comkit::Expose<CStringFieldObjectInstanceInGrid, ISupportErrorInfo>(),
    comkit::Expose<CStringFieldObjectInstanceInGrid, ITMWObject>(),
    {nullptr, nullptr},
};

VELLUMARK_CLASS_CREATOR(StringFieldObjectInstanceInGrid, comkit::Creator<CStringFieldObjectInstanceInGrid>)
