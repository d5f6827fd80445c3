#include "src/QLDObjectModel/QLDViewContext.h"

#include "src/QLDObjectModel/QLDRead.h"
#include "comkit/ComPtr.h"
#include "src/page/ViewContext.h"

BOOL ReadViewContextRecord(QLDViewContextRecord* record, ITSLVReader* reader, StringArena* arena) {
    VARIANT_BOOL missing = VARIANT_FALSE;
    QLD_READ_STRING(reader, arena, &record->GroupPath);
    QLD_READ_STRING(reader, arena, &record->GroupName);
    USHORT level = 0;
    QLD_READ(reader->ReadWord(&level, &missing));
    record->DrillDownLevel = level;
    QLD_READ_STRING(reader, arena, &record->ReportName);
    QLD_READ(reader->ReadLong(&record->ContainingPageNumber, &missing));
    QLD_READ_STRING(reader, arena, &record->ContainingGroupPath);
    QLD_READ_STRING(reader, arena, &record->ContainingGroupName);
    QLD_READ(reader->ReadLong(&record->XOffset, &missing));
    QLD_READ(reader->ReadLong(&record->YOffset, &missing));
    return TRUE;
}

HRESULT CreateViewContextFromRecord(const QLDViewContextRecord* record, IMWViewContext** out, StringArena* arena) {
    if (!out) return E_POINTER;
    *out = nullptr;
    comkit::ComObject<CViewContext>* view = nullptr;
    THROW_IF_FAILED(comkit::ComObject<CViewContext>::Create(&view));
    comkit::ComPtr<IMWViewContext> held(view);
    view->WriteRecord({record->GroupPath, record->GroupName, record->ReportName, record->ContainingGroupPath,
                       record->ContainingGroupName, record->DrillDownLevel, record->ContainingPageNumber,
                       record->XOffset, record->YOffset});
    if (arena) view->HoldArena(arena);
    *out = held.Detach();
    return S_OK;
}
