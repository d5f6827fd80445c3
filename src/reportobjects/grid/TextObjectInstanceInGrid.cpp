/*
 * Defines the COM interface table of the in-grid text object and names its creator; properties,
 * copying and XML come from the template layers in the header.
 */
#include "src/reportobjects/grid/TextObjectInstanceInGrid.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

const comkit::InterfaceEntry* const CTextObjectInstanceInGrid::kInterfaces =
    InterfaceTable<CTextObjectInstanceInGrid, ITMWTextObjectInstanceInGrid, ITMWTextObjectInstance,
                   ITMWReportObjectInstance, ITMWReportObjectInstanceEx, IDispatch, ITPersistXml, ISupportErrorInfo,
                   ITMWObject>::kEntries;

VELLUMARK_CLASS_CREATOR(TextObjectInstanceInGrid, comkit::Creator<CTextObjectInstanceInGrid>)
