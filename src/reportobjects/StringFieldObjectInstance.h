#pragma once
// A string field object: the common record, the text layer and the string-field layer.
#include "src/reportobjects/itmwstringfieldobjectinstanceimpl.h"
#include "src/xml/TypeNames.h"

class CStringFieldObjectInstance
    : public ReportObjectInstanceClass<
          CStringFieldObjectInstance,
          ITMWStringFieldObjectInstanceImpl<CStringFieldObjectInstance, mwObjectInstanceKindStringFieldObject,
                                            ITMWStringFieldObjectInstance>,
          ITMWStringFieldObjectInstance> {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_StringFieldObjectInstance); }
};
