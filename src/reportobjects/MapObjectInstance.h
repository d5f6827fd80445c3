#pragma once
// A map object: the common record, the image layer and the analysis layer.
#include "src/reportobjects/itmwgraphicobjectinstanceimpl.h"
#include "src/xml/TypeNames.h"

class CMapObjectInstance
    : public ReportObjectInstanceClass<
          CMapObjectInstance,
          ITMWAnalysisObjectInstanceImpl<CMapObjectInstance, mwObjectInstanceKindMapObject, ITMWMapObjectInstance>,
          ITMWMapObjectInstance> {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_MapObjectInstance); }
};
