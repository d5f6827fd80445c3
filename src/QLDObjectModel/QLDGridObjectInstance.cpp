/*
 * Collects the parts of a grid on the page and builds one of two objects from them. Without a
 * section head, CreateObject makes a single cross-tab filled with the areas, lines and cells. With
 * one, it makes an OLAP grid that holds a heading and a cross-tab part, and the part's place and
 * size are derived from the first row's and column's labels. The head must therefore be attached
 * before the build.
 */
#include "src/QLDObjectModel/QLDGridObjectInstance.h"

#include "src/reportobjects/grid/CrossTabObjectInstance.h"
#include "src/reportobjects/grid/OlapObjectInstance.h"
#include "src/QLDObjectModel/QLDGridLabel.h"
#include "src/QLDObjectModel/QLDOlapGridSectionHeadInstance.h"
#include "src/QLDObjectModel/QLDRead.h"

CQLDGridObjectInstance::CQLDGridObjectInstance() : CQLDReportObjectInstance(mwObjectInstanceKindCrossTabObject) {}
CQLDGridObjectInstance::~CQLDGridObjectInstance() = default;

BOOL CQLDGridObjectInstance::Read(CQLDFactory* factory, ITSLVReader* reader, StringArena* arena) {
    // The calls run in stream order, so they cannot be rearranged.
    if (!CQLDReportObjectInstance::Read(factory, reader, arena) || !ReadToolTipText(reader, arena) ||
        !ReadHyperLink(reader, arena))
        return FALSE;
    VARIANT_BOOL missing = VARIANT_FALSE;
    // Records may end before these two pairs, which then stay 0.
    if (QLD_BYTES_REMAIN(reader)) {
        QLD_READ(reader->ReadPoint(&unused_[0], &unused_[1], &missing));
        QLD_READ(reader->ReadSize(&unused_[2], &unused_[3], &missing));
    }
    return ReadReportPartBookmark(reader, arena);
}

std::unique_ptr<CQLDOlapGridSectionHeadInstance> CQLDGridObjectInstance::AttachSectionHead(
    std::unique_ptr<CQLDOlapGridSectionHeadInstance> head) {
    // After the swap head holds the earlier one, or null if there was none.
    std::swap(head, head_);
    return head;
}

POINT CQLDGridObjectInstance::GetGridOrigin() const {
    POINT origin = {OffsetX(), OffsetY()};
    // Each axis is found on its own, and a later matching label replaces an earlier one. For a
    // grid at (500, 300), a label of row 0 at y 700 and a label of column 0 at x 900 give (900,
    // 700); without the column label x stays 500.
    for (const auto& area : areas_) {
        if (!area || !area->IsLabel()) continue;
        // The cast rests on the IsLabel test above.
        const auto* label = static_cast<const CQLDGridLabel*>(area.get());
        // The label must span row 0 alone; one reaching from row 0 to row 1 does not count.
        if (label->StartRowNumber() == 0 && label->EndRowNumber() == 0) origin.y = label->Position().y;
        if (label->StartColumnNumber() == 0 && label->EndColumnNumber() == 0) origin.x = label->Position().x;
    }
    return origin;
}

BOOL CQLDGridObjectInstance::FillCrossTab(ITMWReportObjectInstance* object, POINT origin) const {
    comkit::ComPtr<ITMWCrossTabObjectInstance> crossTab;
    THROW_IF_FAILED(object->QueryInterface(IID_ITMWCrossTabObjectInstance, crossTab.PutVoid()));
    comkit::ComPtr<ITMWGridAreaInstances> areas;
    comkit::ComPtr<ITMWGridLineInstances> lines;
    comkit::ComPtr<ITMWReportObjectInstances> cells;
    THROW_IF_FAILED(crossTab->get_GridAreas(areas.Put()));
    THROW_IF_FAILED(crossTab->get_GridLines(lines.Put()));
    THROW_IF_FAILED(crossTab->get_InGridReportObjectInstances(cells.Put()));
    if (!areas || !lines || !cells) return FALSE;
    for (const auto& record : areas_) {
        if (!record) continue;
        comkit::ComPtr<ITMWGridAreaInstance> area;
        THROW_IF_FAILED(record->CreateObject(origin, area.Put()));
        THROW_IF_FAILED(areas->Add(area.Get()));
    }
    for (const auto& record : lines_) {
        if (!record) continue;
        comkit::ComPtr<ITMWGridLineInstance> line;
        THROW_IF_FAILED(CreateGridLineInstanceObject(record.get(), origin, line.Put()));
        THROW_IF_FAILED(lines->Add(line.Get()));
    }
    // Cells take no origin: their offsets come from their own build, relative to the grid, and
    // CreateOlapObject moves them afterwards when the part starts elsewhere.
    for (const auto& record : cells_) {
        if (!record) continue;
        comkit::ComPtr<ITMWReportObjectInstance> cell;
        if (!record->CreateObject(cell.Put())) return FALSE;
        THROW_IF_FAILED(cells->Add(cell.Get()));
    }
    return TRUE;
}

