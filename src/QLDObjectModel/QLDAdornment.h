#pragma once
// A border stated once per stream (tag 15): line styles, colours, flags, thickness and box
// corners. Report objects and drawing objects name it by its position in the factory's list.
#include <windows.h>

#include "tslv.h"
#include "vellumark.h"

class CQLDAdornment {
public:
    virtual ~CQLDAdornment() = default;

    BOOL Read(ITSLVReader* reader);
    // The shared border object built from the record.
    BOOL CreateObject(ITMWRuntimeBorder** out) const;

    // A single-bit value's bit position: 1 -> 0, 2 -> 1, 4 -> 2, 8 -> 3; anything else 0.
    static int BitPosition(ULONG singleBit);

    LONG LeftLineStyle() const { return leftLineStyle_; }
    LONG RightLineStyle() const { return rightLineStyle_; }
    LONG TopLineStyle() const { return topLineStyle_; }
    LONG BottomLineStyle() const { return bottomLineStyle_; }
    bool EnableTightHorizontal() const { return tightHorizontal_; }
    bool HasDropShadow() const { return dropShadow_; }
    ULONG BorderColor() const { return borderColor_; }
    ULONG BackgroundColor() const { return backgroundColor_; }
    LONG LineThickness() const { return lineThickness_; }
    LONG CornerEllipseWidth() const { return cornerWidth_; }
    LONG CornerEllipseHeight() const { return cornerHeight_; }
    ULONG OverriddenInfo() const { return overriddenInfo_; }

private:
    LONG leftLineStyle_ = 0, rightLineStyle_ = 0, topLineStyle_ = 0, bottomLineStyle_ = 0;
    bool tightHorizontal_ = false, dropShadow_ = false, flag1_ = false, flag3_ = false;
    ULONG borderColor_ = 0, backgroundColor_ = 0;
    LONG lineThickness_ = 0;
    LONG unused1_ = 0, unused2_ = 0;
    LONG unusedLengths_[5] = {};
    LONG cornerWidth_ = 0, cornerHeight_ = 0;
    ULONG overriddenInfo_ = 0;
};
