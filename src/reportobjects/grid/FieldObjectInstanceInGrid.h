#pragma once
// A field object in a grid cell: a field object with the cell's row and column.
#include "src/reportobjects/itmwfieldobjectinstanceimpl.h"
#include "src/reportobjects/grid/itmwingridobjectinstanceimpl.h"
#include "src/xml/TypeNames.h"

class CFieldObjectInstanceInGrid
    : public ReportObjectInstanceClass<
          CFieldObjectInstanceInGrid,
          ITMWInGridObjectInstanceImpl<ITMWFieldObjectInstanceImpl<CFieldObjectInstanceInGrid,
                                                                   mwObjectInstanceKindFieldObjectInGrid,
                                                                   ITMWFieldObjectInstanceInGrid>,
                                       ITMWFieldObjectInstanceInGrid>,
          ITMWFieldObjectInstanceInGrid> {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_FieldObjectInstanceInGrid); }
};
