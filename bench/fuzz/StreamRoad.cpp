// The stream roads: valid page streams that the test encoder builds, one or more for every
// record kind, with bits and bytes flipped, cut at any byte, declared lengths changed, tags
// swapped, records duplicated, moved, repeated and dropped, and counts and indexes set to the
// values that break readers, handed to the page-format factory. A page that comes back is then
// read through, saved, cloned and compared. The group-tree factory is reached by name through
// its dispatch interface once it offers GetGroupTree.
#include <cstring>
#include <functional>

#include "bench/fuzz/Fuzz.h"
#include "bench/fuzz/ObjectWalk.h"
#include "comkit/ComPtr.h"
#include "tests/encoder/GroupTreeEncoder.h"
#include "tests/encoder/StreamEncoder.h"
#include "vellumark.h"

using comkit::ComPtr;

namespace fuzz {

namespace {

using namespace streamtest;

using Bytes = std::vector<uint8_t>;

// One stream and the name it has in the log. The name also counts in BrokenSeeds, which knows two
// seeds by their text, so renaming one of those has to be done in both places.
struct StreamSeed {
    std::string name;
    Bytes bytes;
    bool groupTree = false;  // for the group-tree factory
};

// One page stream per record kind (the minimal page with that record added), and a rich one.
std::vector<StreamSeed> PageSeeds() {
    std::vector<StreamSeed> seeds;
    // Each seed starts from a fresh MinimalPage, so nothing carries over from one to the next.
    // change may set fields or put records on the hooks afterReport, afterPage and afterSections,
    // and the page is encoded right after it.
    auto add = [&](const char* name, const std::function<void(MinimalPage&)>& change) {
        MinimalPage page;
        change(page);
        seeds.push_back({name, page.encode().data()});
    };
    add("minimal page", [](MinimalPage&) {});
    // BrokenSeeds accepts it when this stream or the next one fails to load; the other seeds have
    // to load.
    add("no end tag", [](MinimalPage& p) { p.endTag = false; });
    add("no printer information or report options", [](MinimalPage& p) {
        p.printerInfo.reset();
        p.reportOptions.reset();
    });
    add("group sections", [](MinimalPage& p) {
        p.afterReport = [](Encoder& e) {
            // Four node ids, three section names and two sets of options are written so that the
            // sections below have something to refer to. Counted from zero, definition 2 is the
            // last of Definition0 to Definition2, options 1 is the second set, and the node ids 1,
            // 2 and 3 stay below four.
            for (int32_t i = 0; i < 4; ++i) {
                TotallerNodeIDRecord id;
                id.path = {0, i};
                id.write(e);
            }
            for (const wchar_t* name : {L"Definition0", L"Definition1", L"Definition2"})
                SectionObjectRecord(std::wstring(name)).write(e);
        };
        p.afterPage = [](Encoder& e) {
            SectionOptionsRecord{}.write(e);
            SectionOptionsRecord{-1, 5}.write(e);
        };
        SectionRecord header;
        header.code = SectionRecord::GroupHeader;
        header.nodeId = 1;
        header.definition = 2;
        header.options = 1;
        header.unkept = 0;
        header.flags = 3;
        header.extraNodeId = 2;
        header.replacingNodeId = 3;
        // The footer repeats the header's references and differs in its code and in underlay. A
        // section with default values stands between the two.
        SectionRecord footer = header;
        footer.code = SectionRecord::GroupFooter;
        footer.underlay = true;
        p.sections = {header, SectionRecord{}, footer};
    });
    add("every section kind", [](MinimalPage& p) {
        p.afterReport = [](Encoder& e) {
            TotallerNodeIDRecord{}.write(e);
            SectionObjectRecord(std::wstring(L"Definition")).write(e);
        };
        // The default sections go first, so that the page holds just the seven made here, one for
        // each single-bit code from 1 to 64. They share node id 0 and definition 0, because one
        // node id and one name are written above.
        p.sections.clear();
        for (uint8_t code : {1, 2, 4, 8, 16, 32, 64}) {
            SectionRecord s;
            s.code = code;
            s.nodeId = 0;
            s.definition = 0;
            p.sections.push_back(s);
        }
    });
    add("font colour with every field", [](MinimalPage& p) {
        p.fontColor.secondName = std::wstring(L"Courier New");
        p.fontColor.style = 0x0E;
        p.fontColor.flag = 1;
        p.fontColor.overriddenInfo = 0xFFFFFFFF;
    });
    add("object format with every field", [](MinimalPage& p) {
        p.afterReport = [](Encoder& e) { StyleSheetNameRecord(std::wstring(L"Sheet")).write(e); };
        p.objectFormat.rotation = 90;
        // Refers to the one style sheet name, which afterReport writes; the index counts from
        // zero.
        p.objectFormat.styleSheet = 0;
        p.objectFormat.overriddenInfo = 7;
        p.objectFormat.verticalAlignment = 2;
    });
    add("adornment with every field", [](MinimalPage& p) {
        p.adornment.flags = 5;
        p.adornment.corners = std::make_pair(100, 200);
        p.adornment.overriddenInfo = 3;
    });
    add("view context and debug information", [](MinimalPage& p) {
        p.afterPage = [](Encoder& e) {
            ViewContextRecord view;
            view.containingGroupPath = std::wstring(L"0-1-2");
            view.containingGroupName = std::wstring(L"Inner");
            view.write(e);
            DebugInformationRecord debug;
            debug.dataDateTimeStamp = std::wstring(L"2026-12-29 10:00");
            debug.write(e);
        };
    });
    add("field and string formats", [](MinimalPage& p) {
        p.afterReport = [](Encoder& e) {
            // A field format comes before and after the string format, so the two kinds are mixed
            // in the stream and not grouped.
            FieldFormatRecord{}.write(e);
            StringFormatRecord format;
            format.firstLineIndent = 360;
            format.write(e);
            FieldFormatRecord{}.write(e);
        };
    });
    add("printer information with flags", [](MinimalPage& p) { p.printerInfo->flags = 3; });
    add("totaller node ids", [](MinimalPage& p) {
        p.afterSections = [](Encoder& e) {
            // Each of the two records sets one of the name parts, groupName or groupNamePath, and
            // leaves the other at its default.
            TotallerNodeIDRecord plain;
            plain.path = {0, 1, 2};
            plain.groupName = std::wstring(L"Region");
            plain.write(e);
            TotallerNodeIDRecord withPath;
            withPath.path = {3};
            withPath.groupNamePath = Text(std::wstring(L"Region/City"));
            withPath.write(e);
        };
    });
    add("section objects, style sheets and section options", [](MinimalPage& p) {
        p.afterPage = [](Encoder& e) {
            SectionObjectRecord(std::wstring(L"Section1")).write(e);
            StyleSheetNameRecord(std::wstring(L"Sheet")).write(e);
            // nullopt stands for a name that is absent, as opposed to an empty string.
            SectionObjectRecord(std::nullopt).write(e);
            SectionOptionsRecord{}.write(e);
        };
    });
    add("records the reader steps over", [](MinimalPage& p) {
        p.afterSections = [](Encoder& e) {
            // Two 32-bit numbers make a body of 8 bytes, so with the 6-byte header each record
            // takes 14. A reader that steps over them has to go by the declared length.
            for (uint16_t tag : {kPageLeftUnread, kSectionEnd, kGridEnd, kImageReportB, kOleDefinitionsIgnored,
                                 kOleDefinitionsRead, kOleInstancesIgnored, kOleInstancesRead})
                e.begin(tag).u32(1).u32(2).end();
        };
    });
    add("two pages", [](MinimalPage& p) {
        p.afterSections = [](Encoder& e) {
            PageRecord second;
            second.pageNumber = 2;
            second.write(e);
            SectionRecord{}.write(e);
        };
    });
    add("field objects with every part", [](MinimalPage& p) {
        p.afterReport = [](Encoder& e) {
            FieldFormatRecord{}.write(e);
            StringFormatRecord{0, 15, 25, std::nullopt}.write(e);
            FieldDefinitionRecord definition;
            definition.toolTip = Text(std::wstring(L"tip"));
            definition.objectName = Text(std::wstring(L"Amount1"));
            definition.write(e);
        };
        p.afterSections = [](Encoder& e) {
            FieldInstanceRecord plain;
            plain.write(e);
            FieldInstanceRecord full;
            full.common.flags = 0x7F;
            full.common.x = 10;
            full.common.contentHeight = 300;
            full.fieldFlags = 0x1F;
            // The three states a string can have: with text, absent and empty.
            full.strings = {std::wstring(L"1"), std::nullopt, std::wstring(L"")};
            full.toolTip = Text(std::wstring(L"t"));
            full.hyperLink = Text(std::wstring(L"https://x"));
            full.rawValue = [](Encoder& v) { v.str(std::wstring(L"42")); };  // the definition's string type
            full.bookmark = BookmarkPart{};
            full.unkept = 1;
            full.contentHeight = 240;
            full.write(e);
            // The cell is the full instance again under another tag, with the row, column and
            // cellUnkept values added.
            FieldInstanceRecord cell = full;
            cell.tag = kFieldCell;
            cell.row = 1;
            cell.column = 2;
            cell.cellUnkept = std::make_pair(3, 4);
            cell.write(e);
        };
    });
    add("text objects with paragraphs, lines, runs and tab units", [](MinimalPage& p) {
        p.afterReport = [](Encoder& e) {
            // definition keeps its default tag and is followed by its paragraphs, lines and runs
            // up to kParagraphsEnd. bare takes the tag kTextDefinition and has none, so both forms
            // occur in the stream.
            TextDefinitionRecord definition;
            definition.toolTip = Text(std::wstring(L"tip"));
            definition.write(e);
            ParagraphRecord{3, 50, 10, 20, std::make_pair(1, 0xFFFFFFFFu), -200, 1}.write(e);
            TextLineRecord{12}.write(e);
            TextRun(0, L"a").write(e);
            TextRunRecord{2, std::wstring(L"abcdefghij"), 40, TextRunRecord::Flags{1, 10, {0xFF, 0x02}, {0x00, 0xFD}},
                          Text(std::wstring(L"https://x"))}
                .write(e);
            TabStopRecord{720, 2}.write(e);
            TabUnitAt(3, 720, 1, 2, {1, 0}).write(e);
            TabRunRecord{0, {9, 9}}.write(e);
            TextRun(0, L"c").write(e);
            TabUnitRecord{}.write(e);
            TextRun(5, L"d").write(e);
            ParagraphRecord{}.write(e);
            TextLineRecord{}.write(e);
            e.record(kParagraphsEnd);
            TextDefinitionRecord bare;
            bare.tag = kTextDefinition;
            bare.write(e);
        };
    });
    add("subreports with their pages", [](MinimalPage& p) {
        p.afterReport = [](Encoder& e) {
            FieldFormatRecord{}.write(e);
            FieldDefinitionRecord{}.write(e);
            SubreportDefinitionRecord{}.write(e);
        };
        p.afterSections = [](Encoder& e) {
            SubreportInstanceRecord subreport;
            // The first argument is the index of the definition. Definitions of different kinds
            // are counted together in the order written, and the field format is not counted: the
            // field definition is 0 and the subreport definition 1.
            subreport.common = InstanceAt(1, 0, 0);
            subreport.toolTip = Text(std::wstring(L"tip"));
            subreport.tabText = Text(std::wstring(L"Orders"));
            subreport.write(e);
            SubreportInstanceRecord second;
            second.common = InstanceAt(1, 0, 200);
            // In range because two pages are written below, which gives the indexes 0 and 1.
            second.pageIndex = 1;
            second.write(e);
            SubreportInstanceRecord onDemand;
            onDemand.tag = kOnDemandSubreportInstance;
            onDemand.common = InstanceAt(1, 0, 400);
            onDemand.tabText = Text(std::wstring(L"More"));
            onDemand.unkept = std::make_pair(uint16_t(1), uint16_t(2));
            onDemand.contentHeight = 300;
            onDemand.write(e);
            e.record(kSectionEnd);
            // The pages of the subreports come after the section with the instances has been
            // closed. Each page closes its own section as well, so the second one does not start
            // inside the first. The two widths tell them apart.
            for (int32_t width : {8000, 6000}) {
                PageRecord page;
                page.width = width;
                page.write(e);
                SectionRecord{}.write(e);
                FieldInstanceRecord inside;
                inside.common = InstanceAt(0, 0, 0);
                inside.strings = {std::wstring(L"in the subreport")};
                inside.write(e);
                e.record(kSectionEnd);
            }
        };
    });
    add("cross-tab and OLAP grid", [](MinimalPage& p) {
        // The indexes of the definitions, in the order in which afterReport writes them; the field
        // format and the line styles have none. When a definition is added, dropped or moved
        // there, this list has to follow, or the instances point at the wrong kind.
        enum : uint16_t { kField, kText, kGrid, kHead };
        p.afterReport = [](Encoder& e) {
            FieldFormatRecord{}.write(e);
            FieldDefinitionRecord{}.write(e);
            TextDefinitionRecord text;
            text.tag = kTextDefinition;
            text.write(e);
            GridDefinitionRecord{}.write(e);
            GridDefinitionRecord head;
            head.tag = kOlapSectionHeadDefinition;
            head.write(e);
            GridLineStyleRecord{1, 0x808080}.write(e);
            GridLineStyleRecord{2, 255}.write(e);
        };
        p.afterSections = [](Encoder& e) {
            // What follows up to kGridEnd belongs to this grid. It starts at x 100 and is 600
            // wide, so the line from 100 to 700 spans it in full.
            GridAt(kGridInstance, kGrid, 100, 40, 600, 400).write(e);
            GridAreaRecord row;
            row.x = 130;
            row.y = 55;
            row.numbers = {4};
            row.write(e);
            GridAreaRecord column;
            column.tag = kGridColumn;
            column.x = 300;
            column.y = 40;
            column.numbers = {6};
            column.flags = 0x01;
            column.write(e);
            GridAreaRecord label;
            label.tag = kGridLabel;
            label.x = 110;
            label.y = 45;
            // A label carries four numbers where the row and the column above have one, though the
            // record type is the same.
            label.numbers = {2, 5, 3, 7};
            label.flags = 0x04;
            label.write(e);
            GridLineRecord{100, 60, 700, 60, 1}.write(e);
            FieldInstanceRecord cell;
            cell.tag = kFieldCell;
            cell.common = InstanceAt(kField, 160, 70);
            cell.strings = {std::wstring(L"a cell")};
            cell.row = 1;
            cell.column = 2;
            cell.write(e);
            TextInstanceRecord textCell;
            textCell.tag = kTextCell;
            textCell.common = InstanceAt(kText, 200, 70);
            textCell.write(e);
            e.record(kGridEnd);
            // A grid that is ended at once, without rows, columns or cells.
            GridAt(kGridInstance, kGrid, 100, 600, 600, 400).write(e);
            e.record(kGridEnd);
            GridAt(kOlapSectionHeadInstance, kHead, 100, 600, 500, 100).write(e);
            TextInstanceRecord headCell;
            // This cell brings its own paragraphs, which kTextInstanceParagraphsEnd closes before
            // the section head itself is closed. textCell above has the tag for a cell without
            // them.
            headCell.tag = kTextCellWithParagraphs;
            headCell.common = InstanceAt(kText, 100, 600);
            headCell.write(e);
            ParagraphRecord{}.write(e);
            TextLineRecord{200}.write(e);
            TextRun(0, L"a heading").write(e);
            e.record(kTextInstanceParagraphsEnd);
            e.record(kOlapSectionHeadEnd);
        };
    });
    add("pictures, OLE, blob, chart, map, Flash, lines and boxes", [](MinimalPage& p) {
        // As in the grid seed, the order has to follow the definitions below: the six tags of the
        // loop, then the line, then the box, which gives 0 to 7.
        enum : uint16_t { kGraphic, kBlob, kChart, kMap, kOle, kFlash, kLine, kBox };
        p.afterReport = [](Encoder& e) {
            for (uint16_t tag : {kGraphicDefinition, kBlobDefinition, kChartDefinition, kMapDefinition,
                                 kOleDefinition, kFlashDefinition})
                GraphicDefinition(tag).write(e);
            DrawingDefinitionRecord{}.write(e);
            DrawingDefinitionRecord box;
            box.tag = kBoxDefinition;
            box.objectName = Text(std::wstring(L"Box1"));
            box.write(e);
            // The image ids run from 1 to 3, and 1 is used by both a bitmap and a metafile. The
            // instances below refer to images by these ids, the Flash instance to 3.
            ImageRecord{kBitmapImage, 1, PictureBytes(40)}.write(e);
            ImageRecord{kMetafileImage, 1, PictureBytes(30)}.write(e);
            ImageRecord{kJpegImage, 2, PictureBytes(50, 7)}.write(e);
            ImageRecord{kFlashImage, 3, PictureBytes(20)}.write(e);
        };
        p.afterSections = [](Encoder& e) {
            ImageInstanceRecord graphic = ImageInstance(kGraphicInstance, kGraphic, 0);
            graphic.common = InstanceAt(kGraphic, 0, 0);
            graphic.write(e);
            const uint16_t tags[] = {kBlobInstance, kBlobInstanceToo, kChartInstance, kMapInstance, kOleInstance};
            const uint16_t definitions[] = {kBlob, kBlob, kChart, kMap, kOle};
            for (int i = 0; i < 5; ++i) {
                // 1 + i % 2 gives 1, 2, 1, 2, 1, so both picture ids are used, and 200 * i places
                // the five objects at steps from 0 to 800.
                ImageInstanceRecord r = ImageInstance(tags[i], definitions[i], uint16_t(1 + i % 2));
                r.common = InstanceAt(definitions[i], 1000, 200 * i);
                r.toolTip = Text(std::wstring(L"tip"));
                r.write(e);
            }
            ImageInstanceRecord ole = ImageInstance(kOleInstance, kOle, 2);
            ole.hyperLink = Text(std::wstring(L"https://x"));
            ole.oleValue = 3;
            ole.write(e);
            FlashInstanceRecord movie;
            movie.common = InstanceAt(kFlash, 2000, 0);
            movie.imageId = 3;
            // The second pair has a name without a value.
            movie.params = {{std::wstring(L"loop"), std::wstring(L"true")}, {std::wstring(L"q"), std::nullopt}};
            movie.write(e);
            e.record(kSectionEnd);
            DrawingInstanceRecord line;
            line.definition = kLine;
            line.write(e);
            DrawingInstanceRecord box;
            box.tag = kBoxInstance;
            box.definition = kBox;
            box.boxFlags = 3;
            box.write(e);
        };
    });
    return seeds;
}

// Group-tree streams: a tree of groups and hierarchy levels, with its options and the
// view-context and debug-information records.
std::vector<StreamSeed> GroupTreeSeeds() {
    std::vector<StreamSeed> seeds;
    // Here the callback writes the whole stream, the end tag included, since there is no minimal
    // page to supply it. The third field marks the seed for the group-tree factory, and Load goes
    // by it.
    auto add = [&](const char* name, const std::function<void(Encoder&)>& write) {
        Encoder e;
        write(e);
        seeds.push_back({name, e.data(), true});
    };
    // children has to equal the number of nodes directly below this one, and path lists the index
    // at each level from the top: {0, 1} is the second child of the first group. A parent goes
    // before its children, so North with 2 is followed by Oslo and Bergen.
    auto node = [](Encoder& e, std::vector<int32_t> path, const wchar_t* name, int32_t children,
                   std::optional<uint16_t> level = std::nullopt) {
        GroupNodeRecord r;
        r.path = std::move(path);
        r.name = std::wstring(name);
        r.children = children;
        r.levelInHierarchy = level;
        r.write(e);
    };
    add("group tree of two levels", [&](Encoder& e) {
        TreeHeaderRecord{2, 0xFFFFFFFF, 2}.write(e);
        node(e, {0}, L"North", 2);
        node(e, {0, 0}, L"Oslo", 0);
        node(e, {0, 1}, L"Bergen", 0);
        node(e, {1}, L"South", 1);
        node(e, {1, 0}, L"Rome", 0);
        e.endTag();
    });
    add("hierarchical group tree with options", [&](Encoder& e) {
        HierarchyOptionsRecord{1, 3}.write(e);
        TreeHeaderRecord{3, 0x5, 1}.write(e);
        // In this tree the level is given too. It is the length of the path less one: 0 for Top at
        // {0}, 2 for Bottom at {0, 0, 0}.
        node(e, {0}, L"Top", 2, 0);
        node(e, {0, 0}, L"Middle", 1, 1);
        node(e, {0, 0, 0}, L"Bottom", 0, 2);
        node(e, {0, 1}, L"Side", 0, 1);
        e.record(kOptionsReset);
        ViewContextRecord view;
        WriteGroupTreeViewContext(e, view);
        DebugInformationRecord debug;
        debug.dataDateTimeStamp = std::wstring(L"2026-12-29");
        WriteGroupTreeDebugInformation(e, debug);
        e.endTag();
    });
    add("empty group tree", [&](Encoder& e) {
        TreeHeaderRecord{0, 0, 0}.write(e);
        e.endTag();
    });
    return seeds;
}

// The tags that Mutate can put on a record in place of its own, so that a body meets the reader
// for another kind. The draw is an index into this list, so adding or moving an entry changes what
// a given case seed produces.
const uint16_t kKnownTags[] = {kEnd, kReport, kPage, kPageLeftUnread, kFontColor, kObjectFormat, kAdornment,
                               kFieldFormat, kStringFormat, kSection, kSectionEnd, kGridEnd, kTotallerNodeID,
                               kPrinterInfo, kReportOptions, kSectionObject, kSectionOptions, kStyleSheetName,
                               kViewContext, kDebugInformation, kImageReportB, kOleDefinitionsIgnored,
                               kOleDefinitionsRead, kOleInstancesIgnored, kOleInstancesRead, kFieldDefinition,
                               kTextDefinition, kTextDefinitionWithParagraphs, kParagraphsEnd, kParagraph, kTextLine,
                               kTabStop, kTextRun, kTabRun, kFieldInstance, kFieldCell, kTabUnit, kReportPartBookmark,
                               kTreeHeader, kGroupNode, kHierarchyOptions, kOptionsReset, kGroupTreeViewContext,
                               kGroupTreeDebugInformation, kTextInstanceWithParagraphs, kTextInstanceParagraphsEnd,
                               kTextInstance, kTextCellWithParagraphs, kTextCell, kGraphicDefinition, kChartDefinition,
                               kBlobDefinition, kLineDefinition, kBoxDefinition, kOleDefinition, kGraphicInstance,
                               kChartInstance, kBlobInstance, kBlobInstanceToo, kLineInstance, kBoxInstance,
                               kOleInstance, kImageReportA, kBitmapImage, kJpegImage, kMapDefinition, kMapInstance,
                               kPlaceHolder, kMetafileImage, kFlashDefinition, kFlashInstance, kFlashImage,
                               kSubreportDefinition, kSubreportInstance, kOnDemandSubreportInstance, kGridDefinition,
                               kGridInstance, kGridRow, kGridColumn, kGridLabel, kOlapSectionHeadDefinition,
                               kOlapSectionHeadInstance, kOlapSectionHeadEnd, kGridLineStyle, kGridLine};

// A record's place in one state of the stream. The offset holds until bytes before it are inserted
// or removed, and length is 6 more than the number declared in the stream.
struct Record {
    size_t at, length;  // header offset; header and body
};

// Steps from header to header: a 2-byte tag, a 4-byte body length, then the body. A record with a
// body of 8 bytes followed by one with no body gives {0, 14} and {14, 6}. The walk stops at the
// first record that does not fit, so once a length has been made too large, a later mutation finds
// just the records before it.
std::vector<Record> Records(const Bytes& b) {
    std::vector<Record> records;
    size_t p = 0;
    while (p + 6 <= b.size()) {
        uint32_t length;
        std::memcpy(&length, &b[p + 2], 4);
        // The subtraction cannot wrap, as the loop condition leaves at least 6 bytes after p.
        // Adding a length near 0xFFFFFFFF to p could wrap where size_t has 32 bits.
        if (length > b.size() - p - 6) break;
        records.push_back({p, 6 + static_cast<size_t>(length)});
        p += 6 + length;
    }
    return records;
}

// A value that would pass the end of the stream is not written at all, here and in Put32. Mutate
// relies on this when it draws an offset near the end of the last body.
void Put16(Bytes& b, size_t at, uint16_t v) {
    if (at + 2 <= b.size()) std::memcpy(&b[at], &v, 2);
}
void Put32(Bytes& b, size_t at, uint32_t v) {
    if (at + 4 <= b.size()) std::memcpy(&b[at], &v, 4);
}

// Turns a case seed into a damaged stream and hands it to a factory. Prepare has to run first,
// since Case draws from seeds_ and an empty list offers nothing to draw.
class StreamRoad : public Road {
public:
    const char* Name() const override { return "stream"; }

