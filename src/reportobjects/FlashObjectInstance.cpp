/*
 * Lists the interfaces of a Flash object, including its companion interface and a parameters
 * target marked as unlisted, and hands its creator to the class table.
 */
#include "src/reportobjects/FlashObjectInstance.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

const comkit::InterfaceEntry* const CFlashObjectInstance::kInterfaces =
    InterfaceTable<CFlashObjectInstance, ITMWFlashObjectInstance, ITMWFlashObjectInstanceEx, ITMWGraphicObjectInstance,
                   ITMWReportObjectInstance, ITMWReportObjectInstanceEx, IDispatch, ITPersistXml, ISupportErrorInfo,
                   ITMWObject, comkit::Unlisted<IMWFlashParametersTarget>>::kEntries;

VELLUMARK_CLASS_CREATOR(FlashObjectInstance, comkit::Creator<CFlashObjectInstance>)
