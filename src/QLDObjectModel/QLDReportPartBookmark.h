#pragma once
// The report-part bookmark embedded in an instance record (tag 107 inside its body).
#include <windows.h>

#include "tslv.h"
#include "vellumark.h"

class StringArena;

class CQLDReportPartBookmark {
public:
    virtual ~CQLDReportPartBookmark() = default;

    BOOL Read(ITSLVReader* reader, StringArena* arena);
    // The outside bookmark object with its report-part ID.
    BOOL CreateObject(ITMWReportPartBookmark** out) const;

    const wchar_t* ReportURI() const { return reportURI_; }
    const wchar_t* Name() const { return name_; }
    const wchar_t* DataContext() const { return dataContext_; }

private:
    const wchar_t* reportURI_ = nullptr;
    const wchar_t* name_ = nullptr;
    const wchar_t* dataContext_ = nullptr;
};
