#include "src/toolbar/ToolbarControls.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

// The collection interface first: it is the object's identity.
const comkit::InterfaceEntry* const CToolbarControls::kInterfaces =
    InterfaceTable<CToolbarControls, ITMWToolbarControls, comkit::Via<IDispatch, ITMWToolbarControls>,
                   ISupportErrorInfo, ITMWObject>::kEntries;

VELLUMARK_CLASS_CREATOR(ToolbarControls, comkit::Creator<CToolbarControls>)
