#include "src/grouptree/GroupTreeNodes.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

const comkit::InterfaceEntry* const CGroupTreeNodes::kInterfaces =
    InterfaceTable<CGroupTreeNodes, ITMWGroupTreeNodes, comkit::Via<IDispatch, ITMWGroupTreeNodes>, ITPersistXml,
                   ISupportErrorInfo, ITMWObject>::kEntries;

VELLUMARK_CLASS_CREATOR(GroupTreeNodes, comkit::Creator<CGroupTreeNodes>)
