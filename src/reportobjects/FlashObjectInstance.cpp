#include "src/reportobjects/FlashObjectInstance.h"

#include "src/base/ClassTable.h"

// Also the order that GetSupportedInterfaces lists.
const comkit::InterfaceEntry CFlashObjectInstance::kInterfaces[] = {
    comkit::Expose<CFlashObjectInstance, ITMWFlashObjectInstance>(),
    comkit::Expose<CFlashObjectInstance, ITMWGraphicObjectInstance>(),
    comkit::Expose<CFlashObjectInstance, ITMWReportObjectInstance>(),
    comkit::Expose<CFlashObjectInstance, ITMWReportObjectInstanceEx>(),
    comkit::Expose<CFlashObjectInstance, ITMWFlashObjectInstanceEx>(),
    comkit::Expose<CFlashObjectInstance, IDispatch>(),
    comkit::Expose<CFlashObjectInstance, ITPersistXml>(),
    comkit::Expose<CFlashObjectInstance, ISupportErrorInfo>(),
    comkit::Expose<CFlashObjectInstance, ITMWObject>(),
    comkit::Expose<CFlashObjectInstance, IMWFlashParametersTarget>(),
    {nullptr, nullptr},
};

VELLUMARK_CLASS_CREATOR(FlashObjectInstance, comkit::Creator<CFlashObjectInstance>)
