#pragma once
// A plain graphic on the page (tag 62): built as a blob field object without picture or field.
#include "src/QLDObjectModel/QLDReportObjectInstance.h"

class CQLDGraphicObjectInstance : public CQLDReportObjectInstance {
public:
    CQLDGraphicObjectInstance() : CQLDReportObjectInstance(mwObjectInstanceKindBlobFieldObject) {}

    BOOL Read(CQLDFactory* factory, ITSLVReader* reader, StringArena* arena) override;
    BOOL CreateObject(ITMWReportObjectInstance** out) override;
};
