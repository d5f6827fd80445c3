#include "src/reportobjects/StringFieldObjectInstance.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

const comkit::InterfaceEntry* const CStringFieldObjectInstance::kInterfaces =
    InterfaceTable<CStringFieldObjectInstance, ITMWStringFieldObjectInstance, ITMWTextObjectInstance,
                   ITMWReportObjectInstance, ITMWReportObjectInstanceEx, ITMWStringFieldObjectInstanceEx, IDispatch,
                   ITPersistXml, ISupportErrorInfo, ITMWObject>::kEntries;

VELLUMARK_CLASS_CREATOR(StringFieldObjectInstance, comkit::Creator<CStringFieldObjectInstance>)
