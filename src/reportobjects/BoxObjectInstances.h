/*
 * Gives the shared collection template its settings for boxes; the starting capacity is 0, so an
 * empty collection asks for no room beforehand.
 */
#pragma once
// The box objects of a page.
#include "src/shapes/collectionclass.h"

class CBoxObjectInstances : public PersistentCollection<CBoxObjectInstances, ITMWBoxObjectInstances, ITMWBoxObjectInstance> {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static constexpr const wchar_t* kItemTag = L"BoxObjectInstance";
    static constexpr LONG kInitialCapacity = 0;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_BoxObjectInstances); }
};
