#pragma once
// A subreport shown on demand (tag 80): a display string in place of a page, and a running
// index, counted from 0 in stream order for every parse.
#include "src/QLDObjectModel/QLDSubreportObjectInstanceBase.h"

class CQLDOnDemandSubreportObjectInstance : public CQLDSubreportObjectInstanceBase {
public:
    BOOL ReadSubreportPart(CQLDFactory* factory, ITSLVReader* reader, StringArena* arena) override;
    BOOL ApplySubreportProperties(ITMWReportObjectInstance* object) override;
    BOOL CreateObject(ITMWReportObjectInstance** out) override;

    LONG OnDemandSubreportIndex() const { return index_; }
    const wchar_t* DisplayString() const { return displayString_; }

private:
    LONG index_ = 0;
    const wchar_t* displayString_ = nullptr;
    USHORT unused1_ = 0, unused2_ = 0;
    LONG unused3_ = 0;
};
