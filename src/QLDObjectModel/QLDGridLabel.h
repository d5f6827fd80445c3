#pragma once
// A label of a grid (tag 56): the rows and columns it spans and whether it shows a text.
#include "src/QLDObjectModel/QLDGridArea.h"

class CQLDGridLabel : public CQLDGridArea {
public:
    CQLDGridLabel() : CQLDGridArea(1) {}
    BOOL Read(ITSLVReader* reader) override;
    HRESULT CreateObject(POINT origin, ITMWGridAreaInstance** out) const override;
    HRESULT Build(POINT origin, ITMWGridAreaInstance* object) const override;

    USHORT StartRowNumber() const { return startRow_; }
    USHORT EndRowNumber() const { return endRow_; }
    USHORT StartColumnNumber() const { return startColumn_; }
    USHORT EndColumnNumber() const { return endColumn_; }

private:
    USHORT startRow_ = 0, endRow_ = 0, startColumn_ = 0, endColumn_ = 0;
    bool hasText_ = false;
};
