/*
 * Adapts the shared persistent collection to tab units by supplying the interface table, the XML
 * item tag and the starting capacity.
 */
#pragma once
// The tab units of a text line.
#include "src/shapes/collectionclass.h"

class CTabUnits : public PersistentCollection<CTabUnits, ITMWTabUnits, ITMWTabUnit> {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static constexpr const wchar_t* kItemTag = L"TabUnit";
    static constexpr LONG kInitialCapacity = 32;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_TabUnits); }
};
