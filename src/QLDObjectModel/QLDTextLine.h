#pragma once
// A laid-out line of the last paragraph (tag 32): its base line, the runs before its first tab
// and its tab units, which take the runs after each tab.
#include <windows.h>

#include <memory>
#include <vector>

#include "src/QLDObjectModel/QLDParagraphElement.h"
#include "src/QLDObjectModel/QLDTabUnit.h"
#include "tslv.h"
#include "vellumark.h"

class CQLDFactory;
class StringArena;

class CQLDTextLine {
public:
    explicit CQLDTextLine(StringArena* arena) : arena_(arena) {}
    virtual ~CQLDTextLine() = default;
    CQLDTextLine(const CQLDTextLine&) = delete;
    CQLDTextLine& operator=(const CQLDTextLine&) = delete;

    virtual BOOL Read(ITSLVReader* reader);
    BOOL CreateObject(CQLDFactory* factory, ITMWTextLine** out);

    // A run goes to the line's own chain until the line has a tab unit, then to its last tab unit.
    void AppendParagraphElement(_MWParagraphElement* run);
    void AddTabUnit(std::unique_ptr<CQLDTabUnit> tabUnit) { tabUnits_.push_back(std::move(tabUnit)); }

    LONG BaseLine() const { return baseLine_; }
    _MWParagraphElement* FirstRun() const { return runs_.first; }
    size_t TabUnitCount() const { return tabUnits_.size(); }
    CQLDTabUnit* TabUnit(size_t i) const { return tabUnits_[i].get(); }

private:
    LONG baseLine_ = 0;
    QLDRunChain runs_;
    std::vector<std::unique_ptr<CQLDTabUnit>> tabUnits_;
    StringArena* arena_;
};
