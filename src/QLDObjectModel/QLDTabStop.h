#pragma once
// A tab stop of the last paragraph (tag 34).
#include <windows.h>

#include "tslv.h"
#include "vellumark.h"

class CQLDTabStop {
public:
    virtual ~CQLDTabStop() = default;
    virtual BOOL Read(ITSLVReader* reader);
    BOOL CreateObject(ITMWTabStop** out) const;

    LONG XOffset() const { return xOffset_; }
    LONG Alignment() const { return alignment_; }

private:
    LONG xOffset_ = 0;
    LONG alignment_ = 1;
};