BOOL CQLDGridObjectInstance::CreateObject(ITMWReportObjectInstance** out) {
    if (!out) return FALSE;
    // An attached head alone decides between the two forms.
    if (head_) return CreateOlapObject(out);
    comkit::ComPtr<ITMWReportObjectInstance> crossTab =
        QLD_NEW_OBJECT(CCrossTabObjectInstance, ITMWCrossTabObjectInstance);
    // A plain cross-tab's origin is the grid's own corner, so the cells need no further shift.
    if (!ApplyCommonProperties(crossTab.Get()) || !FillCrossTab(crossTab.Get(), {OffsetX(), OffsetY()})) return FALSE;
    *out = crossTab.Detach();
    return TRUE;
}

// The OLAP grid keeps the record's place and size; its grid part starts at the grid origin and
// ends where the grid does. The geometry is worked out here, the record stays as it was read.
BOOL CQLDGridObjectInstance::CreateOlapObject(ITMWReportObjectInstance** out) {
    const LONG x0 = OffsetX(), y0 = OffsetY();
    comkit::ComPtr<ITMWReportObjectInstance> olap = QLD_NEW_OBJECT(COlapObjectInstance, ITMWOlapObjectInstance);
    if (!ApplyCommonProperties(olap.Get())) return FALSE;

    const POINT origin = GetGridOrigin();
    comkit::ComPtr<ITMWReportObjectInstance> part = QLD_NEW_OBJECT(CCrossTabObjectInstance, ITMWCrossTabObjectInstance);
    // The part starts with the same common properties as the OLAP grid; its size and offset are
    // set over them below, so this call has to come first.
    if (!ApplyCommonProperties(part.Get())) return FALSE;
    // Moving the left edge while the right one stays: a grid at x 500 with width 4000 and origin x
    // 900 gives 500 + 4000 - 900 = 3600.
    THROW_IF_FAILED(part->put_Width(Width() + x0 - origin.x));
    THROW_IF_FAILED(part->put_Height(Height() + y0 - origin.y));
    if (!FillCrossTab(part.Get(), origin)) return FALSE;
    // The grid part lies relative to the OLAP grid.
    THROW_IF_FAILED(part->put_OffsetX(origin.x - x0));
    // The offset is the distance between the two corners, for x 900 - 500 = 400.
    THROW_IF_FAILED(part->put_OffsetY(origin.y - y0));

    // The cells were read relative to the grid and now lie relative to the grid part.
    comkit::ComPtr<ITMWCrossTabObjectInstance> crossTab;
    THROW_IF_FAILED(part->QueryInterface(IID_ITMWCrossTabObjectInstance, crossTab.PutVoid()));
    comkit::ComPtr<ITMWReportObjectInstances> cells;
    THROW_IF_FAILED(crossTab->get_InGridReportObjectInstances(cells.Put()));
    LONG count = 0;
    THROW_IF_FAILED(cells->get_Count(&count));
    // This must follow FillCrossTab, which adds the cells, and run once, since each pass would
    // shift them again.
    for (LONG i = 0; i < count; ++i) {
        comkit::ComPtr<ITMWReportObjectInstance> cell;
        THROW_IF_FAILED(cells->get_Item(i, cell.Put()));
        if (!cell) continue;
        LONG x = 0, y = 0;
        THROW_IF_FAILED(cell->get_OffsetX(&x));
        THROW_IF_FAILED(cell->get_OffsetY(&y));
        // A cell 600 from the grid's left edge lies at 600 - 900 + 500 = 200 from the part's, and
        // 400 + 200 is 600 again.
        THROW_IF_FAILED(cell->put_OffsetX(x - origin.x + x0));
        THROW_IF_FAILED(cell->put_OffsetY(y - origin.y + y0));
    }

    comkit::ComPtr<ITMWReportObjectInstance> headObject;
    if (!head_->CreateObject(headObject.Put()) || !headObject) return FALSE;
    comkit::ComPtr<ITMWOlapSectHeadObjectInstance> heading;
    if (FAILED(headObject->QueryInterface(IID_ITMWOlapSectHeadObjectInstance, heading.PutVoid()))) return FALSE;
    // The head's own offset is on the page, so the grid's corner is taken off to place it within
    // the OLAP grid.
    THROW_IF_FAILED(heading->put_OffsetX(head_->OffsetX() - x0));
    THROW_IF_FAILED(heading->put_OffsetY(head_->OffsetY() - y0));

    comkit::ComPtr<ITMWOlapObjectInstance> grid;
    THROW_IF_FAILED(olap->QueryInterface(IID_ITMWOlapObjectInstance, grid.PutVoid()));
    THROW_IF_FAILED(grid->put_SectionHeadingInstance(heading.Get()));
    // The part is handed over through its cross-tab interface, after its size, offset and cells
    // are final.
    THROW_IF_FAILED(grid->put_GridObjectInstance(crossTab.Get()));
    *out = olap.Detach();
    return TRUE;
}
