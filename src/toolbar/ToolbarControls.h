#pragma once
// The controls of a toolbar; made only by activation and by Clone.
#include "src/shapes/collectionclass.h"

class CToolbarControls : public TransientCollection<CToolbarControls, ITMWToolbarControls, ITMWToolbarControlBase> {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static constexpr LONG kInitialCapacity = 0;
    static const wchar_t* ClassNameText() { return L"ToolbarControls"; }
};
