#pragma once
// An OLE object: the common record and the image layer, with no members of its own.
#include "src/reportobjects/itmwgraphicobjectinstanceimpl.h"
#include "src/xml/TypeNames.h"

class COleObjectInstance
    : public ReportObjectInstanceClass<
          COleObjectInstance,
          ITMWGraphicObjectInstanceImpl<COleObjectInstance, mwObjectInstanceKindOleObject, ITMWOleObjectInstance>,
          ITMWOleObjectInstance> {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_OleObjectInstance); }
};
