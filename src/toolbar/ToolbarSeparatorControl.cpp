#include "src/toolbar/ToolbarSeparatorControl.h"

#include "src/base/ClassTable.h"

const comkit::InterfaceEntry CToolbarSeparatorControl::kInterfaces[] = {
    comkit::Expose<CToolbarSeparatorControl, ITMWToolbarSeparatorControl>(),
    comkit::Expose<CToolbarSeparatorControl, ITMWToolbarControlBase, ITMWToolbarSeparatorControl>(),
    comkit::Expose<CToolbarSeparatorControl, ITMWToolbarControlBaseEx>(),
    comkit::Expose<CToolbarSeparatorControl, IDispatch, ITMWToolbarSeparatorControl>(),
    comkit::Expose<CToolbarSeparatorControl, ISupportErrorInfo>(),
    comkit::Expose<CToolbarSeparatorControl, ITMWObject>(),
    {nullptr, nullptr},
};

VELLUMARK_CLASS_CREATOR(ToolbarSeparatorControl, comkit::Creator<CToolbarSeparatorControl>)
