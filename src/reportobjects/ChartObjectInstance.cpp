#include "src/reportobjects/ChartObjectInstance.h"

#include "src/base/ClassTable.h"

// Also the order that GetSupportedInterfaces lists.
const comkit::InterfaceEntry CChartObjectInstance::kInterfaces[] = {
    comkit::Expose<CChartObjectInstance, ITMWChartObjectInstance>(),
    comkit::Expose<CChartObjectInstance, ITMWAnalysisObjectInstance>(),
    comkit::Expose<CChartObjectInstance, ITMWGraphicObjectInstance>(),
    comkit::Expose<CChartObjectInstance, ITMWReportObjectInstance>(),
    comkit::Expose<CChartObjectInstance, ITMWReportObjectInstanceEx>(),
    comkit::Expose<CChartObjectInstance, IDispatch>(),
    comkit::Expose<CChartObjectInstance, ITPersistXml>(),
    comkit::Expose<CChartObjectInstance, ISupportErrorInfo>(),
    comkit::Expose<CChartObjectInstance, ITMWObject>(),
    {nullptr, nullptr},
};

VELLUMARK_CLASS_CREATOR(ChartObjectInstance, comkit::Creator<CChartObjectInstance>)
