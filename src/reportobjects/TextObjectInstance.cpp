#include "src/reportobjects/TextObjectInstance.h"

#include "src/base/ClassTable.h"

// Also the order that GetSupportedInterfaces lists.
const comkit::InterfaceEntry CTextObjectInstance::kInterfaces[] = {
    comkit::Expose<CTextObjectInstance, ITMWTextObjectInstance>(),
    comkit::Expose<CTextObjectInstance, ITMWReportObjectInstance>(),
    comkit::Expose<CTextObjectInstance, ITMWReportObjectInstanceEx>(),
    comkit::Expose<CTextObjectInstance, IDispatch>(),
    comkit::Expose<CTextObjectInstance, ITPersistXml>(),
    comkit::Expose<CTextObjectInstance, ISupportErrorInfo>(),
    comkit::Expose<CTextObjectInstance, ITMWObject>(),
    {nullptr, nullptr},
};

VELLUMARK_CLASS_CREATOR(TextObjectInstance, comkit::Creator<CTextObjectInstance>)
