#pragma once
// What a cell record (field or text in a grid) adds to its instance: the row and column, two
// trailing values no build uses, and the position of the grid it was read in, to which its
// built object's offset is relative.
#include <windows.h>

#include "comkit/ComPtr.h"
#include "tslv.h"
#include "vask_util/ta_error.h"
#include "vellumark.h"

class CQLDFactory;

class CQLDGridCell {
public:
    USHORT RowNumber() const { return row_; }
    USHORT ColumnNumber() const { return column_; }
    POINT GridPosition() const { return grid_; }

protected:
    BOOL ReadRowAndColumn(ITSLVReader* reader);
    // The row and column, through the cell interface Cell of the object's class (the in-grid
    // interfaces of the different kinds are no kinds of one another).
    template <class Cell>
    void PlaceInCell(ITMWReportObjectInstance* object) const {
        comkit::ComPtr<Cell> cell;
        THROW_IF_FAILED(object->QueryInterface(__uuidof(Cell), cell.PutVoid()));
        THROW_IF_FAILED(cell->put_RowNumber(row_));
        THROW_IF_FAILED(cell->put_ColumnNumber(column_));
    }
    // The two 32-bit values, when the record still holds bytes.
    BOOL ReadUnusedValues(ITSLVReader* reader);
    // The open grid's position; the page's origin without one.
    void TakeGridPosition(CQLDFactory* factory);
    // The object's offset from the grid's instead of the page's origin.
    void PlaceRelativeToGrid(ITMWReportObjectInstance* object, LONG offsetX, LONG offsetY) const;

private:
    USHORT row_ = 0, column_ = 0;
    LONG unused_[2] = {};
    POINT grid_ = {0, 0};
};
