#include "src/reportobjects/TextObjectInstance.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

const comkit::InterfaceEntry* const CTextObjectInstance::kInterfaces =
    InterfaceTable<CTextObjectInstance, ITMWTextObjectInstance, ITMWReportObjectInstance, ITMWReportObjectInstanceEx,
                   IDispatch, ITPersistXml, ISupportErrorInfo, ITMWObject>::kEntries;

VELLUMARK_CLASS_CREATOR(TextObjectInstance, comkit::Creator<CTextObjectInstance>)
