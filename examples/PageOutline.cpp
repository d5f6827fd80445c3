// A host's main job with the library: write a sample page stream (with the test-side encoder,
// standing in for a report engine), hand its bytes to the registered page-format factory and
// print the page it gets back as an outline; with a file name as its argument it also draws
// the page into that file as an SVG picture. A damaged copy of the stream then shows what a
// host sees when a stream cannot be read.
#include <windows.h>
#include <oleauto.h>

#include <cstdio>
#include <string>

#include "PageSvg.h"
#include "comkit/ComPtr.h"
#include "tests/encoder/StreamEncoder.h"
#include "vellumark.h"
#include "vellumark_internal.h"

using comkit::Bstr;
using comkit::ComPtr;
using namespace streamtest;

namespace {

// The definitions of the sample's report, in the report's order.
enum SampleDefinition : uint16_t { kRegion, kAmount, kTitle, kPhoto, kSalesChart, kSalesMap, kLogo, kIntro, kStamp,
                                   kRule, kFrame, kSalesGrid, kOrders };

// A field instance at (x, y) in its section, showing text.
FieldInstanceRecord Field(uint16_t definition, int32_t x, int32_t y, int32_t width, const std::wstring& text) {
    // Sets the flag along with the position and size, so that the instance carries its own
    // geometry. The height is fixed at 240 twips, one line of text; callers space their rows by
    // it.
    FieldInstanceRecord f;
    f.common.flags |= InstancePart::OwnGeometry;
    f.common.x = x;
    f.common.y = y;
    f.common.width = width;
    f.common.height = 240;
    f.common.definition = definition;
    f.fontColor = 0;
    f.strings = {Text(text)};
    return f;
}

// The result replaces the whole common part of an instance, including the definition, so callers
// must pass the definition again even if the record was already built with it.
InstancePart At(uint16_t definition, int32_t x, int32_t y, int32_t width, int32_t height) {
    InstancePart p;
    p.flags |= InstancePart::OwnGeometry;
    p.definition = definition;
    p.x = x;
    p.y = y;
    p.width = width;
    p.height = height;
    return p;
}

// A report with a page header, a group header for the region "Europe", its details with a
// field of every city, an amount with its raw value, a chart, a map, a photo, a logo, a movie
// and a stamp, and a footer; a rule under the header and a frame around the chart.
Encoder SampleStream() {
    // The page is described by plain values and by callbacks. The callbacks are only stored here
    // and write their records when encode() runs at the end, each with the encoder it is given.
    MinimalPage p;
    p.page.pageNumber = 2;
    p.page.lastPageNumber = 5;
    p.page.flags = 0x06;  // last page known, page complete
    p.printerInfo->driver = std::wstring(L"winspool");
    p.reportOptions->flags = 1;  // show the group tree
    p.adornment.borderColor = 0x804020;
    p.adornment.lineThickness = 20;
    p.adornment.corners = std::make_pair(240, 240);
    // The definitions come first, in the order of SampleDefinition; adding or moving one here
    // means changing the enum too.
    p.afterReport = [](Encoder& e) {
        FieldFormatRecord{}.write(e);
        FieldDefinitionRecord region;
        region.fieldName = std::wstring(L"{Customer.Region}");
        region.objectName = Text(std::wstring(L"RegionName"));
        region.write(e);
        FieldDefinitionRecord amount;
        amount.fieldName = std::wstring(L"{Orders.Amount}");
        amount.fieldValueType = 7;  // currency
        amount.objectName = Text(std::wstring(L"Amount"));
        amount.write(e);
        TextDefinitionRecord title;
        title.tag = kTextDefinition;
        title.objectName = Text(std::wstring(L"Title"));
        title.write(e);
        const uint16_t graphics[] = {kBlobDefinition, kChartDefinition, kMapDefinition, kOleDefinition,
                                     kFlashDefinition, kGraphicDefinition};
        const wchar_t* names[] = {L"Photo1", L"SalesChart", L"SalesMap", L"Logo", L"Intro", L"Stamp"};
        // graphics and names run in parallel. The six passes write definitions 3 to 8, from kPhoto
        // to kStamp; pass 1, for instance, writes the chart as definition 4.
        for (int i = 0; i < 6; ++i) {
            GraphicDefinitionRecord d = GraphicDefinition(graphics[i]);
            d.analysisFlags = 4;  // drawn from cross-tab data
            d.toolTip = Text(std::wstring(names[i]) + L" of the region");
            d.objectName = Text(std::wstring(names[i]));
            d.write(e);
        }
        DrawingDefinitionRecord rule;
        rule.objectName = Text(std::wstring(L"Rule"));
        rule.write(e);
        DrawingDefinitionRecord frame;
        frame.tag = kBoxDefinition;
        frame.objectName = Text(std::wstring(L"Frame"));
        frame.write(e);
        GridDefinitionRecord grid;
        grid.objectName = Text(std::wstring(L"SalesGrid"));
        grid.write(e);
        SubreportDefinitionRecord orders;
        orders.objectName = Text(std::wstring(L"OrdersSubreport"));
        orders.write(e);
        GridLineStyleRecord{1, 0x808080}.write(e);
        // The second value is the ID by which instances refer to a picture: the map and the photo
        // use 1, the chart and the logo use 2, and the movie uses 3.
        ImageRecord{kBitmapImage, 1, PictureBytes(256)}.write(e);
        ImageRecord{kMetafileImage, 2, PictureBytes(512)}.write(e);
        ImageRecord{kFlashImage, 3, PictureBytes(1024)}.write(e);
        // The node path {0, 3} is the same group that the view context below writes as "0-3"; both
        // carry the name Europe, so keep them in step.
        TotallerNodeIDRecord{{0, 3}, std::wstring(L"Europe"), Text(std::wstring(L"Region/Europe"))}.write(e);
        // The order of these four names matters as well: section() below gets their positions, 0
        // for the page header up to 3 for the page footer.
        SectionObjectRecord(std::wstring(L"PageHeader")).write(e);
        SectionObjectRecord(std::wstring(L"GroupHeaderRegion")).write(e);
        SectionObjectRecord(std::wstring(L"Details")).write(e);
        SectionObjectRecord(std::wstring(L"PageFooter")).write(e);
    };
    p.afterPage = [](Encoder& e) {
        StyleSheetNameRecord(std::wstring(L"Corporate")).write(e);
        SectionOptionsRecord{0, 0}.write(e);
        ViewContextRecord view;
        view.groupPath = std::wstring(L"0-3");
        view.groupName = std::wstring(L"Europe");
        view.reportName = std::wstring(L"Quarterly sales");
        view.drillDownLevel = 1;
        view.write(e);
    };
    // Starts a section at the common left edge of 1080. Its y is measured from the top of the
    // page, whereas the objects in it are placed relative to the section.
    auto section = [](uint8_t code, int32_t y, int32_t height, uint16_t definition) {
        SectionRecord s;
        s.x = 1080;
        s.code = code;
        s.y = y;
        s.height = height;
        s.definition = definition;
        s.options = 0;
        return s;
    };
    // Drops the sections that MinimalPage would write itself, so the page has just those of the
    // callback below.
    p.sections.clear();
    p.afterSections = [section](Encoder& e) {
        // The first three sections touch: 720 + 720 = 1440 is where the group header starts, and
        // 1440 + 360 = 1800 is where the details start. kSectionEnd is written after the details
        // and after the footer, not between these three.
        section(SectionRecord::PageHeader, 720, 720, 0).write(e);
        // The title: a text object with one paragraph of one line, "Quarterly" then a tab and " sales".
        TextInstanceRecord title;
        title.tag = kTextInstanceWithParagraphs;
        title.common.definition = kTitle;
        title.common.flags |= InstancePart::OwnGeometry;
        title.common.width = 5760;
        title.common.height = 360;
        title.write(e);
        ParagraphRecord{}.write(e);
        TextLineRecord{280}.write(e);
        TextRun(0, L"Quarterly").write(e);
        TabUnitAt(1, 2880, 0, 0, {0}).write(e);
        TabRunRecord{}.write(e);
        TextRun(0, L" sales").write(e);
        // Closes the title's paragraphs, so that the field after it is the header's next object
        // and not part of the text.
        e.record(kTextInstanceParagraphsEnd);
        Field(kRegion, 7200, 200, 2880, L"Page 2 of 5").write(e);
        section(SectionRecord::GroupHeader, 1440, 360, 1).write(e);
        Field(kRegion, 0, 60, 2880, L"Europe").write(e);
        // The group's total keeps its raw value beside its text.
        FieldInstanceRecord total = Field(kAmount, 4320, 60, 2880, L"12,345.67");
        // The flag and the callback belong together: the flag announces a raw value and the
        // callback writes it as a double. The formatted text is stored separately, so the two can
        // differ in form, as "12,345.67" and 12345.67 do.
        total.fieldFlags = FieldInstanceRecord::HasRawValue;
        total.rawValue = [](Encoder& out) { out.dbl(12345.67); };
        total.write(e);
        section(SectionRecord::Detail, 1800, 11520, 2).write(e);
        const wchar_t* cities[] = {L"Oslo", L"Lisbon", L"Vienna", L"Tallinn"};
        const wchar_t* amounts[] = {L"1,250.00", L"980.00", L"2,015.00", L"640.00"};
        // Rows are 300 apart and fields 240 high, which leaves a gap of 60: the cities stand at y
        // 120, 420, 720 and 1020. The amounts start at x 2520, clear of the city column that ends
        // at 2400.
        for (int i = 0; i < 4; ++i) {
            Field(kRegion, 0, 120 + 300 * i, 2400, cities[i]).write(e);
            Field(kAmount, 2520, 120 + 300 * i, 1440, amounts[i]).write(e);
        }
        ImageInstanceRecord chart = ImageInstance(kChartInstance, kSalesChart, 2);
        // Replaces the common part, so that the chart has its own place and size. The frame drawn
        // at the end of the page is computed from these numbers and must move with them.
        chart.common = At(kSalesChart, 4320, 120, 5400, 3600);
        chart.write(e);
        ImageInstanceRecord map = ImageInstance(kMapInstance, kSalesMap, 1);
        map.common = At(kSalesMap, 0, 4200, 4800, 3600);
        map.write(e);
        ImageInstanceRecord photo = ImageInstance(kBlobInstance, kPhoto, 1);
        photo.common = At(kPhoto, 5040, 4200, 2160, 2880);
        photo.write(e);
        ImageInstanceRecord logo = ImageInstance(kOleInstance, kLogo, 2);
        logo.common = At(kLogo, 7440, 4200, 2160, 1200);
        logo.write(e);
        FlashInstanceRecord intro;
        intro.common = At(kIntro, 0, 8160, 4800, 2700);
        intro.imageId = 3;
        intro.swfLocation = std::wstring(L"intro.swf");
        intro.params = {{std::wstring(L"loop"), std::wstring(L"false")}};
        intro.write(e);
        // Refers to image 0, while the image records above are numbered 1 to 3, so the stamp has
        // none of the stored pictures.
        ImageInstanceRecord stamp = ImageInstance(kGraphicInstance, kStamp, 0);
        stamp.common = At(kStamp, 7440, 5640, 2160, 1440);
        stamp.write(e);
        // A cross-tab of two quarters by two cities, and the orders as a subreport.
        GridAt(kGridInstance, kSalesGrid, 5040, 8160, 4560, 1200).write(e);
        const wchar_t* quarters[] = {L"Q1", L"Q2"};
        // The grid is 4560 by 1200, split into three columns of 1520 and three rows of 400. The
        // first strip in each direction holds the headings, hence i + 1: column 0 starts at 5040 +
        // 1520 = 6560 and row 0 at 8160 + 400 = 8560.
        for (uint16_t i = 0; i < 2; ++i) {
            GridAreaRecord column;
            column.tag = kGridColumn;
            column.x = 5040 + 1520 * (i + 1);
            column.y = 8160;
            column.width = 1520;
            column.height = 1200;
            column.numbers = {i};
            column.write(e);
            GridAreaRecord row;
            row.x = 5040;
            row.y = 8160 + 400 * (i + 1);
            row.width = 4560;
            row.height = 400;
            row.numbers = {i};
            row.write(e);
            // Cell texts are inset by 60. With a width of 1400 in a column of 1520, that leaves 60
            // on either side.
            FieldInstanceRecord heading = Field(kRegion, 5040 + 1520 * (i + 1) + 60, 8220, 1400, quarters[i]);
            // Field() builds an ordinary field, so the tag is changed before writing to make it a
            // cell of the grid. The other cells below need the same step.
            heading.tag = kFieldCell;
            heading.write(e);
            FieldInstanceRecord city = Field(kRegion, 5100, 8160 + 400 * (i + 1) + 60, 1400, cities[i]);
            city.tag = kFieldCell;
            city.write(e);
            for (uint16_t j = 0; j < 2; ++j) {
                // i * 2 + j walks the four amounts row by row: Lisbon (i = 1) in Q1 (j = 0) takes
                // entry 2, "2,015.00", and is placed at x 6620, y 9020.
                FieldInstanceRecord value = Field(kAmount, 5040 + 1520 * (j + 1) + 60, 8160 + 400 * (i + 1) + 60,
                                                  1400, amounts[i * 2 + j]);
                value.tag = kFieldCell;
                // These match the numbers given to the row and column areas above, which is how a
                // cell can be tied to its headings.
                value.row = i;
                value.column = j;
                value.write(e);
            }
        }
        // Runs across the full width of the grid, from 5040 to 9600, at the lower edge of the
        // heading row (8160 + 400).
        GridLineRecord{5040, 8560, 9600, 8560, 0}.write(e);
        e.record(kGridEnd);
        SubreportInstanceRecord orders;
        orders.common = At(kOrders, 5040, 9600, 4560, 1440);
        orders.tabText = Text(std::wstring(L"Orders"));
        orders.write(e);
        SubreportInstanceRecord more;
        // Uses the same definition as the subreport before it, but as an on-demand link with its
        // own text. It starts at 11160, which is 120 below the end of the other one, and ends at
        // 11400, inside the section's height of 11520.
        more.tag = kOnDemandSubreportInstance;
        more.common = At(kOrders, 5040, 11160, 4560, 240);
        more.displayString = std::wstring(L"More orders ...");
        more.write(e);
        e.record(kSectionEnd);
        section(SectionRecord::PageFooter, 14400, 720, 3).write(e);
        Field(kRegion, 0, 200, 4000, L"Printed by Vellumark").write(e);
        e.record(kSectionEnd);
        // The rule and the frame are written after the last section has ended, so their
        // coordinates are those of the page. The rule lies at 1400, just above the header's lower
        // edge at 1440.
        DrawingInstanceRecord rule;
        rule.definition = kRule;
        rule.startX = 1080;
        rule.startY = 1400;
        rule.endX = 11160;
        rule.endY = 1400;
        rule.write(e);
        DrawingInstanceRecord frame;
        frame.tag = kBoxInstance;
        frame.definition = kFrame;
        // The offsets of the detail section, 1080 and 1800, are added by hand. The chart covers x
        // 5400 to 10800 and y 1920 to 5520 on the page, and the frame runs from 5340 to 10860 and
        // from 1860 to 5580, a margin of 60 all round.
        frame.startX = 1080 + 4260;
        frame.startY = 1800 + 60;
        frame.endX = 1080 + 9780;
        frame.endY = 1800 + 3780;
        frame.boxFlags = 3;
        frame.write(e);
        // The page of the orders subreport.
        PageRecord{}.write(e);
        SectionRecord ordersSection;
        ordersSection.height = 1440;
        ordersSection.write(e);
        Field(kRegion, 0, 60, 3000, L"Order 1001, Oslo").write(e);
        Field(kRegion, 0, 360, 3000, L"Order 1002, Vienna").write(e);
        e.record(kSectionEnd);
    };
    return p.encode();
}

// Maps the numeric section kinds to words. There is no case for 6, so it prints as "unknown", like
// a value outside the range.
const wchar_t* KindName(QvAreaSectionKindEnum kind) {
    switch (kind) {
    case 1: return L"report header";
    case 2: return L"page header";
    case 3: return L"group header";
    case 4: return L"detail";
    case 5: return L"group footer";
    case 7: return L"page footer";
    case 8: return L"report footer";
    default: return L"unknown";
    }
}

// Tests for nonzero, because VARIANT_TRUE is -1 and not 1.
const wchar_t* YesNo(VARIANT_BOOL b) { return b ? L"yes" : L"no"; }

const wchar_t* ObjectKindName(MwObjectInstanceKindEnum kind) {
    switch (kind) {
    case mwObjectInstanceKindFieldObject: return L"field";
    case mwObjectInstanceKindFieldObjectInGrid: return L"field in a grid";
    case mwObjectInstanceKindNumericFieldObject: return L"numeric field";
    case mwObjectInstanceKindTextObject: return L"text";
    case mwObjectInstanceKindStringFieldObject: return L"string field";
    case mwObjectInstanceKindOleObject: return L"OLE object";
    case mwObjectInstanceKindChartObject: return L"chart";
    case mwObjectInstanceKindBlobFieldObject: return L"picture";
    case mwObjectInstanceKindMapObject: return L"map";
    case mwObjectInstanceKindFlashObject: return L"Flash object";
    case mwObjectInstanceKindCrossTabObject: return L"cross-tab";
    case mwObjectInstanceKindOlapObject: return L"OLAP grid";
    case mwObjectInstanceKindSubreportObject: return L"subreport";
    default: return L"report object";
    }
}

// Prints one line for an object, and a second one if it is a field with a raw value. Results of
// the plain getters are not checked; the variables start at zero or empty, and the line is printed
// in any case.
void PrintObject(ITMWReportObjectInstance* object) {
    MwObjectInstanceKindEnum kind{};
    LONG x = 0, y = 0;
    Bstr name;
    object->get_Kind(&kind);
    object->get_OffsetX(&x);
    object->get_OffsetY(&y);
    object->get_ReportObjectName(name.Put());
    ComPtr<ITMWReportObjectInstanceEx> ex;
    LPWSTR text = nullptr;
    // The text comes from a separate interface. An object without it leaves text null, which is
    // printed as an empty string.
    if (SUCCEEDED(object->QueryInterface(IID_ITMWReportObjectInstanceEx, ex.PutVoid()))) ex->GetObjectText(&text);
    wprintf(L"        %ls \"%ls\" at (%ld, %ld): \"%ls\"\n", ObjectKindName(kind), name.CStr(), x, y,
            text ? text : L"");
    ComPtr<ITMWFieldObjectInstance> field;
    if (SUCCEEDED(object->QueryInterface(IID_ITMWFieldObjectInstance, field.PutVoid()))) {
        VARIANT raw;
        VariantInit(&raw);
        // Converts in place, which VariantChangeType allows, using the user's locale for numbers.
        // An empty value or one that cannot be turned into a string prints nothing; VariantClear
        // below frees the string or whatever else raw still holds.
        if (SUCCEEDED(field->get_RawData(&raw)) && V_VT(&raw) != VT_EMPTY &&
            SUCCEEDED(VariantChangeType(&raw, &raw, 0, VT_BSTR)))
            wprintf(L"          raw value %ls\n", V_BSTR(&raw));
        VariantClear(&raw);
    }
}

void PrintSection(LONG index, ITMWSectionInstance* section) {
    LONG x = 0, y = 0, width = 0, height = 0;
    QvAreaSectionKindEnum kind{};
    Bstr name, styleSheet;
    section->get_OffsetInPageX(&x);
    section->get_OffsetInPageY(&y);
    section->get_Width(&width);
    section->get_Height(&height);
    section->get_Kind(&kind);
    section->get_SectionName(name.Put());
    section->get_StyleSheetName(styleSheet.Put());
    wprintf(L"    [%ld] %ls \"%ls\" at (%ld, %ld), %ld x %ld, style sheet \"%ls\"\n", index, KindName(kind),
            name.CStr(), x, y, width, height, styleSheet.CStr());
    ComPtr<ITMWGroupTreeNodeID> group;
    // Checks the pointer as well as the result, since a getter can succeed and still hand out no
    // group.
    if (SUCCEEDED(section->get_GroupTreeNodeID(group.Put())) && group) {
        Bstr groupName, groupPath;
        LONG level = 0;
        group->get_GroupName(groupName.Put());
        group->get_GroupNamePath(groupPath.Put());
        group->get_GroupLevel(&level);
        wprintf(L"        group \"%ls\" (%ls), level %ld\n", groupName.CStr(), groupPath.CStr(), level);
    }
    ComPtr<ITMWReportObjectInstances> objects;
    LONG count = 0;
    // count stays 0 when there is no collection, so the loop below does not run and objects is not
    // used while null.
    if (SUCCEEDED(section->get_ReportObjectInstances(objects.Put())) && objects) objects->get_Count(&count);
    for (LONG i = 0; i < count; ++i) {
        ComPtr<ITMWReportObjectInstance> object;
        // An object that cannot be fetched is skipped, and the rest of the section is still
        // printed.
        if (FAILED(objects->get_Item(i, object.Put())) || !object) continue;
        PrintObject(object.Get());
    }
}

// Prints from the outside in: the page's own values, its printer and view context, then the
// sections through PrintSection, which calls PrintObject, and finally the number of lines and
// boxes. Parts that the page does not offer are left out or shown as zero.
void PrintPage(ITMWPageObjectInstance* page) {
    LONG number = 0, last = 0, width = 0, height = 0, top = 0, bottom = 0, left = 0, right = 0;
    VARIANT_BOOL complete = VARIANT_FALSE, lastKnown = VARIANT_FALSE, groupTree = VARIANT_FALSE;
    page->get_PageNumber(&number);
    page->get_LastPageNumber(&last);
    page->get_PageWidth(&width);
    page->get_PageHeight(&height);
    page->get_TopMargin(&top);
    page->get_BottomMargin(&bottom);
    page->get_LeftMargin(&left);
    page->get_RightMargin(&right);
    page->get_IsPageComplete(&complete);
    page->get_IsLastPageKnown(&lastKnown);
    page->get_IsShowGroupTree(&groupTree);
    wprintf(L"Page %ld of %ld (last page known: %ls, complete: %ls)\n", number, last, YesNo(lastKnown),
            YesNo(complete));
    wprintf(L"  size %ld x %ld twips, margins top %ld, bottom %ld, left %ld, right %ld\n", width, height, top,
            bottom, left, right);

    LPWSTR driver = nullptr;
    QvPaperOrientationEnum orientation{};
    QvPaperSizeEnum paperSize{};
    ULONG paperWidth = 0, paperLength = 0;
    VARIANT_BOOL defaultPrinter = VARIANT_FALSE, defaultSettings = VARIANT_FALSE;
    // One call fills all seven values. They are preset, so a failure prints an empty driver name
    // and zeros.
    page->getPrinterInfo(&driver, &orientation, &paperSize, &paperWidth, &paperLength, &defaultPrinter,
                         &defaultSettings);
    wprintf(L"  printer \"%ls\", orientation %d, paper size %d (%lu x %lu)\n", driver ? driver : L"",
            int(orientation), int(paperSize), paperWidth, paperLength);
    wprintf(L"  group tree shown: %ls\n", YesNo(groupTree));

    ComPtr<IMWDebugInfo> debugInfo;
    ComPtr<IMWViewContext> view;
    // The view context is reached through the debug interface, not through the page itself. The
    // conditions run in order, so debugInfo is used only after the query has succeeded.
    if (SUCCEEDED(page->QueryInterface(IID_IMWDebugInfo, debugInfo.PutVoid())) &&
        SUCCEEDED(debugInfo->get_ViewContext(view.Put())) && view) {
        Bstr report, path;
        LONG level = 0;
        view->get_ReportName(report.Put());
        view->get_GroupPath(path.Put());
        view->get_DrillDownLevel(&level);
        wprintf(L"  view context: report \"%ls\", group path %ls, drill-down level %ld\n", report.CStr(),
                path.CStr(), level);
    }

    ComPtr<ITMWSectionInstances> sections;
    LONG count = 0;
    if (SUCCEEDED(page->get_SectionInstances(sections.Put())) && sections) sections->get_Count(&count);
    wprintf(L"  sections: %ld\n", count);
    for (LONG i = 0; i < count; ++i) {
        ComPtr<ITMWSectionInstance> section;
        if (SUCCEEDED(sections->get_Item(i, section.Put())) && section) PrintSection(i, section.Get());
    }
    ComPtr<ITMWLineObjectInstances> lines;
    ComPtr<ITMWBoxObjectInstances> boxes;
    LONG lineCount = 0, boxCount = 0;
    // Lines and boxes are asked of the page and not of a section, so they are counted once here.
    if (SUCCEEDED(page->get_LineObjectInstances(lines.Put())) && lines) lines->get_Count(&lineCount);
    if (SUCCEEDED(page->get_BoxObjectInstances(boxes.Put())) && boxes) boxes->get_Count(&boxCount);
    wprintf(L"  lines: %ld, boxes: %ld\n", lineCount, boxCount);
}

// Wraps the bytes in a VARIANT holding an array of VT_UI1 and asks the factory for the page. The
// VARIANT owns the array, so VariantClear frees it whether or not the call succeeded, and hr is
// kept until after that.
HRESULT GetPage(ITMWQLDFactory* factory, const std::vector<uint8_t>& bytes, ComPtr<ITMWPageObjectInstance>& page) {
    VARIANT data;
    VariantInit(&data);
    V_VT(&data) = VT_ARRAY | VT_UI1;
    V_ARRAY(&data) = ToSafeArray(bytes);
    HRESULT hr = factory->GetPageObject(data, page.Put());
    VariantClear(&data);
    return hr;
}

// GetErrorInfo takes the error object from the current thread and clears it, so call this directly
// after the failing call and only once. Without an error object it returns S_FALSE, and the
// description is printed empty.
void PrintError(HRESULT hr) {
    ComPtr<IErrorInfo> info;
    Bstr description;
    if (GetErrorInfo(0, info.Put()) == S_OK && info) info->GetDescription(description.Put());
    wprintf(L"  failed with 0x%08lX: %ls\n", static_cast<unsigned long>(hr), description.CStr());
}

// Returns the exit code of the program: 0 only if the whole stream was read, any requested drawing
// was written, and the cut stream was refused.
int Run(const wchar_t* svgPath) {
    CLSID clsid;
    // A failed lookup skips the creation, so the single check below reports the first error,
    // whether the name is unknown or the object could not be made.
    HRESULT hr = CLSIDFromProgID(L"Marrowind.QLDFactory", &clsid);
    ComPtr<ITMWQLDFactory> factory;
    if (SUCCEEDED(hr))
        hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_ITMWQLDFactory, factory.PutVoid());
    if (FAILED(hr)) {
        wprintf(L"Marrowind.QLDFactory is not available (0x%08lX): register vellumark.dll first.\n",
                static_cast<unsigned long>(hr));
        return 1;
    }

