#include "src/reportobjects/grid/FieldObjectInstanceInGrid.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

const comkit::InterfaceEntry* const CFieldObjectInstanceInGrid::kInterfaces =
    InterfaceTable<CFieldObjectInstanceInGrid, ITMWFieldObjectInstanceInGrid, ITMWFieldObjectInstance,
                   ITMWFieldObjectInstanceEx, ITMWReportObjectInstance, ITMWReportObjectInstanceEx, IDispatch,
                   ITPersistXml, ISupportErrorInfo, ITMWObject, comkit::Unlisted<IMWFieldStringsTarget>>::kEntries;

VELLUMARK_CLASS_CREATOR(FieldObjectInstanceInGrid, comkit::Creator<CFieldObjectInstanceInGrid>)
