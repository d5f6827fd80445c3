#pragma once
// A row (tag 54) or column (tag 55) of a grid: its number and whether it holds a grand total.
#include "src/QLDObjectModel/QLDGridArea.h"

class CQLDGridRow : public CQLDGridArea {
public:
    CQLDGridRow() : CQLDGridArea(0) {}
    BOOL Read(ITSLVReader* reader) override;
    HRESULT CreateObject(POINT origin, ITMWGridAreaInstance** out) const override;
    HRESULT Build(POINT origin, ITMWGridAreaInstance* object) const override;

    USHORT Number() const { return number_; }
    bool IsGrandTotal() const { return grandTotal_; }

protected:
    USHORT number_ = 0;
    bool grandTotal_ = false;
};

class CQLDGridColumn : public CQLDGridRow {
public:
    HRESULT CreateObject(POINT origin, ITMWGridAreaInstance** out) const override;
    HRESULT Build(POINT origin, ITMWGridAreaInstance* object) const override;
};
