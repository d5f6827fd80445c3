/*
 * Creates the map's analysis object through the shared creation macro and returns that macro's
 * HRESULT unchanged.
 */
#include "src/QLDObjectModel/QLDMapObjectInstance.h"

#include "src/reportobjects/MapObjectInstance.h"

HRESULT CQLDMapObjectInstance::CreateAnalysisObject(ITMWAnalysisObjectInstance** out) {
    return QLD_NEW_ANALYSIS_OBJECT(CMapObjectInstance, ITMWMapObjectInstance, out);
}
