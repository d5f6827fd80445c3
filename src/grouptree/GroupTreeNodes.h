#pragma once
// The child nodes of a group-tree node.
#include "src/shapes/collectionclass.h"

class CGroupTreeNodes : public PersistentCollection<CGroupTreeNodes, ITMWGroupTreeNodes, ITMWGroupTreeNode> {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static constexpr const wchar_t* kItemTag = L"GroupTreeNode";
    static constexpr LONG kInitialCapacity = 0;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_GroupTreeNodes); }
};
