#include "src/QLDObjectModel/QLDAnalysisObjectInstance.h"

#include "src/QLDObjectModel/QLDAnalysisObject.h"

BOOL CQLDAnalysisObjectInstance::CreateObject(ITMWReportObjectInstance** out) {
    if (!out) return FALSE;
    comkit::ComPtr<ITMWAnalysisObjectInstance> object;
    THROW_IF_FAILED(CreateAnalysisObject(object.Put()));
    if (!object || !ApplyAnalysisProperties(object.Get())) return FALSE;
    *out = object.Detach();
    return TRUE;
}

BOOL CQLDAnalysisObjectInstance::ApplyAnalysisProperties(ITMWAnalysisObjectInstance* object) {
    if (!definition_ || !definition_->IsAnalysisObject()) return FALSE;
    if (!ApplyCommonProperties(object)) return FALSE;
    const auto* analysis = static_cast<const CQLDAnalysisObject*>(definition_);
    THROW_IF_FAILED(object->put_AnalysisGridType(analysis->AnalysisGridType()));
    return TRUE;
}
