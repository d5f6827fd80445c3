#include "src/reportobjects/grid/GridAreaInstances.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

const comkit::InterfaceEntry* const CGridAreaInstances::kInterfaces =
    InterfaceTable<CGridAreaInstances, ITMWGridAreaInstances, comkit::Via<IDispatch, ITMWGridAreaInstances>,
                   ITPersistXml, ISupportErrorInfo, ITMWObject>::kEntries;

VELLUMARK_CLASS_CREATOR(GridAreaInstances, comkit::Creator<CGridAreaInstances>)
