#pragma once
// A blob field on the page (tags 64 and 65): its picture and the name of its field, which only
// a blob field definition gives.
#include "src/QLDObjectModel/QLDImageObjectInstance.h"

class CQLDBlobFieldObjectInstance : public CQLDImageObjectInstance {
public:
    CQLDBlobFieldObjectInstance() : CQLDImageObjectInstance(mwObjectInstanceKindBlobFieldObject) {}

    BOOL CreateObject(ITMWReportObjectInstance** out) override;
    UINT GetKindNameId() const override { return 113; }
};
