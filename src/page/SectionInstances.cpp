#include "src/page/SectionInstances.h"

#include "src/base/ClassTable.h"

// Also the order that GetSupportedInterfaces lists.
const comkit::InterfaceEntry CSectionInstances::kInterfaces[] = {
    comkit::Expose<CSectionInstances, ITMWSectionInstances>(),
    comkit::Expose<CSectionInstances, IDispatch, ITMWSectionInstances>(),
    comkit::Expose<CSectionInstances, ITPersistXml>(),
    comkit::Expose<CSectionInstances, ISupportErrorInfo>(),
    comkit::Expose<CSectionInstances, ITMWObject>(),
    {nullptr, nullptr},
};

VELLUMARK_CLASS_CREATOR(SectionInstances, comkit::Creator<CSectionInstances>)
