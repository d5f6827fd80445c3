#include "src/QLDObjectModel/QLDFieldInstanceInGridObjectInstance.h"

#include "src/FieldObjectInstanceInGrid.h"
#include "src/QLDObjectModel/QLDFactory.h"
#include "src/QLDObjectModel/QLDRead.h"

BOOL CQLDFieldInstanceInGridObjectInstance::Read(CQLDFactory* factory, ITSLVReader* reader, StringArena* arena) {
    if (!CQLDReportObjectInstance::Read(factory, reader, arena) || !ReadFieldPart(factory, reader, arena))
        return FALSE;
    VARIANT_BOOL missing = VARIANT_FALSE;
    QLD_READ(reader->ReadWord(&row_, &missing));
    QLD_READ(reader->ReadWord(&column_, &missing));
    if (!ReadTextsValueAndBookmark(reader, arena)) return FALSE;
    if (QLD_BYTES_REMAIN(reader)) {
        QLD_READ(reader->ReadLong(&unused_[0], &missing));
        QLD_READ(reader->ReadLong(&unused_[1], &missing));
    }
    if (!ReadContentHeight(reader)) return FALSE;
    // Without an open grid the cell keeps the page's origin.
    factory->GetCurrentGridPosition(&grid_);
    return TRUE;
}

comkit::ComPtr<ITMWReportObjectInstance> CQLDFieldInstanceInGridObjectInstance::NewPlainObject() const {
    return QLD_NEW_OBJECT(CFieldObjectInstanceInGrid, ITMWFieldObjectInstanceInGrid);
}

BOOL CQLDFieldInstanceInGridObjectInstance::CreateObject(ITMWReportObjectInstance** out) {
    if (!out) return FALSE;
    *out = nullptr;
    comkit::ComPtr<ITMWReportObjectInstance> object = NewFieldObject();
    comkit::ComPtr<ITMWFieldObjectInstanceInGrid> cell;
    THROW_IF_FAILED(object.As(cell));
    THROW_IF_FAILED(cell->put_RowNumber(row_));
    THROW_IF_FAILED(cell->put_ColumnNumber(column_));
    if (!ApplyCommonProperties(object.Get())) return FALSE;
    // A cell's offset is relative to its grid.
    THROW_IF_FAILED(object->put_OffsetX(OffsetX() - grid_.x));
    THROW_IF_FAILED(object->put_OffsetY(OffsetY() - grid_.y));
    *out = object.Detach();
    return TRUE;
}
