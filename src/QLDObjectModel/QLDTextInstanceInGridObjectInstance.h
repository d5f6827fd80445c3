#pragma once
// A text object in a cell of a cross-tab or OLAP grid (tags 59 and 61): a text instance with
// the cell's row and column, placed relative to the grid that was open when it was read.
#include "src/QLDObjectModel/QLDGridCell.h"
#include "src/QLDObjectModel/QLDTextObjectInstance.h"

class CQLDTextInstanceInGridObjectInstance : public CQLDTextObjectInstance, public CQLDGridCell {
public:
    CQLDTextInstanceInGridObjectInstance() : CQLDTextObjectInstance(mwObjectInstanceKindTextObjectInGrid) {}

    BOOL Read(CQLDFactory* factory, ITSLVReader* reader, StringArena* arena) override;
    BOOL CreateObject(ITMWReportObjectInstance** out) override;
};
