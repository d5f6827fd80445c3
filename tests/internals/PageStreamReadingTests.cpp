// The page stream's records as the factory reads and files them, below the build: each test
// writes a stream with the encoder and looks at the parse state it leaves.
#include <gtest/gtest.h>

#include <comdef.h>

#include <string>
#include <vector>

#include "StreamEncoder.h"
#include "src/QLDObjectModel/QLDAdornment.h"
#include "src/QLDObjectModel/QLDDebugInformation.h"
#include "src/QLDObjectModel/QLDFactory.h"
#include "src/QLDObjectModel/QLDFieldFormat.h"
#include "src/QLDObjectModel/QLDFieldObjectInstance.h"
#include "src/QLDObjectModel/QLDFontColor.h"
#include "src/QLDObjectModel/QLDObjectFormat.h"
#include "src/QLDObjectModel/QLDParagraph.h"
#include "src/QLDObjectModel/QLDPageObjectInstance.h"
#include "src/QLDObjectModel/QLDPrinterInfo.h"
#include "src/QLDObjectModel/QLDReport.h"
#include "src/QLDObjectModel/QLDReportOptions.h"
#include "src/QLDObjectModel/QLDSectionInstance.h"
#include "src/QLDObjectModel/QLDSectionObject.h"
#include "src/QLDObjectModel/QLDSectionOptionsInstance.h"
#include "src/QLDObjectModel/QLDStringFormat.h"
#include "src/QLDObjectModel/QLDStyleSheetName.h"
#include "src/QLDObjectModel/QLDTextObject.h"
#include "src/QLDObjectModel/QLDTotallerNodeID.h"
#include "src/QLDObjectModel/QLDViewContext.h"
#include "tests/support/TestSupport.h"
#include "vellumark_internal.h"

using namespace streamtest;
using test::ComPtr;

namespace {

// The reader's own failure, seen when the bytes run out inside a record. It is a different code
// from E_FAIL, which a complete but unacceptable record gives, so tests can tell damage from
// rejection.
const HRESULT kInvalidData = HRESULT_FROM_WIN32(ERROR_INVALID_DATA);

// Makes a null pointer comparable: std::wstring must not be built from null, and "(null)" keeps a
// missing string distinct from an empty one when a test expects L"".
std::wstring TextOf(const wchar_t* s) { return s ? s : L"(null)"; }

// One factory serves a whole test, so a test that calls Parse several times also shows what
// carries over from one parse to the next and what does not.
class PageStreamReading : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(S_OK, comkit::ComObject<CQLDFactory>::Create(&factory));
        // The raw pointer reaches the class's own methods, while held refers to the same object
        // through its COM interface for as long as the fixture lives.
        held = static_cast<ITMWQLDFactory*>(factory);
    }
    // A parse up to the build: S_OK, E_FAIL for a rejected record, or the reader's failure.
    HRESULT Parse(const std::vector<uint8_t>& bytes) {
        ComPtr<IStream> stream;
        // With a null handle and TRUE, the stream allocates its own memory and frees it on its
        // last release, so no cleanup is needed here.
        CreateStreamOnHGlobal(nullptr, TRUE, stream.Put());
        ULONG written = 0;
        // An empty vector may have a null data pointer, so the write is skipped and the stream
        // stays at length zero. After a write the position is at the end and nothing here moves it
        // back, so the tests rely on ReadRecordStream starting from the beginning.
        if (!bytes.empty()) stream->Write(bytes.data(), ULONG(bytes.size()), &written);
        try {
            // State from the previous parse is dropped first, so what a test finds afterwards
            // comes from this stream alone. Pointers fetched from the factory before this call
            // should be fetched again after it.
            factory->ClearParseState();
            return factory->ReadRecordStream(stream.Get());
        } catch (const _com_error& e) {
            // A thrown COM error becomes its HRESULT, so tests compare one return value whether
            // the reader returned the failure or threw it.
            return e.Error();
        }
    }
    HRESULT Parse(const Encoder& e) { return Parse(e.data()); }
    HRESULT Parse(const MinimalPage& page) { return Parse(page.encode()); }

    // The result of GetPage is not checked. A page that is not there shows up as the null that the
    // local starts with.
    CQLDPageObjectInstance* Page(int i = 0) {
        CQLDPageObjectInstance* page = nullptr;
        factory->GetPage(i, &page);
        return page;
    }
    // Looks in the first page only. A negative index turns into a huge size_t and so fails the
    // range check like one that is too large, giving null.
    CQLDSectionInstance* Section(int i = 0) {
        CQLDPageObjectInstance* page = Page();
        return page && size_t(i) < page->SectionCount() ? page->Section(i) : nullptr;
    }

    comkit::ComObject<CQLDFactory>* factory = nullptr;
    ComPtr<ITMWQLDFactory> held;
};

TEST_F(PageStreamReading, PageRecordGivesGeometryNumbersAndFlags) {
    MinimalPage p;
    p.page.width = 12000;
    p.page.height = 16000;
    p.page.top = 10;
    p.page.bottom = 20;
    p.page.left = 30;
    p.page.right = 40;
    p.page.pageNumber = 3;
    p.page.lastPageNumber = 9;
    // 0x0C sets bits 2 and 3, so the page is complete, while bits 0 and 1 stay clear and leave
    // both last-page answers false.
    p.page.flags = 0x0C;
    ASSERT_EQ(S_OK, Parse(p));
    CQLDPageObjectInstance* page = Page();
    ASSERT_TRUE(page);
    EXPECT_EQ(12000, page->Width());
    EXPECT_EQ(16000, page->Height());
    EXPECT_EQ(10, page->TopMargin());
    EXPECT_EQ(20, page->BottomMargin());
    EXPECT_EQ(30, page->LeftMargin());
    EXPECT_EQ(40, page->RightMargin());
    EXPECT_EQ(3, page->PageNumber());
    EXPECT_EQ(9, page->LastPageNumber());
    EXPECT_TRUE(page->IsPageComplete());
    EXPECT_FALSE(page->IsLastPage());
    EXPECT_FALSE(page->IsLastPageKnown());

    struct FlagCase {
        uint8_t flags;
        bool last, known, complete;
    };
    // One bit at a time: bit 0 means last page, bit 1 means the last page is known, and either bit
    // 2 or bit 3 alone is enough for complete.
    for (FlagCase c : {FlagCase{0x01, true, false, false}, FlagCase{0x02, false, true, false},
                       FlagCase{0x04, false, false, true}, FlagCase{0x08, false, false, true},
                       FlagCase{0x00, false, false, false}}) {
        // The cast matters because a uint8_t would be printed as a character instead of a number.
        SCOPED_TRACE(int(c.flags));
        p.page.flags = c.flags;
        ASSERT_EQ(S_OK, Parse(p));
        EXPECT_EQ(c.last, Page()->IsLastPage());
        EXPECT_EQ(c.known, Page()->IsLastPageKnown());
        EXPECT_EQ(c.complete, Page()->IsPageComplete());
    }
}

