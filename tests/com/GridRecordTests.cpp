// Cross-tabs and OLAP grids from page streams, through the registered library: rows, columns,
// labels, grid lines and cells relative to their grid, the OLAP grid's grid part and section
// heading, and the records that come with no grid open.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PageStreamSupport.h"
#include "vellumark_internal.h"

using namespace pagestream;
using namespace streamtest;
using test::Bstr;
using test::ComPtr;

namespace {

// Definitions: 0 the grid, 1 the OLAP section head, 2 a field (for cells).
MinimalPage GridPage(std::function<void(Encoder&)> instances, std::function<void(Encoder&)> styles = nullptr) {
    // The order written here fixes the definition numbers that the instance records use: GridAt
    // passes 0 or 1 and Cell sets 2, so a definition added in front would shift them all. The line
    // styles follow the definitions.
    MinimalPage p;
    // The hook holds styles by value because it runs only when the page is encoded, after GridPage
    // has returned.
    p.afterReport = [styles](Encoder& e) {
        GridDefinitionRecord{}.write(e);
        GridDefinitionRecord head;
        head.tag = kOlapSectionHeadDefinition;
        head.write(e);
        FieldFormatRecord{}.write(e);
        FieldDefinitionRecord{}.write(e);
        // The nullptr default leaves the std::function empty, and calling an empty one throws, so
        // pages without grid lines skip it here.
        if (styles) styles(e);
    };
    p.afterSections = std::move(instances);
    return p;
}

GridAreaRecord Area(uint16_t tag, int32_t x, int32_t y, std::vector<uint16_t> numbers,
                    std::optional<uint8_t> flags = std::nullopt) {
    // Coordinates are given on the page, in the same frame as the grid's own position. A row or
    // column takes one number and a label four. Leaving flags unset writes the area without a flag
    // byte, which is not the same input as a byte of 0.
    GridAreaRecord r;
    r.tag = tag;
    r.x = x;
    r.y = y;
    r.numbers = std::move(numbers);
    r.flags = flags;
    return r;
}

FieldInstanceRecord Cell(int32_t x, int32_t y) {
    FieldInstanceRecord cell;
    cell.tag = kFieldCell;
    // Number 2 is the field definition that GridPage writes after the two grid definitions.
    cell.common.definition = 2;
    // Added with |= so that the record's default flags stay set. The position and size below go
    // with this flag.
    cell.common.flags |= InstancePart::OwnGeometry;
    cell.common.x = x;
    cell.common.y = y;
    cell.common.width = 50;
    cell.common.height = 20;
    return cell;
}

LONG X(ITMWGridAreaInstance* a) {
    // The result of the getter is dropped. The -1 start value turns a call that wrote nothing into
    // a failed comparison, since no test here expects -1. The pointer is not checked, so callers
    // must pass a live area.
    LONG v = -1;
    a->get_OffsetX(&v);
    return v;
}
LONG Y(ITMWGridAreaInstance* a) {
    LONG v = -1;
    a->get_OffsetY(&v);
    return v;
}

// Keeps the last page built, which the object helpers below read. A test that builds a second page
// has to fetch its objects again, as the OLAP test does.
class GridRecords : public FactoryTest {
protected:
    // The encoded stream is a temporary that lives until Build returns.
    HRESULT BuildPage(const MinimalPage& p) { return Build(p.encode().data(), page); }
    template <class I>
    ComPtr<I> Object(LONG j) {
        // Looks in the first section only, where j counts the built objects and not the records in
        // the stream.
        return ObjectOf<I>(page.Get(), 0, j);
    }
    static ComPtr<ITMWGridAreaInstance> AreaOf(ITMWCrossTabObjectInstance* grid, LONG i) {
        ComPtr<ITMWGridAreaInstances> areas;
        ComPtr<ITMWGridAreaInstance> area;
        // A null grid, a failed call or a missing list all end in an empty pointer, so a test can
        // check one result in place of three.
        if (grid && SUCCEEDED(grid->get_GridAreas(areas.Put())) && areas) areas->get_Item(i, area.Put());
        return area;
    }
    static ComPtr<ITMWReportObjectInstance> CellOf(ITMWCrossTabObjectInstance* grid, LONG i) {
        ComPtr<ITMWReportObjectInstances> cells;
        ComPtr<ITMWReportObjectInstance> cell;
        // Same rule as AreaOf: any failure on the way gives an empty pointer. The index runs over
        // the grid's own cells, not over the section's objects.
        if (grid && SUCCEEDED(grid->get_InGridReportObjectInstances(cells.Put())) && cells) cells->get_Item(i, cell.Put());
        return cell;
    }
    ComPtr<ITMWPageObjectInstance> page;
};

// Every position in the stream is a page position, and every position read back has the grid's
// corner, (100, 40), taken off. Areas, lines and cells are mixed in the stream to show that each
// kind ends up in its own list.
TEST_F(GridRecords, AreasLinesAndCellsLieRelativeToTheirCrossTab) {
    MinimalPage p = GridPage(
        [](Encoder& e) {
            // The arguments after the tag are the definition number, x, y, width and height.
            GridAt(kGridInstance, 0, 100, 40, 600, 400).write(e);
            Area(kGridRow, 130, 55, {4}).write(e);
            Area(kGridLabel, 110, 45, {2, 5, 3, 7}, 0x04).write(e);
            Area(kGridColumn, 300, 40, {6}, 0x01).write(e);
            Area(kGridRow, 130, 75, {5}, 0x01).write(e);
            Area(kGridLabel, 110, 45, {0, 0, 1, 1}, 0x01).write(e);
            // The last value picks the line style by zero-based index, here the second of the two
            // written below.
            GridLineRecord{100, 60, 700, 60, 1}.write(e);
            Cell(160, 70).write(e);
            e.record(kGridEnd);
        },
        [](Encoder& e) {
            // Index 0. It differs from the next record in both values, so picking the wrong style
            // would show in the style and in the colour.
            GridLineStyleRecord{1, 0}.write(e);
            GridLineStyleRecord{2, 255}.write(e);
        });
    ASSERT_EQ(S_OK, BuildPage(p)) << LastErrorText();
    ComPtr<ITMWCrossTabObjectInstance> grid = Object<ITMWCrossTabObjectInstance>(0);
    ASSERT_TRUE(grid);
    MwObjectInstanceKindEnum kind{};
    grid->get_Kind(&kind);
    EXPECT_EQ(mwObjectInstanceKindCrossTabObject, kind);

    ComPtr<ITMWGridAreaInstance> row = AreaOf(grid.Get(), 0);
    ASSERT_TRUE(row);
    // 130 - 100 = 30 across and 55 - 40 = 15 down.
    EXPECT_EQ(30, X(row.Get()));
    EXPECT_EQ(15, Y(row.Get()));
    ComPtr<ITMWGridRowInstance> rowItf;
    // The list hands out the common area interface. QueryInterface for the row, column or label
    // interface both proves the kind and gives access to its numbers.
    ASSERT_EQ(S_OK, row->QueryInterface(IID_ITMWGridRowInstance, rowItf.PutVoid()));
    LONG number = -1;
    // Starts as the opposite of the expected answer, so a getter that writes nothing fails the
    // check.
    VARIANT_BOOL total = VARIANT_TRUE;
    rowItf->get_RowNumber(&number);
    rowItf->get_IsGrandTotalRow(&total);
    EXPECT_EQ(4, number);
    EXPECT_EQ(VARIANT_FALSE, total);  // no flag byte

    // The label as read (2, 5, 3, 7): start row, start column, end row, end column.
    ComPtr<ITMWGridLabelInstance> label;
    // The temporary returned by AreaOf stays alive to the end of this statement, and label then
    // holds a reference of its own.
    ASSERT_EQ(S_OK, AreaOf(grid.Get(), 1)->QueryInterface(IID_ITMWGridLabelInstance, label.PutVoid()));
    // The slots are filled as start row, end row, start column, end column, which is not the
    // stream's order. The stream's 2, 5, 3, 7 therefore shows up here as 2, 3, 5, 7.
    LONG v[4] = {};
    label->get_StartRowNumber(&v[0]);
    label->get_EndRowNumber(&v[1]);
    label->get_StartColumnNumber(&v[2]);
    label->get_EndColumnNumber(&v[3]);
    EXPECT_EQ(2, v[0]);
    EXPECT_EQ(3, v[1]);
    EXPECT_EQ(5, v[2]);
    EXPECT_EQ(7, v[3]);
    VARIANT_BOOL hasText = VARIANT_FALSE;
    label->get_HasText(&hasText);
    EXPECT_EQ(VARIANT_TRUE, hasText);  // flag bit 2
    ComPtr<ITMWGridLabelInstance> second;
    AreaOf(grid.Get(), 4)->QueryInterface(IID_ITMWGridLabelInstance, second.PutVoid());
    // Set to the opposite of what is expected, because the first label has just left it true.
    hasText = VARIANT_TRUE;
    second->get_HasText(&hasText);
    EXPECT_EQ(VARIANT_FALSE, hasText);  // bit 0 alone

    // Rows, columns and labels keep the stream's order in the one list.
    ComPtr<ITMWGridColumnInstance> column;
    ASSERT_EQ(S_OK, AreaOf(grid.Get(), 2)->QueryInterface(IID_ITMWGridColumnInstance, column.PutVoid()));
    // number still holds the row's 4, so a 6 can only come from this call.
    column->get_ColumnNumber(&number);
    column->get_IsGrandTotalColumn(&total);
    EXPECT_EQ(6, number);
    EXPECT_EQ(VARIANT_TRUE, total);
    ComPtr<ITMWGridRowInstance> totalRow;
    ASSERT_EQ(S_OK, AreaOf(grid.Get(), 3)->QueryInterface(IID_ITMWGridRowInstance, totalRow.PutVoid()));
    totalRow->get_IsGrandTotalRow(&total);
    EXPECT_EQ(VARIANT_TRUE, total);

    ComPtr<ITMWGridLineInstances> lines;
    ComPtr<ITMWGridLineInstance> line;
    ASSERT_EQ(S_OK, grid->get_GridLines(lines.Put()));
    ASSERT_EQ(S_OK, lines->get_Item(0, line.Put()));
    LONG startX = 0, startY = 0, endX = 0;
    line->get_StartX(&startX);
    line->get_StartY(&startY);
    line->get_EndX(&endX);
    EXPECT_EQ(0, startX);
    // 60 - 40 = 20 down. Across, the start is 100 - 100 = 0 and the end 700 - 100 = 600, the full
    // width of the grid.
    EXPECT_EQ(20, startY);
    EXPECT_EQ(600, endX);
    QvLineStyleEnum style{};
    OLE_COLOR color = 0;
    line->get_LineStyle(&style);
    line->get_LineColor(&color);
    // Style 2 and colour 255 belong to the record at index 1. Index 0 would have given 1 and 0.
    EXPECT_EQ(2, int(style));
    EXPECT_EQ(255u, color);

    ComPtr<ITMWReportObjectInstance> cell = CellOf(grid.Get(), 0);
    ASSERT_TRUE(cell);
    LONG cellX = 0, cellY = 0;
    cell->get_OffsetX(&cellX);
    cell->get_OffsetY(&cellY);
    // 160 - 100 = 60 across, 70 - 40 = 30 down.
    EXPECT_EQ(60, cellX);
    EXPECT_EQ(30, cellY);
}

// The grid part starts where the labels of the first column start across and where those of the
// first row start down, and runs to the grid's far edges. Areas, lines and cells are then measured
// from the part, while the section heading is measured from the whole grid.
TEST_F(GridRecords, AnOlapGridHasAGridPartFromItsFirstRowAndColumnLabels) {
    // Both variants share every record except the two labels, so the different grid parts can only
    // come from those.
    auto olap = [](bool labels) {
        return GridPage([labels](Encoder& e) {
            GridAt(kGridInstance, 0, 10, 100, 500, 300).write(e);
            Area(kGridRow, 50, 130, {1}).write(e);
            if (labels) {
                Area(kGridLabel, 15, 120, {0, 3, 0, 4}).write(e);  // the first row's labels
                Area(kGridLabel, 40, 105, {2, 0, 3, 0}).write(e);  // the first column's
            }
            // Style index 0 needs the single default style written at the end. A line that points
            // past the styles fails the whole page.
            GridLineRecord{40, 120, 510, 120, 0}.write(e);
            Cell(70, 130).write(e);
            e.record(kGridEnd);
            // Comes after the grid's end record and attaches to the grid just before it. The
            // definition number is 1, the section head's.
            GridAt(kOlapSectionHeadInstance, 1, 20, 110, 100, 50).write(e);
            Cell(25, 115).write(e);
            e.record(kOlapSectionHeadEnd);
        },
                        [](Encoder& e) { GridLineStyleRecord{}.write(e); });
    };
    ASSERT_EQ(S_OK, BuildPage(olap(true))) << LastErrorText();
    // The grid record has the same tag and definition as the cross-tab in the test above. The
    // section head that follows it is what makes it an OLAP object.
    ComPtr<ITMWOlapObjectInstance> grid = Object<ITMWOlapObjectInstance>(0);
    ASSERT_TRUE(grid);
    LONG x = 0, y = 0, width = 0, height = 0;
    grid->get_OffsetX(&x);
    grid->get_OffsetY(&y);
    grid->get_Width(&width);
    grid->get_Height(&height);
    // The OLAP object itself keeps the position and size from its record. Only what lies inside it
    // is shifted.
    EXPECT_EQ(10, x);
    EXPECT_EQ(100, y);
    EXPECT_EQ(500, width);
    EXPECT_EQ(300, height);
    MwObjectInstanceKindEnum kind{};
    grid->get_Kind(&kind);
    EXPECT_EQ(mwObjectInstanceKindOlapObject, kind);

    ComPtr<ITMWCrossTabObjectInstance> part;
    ASSERT_EQ(S_OK, grid->get_GridObjectInstance(part.Put()));
    ASSERT_TRUE(part);
    part->get_OffsetX(&x);
    part->get_OffsetY(&y);
    part->get_Width(&width);
    part->get_Height(&height);
    // The column label at x 40 gives 40 - 10 = 30, and the row label at y 120 gives 120 - 100 =
    // 20. What remains of the size is 500 - 30 = 470 by 300 - 20 = 280.
    EXPECT_EQ(30, x);
    EXPECT_EQ(20, y);
    EXPECT_EQ(470, width);
    EXPECT_EQ(280, height);
    ComPtr<ITMWGridAreaInstance> row = AreaOf(part.Get(), 0);
    // Shifted twice: 50 - 10 - 30 = 10 across and 130 - 100 - 20 = 10 down.
    EXPECT_EQ(10, X(row.Get()));
    EXPECT_EQ(10, Y(row.Get()));
    ComPtr<ITMWGridLineInstances> lines;
    ComPtr<ITMWGridLineInstance> line;
    part->get_GridLines(lines.Put());
    lines->get_Item(0, line.Put());
    LONG startX = -1, startY = -1;
    line->get_StartX(&startX);
    line->get_StartY(&startY);
    // The line starts at (40, 120), exactly the corner of the grid part, so both offsets come to
    // 0. The -1 start values keep an unwritten result from passing.
    EXPECT_EQ(0, startX);
    EXPECT_EQ(0, startY);
    ComPtr<ITMWReportObjectInstance> cell = CellOf(part.Get(), 0);
    cell->get_OffsetX(&x);
    cell->get_OffsetY(&y);
    EXPECT_EQ(30, x);  // read at (60, 30) from the grid
    EXPECT_EQ(10, y);

    ComPtr<ITMWOlapSectHeadObjectInstance> heading;
    ASSERT_EQ(S_OK, grid->get_SectionHeadingInstance(heading.Put()));
    ASSERT_TRUE(heading);
    heading->get_OffsetX(&x);
    heading->get_OffsetY(&y);
    // 20 - 10 = 10 and 110 - 100 = 10. Measured from the grid part, the heading would lie at (-10,
    // -10).
    EXPECT_EQ(10, x);
    EXPECT_EQ(10, y);
    ComPtr<ITMWReportObjectInstances> headCells;
    ASSERT_EQ(S_OK, heading->get_InSectHeadObjectInstances(headCells.Put()));
    LONG count = 0;
    headCells->get_Count(&count);
    // The cell written between the head and its end record belongs to the heading, not to the
    // grid.
    EXPECT_EQ(1, count);

    // Without first-row or first-column labels the grid part is the grid.
    ASSERT_EQ(S_OK, BuildPage(olap(false))) << LastErrorText();
    // BuildPage has replaced the page, so the grid has to be fetched from the new one.
    grid = Object<ITMWOlapObjectInstance>(0);
    part.Reset();
    ASSERT_EQ(S_OK, grid->get_GridObjectInstance(part.Put()));
    part->get_OffsetX(&x);
    part->get_OffsetY(&y);
    part->get_Width(&width);
    part->get_Height(&height);
    // With no label to move the corner, nothing is taken off: offset (0, 0) and the full 500 by
    // 300.
    EXPECT_EQ(0, x);
    EXPECT_EQ(0, y);
    EXPECT_EQ(500, width);
    EXPECT_EQ(300, height);

    // The OLAP grid clones equal.
    ASSERT_EQ(S_OK, BuildPage(olap(true))) << LastErrorText();
    ComPtr<ITMWPageObjectInstance> again;
    // VARIANT_TRUE asks for a deep copy, so Equals has to compare the grid, its part and its
    // heading by content.
    ASSERT_EQ(S_OK, page->Clone(VARIANT_TRUE, again.Put()));
    VARIANT_BOOL equal = VARIANT_FALSE;
    EXPECT_EQ(S_OK, again->Equals(page.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
}

// A second head after the same grid replaces the first one whole. Its cells are not added to those
// of the head it replaces.
TEST_F(GridRecords, ALaterSectionHeadTakesThePlaceOfTheFirst) {
    ASSERT_EQ(S_OK, BuildPage(GridPage([](Encoder& e) {
                  // With the grid at (0, 0), the offsets read back equal the page coordinates.
                  GridAt(kGridInstance, 0, 0, 0, 500, 300).write(e);
                  e.record(kGridEnd);
                  GridAt(kOlapSectionHeadInstance, 1, 5, 5, 100, 50).write(e);
                  Cell(6, 6).write(e);
                  Cell(7, 7).write(e);
                  e.record(kOlapSectionHeadEnd);
                  GridAt(kOlapSectionHeadInstance, 1, 8, 9, 100, 50).write(e);
                  Cell(10, 10).write(e);
                  e.record(kOlapSectionHeadEnd);
              }))) << LastErrorText();
    ComPtr<ITMWOlapObjectInstance> grid = Object<ITMWOlapObjectInstance>(0);
    ASSERT_TRUE(grid);
    ComPtr<ITMWOlapSectHeadObjectInstance> heading;
    grid->get_SectionHeadingInstance(heading.Put());
    LONG x = 0, count = 0;
    heading->get_OffsetX(&x);
    // The first head would give 5.
    EXPECT_EQ(8, x);
    ComPtr<ITMWReportObjectInstances> cells;
    heading->get_InSectHeadObjectInstances(cells.Put());
    cells->get_Count(&count);
    // Only the second head's cell is left. Merging the two heads would give 3.
    EXPECT_EQ(1, count);
}

// An area or a line needs an open grid, and a stream that breaks this fails as a whole. A section
// head or a cell with nowhere to go is left out, and the page still builds.
TEST_F(GridRecords, GridRecordsWithNoOpenGridFailAndAHeadWithoutOneIsIgnored) {
    struct Case {
        const char* what;
        std::function<void(Encoder&)> write;
    };
    const Case cases[] = {
        {"row", [](Encoder& e) { Area(kGridRow, 0, 0, {1}).write(e); }},
        {"column", [](Encoder& e) { Area(kGridColumn, 0, 0, {1}).write(e); }},
        {"label", [](Encoder& e) { Area(kGridLabel, 0, 0, {1, 1, 1, 1}).write(e); }},
        {"grid line", [](Encoder& e) { GridLineRecord{}.write(e); }},
        {"row after the grid's end",
         [](Encoder& e) {
             // The grid exists but its end record has closed it, so the row after it counts as
             // having no grid.
             GridAt(kGridInstance, 0, 0, 0, 10, 10).write(e);
             e.record(kGridEnd);
             Area(kGridRow, 0, 0, {1}).write(e);
         }},
        {"grid line past the styles",
         [](Encoder& e) {
             // The grid stays open here, so the style index is the only thing wrong: one style is
             // written, making 0 the last valid index, and the line asks for 1.
             GridAt(kGridInstance, 0, 0, 0, 10, 10).write(e);
             GridLineRecord{0, 0, 1, 1, 1}.write(e);
         }},
        {"area cut before its background",
         [](Encoder& e) {
             GridAt(kGridInstance, 0, 0, 0, 10, 10).write(e);
             // Written by hand because Area would write the whole record. It stops after the
             // position and size.
             e.begin(kGridRow).point(1, 2).size(3, 4).end();
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case gets the same single style.
        EXPECT_EQ(E_FAIL, BuildPage(GridPage(c.write, [](Encoder& e) { GridLineStyleRecord{}.write(e); })));
    }

    // A section head after a field is attached to no grid: it is built nowhere, and its cells
    // with it; cells outside any grid or head are dropped.
    ASSERT_EQ(S_OK, BuildPage(GridPage([](Encoder& e) {
                  Cell(1, 1).write(e);
                  FieldInstanceRecord field;
                  // Uses the same field definition as the cells, but the record keeps its default
                  // tag, so it becomes an object of the section.
                  field.common.definition = 2;
                  field.write(e);
                  GridAt(kOlapSectionHeadInstance, 1, 5, 5, 100, 50).write(e);
                  Cell(6, 6).write(e);
                  e.record(kOlapSectionHeadEnd);
                  Cell(7, 7).write(e);
              }))) << LastErrorText();
    ComPtr<ITMWReportObjectInstances> objects;
    SectionOf(page.Get(), 0)->get_ReportObjectInstances(objects.Put());
    LONG count = 0;
    objects->get_Count(&count);
    // Four instances and one head go in, and only the field comes out as an object.
    EXPECT_EQ(1, count);
    EXPECT_TRUE(Object<ITMWFieldObjectInstance>(0));
}

}  // namespace
