/*
 * Defines the list of interfaces that a combo box's item collection answers for, and names the
 * creator that makes the object on activation.
 */
#include "src/toolbar/ToolbarListItemCollection.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

// The collection interface first: it is the object's identity.
const comkit::InterfaceEntry* const CToolbarListItemCollection::kInterfaces =
    InterfaceTable<CToolbarListItemCollection, ITMWToolbarListItemCollection,
                   comkit::Via<IDispatch, ITMWToolbarListItemCollection>, ISupportErrorInfo, ITMWObject>::kEntries;

VELLUMARK_CLASS_CREATOR(ToolbarListItemCollection, comkit::Creator<CToolbarListItemCollection>)
