#pragma once
// A text object in a grid cell: a text object with the cell's row and column.
#include "src/reportobjects/grid/itmwingridobjectinstanceimpl.h"
#include "src/reportobjects/itmwtextobjectinstanceimpl.h"
#include "src/xml/TypeNames.h"

class CTextObjectInstanceInGrid
    : public ReportObjectInstanceClass<
          CTextObjectInstanceInGrid,
          ITMWInGridObjectInstanceImpl<
              ITMWTextObjectInstanceImpl<CTextObjectInstanceInGrid,
                                         mwObjectInstanceKindTextObjectInGrid,
                                         ITMWTextObjectInstanceInGrid>,
              ITMWTextObjectInstanceInGrid>,
          ITMWTextObjectInstanceInGrid> {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_TextObjectInstanceInGrid); }
};