TEST_F(PageStreamReading, SectionKindCodesMapToAreaSectionKinds) {
    struct Case {
        uint8_t code;
        LONG kind;
    };
    // The codes are single bits that map to unordered kinds, not to a range. A value with two bits
    // set, such as 3 = 1 | 2, matches neither kind and gives 0, as does 0 itself.
    const Case cases[] = {{1, 3}, {2, 5}, {4, 1}, {8, 8}, {16, 2}, {32, 7}, {64, 4}, {3, 0}, {0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.code));
        MinimalPage p;
        // The node id is written for each case alike, so the codes that stand for group sections
        // have one to look up and are not rejected for lacking it.
        p.afterReport = [](Encoder& e) { TotallerNodeIDRecord{{0}, std::wstring(L"G"), std::nullopt}.write(e); };
        p.sections[0].code = c.code;
        // Underlay is switched on for code 64 alone, and the same condition is the expected value
        // at the end of the loop.
        p.sections[0].underlay = c.code == 64;
        ASSERT_EQ(S_OK, Parse(p));
        ASSERT_TRUE(Section());
        EXPECT_EQ(c.kind, Section()->Kind());
        EXPECT_EQ(c.code == 64, Section()->EnableUnderlaySection());
    }
}

TEST_F(PageStreamReading, SectionReadsItsRectangleAndEndsAfterItsKindByte) {
    MinimalPage p;
    // A fresh record replaces the one MinimalPage prepared, so none of the optional values behind
    // the kind byte are written. That is why the node id, definition and options are expected to
    // be null below.
    p.sections[0] = SectionRecord{};
    // A negative offset checks that the position is read as a signed value.
    p.sections[0].x = -5;
    p.sections[0].y = 100;
    p.sections[0].width = 9000;
    p.sections[0].height = 720;
    p.sections[0].color = 0x00FF8000;
    ASSERT_EQ(S_OK, Parse(p));
    CQLDSectionInstance* s = Section();
    ASSERT_TRUE(s);
    EXPECT_EQ(-5, s->OffsetX());
    EXPECT_EQ(100, s->OffsetY());
    EXPECT_EQ(9000, s->Width());
    EXPECT_EQ(720, s->Height());
    EXPECT_EQ(0x00FF8000u, s->BackgroundColor());
    EXPECT_EQ(nullptr, s->TotallerNodeID());
    EXPECT_EQ(nullptr, s->SectionObject());
    EXPECT_EQ(nullptr, s->SectionOptions());
    // Nothing after a section closes it, so it is still the open one when the parse ends.
    EXPECT_EQ(s, factory->OpenSection());
}

TEST_F(PageStreamReading, GroupSectionsNameTheCurrentReportsNodeIds) {
    MinimalPage p;
    // Node ids are numbered in the order they are written: Region becomes index 0 and Country
    // index 1. They go after the report because a node id without a report rejects the stream.
    p.afterReport = [](Encoder& e) {
        TotallerNodeIDRecord{{4, 0, 12}, std::wstring(L"Region"), Text(std::wstring(L"Europe/Region"))}.write(e);
        TotallerNodeIDRecord{{1}, std::wstring(L"Country"), std::nullopt}.write(e);
    };
    p.sections[0].code = SectionRecord::GroupHeader;
    p.sections[0].nodeId = 0;
    ASSERT_EQ(S_OK, Parse(p));
    const CQLDTotallerNodeID* id = Section()->TotallerNodeID();
    ASSERT_TRUE(id);
    EXPECT_EQ(3, id->PathLength());
    // The path keeps its numbers in stream order, so for {4, 0, 12} entry 2 is 12, and the data
    // context text joins them with hyphens into "4-0-12".
    EXPECT_EQ(12u, id->Path()[2]);
    EXPECT_EQ(L"Region", TextOf(id->GroupName()));
    EXPECT_EQ(L"Europe/Region", TextOf(id->GroupNamePath()));
    EXPECT_EQ(L"4-0-12", TextOf(id->GetDataContextText()));

    // Flag bit 1 replaces the node id; bit 0 names one that must exist and is kept by nothing.
    p.sections[0].options = 0;
    // The section now names options index 0, and an index with no options record behind it is
    // rejected, so one is written before the section.
    p.afterPage = [](Encoder& e) { SectionOptionsRecord{}.write(e); };
    // 3 sets both bits. The section's own node id is 0 (Region), the extra one is also 0 and
    // merely has to exist, and the replacing one is 1, so the section ends up with Country.
    p.sections[0].flags = 3;
    p.sections[0].extraNodeId = 0;
    p.sections[0].replacingNodeId = 1;
    ASSERT_EQ(S_OK, Parse(p));
    ASSERT_TRUE(Section()->TotallerNodeID());
    EXPECT_EQ(L"Country", TextOf(Section()->TotallerNodeID()->GroupName()));
    EXPECT_EQ(nullptr, Section()->TotallerNodeID()->GroupNamePath());
    EXPECT_EQ(L"1", TextOf(Section()->TotallerNodeID()->GetDataContextText()));

    // Runs the same check over three index fields through a pointer to member. The others keep
    // valid values each time, so the rejection can be traced to the one field changed, and this
    // includes the section's own node id even though the replacing one would take its place.
    for (uint16_t SectionRecord::*index : {&SectionRecord::nodeId, &SectionRecord::extraNodeId,
                                           &SectionRecord::replacingNodeId}) {
        MinimalPage bad = p;
        // Two node ids were written, so 2 is the first index out of range.
        bad.sections[0].*index = 2;
        EXPECT_EQ(E_FAIL, Parse(bad));
        EXPECT_EQ(kSection, factory->RejectedTag());
    }
}

