#pragma once
// Alignments, rotation, style sheet and overridden properties of report objects (tag 14),
// named by report-object instances through their position in the factory's list.
#include <windows.h>

#include "tslv.h"

class CQLDFactory;
class CQLDStyleSheetName;

class CQLDObjectFormat {
public:
    // Values an absent trailing field leaves: the report object's own creation defaults.
    static constexpr LONG kDefaultVerticalAlignment = 6;  // top

    virtual ~CQLDObjectFormat() = default;

    BOOL Read(CQLDFactory* factory, ITSLVReader* reader);

    LONG HorizontalAlignment() const { return horizontalAlignment_; }
    LONG VerticalAlignment() const { return verticalAlignment_; }
    // The rotation code of the built object: 90 degrees 1, 270 degrees 2, anything else 0.
    LONG RotationCode() const { return rotation_ == 90 ? 1 : rotation_ == 270 ? 2 : 0; }
    USHORT Rotation() const { return rotation_; }
    ULONG OverriddenInfo() const { return overriddenInfo_; }
    // Null when the format names no style sheet.
    const CQLDStyleSheetName* StyleSheet() const { return styleSheet_; }

private:
    bool flag0_ = false, flag1_ = false, flag2_ = false;
    LONG horizontalAlignment_ = 0;
    USHORT rotation_ = 0;
    CQLDStyleSheetName* styleSheet_ = nullptr;
    ULONG overriddenInfo_ = 0;
    LONG verticalAlignment_ = kDefaultVerticalAlignment;
};
