#include "src/QLDObjectModel/QLDDebugInformation.h"

#include "comkit/ComPtr.h"
#include "src/page/DebugInformation.h"
#include "src/QLDObjectModel/QLDRead.h"

BOOL ReadDebugInformationRecord(QLDDebugInformationRecord* record, ITSLVReader* reader, StringArena* arena) {
    VARIANT_BOOL missing = VARIANT_FALSE;
    USHORT printJob = 0;
    QLD_READ(reader->ReadWord(&printJob, &missing));
    record->PrintJobID = printJob;
    QLD_READ(reader->ReadLong(&record->ProcessID, &missing));
    QLD_READ_STRING(reader, arena, &record->DataDateTimeStamp);
    ULONG debugRecord = 0;
    QLD_READ(reader->ReadUInt32(&debugRecord, &missing));
    record->DebugRecordID = static_cast<LONG>(debugRecord);
    return TRUE;
}

HRESULT CreateDebugInformationFromRecord(const QLDDebugInformationRecord* record, IMWDebugInformation** out,
                                         StringArena* arena) {
    if (!out) return E_POINTER;
    *out = nullptr;
    comkit::ComObject<CDebugInformation>* info = nullptr;
    THROW_IF_FAILED(comkit::ComObject<CDebugInformation>::Create(&info));
    comkit::ComPtr<IMWDebugInformation> held(info);
    info->WriteRecord({record->PrintJobID, record->ProcessID, record->DebugRecordID, record->DataDateTimeStamp});
    if (arena) info->HoldArena(arena);
    *out = held.Detach();
    return S_OK;
}
