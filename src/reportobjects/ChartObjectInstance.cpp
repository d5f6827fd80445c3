/*
 * Lists the interfaces of a chart object, from its own through the analysis and graphic ones to
 * the common record, and hands its creator to the class table.
 */
#include "src/reportobjects/ChartObjectInstance.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

const comkit::InterfaceEntry* const CChartObjectInstance::kInterfaces =
    InterfaceTable<CChartObjectInstance, ITMWChartObjectInstance, ITMWAnalysisObjectInstance, ITMWGraphicObjectInstance,
                   ITMWReportObjectInstance, ITMWReportObjectInstanceEx, IDispatch, ITPersistXml, ISupportErrorInfo,
                   ITMWObject>::kEntries;

VELLUMARK_CLASS_CREATOR(ChartObjectInstance, comkit::Creator<CChartObjectInstance>)