TEST_F(PageStreamReading, ANodeIdWithAnEmptyPathHasAnEmptyDataContext) {
    MinimalPage p;
    p.afterReport = [](Encoder& e) { TotallerNodeIDRecord{{}, std::wstring(L"All"), std::nullopt}.write(e); };
    p.sections[0].code = SectionRecord::GroupFooter;
    ASSERT_EQ(S_OK, Parse(p));
    ASSERT_TRUE(Section()->TotallerNodeID());
    EXPECT_EQ(0, Section()->TotallerNodeID()->PathLength());
    // The text is an empty string and not null. TextOf would have turned null into "(null)" and
    // failed this comparison.
    EXPECT_EQ(L"", TextOf(Section()->TotallerNodeID()->GetDataContextText()));
}

TEST_F(PageStreamReading, SectionDefinitionsAndOptionsAreLookedUpByIndex) {
    MinimalPage p;
    p.afterReport = [](Encoder& e) { SectionObjectRecord(std::wstring(L"Details")).write(e); };
    // Order counts here: the options record refers to style sheet 0, so the sheet has to be
    // written in front of it or the options would be rejected.
    p.afterPage = [](Encoder& e) {
        StyleSheetNameRecord(std::wstring(L"Sheet A")).write(e);
        SectionOptionsRecord{0, 0x400}.write(e);
    };
    p.sections[0].definition = 0;
    p.sections[0].options = 0;
    ASSERT_EQ(S_OK, Parse(p));
    ASSERT_TRUE(Section()->SectionObject());
    EXPECT_EQ(L"Details", TextOf(Section()->SectionObject()->Name()));
    ASSERT_TRUE(Section()->SectionOptions());
    EXPECT_EQ(0x400u, Section()->SectionOptions()->OverriddenInfo());
    ASSERT_TRUE(Section()->SectionOptions()->StyleSheet());
    EXPECT_EQ(L"Sheet A", TextOf(Section()->SectionOptions()->StyleSheet()->Name()));

    // An index that is out of range is treated in two ways: a missing definition leaves the
    // pointer null and the parse goes on, while missing options stop it.
    p.sections[0].definition = 5;  // beyond the definitions: none
    ASSERT_EQ(S_OK, Parse(p));
    EXPECT_EQ(nullptr, Section()->SectionObject());
    // The definition index is still 5, but the parse before this one accepted that, so the failure
    // comes from the options index.
    p.sections[0].options = 1;  // beyond the options: rejected
    EXPECT_EQ(E_FAIL, Parse(p));
}

TEST_F(PageStreamReading, PrinterInfoFlagsAreFalseWithoutTheirByteAndALaterRecordWins) {
    MinimalPage p;
    // The printer record of a plain MinimalPage has no flags byte, which must read as both flags
    // off and not as a failure.
    ASSERT_EQ(S_OK, Parse(p));
    ASSERT_TRUE(factory->PrinterInfo());
    EXPECT_FALSE(factory->PrinterInfo()->UseDefaultPrinter());
    EXPECT_FALSE(factory->PrinterInfo()->UseDefaultPrinterSettings());
    EXPECT_EQ(L"winspool", TextOf(factory->PrinterInfo()->DriverName()));

    // This record comes in addition to the one MinimalPage writes, so the stream now carries two.
    // Each value below differs from a default, which shows that the second replaced the first.
    p.afterPage = [](Encoder& e) {
        PrinterInfoRecord second;
        second.driver = std::wstring(L"second");
        second.orientation = 2;
        second.paperSize = 9;
        second.paperLength = 1000;
        second.paperWidth = 2000;
        // 3 sets both flag bits, one for the default printer and one for its settings.
        second.flags = 3;
        second.write(e);
    };
    ASSERT_EQ(S_OK, Parse(p));
    const CQLDPrinterInfo* info = factory->PrinterInfo();
    EXPECT_EQ(L"second", TextOf(info->DriverName()));
    EXPECT_EQ(2, info->PaperOrientation());
    EXPECT_EQ(9, info->PaperSize());
    EXPECT_EQ(1000, info->PaperLength());
    EXPECT_EQ(2000, info->PaperWidth());
    EXPECT_TRUE(info->UseDefaultPrinter());
    EXPECT_TRUE(info->UseDefaultPrinterSettings());

    // The record is properly closed but holds just the driver name. Its framing is intact, so this
    // is a rejected record with E_FAIL and not the invalid-data failure of a cut stream.
    p.afterPage = [](Encoder& e) { e.begin(kPrinterInfo).str(std::wstring(L"cut")).end(); };
    EXPECT_EQ(E_FAIL, Parse(p));
    // The stream also carried a good printer record, so a failed second read must clear the result
    // and not leave the first one standing.
    EXPECT_EQ(nullptr, factory->PrinterInfo()) << "a failed read leaves none";

    // With the extra record gone the same factory parses normally again, so the failure above has
    // no lasting effect.
    p.reportOptions->flags = 1;
    p.afterPage = nullptr;
    ASSERT_EQ(S_OK, Parse(p));
    EXPECT_EQ(1, factory->ReportOptions()->ShowGroupTree());
}

TEST_F(PageStreamReading, ViewContextAndDebugInformationRecords) {
    MinimalPage p;
    p.afterPage = [](Encoder& e) {
        ViewContextRecord view;
        // The highest 16-bit value shows whether the field is widened without a sign: it has to
        // come out as 65535 and not as -1. The print job id below is tested in the same way.
        view.drillDownLevel = 0xFFFF;
        view.containingPageNumber = 7;
        view.xOffset = -3;
        view.yOffset = 4;
        view.containingGroupName = std::wstring(L"Outer");
        view.write(e);
        // The last value has all 32 bits set and is read into a signed field, so it is expected
        // back as -1, unlike the 16-bit 0xFFFF in front, which stays 65535.
        DebugInformationRecord{0xFFFF, -2, std::wstring(L"2026-12-29"), 0xFFFFFFFF}.write(e);
    };
    ASSERT_EQ(S_OK, Parse(p));
    const QLDViewContextRecord* view = factory->ViewContextRecord();
    ASSERT_TRUE(view);
    EXPECT_EQ(65535, view->DrillDownLevel);
    EXPECT_EQ(7, view->ContainingPageNumber);
    EXPECT_EQ(-3, view->XOffset);
    EXPECT_EQ(4, view->YOffset);
    EXPECT_EQ(L"0-1", TextOf(view->GroupPath));
    EXPECT_EQ(L"Group", TextOf(view->GroupName));
    EXPECT_EQ(L"Report", TextOf(view->ReportName));
    // The record never set this text, so it stays null, while the group name beside it was given
    // and is read.
    EXPECT_EQ(nullptr, view->ContainingGroupPath);
    EXPECT_EQ(L"Outer", TextOf(view->ContainingGroupName));
    const QLDDebugInformationRecord* debug = factory->DebugInformationRecord();
    ASSERT_TRUE(debug);
    EXPECT_EQ(65535, debug->PrintJobID);
    EXPECT_EQ(-2, debug->ProcessID);
    EXPECT_EQ(-1, debug->DebugRecordID);
    EXPECT_EQ(L"2026-12-29", TextOf(debug->DataDateTimeStamp));

    // The record ends after its first two values, without the texts that follow. It is closed
    // correctly, so it is rejected under its own tag.
    p.afterPage = [](Encoder& e) { e.begin(kDebugInformation).u16(1).i32(2).end(); };
    EXPECT_EQ(E_FAIL, Parse(p));
    EXPECT_EQ(kDebugInformation, factory->RejectedTag());
}

