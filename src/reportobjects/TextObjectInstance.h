#pragma once
// A text object: the common record and the text layer.
#include "src/reportobjects/itmwtextobjectinstanceimpl.h"
#include "src/xml/TypeNames.h"

class CTextObjectInstance
    : public ReportObjectInstanceClass<
          CTextObjectInstance,
          ITMWTextObjectInstanceImpl<CTextObjectInstance, mwObjectInstanceKindTextObject,
                                     ITMWTextObjectInstance>,
          ITMWTextObjectInstance> {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_TextObjectInstance); }
};
