#include "src/reportobjects/FieldObjectInstance.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

const comkit::InterfaceEntry* const CFieldObjectInstance::kInterfaces =
    InterfaceTable<CFieldObjectInstance, ITMWFieldObjectInstance, ITMWReportObjectInstance, ITMWReportObjectInstanceEx,
                   ITMWFieldObjectInstanceEx, IDispatch, ITPersistXml, ISupportErrorInfo, ITMWObject,
                   IMWFieldStringsTarget>::kEntries;

VELLUMARK_CLASS_CREATOR(FieldObjectInstance, comkit::Creator<CFieldObjectInstance>)
