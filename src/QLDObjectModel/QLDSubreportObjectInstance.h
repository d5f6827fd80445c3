#pragma once
// A subreport on the page (tag 66): its content is a later page record of the same stream,
// named by its place after the first one, which its build turns into the subreport's page.
#include "src/QLDObjectModel/QLDSubreportObjectInstanceBase.h"

class CQLDSubreportObjectInstance : public CQLDSubreportObjectInstanceBase {
public:
    BOOL ReadSubreportPart(CQLDFactory* factory, ITSLVReader* reader, StringArena* arena) override;
    BOOL ApplySubreportProperties(ITMWReportObjectInstance* object) override;
    BOOL CreateObject(ITMWReportObjectInstance** out) override;

    USHORT SubreportPageIndex() const { return pageIndex_; }

private:
    USHORT pageIndex_ = 0;
};
