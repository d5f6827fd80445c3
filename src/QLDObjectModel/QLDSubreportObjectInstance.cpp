/*
 * Reads a subreport's page index and texts, and at build time creates that page and sets it on the
 * subreport object. Reading just stores the index, because the page record it names comes later in
 * the stream. CreateObject goes through BuildSubreport of the base class, which calls back into
 * ApplySubreportProperties here.
 */
#include "src/QLDObjectModel/QLDSubreportObjectInstance.h"

#include "src/QLDObjectModel/QLDFactory.h"
#include "src/QLDObjectModel/QLDPageObjectInstance.h"
#include "src/QLDObjectModel/QLDRead.h"
#include "src/reportobjects/SubreportObjectInstance.h"

BOOL CQLDSubreportObjectInstance::ReadSubreportPart(CQLDFactory* factory, ITSLVReader* reader, StringArena* arena) {
    if (!factory || !reader) return FALSE;
    VARIANT_BOOL missing = VARIANT_FALSE;
    QLD_READ(reader->ReadWord(&pageIndex_, &missing));
    if (!ReadToolTipText(reader, arena) || !ReadHyperLink(reader, arena)) return FALSE;
    // The tab text is optional; when the record ends before it, the pointer stays null.
    if (QLD_BYTES_REMAIN(reader)) QLD_READ_STRING(reader, arena, &tabText_);
    return ReadReportPartBookmark(reader, arena);
}

BOOL CQLDSubreportObjectInstance::ApplySubreportProperties(ITMWReportObjectInstance* object) {
    if (!object || !factory_ || !CQLDSubreportObjectInstanceBase::ApplySubreportProperties(object)) return FALSE;
    comkit::ComPtr<ITMWSubreportObjectInstance> subreport;
    THROW_IF_FAILED(object->QueryInterface(IID_ITMWSubreportObjectInstance, subreport.PutVoid()));
    // Page index 0 names the second page record: the first is the page itself.
    CQLDPageObjectInstance* record = nullptr;
    // An index of 2 asks for page 3, the fourth page record; if there is no such page, the whole
    // build fails.
    if (!factory_->GetPage(pageIndex_ + 1, &record)) return FALSE;
    comkit::ComPtr<ITMWPageObjectInstance> page;
    // Both a FALSE result and a null page fail the build, so the subreport is not given an empty
    // page.
    if (!record->CreateObject(page.Put(), factory_->SharedFontColors()) || !page) return FALSE;
    THROW_IF_FAILED(subreport->put_SubreportPageObject(page.Get()));
    return TRUE;
}

BOOL CQLDSubreportObjectInstance::CreateObject(ITMWReportObjectInstance** out) {
    return BuildSubreport(out, [this] { return QLD_NEW_OBJECT(CSubreportObjectInstance, ITMWSubreportObjectInstance); });
}
