#pragma once
// The ruled lines of a cross-tab grid.
#include "src/shapes/collectionclass.h"

class CGridLineInstances : public PersistentCollection<CGridLineInstances, ITMWGridLineInstances, ITMWGridLineInstance> {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static constexpr const wchar_t* kItemTag = L"GridLineInstance";
    static constexpr LONG kInitialCapacity = 0;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_GridLineInstances); }
};
