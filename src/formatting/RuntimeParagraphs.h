/*
 * Gives the shared persistent collection base what it needs to hold and save paragraphs: the
 * interface table, the XML item tag and the starting capacity.
 */
#pragma once
// The paragraphs of a text-bearing object.
#include "src/shapes/collectionclass.h"

class CRuntimeParagraphs : public PersistentCollection<CRuntimeParagraphs, ITMWRuntimeParagraphs, ITMWRuntimeParagraph> {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static constexpr const wchar_t* kItemTag = L"RuntimeParagraph";
    static constexpr LONG kInitialCapacity = 16;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_RuntimeParagraphs); }
};
