#include "src/reportobjects/NumericFieldObjectInstance.h"

#include "src/base/ClassTable.h"

// Also the order that GetSupportedInterfaces lists.
const comkit::InterfaceEntry CNumericFieldObjectInstance::kInterfaces[] = {
    comkit::Expose<CNumericFieldObjectInstance, ITMWNumericFieldObjectInstance>(),
    comkit::Expose<CNumericFieldObjectInstance, ITMWNumericFieldObjectInstanceEx>(),
    comkit::Expose<CNumericFieldObjectInstance, ITMWFieldObjectInstance>(),
    comkit::Expose<CNumericFieldObjectInstance, ITMWFieldObjectInstanceEx>(),
    comkit::Expose<CNumericFieldObjectInstance, ITMWReportObjectInstance>(),
    comkit::Expose<CNumericFieldObjectInstance, ITMWReportObjectInstanceEx>(),
    comkit::Expose<CNumericFieldObjectInstance, IDispatch>(),
    comkit::Expose<CNumericFieldObjectInstance, ITPersistXml>(),
    comkit::Expose<CNumericFieldObjectInstance, ISupportErrorInfo>(),
    comkit::Expose<CNumericFieldObjectInstance, ITMWObject>(),
    comkit::Expose<CNumericFieldObjectInstance, IMWFieldStringsTarget>(),
    {nullptr, nullptr},
};

VELLUMARK_CLASS_CREATOR(NumericFieldObjectInstance, comkit::Creator<CNumericFieldObjectInstance>)
