#include "src/reportobjects/grid/GridLineInstances.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

const comkit::InterfaceEntry* const CGridLineInstances::kInterfaces =
    InterfaceTable<CGridLineInstances, ITMWGridLineInstances, comkit::Via<IDispatch, ITMWGridLineInstances>,
                   ITPersistXml, ISupportErrorInfo, ITMWObject>::kEntries;

VELLUMARK_CLASS_CREATOR(GridLineInstances, comkit::Creator<CGridLineInstances>)
