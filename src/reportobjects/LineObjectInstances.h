/*
 * Gives the shared collection template its settings for lines: the item tag, a starting capacity
 * of 0 and the XML type name.
 */
#pragma once
// The line objects of a page.
#include "src/shapes/collectionclass.h"

class CLineObjectInstances : public PersistentCollection<CLineObjectInstances, ITMWLineObjectInstances, ITMWLineObjectInstance> {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static constexpr const wchar_t* kItemTag = L"LineObjectInstance";
    static constexpr LONG kInitialCapacity = 0;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_LineObjectInstances); }
};
