#pragma once
// A map on the page (tag 79). The dispatcher drops a map whose picture id is 32767 or more.
#include "src/QLDObjectModel/QLDAnalysisObjectInstance.h"

class CQLDMapObjectInstance : public CQLDAnalysisObjectInstance {
public:
    static constexpr USHORT kFirstDroppedImageId = 32767;

    CQLDMapObjectInstance() : CQLDAnalysisObjectInstance(mwObjectInstanceKindMapObject) {}

    HRESULT CreateAnalysisObject(ITMWAnalysisObjectInstance** out) override;
    UINT GetKindNameId() const override { return 109; }
};
