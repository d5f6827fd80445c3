#include "src/reportobjects/grid/FieldObjectInstanceInGrid.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

const comkit::InterfaceEntry* const CFieldObjectInstanceInGrid::kInterfaces =
    InterfaceTable<CFieldObjectInstanceInGrid, ITMWFieldObjectInstanceInGrid, ITMWFieldObjectInstance,
                   ITMWReportObjectInstance, ITMWReportObjectInstanceEx, ITMWFieldObjectInstanceEx, IDispatch,
                   ITPersistXml, ISupportErrorInfo, ITMWObject, IMWFieldStringsTarget>::kEntries;

VELLUMARK_CLASS_CREATOR(FieldObjectInstanceInGrid, comkit::Creator<CFieldObjectInstanceInGrid>)
