#pragma once
// The debug-information record of a stream (page tag 105, group-tree tag 405) and the object
// built from it; its stamp stays in the stream's arena.
#include <windows.h>

#include "tslv.h"
#include "vellumark.h"

class StringArena;

struct QLDDebugInformationRecord {
    LONG PrintJobID;
    LONG ProcessID;
    LONG DebugRecordID;
    const wchar_t* DataDateTimeStamp;
};

BOOL ReadDebugInformationRecord(QLDDebugInformationRecord* record, ITSLVReader* reader, StringArena* arena);
// The object holds arena, when given, so that its stamp lives as long as it does.
HRESULT CreateDebugInformationFromRecord(const QLDDebugInformationRecord* record, IMWDebugInformation** out,
                                         StringArena* arena = nullptr);
