#pragma once
// Paragraph elements; made only by activation and by Clone.
#include "src/shapes/collectionclass.h"

class CRuntimeParagraphElements : public PersistentCollection<CRuntimeParagraphElements, ITMWRuntimeParagraphElements, ITMWRuntimeParagraphElement> {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static constexpr const wchar_t* kItemTag = L"RuntimeParagraphElement";
    static constexpr LONG kInitialCapacity = 16;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_RuntimeParagraphElements); }
};
