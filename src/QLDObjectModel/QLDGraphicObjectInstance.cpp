#include "src/QLDObjectModel/QLDGraphicObjectInstance.h"

#include "src/reportobjects/BlobFieldObjectInstance.h"

BOOL CQLDGraphicObjectInstance::Read(CQLDFactory* factory, ITSLVReader* reader, StringArena* arena) {
    return CQLDReportObjectInstance::Read(factory, reader, arena) && ReadToolTipText(reader, arena) &&
           ReadHyperLink(reader, arena) && ReadReportPartBookmark(reader, arena);
}

BOOL CQLDGraphicObjectInstance::CreateObject(ITMWReportObjectInstance** out) {
    if (!out) return FALSE;
    comkit::ComPtr<ITMWReportObjectInstance> object =
        QLD_NEW_OBJECT(CBlobFieldObjectInstance, ITMWBlobFieldObjectInstance);
    if (!ApplyCommonProperties(object.Get())) return FALSE;
    *out = object.Detach();
    return TRUE;
}
