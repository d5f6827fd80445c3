#pragma once
// The definitions of lines (tag 43) and boxes (tag 44): the common part, a flag byte and the
// object name. A line's flag says that it is drawn in its border's top line style.
#include "src/QLDObjectModel/QLDReportObject.h"

class CQLDLineObject : public CQLDReportObject {
public:
    static constexpr LONG kKindCode = 10;
    CQLDLineObject() : CQLDLineObject(kKindCode) {}

    BOOL Read(ITSLVReader* reader, StringArena* arena) override;
    bool LineStyleFromTopBorder() const { return flag_; }

protected:
    explicit CQLDLineObject(LONG kindCode) : CQLDReportObject(kindCode) {}
    bool flag_ = false;
};

// The box's flag is kept and used by no build step.
class CQLDBoxObject : public CQLDLineObject {
public:
    static constexpr LONG kKindCode = 11;
    CQLDBoxObject() : CQLDLineObject(kKindCode) {}
};
