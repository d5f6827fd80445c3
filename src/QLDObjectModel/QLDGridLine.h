#pragma once
// A grid-line style of the stream (tag 87), named by index from the grid lines of grids, and a
// grid line of an open grid (tag 88): its end points and its style.
#include <windows.h>

#include "tslv.h"
#include "vellumark.h"

class CQLDFactory;

struct QLDGridLineRecord {
    ULONG lineColor = 0xFFFFFFFF;
    LONG lineStyle = 0;
};

struct QLDGridLineInstanceRecord {
    LONG startX = 0, startY = 0, endX = 0, endY = 0;
    const QLDGridLineRecord* gridLine = nullptr;
};

BOOL ReadGridLineRecord(QLDGridLineRecord* record, ITSLVReader* reader);
// FALSE also when the index names no grid-line style of the factory.
BOOL ReadGridLineInstanceRecord(QLDGridLineInstanceRecord* record, CQLDFactory* factory, ITSLVReader* reader);
// The grid line's object, its points relative to origin (the grid's, or its grid part's).
HRESULT CreateGridLineInstanceObject(const QLDGridLineInstanceRecord* record, POINT origin,
                                     ITMWGridLineInstance** out);
