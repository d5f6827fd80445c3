#include "src/reportobjects/FieldObjectInstance.h"

#include "src/base/ClassTable.h"

// Also the order that GetSupportedInterfaces lists.
const comkit::InterfaceEntry CFieldObjectInstance::kInterfaces[] = {
    comkit::Expose<CFieldObjectInstance, ITMWFieldObjectInstance>(),
    comkit::Expose<CFieldObjectInstance, ITMWReportObjectInstance>(),
    comkit::Expose<CFieldObjectInstance, ITMWReportObjectInstanceEx>(),
    comkit::Expose<CFieldObjectInstance, ITMWFieldObjectInstanceEx>(),
    comkit::Expose<CFieldObjectInstance, IDispatch>(),
    comkit::Expose<CFieldObjectInstance, ITPersistXml>(),
    comkit::Expose<CFieldObjectInstance, ISupportErrorInfo>(),
    comkit::Expose<CFieldObjectInstance, ITMWObject>(),
    comkit::Expose<CFieldObjectInstance, IMWFieldStringsTarget>(),
    {nullptr, nullptr},
};

VELLUMARK_CLASS_CREATOR(FieldObjectInstance, comkit::Creator<CFieldObjectInstance>)
