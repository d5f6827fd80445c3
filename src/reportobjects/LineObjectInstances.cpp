/*
 * Lists the interfaces the line collection answers to, with IDispatch reached through its own
 * interface, and hands its creator to the class table.
 */
#include "src/reportobjects/LineObjectInstances.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

const comkit::InterfaceEntry* const CLineObjectInstances::kInterfaces =
    InterfaceTable<CLineObjectInstances, ITMWLineObjectInstances, comkit::Via<IDispatch, ITMWLineObjectInstances>,
                   ITPersistXml, ISupportErrorInfo, ITMWObject>::kEntries;

VELLUMARK_CLASS_CREATOR(LineObjectInstances, comkit::Creator<CLineObjectInstances>)
