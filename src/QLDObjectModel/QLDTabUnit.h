#pragma once
// A tab unit of the last line (tag 95): where the tab puts the runs that follow it, their
// visual-to-logical order, and those runs.
#include <windows.h>

#include "src/QLDObjectModel/QLDParagraphElement.h"
#include "tslv.h"
#include "vellumark.h"

class CQLDFactory;
class StringArena;

class CQLDTabUnit {
public:
    virtual ~CQLDTabUnit() = default;
    virtual BOOL Read(ITSLVReader* reader, StringArena* arena);
    BOOL CreateObject(CQLDFactory* factory, ITMWTabUnit** out);
    void AppendParagraphElement(_MWParagraphElement* run) { runs_.Append(run); }

    LONG Alignment() const { return alignment_; }
    LONG Position() const { return position_; }
    USHORT AlignRunIndex() const { return alignRunIndex_; }
    LONG AlignCharIndex() const { return alignCharIndex_; }
    USHORT RunCount() const { return runCount_; }
    const LONG* VisualToLogical() const { return visualToLogical_; }
    _MWParagraphElement* FirstRun() const { return runs_.first; }

private:
    LONG alignment_ = 1;
    LONG position_ = 0;
    USHORT alignRunIndex_ = 0;
    LONG alignCharIndex_ = 0;
    USHORT runCount_ = 0;
    LONG* visualToLogical_ = nullptr;
    QLDRunChain runs_;
    StringArena* arena_ = nullptr;
};
