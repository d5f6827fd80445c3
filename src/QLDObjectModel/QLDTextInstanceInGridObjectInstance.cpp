#include "src/QLDObjectModel/QLDTextInstanceInGridObjectInstance.h"

#include "src/QLDObjectModel/QLDFactory.h"
#include "src/QLDObjectModel/QLDFieldObject.h"
#include "src/QLDObjectModel/QLDRead.h"
#include "src/QLDObjectModel/QLDTextObject.h"
#include "src/reportobjects/grid/StringFieldObjectInstanceInGrid.h"
#include "src/reportobjects/grid/TextObjectInstanceInGrid.h"

BOOL CQLDTextInstanceInGridObjectInstance::Read(CQLDFactory* factory, ITSLVReader* reader, StringArena* arena) {
    if (!CQLDReportObjectInstance::Read(factory, reader, arena) || !ReadLineNumbers(reader)) return FALSE;
    if (!ReadRowAndColumn(reader)) return FALSE;
    if (!ReadTextsValueAndBookmark(reader, arena)) return FALSE;
    if (!ReadUnusedValues(reader) || !ReadContentHeight(reader)) return FALSE;
    TakeGridPosition(factory);
    return TRUE;
}

BOOL CQLDTextInstanceInGridObjectInstance::CreateObject(ITMWReportObjectInstance** out) {
    if (!out || !definition_) return FALSE;
    *out = nullptr;
    comkit::ComPtr<ITMWReportObjectInstance> object;
    if (definition_->KindCode() == CQLDFieldObject::kKindCode) {
        object = QLD_NEW_OBJECT(CStringFieldObjectInstanceInGrid, ITMWStringFieldObjectInstanceInGrid);
        PlaceInCell<ITMWStringFieldObjectInstanceInGrid>(object.Get());
        ApplyFieldDefinition(object.Get());
    } else if (definition_->KindCode() == CQLDTextObject::kKindCode) {
        object = QLD_NEW_OBJECT(CTextObjectInstanceInGrid, ITMWTextObjectInstanceInGrid);
        PlaceInCell<ITMWTextObjectInstanceInGrid>(object.Get());
    } else {
        return FALSE;
    }
    comkit::ComPtr<ITMWTextObjectInstance> text;
    THROW_IF_FAILED(object.As(text));
    if (!ApplyTextProperties(text.Get()) || !ApplyCommonProperties(object.Get())) return FALSE;
    PlaceRelativeToGrid(object.Get(), OffsetX(), OffsetY());
    *out = object.Detach();
    return TRUE;
}
