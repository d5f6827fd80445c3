#include "src/reportobjects/FlashObjectInstance.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

const comkit::InterfaceEntry* const CFlashObjectInstance::kInterfaces =
    InterfaceTable<CFlashObjectInstance, ITMWFlashObjectInstance, ITMWGraphicObjectInstance, ITMWReportObjectInstance,
                   ITMWReportObjectInstanceEx, ITMWFlashObjectInstanceEx, IDispatch, ITPersistXml, ISupportErrorInfo,
                   ITMWObject, IMWFlashParametersTarget>::kEntries;

VELLUMARK_CLASS_CREATOR(FlashObjectInstance, comkit::Creator<CFlashObjectInstance>)
