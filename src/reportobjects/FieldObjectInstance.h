/*
 * Joins the field layer to the common report object class and fixes the object kind; the class
 * itself adds only its interface table and XML type name.
 */
#pragma once
// A field object: the common record and the field layer.
#include "src/reportobjects/itmwfieldobjectinstanceimpl.h"
#include "src/xml/TypeNames.h"

class CFieldObjectInstance
    : public ReportObjectInstanceClass<
          CFieldObjectInstance,
          ITMWFieldObjectInstanceImpl<CFieldObjectInstance, mwObjectInstanceKindFieldObject, ITMWFieldObjectInstance>,
          ITMWFieldObjectInstance> {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_FieldObjectInstance); }
};
