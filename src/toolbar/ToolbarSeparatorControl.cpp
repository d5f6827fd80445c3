/*
 * Defines the list of interfaces that the separator control answers for, with its own interface
 * first, and names the creator that makes the object on activation.
 */
#include "src/toolbar/ToolbarSeparatorControl.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

const comkit::InterfaceEntry* const CToolbarSeparatorControl::kInterfaces =
    InterfaceTable<CToolbarSeparatorControl, ITMWToolbarSeparatorControl,
                   comkit::Via<ITMWToolbarControlBase, ITMWToolbarSeparatorControl>, ITMWToolbarControlBaseEx,
                   comkit::Via<IDispatch, ITMWToolbarSeparatorControl>, ISupportErrorInfo, ITMWObject>::kEntries;

VELLUMARK_CLASS_CREATOR(ToolbarSeparatorControl, comkit::Creator<CToolbarSeparatorControl>)
