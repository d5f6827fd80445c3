/*
 * Lists the interfaces the tab-stop collection answers to, without ISupportErrorInfo, and
 * registers the creator for its class.
 */
#include "src/formatting/RuntimeTabStops.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

const comkit::InterfaceEntry* const CRuntimeTabStops::kInterfaces =
    InterfaceTable<CRuntimeTabStops, ITMWTabStops, ITPersistXml, comkit::Via<IDispatch, ITMWTabStops>,
                   ITMWObject>::kEntries;

VELLUMARK_CLASS_CREATOR(RuntimeTabStops, comkit::Creator<CRuntimeTabStops>)
