/*
 * Reads a section head and builds it together with its cells. CreateObject makes an empty head,
 * and ApplyCommonProperties fills it, first through the base class and then by building each
 * record in cells_ into the head's own collection. Read doesn't fetch the cells; they come through
 * AddCell, so they have to be added before the build.
 */
#include "src/QLDObjectModel/QLDOlapGridSectionHeadInstance.h"

#include "src/reportobjects/grid/OlapSectHeadObjectInstance.h"

BOOL CQLDOlapGridSectionHeadInstance::Read(CQLDFactory* factory, ITSLVReader* reader, StringArena* arena) {
    // The calls follow the order of the fields in the stream, and && stops at the first part that
    // fails.
    return CQLDReportObjectInstance::Read(factory, reader, arena) && ReadToolTipText(reader, arena) &&
           ReadHyperLink(reader, arena) && ReadReportPartBookmark(reader, arena) && ReadContentHeight(reader);
}

BOOL CQLDOlapGridSectionHeadInstance::ApplyCommonProperties(ITMWReportObjectInstance* object) {
    if (!CQLDReportObjectInstance::ApplyCommonProperties(object)) return FALSE;
    comkit::ComPtr<ITMWOlapSectHeadObjectInstance> head;
    THROW_IF_FAILED(object->QueryInterface(IID_ITMWOlapSectHeadObjectInstance, head.PutVoid()));
    comkit::ComPtr<ITMWReportObjectInstances> cells;
    THROW_IF_FAILED(head->get_InSectHeadObjectInstances(cells.Put()));
    if (!cells) return FALSE;
    for (const auto& record : cells_) {
        comkit::ComPtr<ITMWReportObjectInstance> cell;
        if (!record->CreateObject(cell.Put())) return FALSE;
        THROW_IF_FAILED(cells->Add(cell.Get()));
    }
    return TRUE;
}

BOOL CQLDOlapGridSectionHeadInstance::CreateObject(ITMWReportObjectInstance** out) {
    if (!out) return FALSE;
    comkit::ComPtr<ITMWReportObjectInstance> object =
        QLD_NEW_OBJECT(COlapSectHeadObjectInstance, ITMWOlapSectHeadObjectInstance);
    // The caller's pointer is written only after the head and its cells have succeeded; until then
    // the smart pointer releases a half-built head.
    if (!ApplyCommonProperties(object.Get())) return FALSE;
    *out = object.Detach();
    return TRUE;
}