TEST_F(PageStreamReading, TagsBeyondTheTableAndLeftBodiesDoNotHideTheNextRecord) {
    MinimalPage p;
    // A mix of unknown tags and known ones whose bodies hold more than is used, followed by a
    // report options record. If the reader moved on by what it had consumed and not by the
    // record's length, it would lose its place and that last record would not be found.
    p.afterPage = [](Encoder& e) {
        e.begin(118).u32(1).end().begin(4000).str(std::wstring(L"xx")).end();
        e.begin(kGridEnd).u32(0xDEAD).end();
        e.begin(kImageReportB).u8(1).end();
        e.begin(37).u16(5).end();
        ReportOptionsRecord{1, 0}.write(e);
    };
    ASSERT_EQ(S_OK, Parse(p));
    EXPECT_EQ(1, factory->ReportOptions()->ShowGroupTree());
    // The one-byte body of this record is read, in contrast to the bodies around it that are
    // passed over.
    EXPECT_EQ(1, factory->ImageReportIndexB());

    // A page of tag 11 keeps its body unread and every field at its default.
    Encoder e;
    // Width 1 and the margins from 3 to 6 are in the stream, yet the checks below expect zeros.
    // The printer record behind it shows that the unread body was skipped by its full length.
    e.begin(kPageLeftUnread).size(1, 2).rect(3, 4, 5, 6).end();
    PrinterInfoRecord{}.write(e);
    ASSERT_EQ(S_OK, Parse(e));
    ASSERT_TRUE(Page());
    EXPECT_EQ(0, Page()->Width());
    EXPECT_EQ(0, Page()->TopMargin());
    ASSERT_TRUE(factory->PrinterInfo());
}

TEST_F(PageStreamReading, TagZeroEndsTheParseAndAStreamWithoutItIsAcceptedAlike) {
    MinimalPage p;
    // Both things behind the end tag would show if they were read: the options record would turn
    // the group tree on, and the three loose bytes are not a whole record.
    p.afterSections = [](Encoder& e) { e.endTag(); ReportOptionsRecord{1, 0}.write(e); e.garbage(3); };
    ASSERT_EQ(S_OK, Parse(p));
    EXPECT_EQ(0, factory->ReportOptions()->ShowGroupTree()) << "nothing after tag 0 is read";
    p.afterSections = nullptr;
    // Now the stream just stops after its last record, and the page is kept as usual.
    p.endTag = false;
    ASSERT_EQ(S_OK, Parse(p));
    EXPECT_EQ(1u, factory->PageCount());
}

// An OLE definition needs a report, which is looked up before its body; inside a 114 ... 115
// bracket it is stepped over without one.
TEST_F(PageStreamReading, OleDefinitionsInsideABracketAreSteppedOver) {
    // Four small streams without any report, so an OLE definition that is really processed has no
    // parent and must fail. Acceptance therefore proves that it was stepped over.
    Encoder outside, inside, afterBracket, chart;
    outside.begin(45).u32(0xDEADBEEF).end();
    inside.record(kOleDefinitionsIgnored).begin(45).u32(0xDEADBEEF).end().record(kOleDefinitionsRead);
    // Begins with the whole bracket and adds a second tag 45 behind it. The first is skipped and
    // the second, outside the bracket, causes the failure.
    afterBracket.append(inside).begin(45).u32(1).end();
    chart.begin(40).u32(1).end();
    EXPECT_EQ(E_FAIL, Parse(outside));
    EXPECT_EQ(45u, factory->RejectedTag());
    EXPECT_EQ(S_OK, Parse(inside));
    EXPECT_EQ(E_FAIL, Parse(afterBracket)) << "tag 115 ends the bracket";
    EXPECT_EQ(E_FAIL, Parse(chart));

    // A stream that ends inside a bracket leaves the next one's OLE definitions to be read.
    Encoder open;
    // The bracket is opened and never closed, which is accepted. If its state outlived the parse,
    // the definition in the next stream would be skipped and Parse would give S_OK.
    open.record(kOleDefinitionsIgnored);
    ASSERT_EQ(S_OK, Parse(open));
    EXPECT_EQ(E_FAIL, Parse(outside));

    MinimalPage withReport;
    // The counterpart to the failures above: once a report is there, the OLE definition and the
    // part record that follows it are read and accepted.
    withReport.afterReport = [](Encoder& e) {
        GraphicDefinition(kOleDefinition).write(e);
        e.begin(84);
        DefinitionPart{}.write(e);
        e.end();
    };
    EXPECT_EQ(S_OK, Parse(withReport));
}

TEST_F(PageStreamReading, OleBracketsEndWithTheirParse) {
    Encoder e;
    // Both brackets are left open, so their state can be seen after the parse.
    e.record(kOleDefinitionsIgnored).record(kOleInstancesIgnored);
    ASSERT_EQ(S_OK, Parse(e));
    EXPECT_TRUE(factory->IgnoresOleDefinitions());
    EXPECT_TRUE(factory->IgnoresOleInstances());
    // A stream with no bracket records at all must find both settings off, although the previous
    // parse ended with them on.
    ASSERT_EQ(S_OK, Parse(MinimalPage{}));
    EXPECT_FALSE(factory->IgnoresOleDefinitions());
    EXPECT_FALSE(factory->IgnoresOleInstances());
    // The encoder still holds the two opening records, so this stream opens both brackets and then
    // closes both.
    e.record(kOleDefinitionsRead).record(kOleInstancesRead);
    ASSERT_EQ(S_OK, Parse(e));
    EXPECT_FALSE(factory->IgnoresOleDefinitions());
    EXPECT_FALSE(factory->IgnoresOleInstances());
}

