#include "src/toolbar/ToolbarLabelControl.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

const comkit::InterfaceEntry* const CToolbarLabelControl::kInterfaces =
    InterfaceTable<CToolbarLabelControl, ITMWToolbarLabelControl,
                   comkit::Via<ITMWToolbarControlBase, ITMWToolbarLabelControl>, ITMWToolbarControlBaseEx,
                   comkit::Via<IDispatch, ITMWToolbarLabelControl>, ISupportErrorInfo, ITMWObject>::kEntries;

VELLUMARK_CLASS_CREATOR(ToolbarLabelControl, comkit::Creator<CToolbarLabelControl>)
