/*
 * Adapts the shared persistent collection to text lines by supplying the interface table, the XML
 * item tag and the starting capacity.
 */
#pragma once
// The text lines of a paragraph.
#include "src/shapes/collectionclass.h"

class CTextLines : public PersistentCollection<CTextLines, ITMWTextLines, ITMWTextLine> {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static constexpr const wchar_t* kItemTag = L"TextLine";
    static constexpr LONG kInitialCapacity = 16;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_TextLines); }
};