TEST_F(PageStreamReading, RecordsThatNeedAParentRejectTheStreamWithoutOne) {
    struct Case {
        const char* name;
        std::function<void(Encoder&)> write;
    };
    // Each case writes a single record that depends on something earlier. The last two name style
    // sheet 0 in a stream that has no style sheets.
    const Case cases[] = {
        {"section without a page", [](Encoder& e) { SectionRecord{}.write(e); }},
        {"node id without a report", [](Encoder& e) { TotallerNodeIDRecord{{1}, std::wstring(L""), std::nullopt}.write(e); }},
        {"section definition without a report", [](Encoder& e) { SectionObjectRecord(std::wstring(L"x")).write(e); }},
        {"string format without a field format", [](Encoder& e) { StringFormatRecord{}.write(e); }},
        {"object format naming no style sheet", [](Encoder& e) { ObjectFormatRecord{0, 0, 0, 0, std::nullopt, std::nullopt}.write(e); }},
        {"section options naming no style sheet", [](Encoder& e) { SectionOptionsRecord{0, 0}.write(e); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A bare encoder is used and not MinimalPage, which would supply a page and a report and
        // so hide the missing parent.
        Encoder e;
        c.write(e);
        EXPECT_EQ(E_FAIL, Parse(e));
    }
}

TEST_F(PageStreamReading, FormattingRecordsKeepTheirFieldsInStreamOrder) {
    MinimalPage p;
    p.fontColor.name = std::wstring(L"");
    p.fontColor.size = 120000;
    p.fontColor.weight = 699;
    p.fontColor.style = 0x0E;
    p.fontColor.color = 0x0000FF;
    p.fontColor.charset = 2;
    p.fontColor.overriddenInfo = 0x21;
    p.adornment.left = 1;
    p.adornment.right = 2;
    p.adornment.top = 3;
    p.adornment.bottom = 4;
    // 0x05 sets bits 0 and 2, which account for the tight horizontal setting and the drop shadow
    // checked below.
    p.adornment.flags = 0x05;
    p.adornment.borderColor = 0x112233;
    p.adornment.backgroundColor = 0x445566;
    p.adornment.lineThickness = 20;
    p.objectFormat.horizontalAlignment = 3;
    // Degrees are not kept as such: 270 is stored as rotation code 2.
    p.objectFormat.rotation = 270;
    ASSERT_EQ(S_OK, Parse(p));

    CQLDAdornment* adornment = nullptr;
    ASSERT_TRUE(factory->GetAdornment(0, &adornment));
    EXPECT_EQ(1, adornment->LeftLineStyle());
    EXPECT_EQ(2, adornment->RightLineStyle());
    EXPECT_EQ(3, adornment->TopLineStyle());
    EXPECT_EQ(4, adornment->BottomLineStyle());
    EXPECT_TRUE(adornment->EnableTightHorizontal());
    EXPECT_TRUE(adornment->HasDropShadow());
    EXPECT_EQ(0x112233u, adornment->BorderColor());
    EXPECT_EQ(0x445566u, adornment->BackgroundColor());
    EXPECT_EQ(20, adornment->LineThickness());
    // The corner sizes and the overridden info come last in the record and were not written, so
    // they read as zero.
    EXPECT_EQ(0, adornment->CornerEllipseWidth());
    EXPECT_EQ(0u, adornment->OverriddenInfo());
    // The stream has one adornment, so index 1 is the first that is refused.
    EXPECT_FALSE(factory->GetAdornment(1, &adornment));

    CQLDObjectFormat* format = nullptr;
    ASSERT_TRUE(factory->GetObjectFormat(0, &format));
    EXPECT_EQ(3, format->HorizontalAlignment());
    EXPECT_EQ(2, format->RotationCode());
    // The vertical alignment was left out of the record, so the class's own default applies, and
    // no style sheet is attached.
    EXPECT_EQ(CQLDObjectFormat::kDefaultVerticalAlignment, format->VerticalAlignment());
    EXPECT_EQ(nullptr, format->StyleSheet());
}

TEST_F(PageStreamReading, OptionalTrailingValuesAreReadWhenPresent) {
    MinimalPage p;
    p.adornment.corners = std::make_pair(100, 50);
    p.adornment.overriddenInfo = 0x8;
    p.objectFormat.verticalAlignment = 8;
    p.objectFormat.styleSheet = 0;
    p.objectFormat.overriddenInfo = 0x40;
    // The object format names style sheet 0, so this record has to be in the stream before it.
    p.afterReport = [](Encoder& e) { StyleSheetNameRecord(std::wstring(L"Sheet")).write(e); };
    ASSERT_EQ(S_OK, Parse(p));
    CQLDAdornment* adornment = nullptr;
    ASSERT_TRUE(factory->GetAdornment(0, &adornment));
    EXPECT_EQ(100, adornment->CornerEllipseWidth());
    EXPECT_EQ(50, adornment->CornerEllipseHeight());
    EXPECT_EQ(8u, adornment->OverriddenInfo());
    CQLDObjectFormat* format = nullptr;
    ASSERT_TRUE(factory->GetObjectFormat(0, &format));
    EXPECT_EQ(8, format->VerticalAlignment());
    EXPECT_EQ(0x40u, format->OverriddenInfo());
    EXPECT_EQ(0, format->RotationCode()) << "rotation 0 written in front of the later fields";
    ASSERT_TRUE(format->StyleSheet());
    EXPECT_EQ(L"Sheet", TextOf(format->StyleSheet()->Name()));
}

TEST_F(PageStreamReading, TheLastStringFormatOfAFieldFormatWins) {
    MinimalPage p;
    p.afterReport = [](Encoder& e) {
        FieldFormatRecord{}.write(e);
        // A string format belongs to the field format in front of it. The second one replaces the
        // first as a whole: it has no first-line indent, and the 3 from the first must not show
        // through.
        StringFormatRecord{0, 1, 2, 3}.write(e);
        StringFormatRecord{0, 10, 20, std::nullopt}.write(e);
    };
    ASSERT_EQ(S_OK, Parse(p));
    CQLDFieldFormat* fieldFormat = nullptr;
    ASSERT_TRUE(factory->GetLastFieldFormat(&fieldFormat));
    ASSERT_TRUE(fieldFormat->StringFormat());
    EXPECT_EQ(10, fieldFormat->StringFormat()->LeftIndent());
    EXPECT_EQ(20, fieldFormat->StringFormat()->RightIndent());
    EXPECT_FALSE(fieldFormat->StringFormat()->HasFirstLineIndent());
}

TEST_F(PageStreamReading, RotationCodes) {
    struct Case {
        uint16_t degrees;
        LONG code;
    };
    // Just 90 and 270 have codes of their own. 180 gives 0, the same as no rotation.
    for (Case c : {Case{90, 1}, Case{270, 2}, Case{180, 0}, Case{0, 0}}) {
        MinimalPage p;
        p.objectFormat.rotation = c.degrees;
        ASSERT_EQ(S_OK, Parse(p));
        CQLDObjectFormat* format = nullptr;
        ASSERT_TRUE(factory->GetObjectFormat(0, &format));
        EXPECT_EQ(c.code, format->RotationCode()) << c.degrees;
    }
}

// A cut inside a record is damage; a cut at a record boundary is a stream without tag 0.
TEST_F(PageStreamReading, AStreamCutAtEveryBytePosition) {
    MinimalPage p;
    // Adds two more record types so that cuts inside their texts and numbers are tried as well.
    p.afterPage = [](Encoder& e) {
        ViewContextRecord{}.write(e);
        DebugInformationRecord{}.write(e);
    };
    Encoder whole = p.encode();
    std::vector<size_t> boundaries = whole.boundaries();
    // The upper bound is included, so the last round parses the uncut stream.
    for (size_t n = 0; n <= whole.data().size(); ++n) {
        bool atBoundary = std::find(boundaries.begin(), boundaries.end(), n) != boundaries.end();
        HRESULT hr = Parse(whole.truncated(n));
        if (atBoundary)
            EXPECT_EQ(S_OK, hr) << n;
        else
            EXPECT_EQ(kInvalidData, hr) << n;
    }
}

TEST_F(PageStreamReading, LocalisedNamesAreLoadedOncePerParseInTheFactorysLanguage) {
    ASSERT_EQ(S_OK, Parse(MinimalPage{}));
    EXPECT_EQ(nullptr, factory->LookupLocalizedName(0));
    // The same id must give the same pointer within one parse, not merely equal text, which shows
    // that the name is loaded once and then kept.
    const wchar_t* first = factory->LookupLocalizedName(110);
    EXPECT_EQ(first, factory->LookupLocalizedName(110));
    VARIANT none;
    VariantInit(&none);
    ITMWPageObjectInstance* page = nullptr;
    // The locale is stored before anything else is checked, a null out-pointer included.
    EXPECT_EQ(E_POINTER, factory->GetLocaleSpecificPageObject(none, MAKELCID(0x0407, SORT_DEFAULT), nullptr));
    // 0x0407 is German, and the default sort order adds no bits to it. The call failed for its
    // null out-pointer and the locale has changed all the same.
    EXPECT_EQ(LCID(0x0407), factory->Locale());
    // With a valid out-pointer the empty variant is what gets refused, and the out value stays
    // null.
    EXPECT_EQ(E_INVALIDARG, factory->GetLocaleSpecificPageObject(none, MAKELCID(0x0407, SORT_DEFAULT), &page));
    EXPECT_EQ(nullptr, page);
    // Names are kept per parse, so the new language takes effect with the next one.
    ASSERT_EQ(S_OK, Parse(MinimalPage{}));
    EXPECT_EQ(L"Textobjekt", TextOf(factory->LookupLocalizedName(110)));
    EXPECT_EQ(L"OLAP-Abschnittskopf", TextOf(factory->LookupLocalizedName(117)));
    EXPECT_EQ(nullptr, factory->LookupLocalizedName(3000));
}

// A page record may be built more than once (subreports can name one page): each build gives
// an equal object and leaves the record as it was.
TEST_F(PageStreamReading, BuildingAFieldLeavesItsRecordAsItWas) {
    MinimalPage p;
    // The field instance written after the section depends on both a format and a definition in
    // the report.
    p.afterReport = [](Encoder& e) {
        FieldFormatRecord{}.write(e);
        FieldDefinitionRecord{}.write(e);
    };
    p.afterSections = [](Encoder& e) {
        FieldInstanceRecord r;
        // The flag announces the raw value and the function writes it, so the two have to be set
        // together.
        r.fieldFlags = FieldInstanceRecord::HasRawValue;
        r.rawValue = [](Encoder& out) { out.str(std::wstring(L"value")); };
        r.write(e);
    };
    ASSERT_EQ(S_OK, Parse(p));
    // Must come before CreateObject, since built objects refer to the shared ones made here.
    ASSERT_EQ(S_OK, factory->CreateSharedObjects());
    CQLDReportObjectInstance* instance = nullptr;
    ASSERT_TRUE(Section()->GetObjectInstance(0, &instance));
    // The cast is unchecked. It holds because the object instance this test writes is a field.
    auto* field = static_cast<CQLDFieldObjectInstance*>(instance);
    ComPtr<ITMWReportObjectInstance> first, second;
    ASSERT_TRUE(field->CreateObject(first.Put()));
    ASSERT_TRUE(field->CreateObject(second.Put()));
    // Checked after two builds on purpose: a build that moved the value out would leave an empty
    // variant here.
    ASSERT_EQ(VT_BSTR, V_VT(&field->RawValue()));
    EXPECT_STREQ(L"value", V_BSTR(&field->RawValue()));
    VARIANT_BOOL equal = VARIANT_FALSE;
    ASSERT_EQ(S_OK, first->Equals(second.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    // The two results are separate objects, so the equality above was found by comparing contents
    // and not by identity.
    EXPECT_NE(first.Get(), second.Get());
}

// Text records: a definition with paragraphs (tag 28) opens the container they fill.
class TextRecordReading : public PageStreamReading {
protected:
    // Parses a page whose report holds one text definition followed by what write adds.
    HRESULT ParseText(std::function<void(Encoder&)> write) {
        MinimalPage p;
        // The callback is captured by value, so the stored lambda does not depend on the parameter
        // of this function.
        p.afterReport = [write](Encoder& e) {
            TextDefinitionRecord{}.write(e);
            write(e);
        };
        HRESULT hr = Parse(p);
        // Shared objects are made only after a good parse. Otherwise the parse's own code is
        // returned, so callers can still expect E_FAIL.
        if (SUCCEEDED(hr)) hr = factory->CreateSharedObjects();
        return hr;
    }
    // The text definition is the first record ParseText puts in the report, so report object 0 is
    // a text object and the unchecked cast below is valid. Gives null when there is no report, no
    // definition or no such paragraph.
    CQLDParagraph* Paragraph(size_t i = 0) {
        CQLDReport* report = nullptr;
        CQLDReportObject* definition = nullptr;
        if (!factory->GetCurrentReport(&report) || !report->GetReportObject(0, &definition)) return nullptr;
        auto& paragraphs = static_cast<CQLDTextObject*>(definition)->Paragraphs();
        return i < paragraphs.size() ? paragraphs[i].get() : nullptr;
    }
};

// Follows the chain through pNext and turns each run into text. Tab elements get a marker of their
// own, so order and kind can be compared in one go.
std::vector<std::wstring> TextsOf(const _MWParagraphElement* run) {
    std::vector<std::wstring> texts;
    for (; run; run = run->pNext) texts.push_back(run->isTabElement ? L"<tab>" : TextOf(run->pText));
    return texts;
}

// The target changes as the line grows: a and b arrive before any tab unit and stay on the line,
// the tab run and c go to the first unit, and d goes to the second because that is the last one by
// then.
TEST_F(TextRecordReading, RunsGoToTheLineUntilItHasATabUnitThenToItsLastTabUnit) {
    ASSERT_EQ(S_OK, ParseText([](Encoder& e) {
        ParagraphRecord{}.write(e);
        TextLineRecord{12}.write(e);
        TextRun(0, L"a").write(e);
        TextRun(0, L"b").write(e);
        // Alignment 3, position 720, two runs and the visual order {1, 0}, each checked below.
        TabUnitAt(3, 720, 1, 2, {1, 0}).write(e);
        TabRunRecord{0, {9, 9}}.write(e);
        TextRun(0, L"c").write(e);
        TabUnitRecord{}.write(e);
        // Font colour index 5 has no entry in the list. This does not reject the stream but leaves
        // the built run without a font colour.
        TextRun(5, L"d").write(e);
        e.record(kParagraphsEnd);
    }));
    CQLDParagraph* paragraph = Paragraph();
    ASSERT_TRUE(paragraph);
    ASSERT_EQ(1u, paragraph->TextLineCount());
    CQLDTextLine* line = paragraph->TextLine(0);
    EXPECT_EQ(12, line->BaseLine());
    EXPECT_EQ((std::vector<std::wstring>{L"a", L"b"}), TextsOf(line->FirstRun()));
    ASSERT_EQ(2u, line->TabUnitCount());
    EXPECT_EQ((std::vector<std::wstring>{L"<tab>", L"c"}), TextsOf(line->TabUnit(0)->FirstRun()));
    EXPECT_EQ((std::vector<std::wstring>{L"d"}), TextsOf(line->TabUnit(1)->FirstRun()));
    EXPECT_EQ(3, line->TabUnit(0)->Alignment());
    EXPECT_EQ(720, line->TabUnit(0)->Position());
    EXPECT_EQ(2, line->TabUnit(0)->RunCount());
    EXPECT_EQ(1, line->TabUnit(0)->VisualToLogical()[0]);
    EXPECT_EQ(nullptr, factory->OpenParagraphContainer()) << "tag 29 closes it";

    // The built line and tab units point at the same chains, with the shared font colours.
    ComPtr<ITMWRuntimeParagraph> built;
    ASSERT_TRUE(paragraph->CreateObject(built.Put()));
    ComPtr<ITMWTextLines> lines;
    ASSERT_EQ(S_OK, built->get_TextLines(lines.Put()));
    ComPtr<ITMWTextLine> builtLine;
    ASSERT_EQ(S_OK, lines->get_Item(0, builtLine.Put()));
    ComPtr<ITMWTextLineEx> lineEx;
    ASSERT_EQ(S_OK, builtLine.As(lineEx));
    _MWParagraphElement* runs = nullptr;
    lineEx->getParagraphElements(&runs);
    // Compares addresses: the built line hands out the chain held by the parsed line and not a
    // copy of it.
    EXPECT_EQ(line->FirstRun(), runs);
    ComPtr<ITMWRuntimeFontColor> shared;
    factory->GetFontColorObject(0, shared.Put());
    EXPECT_EQ(shared.Get(), runs->pFontColor);
    ComPtr<ITMWTabUnits> tabUnits;
    ASSERT_EQ(S_OK, builtLine->get_TabUnits(tabUnits.Put()));
    LONG count = 0;
    tabUnits->get_Count(&count);
    ASSERT_EQ(2, count);
    ComPtr<ITMWTabUnit> second;
    tabUnits->get_Item(1, second.Put());
    ComPtr<ITMWTabUnitEx> secondEx;
    ASSERT_EQ(S_OK, second.As(secondEx));
    secondEx->getParagraphElements(&runs);
    ASSERT_TRUE(runs);
    EXPECT_EQ(nullptr, runs->pFontColor) << "font colour 5 is beyond the list";
    // Starts at 99 so that the 0 expected below can only come from the call. The second tab unit
    // was written without a visual order.
    ULONG size = 99;
    LONG* order = nullptr;
    secondEx->getVisualToLogical(&size, &order);
    EXPECT_EQ(0u, size);
}

TEST_F(TextRecordReading, ATextRunsFlagGroupGivesOneEntryPerCharacter) {
    // Ten characters need two bytes in each flag array, one bit per character. The first array
    // marks white space and the second marks joining, as the expected values below show.
    TextRunRecord full{2, std::wstring(L"abcdefghij"), 40,
                       TextRunRecord::Flags{1, 10, {0xFF, 0x02}, {0x00, 0xFD}}, Text(std::wstring(L"https://x"))};
    TextRunRecord bare{0, std::wstring(L"plain"), std::nullopt, std::nullopt, std::nullopt};
    ASSERT_EQ(S_OK, ParseText([&](Encoder& e) {
        ParagraphRecord{}.write(e);
        TextLineRecord{}.write(e);
        full.write(e);
        bare.write(e);
    }));
    const _MWParagraphElement* run = Paragraph()->TextLine(0)->FirstRun();
    ASSERT_TRUE(run);
    EXPECT_EQ(2, run->reserved);
    EXPECT_EQ(40u, run->CharacterSpacing);
    EXPECT_EQ(1, run->RightToLeftReading);
    ASSERT_EQ(10u, run->arraySize);
    // Bits are taken from the lowest up. In the white space bytes 0xFF, 0x02 the first byte sets
    // characters 0 to 7, and in the second bit 0 is clear and bit 1 set, so 8 is off and 9 is on.
    // The join bytes 0x00, 0xFD give 8 on and 9 off, and the bits of 0xFD above bit 1 belong to no
    // character and are ignored.
    const char join[] = {0, 0, 0, 0, 0, 0, 0, 0, 1, 0};
    const char white[] = {1, 1, 1, 1, 1, 1, 1, 1, 0, 1};
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(join[i], run->pNeedsToJoinTheNext[i]) << i;
        EXPECT_EQ(white[i], run->pIsWhiteSpace[i]) << i;
    }
    EXPECT_EQ(L"https://x", TextOf(run->pEmbeddedHyperlink));
    EXPECT_EQ(0, run->isTabElement);

    // The second run left out its optional parts, so they must read as zero or null and carry
    // nothing over from the run before it.
    run = run->pNext;
    ASSERT_TRUE(run);
    EXPECT_EQ(L"plain", TextOf(run->pText));
    EXPECT_EQ(0u, run->CharacterSpacing);
    EXPECT_EQ(0, run->RightToLeftReading);
    EXPECT_EQ(0u, run->arraySize);
    EXPECT_EQ(nullptr, run->pNeedsToJoinTheNext);
    EXPECT_EQ(nullptr, run->pIsWhiteSpace);
    EXPECT_EQ(nullptr, run->pEmbeddedHyperlink);
    EXPECT_EQ(nullptr, run->pNext);
}

TEST_F(TextRecordReading, ParagraphIndentsSpacingAndTabStops) {
    ASSERT_EQ(S_OK, ParseText([](Encoder& e) {
        // Holds two first-line indents, 50 near the start and the optional signed one, -200, near
        // the end. When the later one is present it wins, while the second paragraph lacks it and
        // keeps its 30.
        ParagraphRecord signedIndent{3, 50, 10, 20, std::make_pair(1, 0xFFFFFFFFu), -200, 1};
        signedIndent.write(e);
        // Goes to the paragraph before it, so the first paragraph has one tab stop and the second
        // none.
        TabStopRecord{1440, 3}.write(e);
        ParagraphRecord{2, 30, 0, 0, std::nullopt, std::nullopt, std::nullopt}.write(e);
    }));
    struct Expected {
        LONG alignment, firstLine;
        QvLineSpacingTypeEnum spacingType;
        double spacing;
        VARIANT_BOOL rightToLeft;
        LONG tabStops;
    };
    // Without the spacing pair the indent object keeps its own single spacing.
    const Expected expected[] = {{3, -200, QvLineSpacingTypeEnum(1), 4294967295.0, VARIANT_TRUE, 1},
                                 {2, 30, QvLineSpacingTypeEnum(0), 1.0, VARIANT_FALSE, 0}};
    for (size_t i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        ComPtr<ITMWRuntimeParagraph> built;
        ASSERT_TRUE(Paragraph(i)->CreateObject(built.Put()));
        QvAlignmentEnum alignment{};
        built->get_HorizontalAlignment(&alignment);
        EXPECT_EQ(expected[i].alignment, alignment);
        // Starts as true so that the false expected for the second paragraph has to be written by
        // the getter.
        VARIANT_BOOL rightToLeft = VARIANT_TRUE;
        built->get_RightToLeftReading(&rightToLeft);
        EXPECT_EQ(expected[i].rightToLeft, rightToLeft);
        ComPtr<ITMWIndentAndSpacingFormat> indent;
        ASSERT_EQ(S_OK, built->get_IndentAndSpacingFormat(indent.Put()));
        LONG v = 0;
        indent->get_FirstLineIndent(&v);
        EXPECT_EQ(expected[i].firstLine, v);
        QvLineSpacingTypeEnum type{};
        indent->get_LineSpacingType(&type);
        EXPECT_EQ(expected[i].spacingType, type);
        double spacing = 0;
        indent->get_LineSpacing(&spacing);
        // An exact comparison of doubles works here: the line spacing 0xFFFFFFFF is read as
        // unsigned, and a double holds 4294967295 without rounding.
        EXPECT_EQ(expected[i].spacing, spacing);
        ComPtr<ITMWTabStops> tabStops;
        ASSERT_EQ(S_OK, built->get_TabStops(tabStops.Put()));
        // Starts at -1, a count no collection would report, so the 0 expected for the second
        // paragraph cannot be a leftover.
        LONG count = -1;
        tabStops->get_Count(&count);
        EXPECT_EQ(expected[i].tabStops, count);
    }
    EXPECT_EQ(1440, Paragraph(0)->TabStop(0)->XOffset());
    EXPECT_EQ(3, Paragraph(0)->TabStop(0)->Alignment());
}

TEST_F(TextRecordReading, TextRecordsWithoutTheirParentRejectTheStream) {
    struct Case {
        const char* name;
        std::function<void(Encoder&)> write;
    };
    // ParseText puts a text definition in front of each case, so the paragraph container is
    // already open. The first case therefore has to close it before writing its paragraph.
    const Case cases[] = {
        {"paragraph after the container closed", [](Encoder& e) { e.record(kParagraphsEnd); ParagraphRecord{}.write(e); }},
        {"line without a paragraph", [](Encoder& e) { TextLineRecord{}.write(e); }},
        {"tab stop without a paragraph", [](Encoder& e) { TabStopRecord{}.write(e); }},
        {"run without a line", [](Encoder& e) { ParagraphRecord{}.write(e); TextRunRecord{}.write(e); }},
        {"tab run without a line", [](Encoder& e) { ParagraphRecord{}.write(e); TabRunRecord{}.write(e); }},
        {"tab unit without a line", [](Encoder& e) { ParagraphRecord{}.write(e); TabUnitRecord{}.write(e); }},
        {"tab unit cut inside its array",
         [](Encoder& e) {
             ParagraphRecord{}.write(e);
             TextLineRecord{}.write(e);
             // Claims three entries for its order array but carries one. The line is in place, so
             // the failure comes from the short array and not from a missing parent.
             TabUnitRecord{1, 0, 0, 0, {4}, 3}.write(e);
         }},
        {"run cut inside its flag group",
         [](Encoder& e) {
             ParagraphRecord{}.write(e);
             TextLineRecord{}.write(e);
             // Nine characters would need two bytes in each flag array, and here the first array
             // has one byte and the second none.
             TextRunRecord{0, std::wstring(L"abc"), 0, TextRunRecord::Flags{0, 9, {0xFF}, {}}, std::nullopt}.write(e);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(E_FAIL, ParseText(c.write));
    }
    // A run with no container at all.
    Encoder e;
    // Parsed directly and not through ParseText, whose text definition would have opened a
    // container.
    TextRunRecord{}.write(e);
    EXPECT_EQ(E_FAIL, Parse(e));
}

}  // namespace
