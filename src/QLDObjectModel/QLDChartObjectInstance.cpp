#include "src/QLDObjectModel/QLDChartObjectInstance.h"

#include "src/reportobjects/ChartObjectInstance.h"

HRESULT CQLDChartObjectInstance::CreateAnalysisObject(ITMWAnalysisObjectInstance** out) {
    return QLD_NEW_ANALYSIS_OBJECT(CChartObjectInstance, ITMWChartObjectInstance, out);
}
