#pragma once
// A style-sheet name of the stream (tag 93), named by object formats and section options.
#include <windows.h>

#include "tslv.h"

class StringArena;

class CQLDStyleSheetName {
public:
    virtual ~CQLDStyleSheetName() = default;
    BOOL Read(ITSLVReader* reader, StringArena* arena);
    const wchar_t* Name() const { return name_; }

private:
    const wchar_t* name_ = nullptr;
};
