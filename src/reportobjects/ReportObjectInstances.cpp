#include "src/reportobjects/ReportObjectInstances.h"

#include "src/base/ClassTable.h"

// Also the order that GetSupportedInterfaces lists.
const comkit::InterfaceEntry CReportObjectInstances::kInterfaces[] = {
    comkit::Expose<CReportObjectInstances, ITMWReportObjectInstances>(),
    comkit::Expose<CReportObjectInstances, IDispatch, ITMWReportObjectInstances>(),
    comkit::Expose<CReportObjectInstances, ITPersistXml>(),
    comkit::Expose<CReportObjectInstances, ISupportErrorInfo>(),
    comkit::Expose<CReportObjectInstances, ITMWObject>(),
    {nullptr, nullptr},
};

VELLUMARK_CLASS_CREATOR(ReportObjectInstances, comkit::Creator<CReportObjectInstances>)
