#include "src/QLDObjectModel/QLDBlobFieldObjectInstance.h"

#include "src/reportobjects/BlobFieldObjectInstance.h"
#include "src/QLDObjectModel/QLDBlobFieldObject.h"

BOOL CQLDBlobFieldObjectInstance::CreateObject(ITMWReportObjectInstance** out) {
    if (!out) return FALSE;
    comkit::ComPtr<ITMWReportObjectInstance> object =
        QLD_NEW_OBJECT(CBlobFieldObjectInstance, ITMWBlobFieldObjectInstance);
    if (!ApplyCommonProperties(object.Get())) return FALSE;
    if (!definition_ || definition_->KindCode() != CQLDBlobFieldObject::kKindCode) return FALSE;
    comkit::ComPtr<ITMWFieldObjectInstanceEx> field;
    THROW_IF_FAILED(object->QueryInterface(IID_ITMWFieldObjectInstanceEx, field.PutVoid()));
    const auto* blob = static_cast<const CQLDBlobFieldObject*>(definition_);
    THROW_IF_FAILED(field->setFieldName(const_cast<LPWSTR>(blob->FieldName())));
    *out = object.Detach();
    return TRUE;
}