    Encoder stream = SampleStream();
    wprintf(L"Sample page stream: %u bytes\n", unsigned(stream.data().size()));
    ComPtr<ITMWPageObjectInstance> page;
    hr = GetPage(factory.Get(), stream.data(), page);
    if (FAILED(hr)) {
        PrintError(hr);
        return 1;
    }
    PrintPage(page.Get());
    // The drawing is made only on request; if it fails, the run ends here without trying the cut
    // stream.
    if (svgPath) {
        if (!WritePageSvg(page.Get(), svgPath)) {
            wprintf(L"The drawing could not be written to %ls\n", svgPath);
            return 1;
        }
        wprintf(L"The page is drawn in %ls\n", svgPath);
    }

    // Cut three bytes before the end of the page record.
    std::vector<size_t> at = stream.boundaries();
    // Each entry of at is taken as the start of a record and the next entry as its end, so the
    // loop stops one short of the last. If a page record started at 100 and the next record at
    // 140, the cut would be at 137. The loop does not stop at a match, so the last one counts.
    size_t cut = 0;
    for (size_t i = 0; i + 1 < at.size(); ++i)
        if (stream.data()[at[i]] == kPage) cut = at[i + 1] - 3;
    wprintf(L"The same stream cut inside its page record:\n");
    ComPtr<ITMWPageObjectInstance> none;
    hr = GetPage(factory.Get(), stream.truncated(cut), none);
    // Here success is the wrong outcome: a stream that ends inside a record must be refused, so
    // being read makes the run fail.
    if (SUCCEEDED(hr)) {
        wprintf(L"  unexpectedly read\n");
        return 1;
    }
    PrintError(hr);
    return 0;
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) return 1;
    // Run holds its COM pointers in local variables, so they are released when it returns and
    // before CoUninitialize closes COM on this thread.
    int status = Run(argc > 1 ? argv[1] : nullptr);
    CoUninitialize();
    return status;
}
