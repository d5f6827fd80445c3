#include "src/toolbar/ToolbarLabelControl.h"

#include "src/base/ClassTable.h"

const comkit::InterfaceEntry CToolbarLabelControl::kInterfaces[] = {
    comkit::Expose<CToolbarLabelControl, ITMWToolbarLabelControl>(),
    comkit::Expose<CToolbarLabelControl, ITMWToolbarControlBase, ITMWToolbarLabelControl>(),
    comkit::Expose<CToolbarLabelControl, ITMWToolbarControlBaseEx>(),
    comkit::Expose<CToolbarLabelControl, IDispatch, ITMWToolbarLabelControl>(),
    comkit::Expose<CToolbarLabelControl, ISupportErrorInfo>(),
    comkit::Expose<CToolbarLabelControl, ITMWObject>(),
    {nullptr, nullptr},
};

VELLUMARK_CLASS_CREATOR(ToolbarLabelControl, comkit::Creator<CToolbarLabelControl>)
