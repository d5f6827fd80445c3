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

enum Definition : uint16_t { kField, kText, kBlob, kChart, kMap, kOle, kFlash, kGrid, kHead, kSubreport, kLine, kBox };

void Paragraph(Encoder& e, const std::wstring& text) {
    ParagraphRecord{}.write(e);
    TextLineRecord{200}.write(e);
    TextRun(0, text).write(e);
}

MinimalPage EveryKindPage() {
    MinimalPage p;
    p.afterReport = [](Encoder& e) {
        FieldFormatRecord{}.write(e);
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
            ImageInstanceRecord r = ImageInstance(pictures[i], definitions[i], uint16_t(1 + i % 2));
            r.common = InstanceAt(definitions[i], 1000, 200 * i);
            r.write(e);
        }
        FlashInstanceRecord movie;
        movie.common = InstanceAt(kFlash, 2000, 0);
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
        FieldInstanceRecord cell;
        cell.tag = kFieldCell;
        cell.common = InstanceAt(kField, 3100, 150);
        cell.strings = {std::wstring(L"a cell")};
        cell.write(e);
        e.record(kGridEnd);
        // An OLAP grid: a grid and its section head, with a text cell.
        GridAt(kGridInstance, kGrid, 3000, 1200, 2000, 1000).write(e);
        e.record(kGridEnd);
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
        onDemand.tag = kOnDemandSubreportInstance;
        onDemand.common = InstanceAt(kSubreport, 0, 2600);
        onDemand.write(e);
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
    ComPtr<ITMWPageObjectInstance> page;
};

const MwObjectInstanceKindEnum kKinds[] = {
    mwObjectInstanceKindFieldObject,     mwObjectInstanceKindTextObject,      mwObjectInstanceKindBlobFieldObject,
    mwObjectInstanceKindChartObject,     mwObjectInstanceKindMapObject,       mwObjectInstanceKindOleObject,
    mwObjectInstanceKindFlashObject,     mwObjectInstanceKindCrossTabObject,  mwObjectInstanceKindOlapObject,
    mwObjectInstanceKindSubreportObject, mwObjectInstanceKindSubreportObject,
};

TEST_F(CompletePage, EveryObjectKindIsBuiltClonesEqualAndComesBackEqualFromXml) {
    ASSERT_EQ(S_OK, Build(EveryKindPage().encode().data(), page)) << LastErrorText();
    ComPtr<ITMWReportObjectInstances> objects;
    ASSERT_EQ(S_OK, SectionOf(page.Get(), 0)->get_ReportObjectInstances(objects.Put()));
    LONG count = 0;
    objects->get_Count(&count);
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
    HRESULT hr = E_FAIL;
    ComPtr<IXMLDOMElement> saved = xmltest::Saved(page.Get(), &hr);
    ASSERT_EQ(S_OK, hr) << LastErrorText();
    ComPtr<ITMWPageObjectInstance> loaded =
        xmltest::Loaded<ITMWPageObjectInstance>(CLSID_PageObjectInstance, saved.Get());
    ASSERT_TRUE(loaded) << LastErrorText();
    VARIANT_BOOL equal = VARIANT_FALSE;
    ASSERT_EQ(S_OK, loaded->Equals(page.Get(), &equal)) << LastErrorText();
    EXPECT_EQ(VARIANT_TRUE, equal);

    ComPtr<ITMWPageObjectInstance> clone;
    ASSERT_EQ(S_OK, page->Clone(VARIANT_TRUE, clone.Put())) << LastErrorText();
    equal = VARIANT_FALSE;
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
    page.Reset();
    factory.Reset();
    inner.Reset();
    crossTab.Reset();
    cells.Reset();
    struct Expected {
        ITMWReportObjectInstance* object;
        const wchar_t* text;
    };
    for (const Expected& x : {Expected{field.Get(), L"a field"}, Expected{text.Get(), L"a text"},
                              Expected{inside.Get(), L"in the subreport"}, Expected{cell.Get(), L"a cell"}}) {
        Bstr value;
        ASSERT_EQ(S_OK, x.object->GetObjectText(value.Put()));
        EXPECT_EQ(std::wstring(x.text), std::wstring(value.CStr()));
    }
    EXPECT_EQ(L"Subreport:Orders", TextOf(subreport.Get(), &ITMWSubreportObjectInstance::get_ToolTipText));
}

}  // namespace
