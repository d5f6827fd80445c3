#pragma once
// A section definition of a report (tag 91): the name its sections show.
#include <windows.h>

#include "tslv.h"

class StringArena;

class CQLDSectionObject {
public:
    virtual ~CQLDSectionObject() = default;
    BOOL Read(ITSLVReader* reader, StringArena* arena);
    const wchar_t* Name() const { return name_; }

private:
    const wchar_t* name_ = nullptr;
};
