/*
 * Gives the shared collection template its settings for sections: the item tag, a starting
 * capacity of 32 and the XML type name.
 */
#pragma once
// The sections of a page.
#include "src/shapes/collectionclass.h"

class CSectionInstances : public PersistentCollection<CSectionInstances, ITMWSectionInstances, ITMWSectionInstance> {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static constexpr const wchar_t* kItemTag = L"SectionInstance";
    static constexpr LONG kInitialCapacity = 32;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_SectionInstances); }
};
