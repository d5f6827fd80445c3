#include "src/reportobjects/grid/NumericFieldObjectInstanceInGrid.h"

#include "src/base/ClassTable.h"

// Also the order that GetSupportedInterfaces lists.
const comkit::InterfaceEntry CNumericFieldObjectInstanceInGrid::kInterfaces[] = {
    comkit::Expose<CNumericFieldObjectInstanceInGrid, ITMWNumericFieldObjectInstanceInGrid>(),
    comkit::Expose<CNumericFieldObjectInstanceInGrid, ITMWNumericFieldObjectInstance>(),
    comkit::Expose<CNumericFieldObjectInstanceInGrid, ITMWNumericFieldObjectInstanceEx>(),
    comkit::Expose<CNumericFieldObjectInstanceInGrid, ITMWFieldObjectInstance>(),
    comkit::Expose<CNumericFieldObjectInstanceInGrid, ITMWFieldObjectInstanceEx>(),
    comkit::Expose<CNumericFieldObjectInstanceInGrid, ITMWReportObjectInstance>(),
    comkit::Expose<CNumericFieldObjectInstanceInGrid, ITMWReportObjectInstanceEx>(),
    comkit::Expose<CNumericFieldObjectInstanceInGrid, IDispatch>(),
    comkit::Expose<CNumericFieldObjectInstanceInGrid, ITPersistXml>(),
    comkit::Expose<CNumericFieldObjectInstanceInGrid, ISupportErrorInfo>(),
    comkit::Expose<CNumericFieldObjectInstanceInGrid, ITMWObject>(),
    comkit::Expose<CNumericFieldObjectInstanceInGrid, IMWFieldStringsTarget>(),
    {nullptr, nullptr},
};

VELLUMARK_CLASS_CREATOR(NumericFieldObjectInstanceInGrid, comkit::Creator<CNumericFieldObjectInstanceInGrid>)
