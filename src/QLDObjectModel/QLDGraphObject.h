#pragma once
// The definition of a plain graphic (tag 39) and of an OLE object (tag 45): the common part,
// the tool-tip text and the object name. Blob, chart, map and Flash definitions build on it.
#include "src/QLDObjectModel/QLDReportObject.h"

class CQLDGraphObject : public CQLDReportObject {
public:
    static constexpr LONG kKindCode = 12;

    CQLDGraphObject() : CQLDGraphObject(kKindCode) {}

    BOOL Read(ITSLVReader* reader, StringArena* arena) override;

protected:
    explicit CQLDGraphObject(LONG kindCode) : CQLDReportObject(kindCode) {}
    // What a derived definition reads between the common part and the two texts.
    virtual BOOL ReadOwnFields(ITSLVReader*, StringArena*) { return TRUE; }
};

class CQLDOleObject : public CQLDGraphObject {
public:
    static constexpr LONG kKindCode = 4;
    CQLDOleObject() : CQLDGraphObject(kKindCode) {}
};
