#pragma once
// The grid areas (rows, columns, labels) of a cross-tab.
#include "src/shapes/collectionclass.h"

class CGridAreaInstances : public PersistentCollection<CGridAreaInstances, ITMWGridAreaInstances, ITMWGridAreaInstance> {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static constexpr const wchar_t* kItemTag = L"GridAreaInstance";
    static constexpr LONG kInitialCapacity = 0;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_GridAreaInstances); }
};
