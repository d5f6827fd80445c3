#pragma once
// A field object in a cell of a cross-tab or OLAP grid (tag 58): a field instance with the
// cell's row and column, placed relative to the grid that was open when it was read.
#include "src/QLDObjectModel/QLDFieldObjectInstance.h"

class CQLDFieldInstanceInGridObjectInstance : public CQLDFieldObjectInstance {
public:
    CQLDFieldInstanceInGridObjectInstance() : CQLDFieldObjectInstance(mwObjectInstanceKindFieldObjectInGrid) {}

    BOOL Read(CQLDFactory* factory, ITSLVReader* reader, StringArena* arena) override;
    BOOL CreateObject(ITMWReportObjectInstance** out) override;

    USHORT RowNumber() const { return row_; }
    USHORT ColumnNumber() const { return column_; }
    POINT GridPosition() const { return grid_; }

protected:
    comkit::ComPtr<ITMWReportObjectInstance> NewPlainObject() const override;

private:
    USHORT row_ = 0, column_ = 0;
    LONG unused_[2] = {};
    POINT grid_ = {0, 0};
};