    void Prepare() override {
        seeds_ = PageSeeds();
        // Group trees come after the pages. Case picks a seed by its position, so this order is
        // part of what a case seed means.
        for (StreamSeed& seed : GroupTreeSeeds()) seeds_.push_back(seed);
    }

    size_t SeedCount() const override { return seeds_.size(); }

    // Loads each seed undamaged and lists those that the factory refuses, with the HRESULT and the
    // description left in the outcome. A seed that fails even undamaged gives cases that hardly
    // get past the factory, so its records would go unexercised further in.
    std::vector<std::string> BrokenSeeds() override {
        std::vector<std::string> broken;
        for (const StreamSeed& seed : seeds_) {
            Outcome o;
            HRESULT hr = Load(seed, seed.bytes, false, &o);
            if (FAILED(hr) && seed.name != "no end tag" && seed.name != "no printer information or report options") broken.push_back(seed.name + ": " + Hex(hr) + " " + o.description);
        }
        return broken;
    }

private:
    // Makes one change, drawn from rng, and describes it in log when there is one. The draws do
    // not depend on log, so a case seed gives the same bytes whether the case is told or run.
    // records is taken anew from the current bytes on each call, because an earlier change may
    // have shifted the offsets.
    void Mutate(Bytes& b, Rng& rng, std::string* log) {
        std::vector<Record> records = Records(b);
        auto note = [&](const std::string& text) {
            if (log) *log += "  " + text + "\n";
        };
        auto pickRecord = [&]() -> const Record* { return records.empty() ? nullptr : &records[rng.Below(records.size())]; };
        // The draw gives 0 to 10. 8 and 9 share a case, so values inside a body get two of the
        // eleven numbers, and 10 falls to default.
        switch (rng.Below(11)) {
        case 0: {
            size_t flips = 1 + rng.Below(8);
            // One to eight flips. The same bit may come up twice and then has its old value again.
            for (size_t i = 0; i < flips && !b.empty(); ++i) {
                size_t at = rng.Below(b.size());
                unsigned bit = static_cast<unsigned>(rng.Below(8));
                note("flip bit " + std::to_string(bit) + " of byte " + std::to_string(at));
                b[at] ^= static_cast<uint8_t>(1u << bit);
            }
            break;
        }
        case 1: {
            if (b.empty()) break;
            size_t at = rng.Below(b.size());
            const uint8_t values[] = {0, 0xFF, 0x7F, 0x80, 1};
            uint8_t v = rng.Chance(50) ? values[rng.Below(5)] : static_cast<uint8_t>(rng.Next());
            note("byte " + std::to_string(at) + " = " + std::to_string(v));
            b[at] = v;
            break;
        }
        case 2: {
            // The + 1 makes the full size a possible cut, which changes nothing, and gives an
            // empty stream something to draw from. A cut at 0 leaves no bytes, which is why other
            // cases test for an empty stream or a missing record.
            size_t at = rng.Below(b.size() + 1);
            note("cut at " + std::to_string(at) + " of " + std::to_string(b.size()));
            b.resize(at);
            break;
        }
        case 3: {
            const Record* r = pickRecord();
            if (!r) break;
            uint32_t body = static_cast<uint32_t>(r->length - 6);
            // For a record at 20 with a body of 8 in a stream of 100 bytes, these include 7, 9, 16
            // and 75, the last being one more than the 74 bytes that remain after the header. With
            // an empty body, body - 1 wraps to 0xFFFFFFFF.
            const uint32_t lengths[] = {0, body - 1, body + 1, 0xFFFFFFFF, 0x7FFFFFFF,
                                        static_cast<uint32_t>(b.size() - r->at - 6 + 1), body * 2, 1};
            uint32_t length = lengths[rng.Below(8)];
            note("declared length of the record at " + std::to_string(r->at) + " = " + std::to_string(length));
            Put32(b, r->at + 2, length);
            break;
        }
        case 4: {
            const Record* r = pickRecord();
            if (!r) break;
            uint16_t tag = rng.Chance(80) ? kKnownTags[rng.Below(sizeof kKnownTags / sizeof *kKnownTags)]
                                          : static_cast<uint16_t>(rng.Next());
            note("tag of the record at " + std::to_string(r->at) + " = " + std::to_string(tag));
            Put16(b, r->at, tag);
            break;
        }
        case 5: {
            const Record* r = pickRecord();
            if (!r) break;
            // One copy, or 2 to 61 of them, placed directly after the record.
            size_t times = rng.Chance(70) ? 1 : 2 + rng.Below(60);
            note("record at " + std::to_string(r->at) + " repeated " + std::to_string(times) + " times");
            // The bytes are copied out because insert may not read from the vector it changes. r
            // points into records and not into b, so it stays valid while b grows.
            Bytes copy(b.begin() + r->at, b.begin() + r->at + r->length);
            for (size_t i = 0; i < times; ++i) b.insert(b.begin() + r->at + r->length, copy.begin(), copy.end());
            break;
        }
        case 6: {
            const Record* r = pickRecord();
            const Record* to = pickRecord();
            if (!r || !to || r == to) break;
            note("record at " + std::to_string(r->at) + " moved before " + std::to_string(to->at));
            Bytes copy(b.begin() + r->at, b.begin() + r->at + r->length);
            // The offset is kept from before the erase, and a target behind the removed record
            // then moves down by that record's length. With 14 bytes taken from 0 and a target at
            // 30, the copy goes in at 16. A move before the very next record puts the bytes back
            // where they were.
            size_t target = to->at;
            b.erase(b.begin() + r->at, b.begin() + r->at + r->length);
            if (target > r->at) target -= r->length;
            b.insert(b.begin() + target, copy.begin(), copy.end());
            break;
        }
        case 7: {
            const Record* r = pickRecord();
            if (!r) break;
            note("record at " + std::to_string(r->at) + " dropped");
            b.erase(b.begin() + r->at, b.begin() + r->at + r->length);
            break;
        }
        case 8:
        case 9: {
            // Counts, indexes and string lengths inside a body.
            const Record* r = pickRecord();
            // A record without a body has no offset to draw.
            if (!r || r->length <= 6) break;
            // The offset can be any byte of the body, whether a field starts there or not. A value
            // written near the end of the body runs on into the header of the next record.
            size_t offset = rng.Below(r->length - 6);
            const uint32_t values[] = {0, 0xFFFFFFFF, 0xFFFF, 0x7FFFFFFF, 0x80000000, 0xFFFFFFFE, 1, 0x10000};
            uint32_t v = values[rng.Below(8)];
            bool wide = rng.Chance(60);
            note(std::string(wide ? "32" : "16") + "-bit value at body offset " + std::to_string(offset) +
                 " of the record at " + std::to_string(r->at) + " = " + std::to_string(v));
            if (wide)
                Put32(b, r->at + 6 + offset, v);
            else
                Put16(b, r->at + 6 + offset, static_cast<uint16_t>(v));
            break;
        }
        default: {
            // One to 64 bytes after the last record, where a reader that stops at the end tag does
            // not look.
            size_t n = 1 + rng.Below(64);
            note("garbage of " + std::to_string(n) + " bytes at the end");
            for (size_t i = 0; i < n; ++i) b.push_back(static_cast<uint8_t>(rng.Next()));
        }
        }
    }

