#include "src/toolbar/ToolbarListItemCollection.h"

#include "src/base/ClassTable.h"

// The collection interface first: it is the object's identity.
const comkit::InterfaceEntry CToolbarListItemCollection::kInterfaces[] = {
    comkit::Expose<CToolbarListItemCollection, ITMWToolbarListItemCollection>(),
    comkit::Expose<CToolbarListItemCollection, IDispatch, ITMWToolbarListItemCollection>(),
    comkit::Expose<CToolbarListItemCollection, ISupportErrorInfo>(),
    comkit::Expose<CToolbarListItemCollection, ITMWObject>(),
    {nullptr, nullptr},
};

VELLUMARK_CLASS_CREATOR(ToolbarListItemCollection, comkit::Creator<CToolbarListItemCollection>)
