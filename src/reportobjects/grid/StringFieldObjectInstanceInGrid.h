#pragma once
// A string field object in a grid cell: a string field object with the cell's row and column.
#include "src/reportobjects/grid/itmwingridobjectinstanceimpl.h"
#include "src/reportobjects/itmwstringfieldobjectinstanceimpl.h"
#include "src/xml/TypeNames.h"

class CStringFieldObjectInstanceInGrid
    : public ReportObjectInstanceClass<
          CStringFieldObjectInstanceInGrid,
          ITMWInGridObjectInstanceImpl<
              ITMWStringFieldObjectInstanceImpl<CStringFieldObjectInstanceInGrid,
                                                mwObjectInstanceKindStringFieldObjectInGrid,
                                                ITMWStringFieldObjectInstanceInGrid>,
              ITMWStringFieldObjectInstanceInGrid>,
          ITMWStringFieldObjectInstanceInGrid> {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_StringFieldObjectInstanceInGrid); }
};
