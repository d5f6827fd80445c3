#include "src/reportobjects/grid/TextObjectInstanceInGrid.h"

#include "src/base/ClassTable.h"

// Also the order that GetSupportedInterfaces lists.
const comkit::InterfaceEntry CTextObjectInstanceInGrid::kInterfaces[] = {
    comkit::Expose<CTextObjectInstanceInGrid, ITMWTextObjectInstanceInGrid>(),
    comkit::Expose<CTextObjectInstanceInGrid, ITMWTextObjectInstance>(),
    comkit::Expose<CTextObjectInstanceInGrid, ITMWReportObjectInstance>(),
    comkit::Expose<CTextObjectInstanceInGrid, ITMWReportObjectInstanceEx>(),
    comkit::Expose<CTextObjectInstanceInGrid, IDispatch>(),
    comkit::Expose<CTextObjectInstanceInGrid, ITPersistXml>(),
    comkit::Expose<CTextObjectInstanceInGrid, ISupportErrorInfo>(),
    comkit::Expose<CTextObjectInstanceInGrid, ITMWObject>(),
    {nullptr, nullptr},
};

VELLUMARK_CLASS_CREATOR(TextObjectInstanceInGrid, comkit::Creator<CTextObjectInstanceInGrid>)