    // The draws start from caseSeed, so a case can be repeated from that number as long as the
    // seeds and the order of the draws stay the same. With a log the case is described and the
    // outcome comes back as it was made; without one the stream is loaded.
    Outcome Case(uint64_t caseSeed, std::string* log) override {
        Outcome outcome;
        Rng rng(caseSeed);
        const StreamSeed& seed = seeds_[rng.Below(seeds_.size())];
        if (log) *log += "seed: " + seed.name + " (" + std::to_string(seed.bytes.size()) + " bytes)\n";
        Bytes bytes = seed.bytes;
        // n is drawn once, in the initialiser, and gives one to three changes. Each works on the
        // result of the one before, so a cut or a false length limits what the next can find.
        for (size_t i = 0, n = 1 + rng.Below(3); i < n; ++i) Mutate(bytes, rng, log);
        if (log) {
            static const char digits[] = "0123456789abcdef";
            std::string hex;
            for (uint8_t c : bytes) hex += std::string(1, digits[c >> 4]) + digits[c & 15];
            *log += "stream: " + hex + "\n";
        }
        if (log) return outcome;  // told, not run
        // Drawn after the changes, so it has no effect on the bytes that the log shows. For a
        // group tree it is drawn too, but Load uses it for pages only.
        bool localised = rng.Chance(20);
        outcome.hr = Load(seed, bytes, localised, &outcome);
        return outcome;
    }

