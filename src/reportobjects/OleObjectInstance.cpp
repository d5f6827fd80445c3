#include "src/reportobjects/OleObjectInstance.h"

#include "src/base/ClassTable.h"

// Also the order that GetSupportedInterfaces lists.
const comkit::InterfaceEntry COleObjectInstance::kInterfaces[] = {
    comkit::Expose<COleObjectInstance, ITMWOleObjectInstance>(),
    comkit::Expose<COleObjectInstance, ITMWGraphicObjectInstance>(),
    comkit::Expose<COleObjectInstance, ITMWReportObjectInstance>(),
    comkit::Expose<COleObjectInstance, ITMWReportObjectInstanceEx>(),
    comkit::Expose<COleObjectInstance, IDispatch>(),
    comkit::Expose<COleObjectInstance, ITPersistXml>(),
    comkit::Expose<COleObjectInstance, ISupportErrorInfo>(),
    comkit::Expose<COleObjectInstance, ITMWObject>(),
    {nullptr, nullptr},
};

VELLUMARK_CLASS_CREATOR(OleObjectInstance, comkit::Creator<COleObjectInstance>)
