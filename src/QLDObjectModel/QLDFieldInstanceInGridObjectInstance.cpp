#include "src/QLDObjectModel/QLDFieldInstanceInGridObjectInstance.h"

#include "src/reportobjects/grid/FieldObjectInstanceInGrid.h"
#include "src/reportobjects/grid/NumericFieldObjectInstanceInGrid.h"
#include "src/QLDObjectModel/QLDFactory.h"
#include "src/QLDObjectModel/QLDRead.h"

BOOL CQLDFieldInstanceInGridObjectInstance::Read(CQLDFactory* factory, ITSLVReader* reader, StringArena* arena) {
    if (!CQLDReportObjectInstance::Read(factory, reader, arena) || !ReadFieldPart(factory, reader, arena))
        return FALSE;
    if (!ReadRowAndColumn(reader)) return FALSE;
    if (!ReadTextsValueAndBookmark(reader, arena)) return FALSE;
    if (!ReadUnusedValues(reader) || !ReadContentHeight(reader)) return FALSE;
    TakeGridPosition(factory);
    return TRUE;
}

comkit::ComPtr<ITMWReportObjectInstance> CQLDFieldInstanceInGridObjectInstance::NewPlainObject() const {
    return QLD_NEW_OBJECT(CFieldObjectInstanceInGrid, ITMWFieldObjectInstanceInGrid);
}

comkit::ComPtr<ITMWReportObjectInstance> CQLDFieldInstanceInGridObjectInstance::NewNumericObject() const {
    return QLD_NEW_OBJECT(CNumericFieldObjectInstanceInGrid, ITMWNumericFieldObjectInstanceInGrid);
}

BOOL CQLDFieldInstanceInGridObjectInstance::CreateObject(ITMWReportObjectInstance** out) {
    if (!out) return FALSE;
    *out = nullptr;
    comkit::ComPtr<ITMWReportObjectInstance> object = NewFieldObject();
    if (HasNumericAffixes() && !ApplyNumericAffixes(object.Get())) return FALSE;
    if (HasNumericAffixes())
        PlaceInCell<ITMWNumericFieldObjectInstanceInGrid>(object.Get());
    else
        PlaceInCell<ITMWFieldObjectInstanceInGrid>(object.Get());
    if (!ApplyCommonProperties(object.Get())) return FALSE;
    PlaceRelativeToGrid(object.Get(), OffsetX(), OffsetY());
    *out = object.Detach();
    return TRUE;
}
