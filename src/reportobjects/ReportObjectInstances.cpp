#include "src/reportobjects/ReportObjectInstances.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

const comkit::InterfaceEntry* const CReportObjectInstances::kInterfaces =
    InterfaceTable<CReportObjectInstances, ITMWReportObjectInstances, comkit::Via<IDispatch, ITMWReportObjectInstances>,
                   ITPersistXml, ISupportErrorInfo, ITMWObject>::kEntries;

VELLUMARK_CLASS_CREATOR(ReportObjectInstances, comkit::Creator<CReportObjectInstances>)
