/*
 * Reads a cell record's row, column and optional trailing values, and turns the built object's
 * offset from page to grid coordinates. TakeGridPosition has to run before PlaceRelativeToGrid,
 * which subtracts the position stored there.
 */
#include "src/QLDObjectModel/QLDGridCell.h"

#include "src/QLDObjectModel/QLDFactory.h"
#include "src/QLDObjectModel/QLDRead.h"

BOOL CQLDGridCell::ReadRowAndColumn(ITSLVReader* reader) {
    VARIANT_BOOL missing = VARIANT_FALSE;
    QLD_READ(reader->ReadWord(&row_, &missing));
    QLD_READ(reader->ReadWord(&column_, &missing));
    return TRUE;
}

BOOL CQLDGridCell::ReadUnusedValues(ITSLVReader* reader) {
    VARIANT_BOOL missing = VARIANT_FALSE;
    if (QLD_BYTES_REMAIN(reader)) {
        QLD_READ(reader->ReadLong(&unused_[0], &missing));
        QLD_READ(reader->ReadLong(&unused_[1], &missing));
    }
    return TRUE;
}

void CQLDGridCell::TakeGridPosition(CQLDFactory* factory) {
    if (!factory->GetCurrentGridPosition(&grid_)) grid_ = {0, 0};
}

void CQLDGridCell::PlaceRelativeToGrid(ITMWReportObjectInstance* object, LONG offsetX, LONG offsetY) const {
    // With the grid at x 1000, a cell at x 1440 gets offset 440; with grid_ at 0, 0 the offset
    // passes unchanged.
    THROW_IF_FAILED(object->put_OffsetX(offsetX - grid_.x));
    THROW_IF_FAILED(object->put_OffsetY(offsetY - grid_.y));
}
