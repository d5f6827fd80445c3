#include "src/toolbar/ToolbarControls.h"

#include "src/base/ClassTable.h"

// The collection interface first: it is the object's identity.
const comkit::InterfaceEntry CToolbarControls::kInterfaces[] = {
    comkit::Expose<CToolbarControls, ITMWToolbarControls>(),
    comkit::Expose<CToolbarControls, IDispatch, ITMWToolbarControls>(),
    comkit::Expose<CToolbarControls, ISupportErrorInfo>(),
    comkit::Expose<CToolbarControls, ITMWObject>(),
    {nullptr, nullptr},
};

VELLUMARK_CLASS_CREATOR(ToolbarControls, comkit::Creator<CToolbarControls>)
