#pragma once
// An OLE object on the page (tag 69): its picture, and a 16-bit value that no build uses.
#include "src/QLDObjectModel/QLDImageObjectInstance.h"

class CQLDOleObjectInstance : public CQLDImageObjectInstance {
public:
    CQLDOleObjectInstance() : CQLDImageObjectInstance(mwObjectInstanceKindOleObject) {}

    BOOL CreateObject(ITMWReportObjectInstance** out) override;
    UINT GetKindNameId() const override { return 115; }

private:
    BOOL ReadBeforeBookmark(ITSLVReader* reader) override;

    SHORT unused_ = 0;
};
