#include "src/reportobjects/StringFieldObjectInstance.h"

#include "src/base/ClassTable.h"

// Also the order that GetSupportedInterfaces lists.
const comkit::InterfaceEntry CStringFieldObjectInstance::kInterfaces[] = {
    comkit::Expose<CStringFieldObjectInstance, ITMWStringFieldObjectInstance>(),
    comkit::Expose<CStringFieldObjectInstance, ITMWTextObjectInstance>(),
    comkit::Expose<CStringFieldObjectInstance, ITMWReportObjectInstance>(),
    comkit::Expose<CStringFieldObjectInstance, ITMWReportObjectInstanceEx>(),
    comkit::Expose<CStringFieldObjectInstance, ITMWStringFieldObjectInstanceEx>(),
    comkit::Expose<CStringFieldObjectInstance, IDispatch>(),
    comkit::Expose<CStringFieldObjectInstance, ITPersistXml>(),
    comkit::Expose<CStringFieldObjectInstance, ISupportErrorInfo>(),
    comkit::Expose<CStringFieldObjectInstance, ITMWObject>(),
    {nullptr, nullptr},
};

VELLUMARK_CLASS_CREATOR(StringFieldObjectInstance, comkit::Creator<CStringFieldObjectInstance>)
