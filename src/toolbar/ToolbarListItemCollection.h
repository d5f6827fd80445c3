#pragma once
// The list items of a combo-box control; made only by activation and by Clone.
#include "src/shapes/collectionclass.h"

class CToolbarListItemCollection : public TransientCollection<CToolbarListItemCollection, ITMWToolbarListItemCollection, ITMWToolbarListItem> {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static constexpr LONG kInitialCapacity = 0;
    static const wchar_t* ClassNameText() { return L"ToolbarListItemCollection"; }
};
