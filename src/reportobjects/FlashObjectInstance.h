#pragma once
// A Flash object: the common record, the image layer (the picture of embedded content) and
// the Flash layer.
#include "src/reportobjects/itmwflashobjectinstanceimpl.h"
#include "src/xml/TypeNames.h"

class CFlashObjectInstance
    : public ReportObjectInstanceClass<
          CFlashObjectInstance,
          ITMWFlashObjectInstanceImpl<CFlashObjectInstance, mwObjectInstanceKindFlashObject, ITMWFlashObjectInstance>,
          ITMWFlashObjectInstance> {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_FlashObjectInstance); }
};
