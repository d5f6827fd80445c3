#include "src/reportobjects/grid/NumericFieldObjectInstanceInGrid.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

const comkit::InterfaceEntry* const CNumericFieldObjectInstanceInGrid::kInterfaces =
    InterfaceTable<CNumericFieldObjectInstanceInGrid, ITMWNumericFieldObjectInstanceInGrid,
                   ITMWNumericFieldObjectInstance, ITMWNumericFieldObjectInstanceEx, ITMWFieldObjectInstance,
                   ITMWFieldObjectInstanceEx, ITMWReportObjectInstance, ITMWReportObjectInstanceEx, IDispatch,
                   ITPersistXml, ISupportErrorInfo, ITMWObject, comkit::Unlisted<IMWFieldStringsTarget>>::kEntries;

VELLUMARK_CLASS_CREATOR(NumericFieldObjectInstanceInGrid, comkit::Creator<CNumericFieldObjectInstanceInGrid>)
