#pragma once
// Options a section names by index (tag 92): its style sheet and overridden properties.
#include <windows.h>

#include "tslv.h"

class CQLDFactory;
class CQLDStyleSheetName;
class StringArena;

class CQLDSectionOptionsInstance {
public:
    virtual ~CQLDSectionOptionsInstance() = default;
    BOOL Read(CQLDFactory* factory, ITSLVReader* reader, StringArena* arena);
    // Null when the options name no style sheet.
    const CQLDStyleSheetName* StyleSheet() const { return styleSheet_; }
    ULONG OverriddenInfo() const { return overriddenInfo_; }

private:
    CQLDStyleSheetName* styleSheet_ = nullptr;
    ULONG overriddenInfo_ = 0;
};
