#pragma once
// A chart on the page (tag 63).
#include "src/QLDObjectModel/QLDAnalysisObjectInstance.h"

class CQLDChartObjectInstance : public CQLDAnalysisObjectInstance {
public:
    CQLDChartObjectInstance() : CQLDAnalysisObjectInstance(mwObjectInstanceKindChartObject) {}

    HRESULT CreateAnalysisObject(ITMWAnalysisObjectInstance** out) override;
    UINT GetKindNameId() const override { return 112; }
};
