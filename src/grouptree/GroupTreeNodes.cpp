#include "src/grouptree/GroupTreeNodes.h"

#include "src/base/ClassTable.h"

// Also the order that GetSupportedInterfaces lists.
const comkit::InterfaceEntry CGroupTreeNodes::kInterfaces[] = {
    comkit::Expose<CGroupTreeNodes, ITMWGroupTreeNodes>(),
    comkit::Expose<CGroupTreeNodes, IDispatch, ITMWGroupTreeNodes>(),
    comkit::Expose<CGroupTreeNodes, ITPersistXml>(),
    comkit::Expose<CGroupTreeNodes, ISupportErrorInfo>(),
    comkit::Expose<CGroupTreeNodes, ITMWObject>(),
    {nullptr, nullptr},
};

VELLUMARK_CLASS_CREATOR(GroupTreeNodes, comkit::Creator<CGroupTreeNodes>)
