#pragma once
// A numeric field object: the common record, the field layer and the numeric layer.
#include "src/reportobjects/itmwnumericfieldobjectinstanceimpl.h"
#include "src/xml/TypeNames.h"

class CNumericFieldObjectInstance
    : public ReportObjectInstanceClass<
          CNumericFieldObjectInstance,
          ITMWNumericFieldObjectInstanceImpl<CNumericFieldObjectInstance, mwObjectInstanceKindNumericFieldObject,
                                             ITMWNumericFieldObjectInstance>,
          ITMWNumericFieldObjectInstance> {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_NumericFieldObjectInstance); }
};
