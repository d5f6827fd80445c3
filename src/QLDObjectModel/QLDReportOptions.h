#pragma once
// Options of the whole report (tag 82): whether the viewer shows the group tree.
#include <windows.h>

#include "tslv.h"

class CQLDReportOptions {
public:
    virtual ~CQLDReportOptions() = default;
    BOOL Read(ITSLVReader* reader);
    USHORT ShowGroupTree() const { return showGroupTree_; }

private:
    USHORT showGroupTree_ = 0;
    SHORT unused_ = 0;
};
