#include "src/toolbar/ToolbarTextBoxControl.h"

#include "src/base/ClassTable.h"

const comkit::InterfaceEntry CToolbarTextBoxControl::kInterfaces[] = {
    comkit::Expose<CToolbarTextBoxControl, ITMWToolbarTextBoxControl>(),
    comkit::Expose<CToolbarTextBoxControl, ITMWToolbarControlBase, ITMWToolbarTextBoxControl>(),
    comkit::Expose<CToolbarTextBoxControl, ITMWToolbarControlBaseEx>(),
    comkit::Expose<CToolbarTextBoxControl, IDispatch, ITMWToolbarTextBoxControl>(),
    comkit::Expose<CToolbarTextBoxControl, ISupportErrorInfo>(),
    comkit::Expose<CToolbarTextBoxControl, ITMWObject>(),
    {nullptr, nullptr},
};

VELLUMARK_CLASS_CREATOR(ToolbarTextBoxControl, comkit::Creator<CToolbarTextBoxControl>)
