#pragma once
// The definitions of a cross-tab or OLAP grid (tag 38) and of an OLAP grid's section head
// (tag 84). The grid's flags and values are kept; no build uses them.
#include "src/QLDObjectModel/QLDReportObject.h"

class CQLDGridObject : public CQLDReportObject {
public:
    static constexpr LONG kKindCode = 8;
    CQLDGridObject() : CQLDReportObject(kKindCode) {}

    BOOL Read(ITSLVReader* reader, StringArena* arena) override;

private:
    LONG flags_[4] = {};
    ULONG value_ = 0xFFFFFFFF;
    USHORT first_ = 0, second_ = 0;
};

class CQLDOlapSectionHead : public CQLDReportObject {
public:
    static constexpr LONG kKindCode = 9;
    CQLDOlapSectionHead() : CQLDReportObject(kKindCode) {}

    BOOL Read(ITSLVReader* reader, StringArena* arena) override;
};
