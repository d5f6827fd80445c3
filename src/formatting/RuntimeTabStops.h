#pragma once
// The tab stops of a paragraph. Unlike the other collections it offers no error information.
#include "src/shapes/collectionclass.h"

class CRuntimeTabStops : public CollectionCore<CRuntimeTabStops, ITMWTabStops, ITMWTabStop>,
                         public ITMWObjectImpl<CRuntimeTabStops, ITMWTabStops>,
                         public CollectionXmlPersistence<CRuntimeTabStops, ITMWTabStop>,
                         public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static constexpr const wchar_t* kItemTag = L"TabStop";
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_RuntimeTabStops); }
};
