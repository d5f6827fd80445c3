/*
 * Reads the number and grand-total flag of a grid's rows and columns, and builds the matching row
 * or column object. Columns inherit Read, so both record kinds share one layout and number_ holds
 * either a row or a column number. They differ in the object they create and the interface through
 * which Build sets the two values.
 */
#include "src/QLDObjectModel/QLDGridRow.h"

#include "comkit/Property.h"
#include "src/reportobjects/grid/GridColumnInstance.h"
#include "src/reportobjects/grid/GridRowInstance.h"
#include "src/QLDObjectModel/QLDRead.h"

BOOL CQLDGridRow::Read(ITSLVReader* reader) {
    if (!CQLDGridArea::Read(reader)) return FALSE;
    VARIANT_BOOL missing = VARIANT_FALSE;
    QLD_READ(reader->ReadWord(&number_, &missing));
    // The flag byte is optional; without it the row or column is no grand total.
    if (QLD_BYTES_REMAIN(reader)) {
        BYTE flags = 0;
        QLD_READ(reader->ReadByte(&flags, &missing));
        grandTotal_ = qld::Bit(flags, 0);
    }
    return TRUE;
}

HRESULT CQLDGridRow::CreateObject(POINT origin, ITMWGridAreaInstance** out) const {
    return NewArea<CGridRowInstance, ITMWGridRowInstance>(origin, out);
}

HRESULT CQLDGridRow::Build(POINT origin, ITMWGridAreaInstance* object) const {
    // The base class sets the area's common part first; a failure there is raised before the row
    // is touched.
    THROW_IF_FAILED(CQLDGridArea::Build(origin, object));
    comkit::ComPtr<ITMWGridRowInstance> row;
    THROW_IF_FAILED(object->QueryInterface(IID_ITMWGridRowInstance, row.PutVoid()));
    THROW_IF_FAILED(row->put_IsGrandTotalRow(comkit::ToVariantBool(grandTotal_)));
    THROW_IF_FAILED(row->put_RowNumber(number_));
    return S_OK;
}

HRESULT CQLDGridColumn::CreateObject(POINT origin, ITMWGridAreaInstance** out) const {
    return NewArea<CGridColumnInstance, ITMWGridColumnInstance>(origin, out);
}

HRESULT CQLDGridColumn::Build(POINT origin, ITMWGridAreaInstance* object) const {
    // This calls the area's Build and not CQLDGridRow's, which would ask a column object for the
    // row interface.
    THROW_IF_FAILED(CQLDGridArea::Build(origin, object));
    comkit::ComPtr<ITMWGridColumnInstance> column;
    THROW_IF_FAILED(object->QueryInterface(IID_ITMWGridColumnInstance, column.PutVoid()));
    THROW_IF_FAILED(column->put_IsGrandTotalColumn(comkit::ToVariantBool(grandTotal_)));
    THROW_IF_FAILED(column->put_ColumnNumber(number_));
    return S_OK;
}
