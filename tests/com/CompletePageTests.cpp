// A page stream with every kind of report object — fields, texts, pictures, charts, maps, OLE
// and Flash objects, a cross-tab, an OLAP grid, a subreport with its page, an on-demand
// subreport, lines and boxes — turned into a page that clones equal and comes back equal
// from XML, and whose objects keep their texts after the page and the factory are gone.
#include <gtest/gtest.h>

#include <iterator>
#include <string>
#include <vector>

#include "PageStreamSupport.h"
#include "XmlSupport.h"
#include "vellumark_internal.h"

using namespace pagestream;
using namespace streamtest;
using test::Bstr;
using test::ComPtr;

namespace {

// Each value is the position of a definition among those that EveryKindPage writes: the field
// definition is 0, the text definition 1, the five graphics 2 to 6, and so on up to the box at 11.
// Instance records refer to their definition by this number, so a definition added, dropped or
// moved there must be matched here. The format records stand before the definitions and are not
// counted, which is why the optional string format shifts nothing.
enum Definition : uint16_t { kField, kText, kBlob, kChart, kMap, kOle, kFlash, kGrid, kHead, kSubreport, kLine, kBox };

// A paragraph takes three records in this order: the paragraph, its line, and the run with the
// characters. The helper writes neither the text instance that owns them nor the closing
// kTextInstanceParagraphsEnd, so the caller writes the one before the call and the other after it.
void Paragraph(Encoder& e, const std::wstring& text) {
    ParagraphRecord{}.write(e);
    TextLineRecord{200}.write(e);
    TextRun(0, text).write(e);
}

MinimalPage EveryKindPage(bool withStringFormat = false) {
    MinimalPage p;
    // The callbacks run after this function has returned, so the flag is captured by value; a
    // reference to the parameter would dangle. Definitions and images go into this callback and
    // the instances that refer to them into the next one.
    p.afterReport = [withStringFormat](Encoder& e) {
        FieldFormatRecord{}.write(e);
        if (withStringFormat) StringFormatRecord{0, 15, 25, 35}.write(e);
        FieldDefinitionRecord{}.write(e);
        TextDefinitionRecord text;
        text.tag = kTextDefinition;
        text.write(e);
        for (uint16_t tag : {kBlobDefinition, kChartDefinition, kMapDefinition, kOleDefinition, kFlashDefinition})
            GraphicDefinition(tag).write(e);
        GridDefinitionRecord{}.write(e);
        GridDefinitionRecord head;
        head.tag = kOlapSectionHeadDefinition;
        head.write(e);
        SubreportDefinitionRecord{}.write(e);
        DrawingDefinitionRecord{}.write(e);
        DrawingDefinitionRecord box;
        box.tag = kBoxDefinition;
        box.write(e);
        // The second value is the id by which instances pick their picture: 1 is the bitmap, 2 the
        // metafile, 3 the Flash movie. The three payloads differ in length, 40, 30 and 20.
        ImageRecord{kBitmapImage, 1, PictureBytes(40)}.write(e);
        ImageRecord{kMetafileImage, 2, PictureBytes(30)}.write(e);
        ImageRecord{kFlashImage, 3, PictureBytes(20)}.write(e);
        GridLineStyleRecord{1, 0x808080}.write(e);
    };
    p.afterSections = [](Encoder& e) {
        FieldInstanceRecord field;
        field.common = InstanceAt(kField, 0, 0);
        field.strings = {std::wstring(L"a field")};
        field.write(e);
        TextInstanceRecord text;
        text.tag = kTextInstanceWithParagraphs;
        text.common = InstanceAt(kText, 0, 200);
        text.write(e);
        Paragraph(e, L"a text");
        e.record(kTextInstanceParagraphsEnd);
        const uint16_t pictures[] = {kBlobInstance, kChartInstance, kMapInstance, kOleInstance};
        const uint16_t definitions[] = {kBlob, kChart, kMap, kOle};
        for (int i = 0; i < 4; ++i) {
            // The image id alternates: for i = 0, 1, 2, 3 it is 1, 2, 1, 2, so the blob and the
            // map show the bitmap while the chart and the OLE object show the metafile. The two
            // arrays above run in parallel and must keep the same order.
            ImageInstanceRecord r = ImageInstance(pictures[i], definitions[i], uint16_t(1 + i % 2));
            // Stacks the pictures in one column, at 0, 200, 400 and 600.
            r.common = InstanceAt(definitions[i], 1000, 200 * i);
            r.write(e);
        }
        FlashInstanceRecord movie;
        movie.common = InstanceAt(kFlash, 2000, 0);
        // Must be the id of the Flash image record written in the first callback.
        movie.imageId = 3;
        movie.params = {{std::wstring(L"loop"), std::wstring(L"true")}};
        movie.write(e);
        // A cross-tab with a row, a label, a grid line and a field cell.
        GridAt(kGridInstance, kGrid, 3000, 0, 2000, 1000).write(e);
        GridAreaRecord row;
        row.x = 3000;
        row.y = 100;
        row.write(e);
        GridAreaRecord label;
        label.tag = kGridLabel;
        label.numbers = {0, 1, 0, 2};
        label.flags = 0x04;
        label.write(e);
        GridLineRecord{3000, 100, 5000, 100, 0}.write(e);
        // This field stands between the grid's record and kGridEnd, so it becomes an in-grid
        // object of the cross-tab and not an object of the section. That is why kKinds has no
        // entry for it.
        FieldInstanceRecord cell;
        cell.tag = kFieldCell;
        cell.common = InstanceAt(kField, 3100, 150);
        cell.strings = {std::wstring(L"a cell")};
        cell.write(e);
        e.record(kGridEnd);
        // An OLAP grid: a grid and its section head, with a text cell.
        GridAt(kGridInstance, kGrid, 3000, 1200, 2000, 1000).write(e);
        e.record(kGridEnd);
        // The head follows the end of its grid and starts at the same point, 3000 by 1200. The two
        // records together give a single OLAP entry in kKinds, whereas the earlier grid, with no
        // head after it, gives a cross-tab.
        GridAt(kOlapSectionHeadInstance, kHead, 3000, 1200, 500, 100).write(e);
        TextInstanceRecord headCell;
        headCell.tag = kTextCellWithParagraphs;
        headCell.common = InstanceAt(kText, 3000, 1200);
        headCell.write(e);
        Paragraph(e, L"a heading");
        e.record(kTextInstanceParagraphsEnd);
        e.record(kOlapSectionHeadEnd);
        SubreportInstanceRecord subreport;
        subreport.common = InstanceAt(kSubreport, 0, 2400);
        subreport.write(e);
        SubreportInstanceRecord onDemand;
        // Shares the definition of the subreport above and differs by its tag. Both come out as
        // mwObjectInstanceKindSubreportObject, hence the repeated entry in kKinds.
        onDemand.tag = kOnDemandSubreportInstance;
        onDemand.common = InstanceAt(kSubreport, 0, 2600);
        onDemand.write(e);
        FieldInstanceRecord numeric;
        numeric.common = InstanceAt(kField, 0, 2800);
        // The record type and tag are those of the plain field at the top of the section; with
        // this flag and the affixes the object is expected as a numeric field instead.
        numeric.fieldFlags = FieldInstanceRecord::NumericAffixes;
        numeric.affixes = {std::wstring(L"["), std::wstring(L""), std::wstring(L"]"), std::wstring(L""),
                           std::wstring(L"<"), std::wstring(L">"), std::wstring(L"$"), std::wstring(L""),
                           std::wstring(L" net"), std::wstring(L"")};
        numeric.strings = {std::wstring(L"12.50")};
        numeric.write(e);
        // The line and the box come after the end of the section, so they are reached through the
        // page's own line and box collections and do not add to the section's object count.
        e.record(kSectionEnd);
        DrawingInstanceRecord line;
        line.definition = kLine;
        line.write(e);
        DrawingInstanceRecord box;
        box.tag = kBoxInstance;
        box.definition = kBox;
        box.boxFlags = 1;
        box.write(e);
        // The subreport's page.
        PageRecord{}.write(e);
        SectionRecord{}.write(e);
        // A page and section of its own, written after the main page's content. The tests reach
        // this field as object 0 of section 0 of the page that the first subreport returns.
        FieldInstanceRecord inside;
        inside.common = InstanceAt(kField, 0, 0);
        inside.strings = {std::wstring(L"in the subreport")};
        inside.write(e);
        e.record(kSectionEnd);
    };
    return p;
}

class CompletePage : public FactoryTest {
protected:
    // Filled by Build in each test. GoogleTest makes a new fixture for every test, so no page
    // carries over from one to the next.
    ComPtr<ITMWPageObjectInstance> page;
};

// Follows the order in which the section's instance records are written, one entry for each
// top-level object, with the OLAP grid and its head counted once. The object indexes used in the
// tests rest on it: 0 is the field, 1 the text, 7 the cross-tab and 9 the subreport with a page.
const MwObjectInstanceKindEnum kKinds[] = {
    mwObjectInstanceKindFieldObject,     mwObjectInstanceKindTextObject,      mwObjectInstanceKindBlobFieldObject,
    mwObjectInstanceKindChartObject,     mwObjectInstanceKindMapObject,       mwObjectInstanceKindOleObject,
    mwObjectInstanceKindFlashObject,     mwObjectInstanceKindCrossTabObject,  mwObjectInstanceKindOlapObject,
    mwObjectInstanceKindSubreportObject, mwObjectInstanceKindSubreportObject, mwObjectInstanceKindNumericFieldObject,
};

// Every report object of the page, of its cross-tabs' cells and of its subreports' pages, in
// page order.
void CollectObjects(ITMWPageObjectInstance* page, std::vector<ComPtr<ITMWReportObjectInstance>>& out) {
    ComPtr<ITMWSectionInstances> sections;
    LONG sectionCount = 0;
    // A null page is an accepted argument and adds nothing. The recursion below relies on this
    // when a subreport hands back no page.
    if (!page || FAILED(page->get_SectionInstances(sections.Put())) || !sections) return;
    sections->get_Count(&sectionCount);
    for (LONG i = 0; i < sectionCount; ++i) {
        ComPtr<ITMWReportObjectInstances> objects;
        LONG count = 0;
        if (FAILED(SectionOf(page, i)->get_ReportObjectInstances(objects.Put())) || !objects) continue;
        objects->get_Count(&count);
        for (LONG j = 0; j < count; ++j) {
            ComPtr<ITMWReportObjectInstance> object;
            if (FAILED(objects->get_Item(j, object.Put())) || !object) continue;
            out.push_back(object);
            ComPtr<ITMWCrossTabObjectInstance> crossTab;
            ComPtr<ITMWReportObjectInstances> cells;
            LONG cellCount = 0;
            // Only objects that answer to the cross-tab interface are opened; for the others the
            // query fails and the cell loop is skipped. Cells are added right after their
            // cross-tab, before the next object of the section, so walks over two equal pages line
            // up index by index.
            if (SUCCEEDED(object.As(crossTab)) && SUCCEEDED(crossTab->get_InGridReportObjectInstances(cells.Put())) &&
                cells && SUCCEEDED(cells->get_Count(&cellCount)))
                for (LONG k = 0; k < cellCount; ++k) {
                    ComPtr<ITMWReportObjectInstance> cell;
                    if (SUCCEEDED(cells->get_Item(k, cell.Put())) && cell) out.push_back(cell);
                }
            ComPtr<ITMWSubreportObjectInstance> subreport;
            ComPtr<ITMWPageObjectInstance> inner;
            if (SUCCEEDED(object.As(subreport)) && SUCCEEDED(subreport->get_SubreportPageObject(inner.Put())))
                CollectObjects(inner.Get(), out);
        }
    }
}

TEST_F(CompletePage, EveryObjectKindIsBuiltClonesEqualAndComesBackEqualFromXml) {
    ASSERT_EQ(S_OK, Build(EveryKindPage().encode().data(), page)) << LastErrorText();
    ComPtr<ITMWReportObjectInstances> objects;
    ASSERT_EQ(S_OK, SectionOf(page.Get(), 0)->get_ReportObjectInstances(objects.Put()));
    LONG count = 0;
    objects->get_Count(&count);
    // Has to be an ASSERT: the loop indexes kKinds by the object's position, and a longer
    // collection would read past the end of the array.
    ASSERT_EQ(LONG(std::size(kKinds)), count);
    for (LONG i = 0; i < count; ++i) {
        ComPtr<ITMWReportObjectInstance> object;
        ASSERT_EQ(S_OK, objects->get_Item(i, object.Put()));
        MwObjectInstanceKindEnum kind{};
        object->get_Kind(&kind);
        EXPECT_EQ(kKinds[i], kind) << i;
    }
    ComPtr<ITMWLineObjectInstances> lines;
    ComPtr<ITMWBoxObjectInstances> boxes;
    page->get_LineObjectInstances(lines.Put());
    page->get_BoxObjectInstances(boxes.Put());
    lines->get_Count(&count);
    EXPECT_EQ(1, count);
    boxes->get_Count(&count);
    EXPECT_EQ(1, count);

    // Saved before anything read the pictures or built a collection.
    EXPECT_TRUE(xmltest::ComesBackEqual(page.Get(), CLSID_PageObjectInstance));

    ComPtr<ITMWPageObjectInstance> clone;
    ASSERT_EQ(S_OK, page->Clone(VARIANT_TRUE, clone.Put())) << LastErrorText();
    // Starts as false so that an Equals that returned S_OK without writing its result would still
    // fail the check.
    VARIANT_BOOL equal = VARIANT_FALSE;
    ASSERT_EQ(S_OK, clone->Equals(page.Get(), &equal)) << LastErrorText();
    EXPECT_EQ(VARIANT_TRUE, equal);
}

TEST_F(CompletePage, ObjectsKeepTheirTextsAfterThePageAndTheFactoryAreGone) {
    ASSERT_EQ(S_OK, Build(EveryKindPage().encode().data(), page)) << LastErrorText();
    ComPtr<ITMWReportObjectInstance> field = ObjectOf<ITMWReportObjectInstance>(page.Get(), 0, 0);
    ComPtr<ITMWReportObjectInstance> text = ObjectOf<ITMWReportObjectInstance>(page.Get(), 0, 1);
    ComPtr<ITMWSubreportObjectInstance> subreport = ObjectOf<ITMWSubreportObjectInstance>(page.Get(), 0, 9);
    ComPtr<ITMWCrossTabObjectInstance> crossTab = ObjectOf<ITMWCrossTabObjectInstance>(page.Get(), 0, 7);
    ASSERT_TRUE(field && text && subreport && crossTab);
    ComPtr<ITMWPageObjectInstance> inner;
    ASSERT_EQ(S_OK, subreport->get_SubreportPageObject(inner.Put()));
    ComPtr<ITMWReportObjectInstance> inside = ObjectOf<ITMWReportObjectInstance>(inner.Get(), 0, 0);
    ComPtr<ITMWReportObjectInstances> cells;
    ComPtr<ITMWReportObjectInstance> cell;
    ASSERT_EQ(S_OK, crossTab->get_InGridReportObjectInstances(cells.Put()));
    ASSERT_EQ(S_OK, cells->get_Item(0, cell.Put()));
    ASSERT_TRUE(inside && cell);
    // From here only the single objects are held: the page, the factory, the subreport's page, the
    // cross-tab and its cell collection are all released. Whatever an object needs for its text it
    // must keep alive by itself.
    page.Reset();
    factory.Reset();
    inner.Reset();
    crossTab.Reset();
    cells.Reset();
    struct Expected {
        // Borrowed pointers; the smart pointers above stay in scope through the loop and hold the
        // references.
        ITMWReportObjectInstance* object;
        const wchar_t* text;
    };
    for (const Expected& x : {Expected{field.Get(), L"a field"}, Expected{text.Get(), L"a text"},
                              Expected{inside.Get(), L"in the subreport"}, Expected{cell.Get(), L"a cell"}}) {
        Bstr value;
        ASSERT_EQ(S_OK, x.object->GetObjectText(value.Put()));
        EXPECT_EQ(std::wstring(x.text), std::wstring(value.CStr()));
    }
    // EveryKindPage sets no name for the subreport, so the expected text rests on values it leaves
    // at their defaults.
    EXPECT_EQ(L"Subreport:Orders", TextOf(subreport.Get(), &ITMWSubreportObjectInstance::get_ToolTipText));
}

TEST_F(CompletePage, APageWithStringFormatsComesBackEqualFromXml) {
    ASSERT_EQ(S_OK, Build(EveryKindPage(true).encode().data(), page)) << LastErrorText();
    ComPtr<ITMWFieldObjectInstance> field = ObjectOf<ITMWFieldObjectInstance>(page.Get(), 0, 0);
    ComPtr<ITMWFieldFormat> format;
    ComPtr<ITMWStringFieldFormat> stringFormat;
    ASSERT_TRUE(field);
    ASSERT_EQ(S_OK, field->get_FieldFormat(format.Put()));
    ASSERT_TRUE(format);
    ASSERT_EQ(S_OK, format->get_StringFormat(stringFormat.Put()));
    // Checked before the round trip, which would otherwise pass just as well on a page whose
    // string format had been lost while it was built.
    ASSERT_TRUE(stringFormat) << "the page holds no string format";

    EXPECT_TRUE(xmltest::ComesBackEqual(page.Get(), CLSID_PageObjectInstance));
}

TEST_F(CompletePage, ADeepClonedPageReadsItsSourcesTextInEveryObject) {
    ASSERT_EQ(S_OK, Build(EveryKindPage().encode().data(), page)) << LastErrorText();
    ComPtr<ITMWPageObjectInstance> clone;
    ASSERT_EQ(S_OK, page->Clone(VARIANT_TRUE, clone.Put())) << LastErrorText();
    std::vector<ComPtr<ITMWReportObjectInstance>> sources, copies;
    CollectObjects(page.Get(), sources);
    CollectObjects(clone.Get(), copies);
    // The loop pairs the objects by index, so unequal sizes must stop the test here.
    ASSERT_EQ(sources.size(), copies.size());
    size_t fieldsWithText = 0;
    for (size_t i = 0; i < sources.size(); ++i) {
        Bstr source, copy;
        HRESULT sourceHr = sources[i]->GetObjectText(source.Put());
        // The results are compared with each other and not with S_OK, so an object that gives no
        // text may fail as long as its copy fails in the same way.
        EXPECT_EQ(sourceHr, copies[i]->GetObjectText(copy.Put())) << i;
        EXPECT_EQ(std::wstring(source.CStr()), std::wstring(copy.CStr())) << "object " << i;
        ComPtr<ITMWFieldObjectInstance> field;
        // Counting guards against an empty success: if every text were blank, the comparisons
        // above would all hold and show nothing.
        if (SUCCEEDED(sources[i].As(field)) && source.CStr()[0]) ++fieldsWithText;
    }
    // The plain field, the numeric field, the cross-tab's cell and the field in the subreport.
    EXPECT_EQ(4u, fieldsWithText);
}

}  // namespace
