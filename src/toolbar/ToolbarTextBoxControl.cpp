/*
 * Defines the list of interfaces that the text box control answers for, with its own interface
 * first, and names the creator that makes the object on activation.
 */
#include "src/toolbar/ToolbarTextBoxControl.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

const comkit::InterfaceEntry* const CToolbarTextBoxControl::kInterfaces =
    InterfaceTable<CToolbarTextBoxControl, ITMWToolbarTextBoxControl,
                   comkit::Via<ITMWToolbarControlBase, ITMWToolbarTextBoxControl>, ITMWToolbarControlBaseEx,
                   comkit::Via<IDispatch, ITMWToolbarTextBoxControl>, ISupportErrorInfo, ITMWObject>::kEntries;

VELLUMARK_CLASS_CREATOR(ToolbarTextBoxControl, comkit::Creator<CToolbarTextBoxControl>)
