/*
 * Lists the interfaces the box collection answers to, with IDispatch reached through its own
 * interface, and hands its creator to the class table.
 */
#include "src/reportobjects/BoxObjectInstances.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

const comkit::InterfaceEntry* const CBoxObjectInstances::kInterfaces =
    InterfaceTable<CBoxObjectInstances, ITMWBoxObjectInstances, comkit::Via<IDispatch, ITMWBoxObjectInstances>,
                   ITPersistXml, ISupportErrorInfo, ITMWObject>::kEntries;

VELLUMARK_CLASS_CREATOR(BoxObjectInstances, comkit::Creator<CBoxObjectInstances>)
