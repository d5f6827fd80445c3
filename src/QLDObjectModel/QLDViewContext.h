#pragma once
// The view-context record of a stream (page tag 94, group-tree tag 404) and the object built
// from it; its texts stay in the stream's arena.
#include <windows.h>

#include "tslv.h"
#include "vellumark.h"

class StringArena;

struct QLDViewContextRecord {
    const wchar_t* GroupPath;
    const wchar_t* GroupName;
    const wchar_t* ReportName;
    const wchar_t* ContainingGroupPath;
    const wchar_t* ContainingGroupName;
    LONG DrillDownLevel;
    LONG ContainingPageNumber;
    LONG XOffset;
    LONG YOffset;
};

BOOL ReadViewContextRecord(QLDViewContextRecord* record, ITSLVReader* reader, StringArena* arena);
// The object holds arena, when given, so that its texts live as long as it does.
HRESULT CreateViewContextFromRecord(const QLDViewContextRecord* record, IMWViewContext** out,
                                    StringArena* arena = nullptr);
