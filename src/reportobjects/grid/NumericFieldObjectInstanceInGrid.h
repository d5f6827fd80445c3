#pragma once
// A numeric field object in a grid cell: a numeric field object with the cell's row and column.
#include "src/reportobjects/grid/itmwingridobjectinstanceimpl.h"
#include "src/reportobjects/itmwnumericfieldobjectinstanceimpl.h"
#include "src/xml/TypeNames.h"

class CNumericFieldObjectInstanceInGrid
    : public ReportObjectInstanceClass<
          CNumericFieldObjectInstanceInGrid,
          ITMWInGridObjectInstanceImpl<
              ITMWNumericFieldObjectInstanceImpl<CNumericFieldObjectInstanceInGrid,
                                                 mwObjectInstanceKindNumericFieldObjectInGrid,
                                                 ITMWNumericFieldObjectInstanceInGrid>,
              ITMWNumericFieldObjectInstanceInGrid>,
          ITMWNumericFieldObjectInstanceInGrid> {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_NumericFieldObjectInstanceInGrid); }
};
