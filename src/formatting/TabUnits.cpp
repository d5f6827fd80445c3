/*
 * Publishes the interfaces of the tab-unit collection, with IDispatch reached through
 * ITMWTabUnits, and registers the creator for its class.
 */
#include "src/formatting/TabUnits.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

const comkit::InterfaceEntry* const CTabUnits::kInterfaces =
    InterfaceTable<CTabUnits, ITMWTabUnits, comkit::Via<IDispatch, ITMWTabUnits>, ITPersistXml, ISupportErrorInfo,
                   ITMWObject>::kEntries;

VELLUMARK_CLASS_CREATOR(TabUnits, comkit::Creator<CTabUnits>)
