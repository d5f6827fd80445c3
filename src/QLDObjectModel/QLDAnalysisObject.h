#pragma once
// The definitions of charts (tag 40) and maps (tag 78): the graphic definition with the kind
// of data grid the analysis was drawn from.
#include "src/QLDObjectModel/QLDGraphObject.h"
#include "vellumark.h"

class CQLDAnalysisObject : public CQLDGraphObject {
public:
    BOOL IsAnalysisObject() const override { return TRUE; }
    MwAnalysisGridEnum AnalysisGridType() const { return analysisGridType_; }
    // The grid type of the flag byte's low four bits: one of the bits 1, 2 or 3 alone names
    // detail, cross-tab or OLAP data; anything else is group data.
    static MwAnalysisGridEnum GridTypeOf(BYTE flags);

protected:
    explicit CQLDAnalysisObject(LONG kindCode) : CQLDGraphObject(kindCode) {}

private:
    BOOL ReadOwnFields(ITSLVReader* reader, StringArena* arena) override;

    MwAnalysisGridEnum analysisGridType_ = mwAnalysisGridGroup;
};

class CQLDChartObject : public CQLDAnalysisObject {
public:
    static constexpr LONG kKindCode = 5;
    CQLDChartObject() : CQLDAnalysisObject(kKindCode) {}
};

class CQLDMapObject : public CQLDAnalysisObject {
public:
    static constexpr LONG kKindCode = 7;
    CQLDMapObject() : CQLDAnalysisObject(kKindCode) {}
};
