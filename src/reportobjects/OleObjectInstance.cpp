#include "src/reportobjects/OleObjectInstance.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

const comkit::InterfaceEntry* const COleObjectInstance::kInterfaces =
    InterfaceTable<COleObjectInstance, ITMWOleObjectInstance, ITMWGraphicObjectInstance, ITMWReportObjectInstance,
                   ITMWReportObjectInstanceEx, IDispatch, ITPersistXml, ISupportErrorInfo, ITMWObject>::kEntries;

VELLUMARK_CLASS_CREATOR(OleObjectInstance, comkit::Creator<COleObjectInstance>)