    // The page or group tree the stream gives, exercised as a host would; the factory's HRESULT.
    HRESULT Load(const StreamSeed& seed, const Bytes& bytes, bool localised, Outcome* outcome) {
        VARIANT data;
        VariantInit(&data);
        V_VT(&data) = VT_ARRAY | VT_UI1;
        // From here the VARIANT owns the array, and VariantClear below frees it. That happens
        // before Exercise, so the object has to do without the caller's bytes.
        V_ARRAY(&data) = ToSafeArray(bytes);
        // A factory per case, as a host that makes one per stream; none is alive between cases.
        ComPtr<IDispatch> built;
        // Stands when the factory cannot be created, so that the case counts as failed and is
        // reported under the name of that step.
        HRESULT hr = E_UNEXPECTED;
        SetErrorInfo(0, nullptr);
        if (seed.groupTree) {
            ComPtr<ITMWQLGFactory> factory;
            CoCreateInstance(CLSID_QLGFactory, nullptr, CLSCTX_INPROC_SERVER, IID_ITMWQLGFactory, factory.PutVoid());
            ComPtr<ITMWGroupTree> tree;
            if (factory) {
                // The inner scope makes the clock live for the factory call alone; the
                // QueryInterface and the error handling come after it. The page branch does the
                // same.
                LibraryClock clock(outcome);
                hr = factory->GetGroupTree(data, tree.Put());
            }
            if (tree) tree->QueryInterface(IID_IDispatch, built.PutVoid());
            if (FAILED(hr)) TakeErrorInfo(hr, factory ? "GetGroupTree" : "creating the group-tree factory", outcome);
        } else {
            ComPtr<ITMWQLDFactory> factory;
            CoCreateInstance(CLSID_QLDFactory, nullptr, CLSCTX_INPROC_SERVER, IID_ITMWQLDFactory, factory.PutVoid());
            ComPtr<ITMWPageObjectInstance> page;
            if (factory) {
                LibraryClock clock(outcome);
                hr = localised ? factory->GetLocaleSpecificPageObject(data, 0x0411, page.Put())
                               : factory->GetPageObject(data, page.Put());
            }
            if (page) page->QueryInterface(IID_IDispatch, built.PutVoid());
            if (FAILED(hr)) TakeErrorInfo(hr, factory ? "GetPageObject" : "creating the page-format factory", outcome);
        }
        VariantClear(&data);
        // A success that brings no object is not exercised. hr stays the factory's own answer,
        // while what Exercise finds goes to outcome.
        if (SUCCEEDED(hr) && built) walk_.Exercise(built.Get(), outcome);
        return hr;
    }

    // Kept across cases for its maps of classes and members, which would otherwise be built again
    // from the type library for each stream.
    ObjectWalk walk_;
    // Filled by Prepare and left unchanged by the cases, which work on a copy of the bytes, so one
    // case cannot influence the stream of the next.
    std::vector<StreamSeed> seeds_;
};

}  // namespace

std::unique_ptr<Road> MakeStreamRoad() { return std::make_unique<StreamRoad>(); }

}  // namespace fuzz
