/*
 * Defines the COM interface table of the string field object placed in a grid cell and names
 * comkit::Creator as its creator; the behaviour itself comes from the template layers that the
 * class inherits in its header.
 */
#include "src/reportobjects/grid/StringFieldObjectInstanceInGrid.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

const comkit::InterfaceEntry* const CStringFieldObjectInstanceInGrid::kInterfaces =
    InterfaceTable<CStringFieldObjectInstanceInGrid, ITMWStringFieldObjectInstanceInGrid, ITMWStringFieldObjectInstance,
                   ITMWTextObjectInstance, ITMWReportObjectInstance, ITMWReportObjectInstanceEx, IDispatch,
                   ITPersistXml, ISupportErrorInfo, ITMWObject,
                   comkit::Unlisted<ITMWStringFieldObjectInstanceEx>>::kEntries;

VELLUMARK_CLASS_CREATOR(StringFieldObjectInstanceInGrid, comkit::Creator<CStringFieldObjectInstanceInGrid>)
