// The page-format factory through COM activation: what the data argument may be, the empty
// page, a stream cut anywhere, pages that stay independent.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "PageStreamSupport.h"
#include "vellumark_internal.h"

using namespace pagestream;
using namespace streamtest;
using test::Bstr;
using test::ComPtr;

namespace {

// The tests encode a stream from record structures, give its bytes to the factory through the
// fixture's Build, and then check the result code, the page pointer and the text of the last
// error. Two failure codes are kept apart: kInvalidData for a stream whose records cannot be read,
// E_FAIL for a readable one that makes no page. MinimalPage supplies a stream that builds, and its
// afterReport and afterPage hooks add records at fixed places; FullFrame extends it with the
// values that the frame test reads back. Records refer to one another by number, so their order in
// the stream matters.
const wchar_t kEmptyPage[] = L"Build Page Object failed - page is empty";

using QLDFactoryTest = FactoryTest;

TEST_F(QLDFactoryTest, RefusesDataThatIsNotAOneDimensionalByteArray) {
    // Two dimensions of two elements each. The element type is right, so case 3 can be refused
    // only for its shape. Case 0 stays VT_EMPTY.
    SAFEARRAYBOUND square[2] = {{2, 0}, {2, 0}};
    VARIANT cases[5];
    for (VARIANT& v : cases) VariantInit(&v);
    V_VT(&cases[1]) = VT_BSTR;
    V_BSTR(&cases[1]) = SysAllocString(L"bytes");
    V_VT(&cases[2]) = VT_I4;
    V_I4(&cases[2]) = 42;
    V_VT(&cases[3]) = VT_ARRAY | VT_UI1;
    V_ARRAY(&cases[3]) = SafeArrayCreate(VT_UI1, 2, square);
    V_VT(&cases[4]) = VT_ARRAY | VT_UI1;  // a null array
    for (VARIANT& v : cases) {
        // Adds the variant type to a failure message, as the five cases share the same checks.
        SCOPED_TRACE(V_VT(&v));
        ComPtr<ITMWPageObjectInstance> page;
        EXPECT_EQ(E_INVALIDARG, factory->GetPageObject(v, page.Put()));
        EXPECT_FALSE(page);
        EXPECT_FALSE(LastErrorText().empty());
    }
    // This case holds no array to free, so its type goes back to VT_EMPTY before the loop clears
    // the string and the two-dimensional array of the others.
    V_VT(&cases[4]) = VT_EMPTY;
    for (VARIANT& v : cases) VariantClear(&v);

    ByteVariant data(MinimalPage{}.encode().data());
    // The bytes are those of a page that builds, so the missing out pointer is the sole reason for
    // the refusal.
    EXPECT_EQ(E_POINTER, factory->GetPageObject(data.v, nullptr));
}

TEST_F(QLDFactoryTest, AStreamWithoutAPageIsAnEmptyPage) {
    // An end tag alone, an end tag followed by garbage, a report record without an end tag, and no
    // bytes at all. None of them counts as damage: bytes behind the end tag are not reported as an
    // unreadable record, and all four give the same E_FAIL and text.
    Encoder onlyEnd, garbageAfterEnd, noEnd;
    onlyEnd.endTag();
    garbageAfterEnd.endTag().garbage(7);
    ReportRecord{}.write(noEnd);
    Encoder nothing;
    for (const Encoder* e : {&onlyEnd, &garbageAfterEnd, &noEnd, &nothing}) {
        ComPtr<ITMWPageObjectInstance> page;
        EXPECT_EQ(E_FAIL, Build(e->data(), page));
        EXPECT_EQ(kEmptyPage, LastErrorText());
        EXPECT_FALSE(page);
    }
}

TEST_F(QLDFactoryTest, ARejectedRecordSaysWhichTagItCarried) {
    MinimalPage p;
    // The record's length is consistent with its content, so the stream can be read. The content
    // stops after two values, where a complete debug record goes on with a text and another
    // number. The result is therefore E_FAIL and not kInvalidData.
    p.afterPage = [](Encoder& e) { e.begin(kDebugInformation).u16(1).i32(2).end(); };
    ComPtr<ITMWPageObjectInstance> page;
    EXPECT_EQ(E_FAIL, Build(p.encode().data(), page));
    EXPECT_NE(std::wstring::npos, LastErrorText().find(L"tag 105")) << LastErrorText();
}

}  // namespace

namespace {

// A stream with everything the frame holds: a group header naming a node id, a detail section
// with its definition and options, printer info, view context and debug information.
MinimalPage FullFrame() {
    MinimalPage p;
    // The four margins and the page numbers all differ, so a reader that swapped two of them would
    // be caught.
    p.page.top = 10;
    p.page.bottom = 20;
    p.page.left = 30;
    p.page.right = 40;
    p.page.pageNumber = 3;
    p.page.lastPageNumber = 9;
    p.page.flags = 0x0C;
    p.printerInfo->driver = std::wstring(L"laser");
    p.printerInfo->orientation = 2;
    p.printerInfo->paperSize = 9;
    p.printerInfo->paperWidth = 11906;
    p.printerInfo->paperLength = 16838;
    p.reportOptions->flags = 1;
    // The node id and the section definition go before the page record. Both are the first of
    // their kind, which is why the sections below refer to each with 0.
    p.afterReport = [](Encoder& e) {
        TotallerNodeIDRecord{{4, 0, 12}, std::wstring(L"Region"), Text(std::wstring(L"Europe/Region"))}.write(e);
        SectionObjectRecord(std::wstring(L"Details")).write(e);
    };
    p.afterPage = [](Encoder& e) {
        StyleSheetNameRecord(std::wstring(L"Sheet A")).write(e);
        // The second value, 0x400, is what the detail section later returns as its overridden
        // info.
        SectionOptionsRecord{0, 0x400}.write(e);
        ViewContextRecord view;
        // The largest 16-bit value, chosen to show whether the reader widens it with or without a
        // sign.
        view.drillDownLevel = 0xFFFF;
        view.containingPageNumber = 7;
        view.write(e);
        DebugInformationRecord{12, 34, std::wstring(L"2026-12-29T11:00"), 56}.write(e);
    };
    SectionRecord header;
    header.code = SectionRecord::GroupHeader;
    header.nodeId = 0;
    SectionRecord detail;
    detail.y = 1440;
    detail.definition = 0;
    detail.options = 0;
    // The order here is the order in the page: section 0 is the group header and section 1 the
    // detail.
    p.sections = {header, detail};
    return p;
}

// Takes the getter as a member pointer, so one helper serves the section name and the style sheet
// name. The returned wstring is a copy and outlives the BSTR.
std::wstring SectionText(ITMWSectionInstance* s, HRESULT (STDMETHODCALLTYPE ITMWSectionInstance::*get)(BSTR*)) {
    Bstr b;
    EXPECT_EQ(S_OK, (s->*get)(b.Put()));
    return b.CStr();
}


// What the page's printer information holds.
struct PrinterInfo {
    // Uses EXPECT because ASSERT contains a return statement that a constructor cannot hold; if
    // the call fails, the members keep their initial values.
    explicit PrinterInfo(ITMWPageObjectInstance* page) {
        EXPECT_EQ(S_OK, page->getPrinterInfo(&driver, &orientation, &paperSize, &width, &length, &defaultPrinter,
                                             &defaultSettings));
    }
    LPWSTR driver = nullptr;
    QvPaperOrientationEnum orientation{};
    QvPaperSizeEnum paperSize{};
    ULONG width = 0, length = 0;
    // Starts at 1, which is neither VARIANT_TRUE (-1) nor VARIANT_FALSE (0), so a flag that the
    // call leaves unwritten fails a check against either.
    VARIANT_BOOL defaultPrinter = VARIANT_BOOL(1), defaultSettings = VARIANT_BOOL(1);
};

std::wstring GroupNameOf(ITMWSectionInstance* section) {
    ComPtr<ITMWGroupTreeNodeID> id;
    Bstr name;
    // A failed call and a missing node id give the same marker, so a caller compares one string
    // and needs no separate null checks.
    if (FAILED(section->get_GroupTreeNodeID(id.Put())) || !id || FAILED(id->get_GroupName(name.Put()))) return L"(none)";
    return name.CStr();
}

}  // namespace

TEST_F(QLDFactoryTest, ThePageFrameComesFromItsRecords) {
    ComPtr<ITMWPageObjectInstance> page;
    ASSERT_EQ(S_OK, Build(FullFrame().encode().data(), page)) << LastErrorText();
    ASSERT_TRUE(page);
    LONG v = 0;
    page->get_PageWidth(&v);
    // FullFrame sets no width; this one comes from the defaults of MinimalPage.
    EXPECT_EQ(12240, v);
    page->get_TopMargin(&v);
    EXPECT_EQ(10, v);
    page->get_BottomMargin(&v);
    EXPECT_EQ(20, v);
    page->get_LeftMargin(&v);
    EXPECT_EQ(30, v);
    page->get_RightMargin(&v);
    EXPECT_EQ(40, v);
    page->get_LastPageNumber(&v);
    EXPECT_EQ(9, v);
    VARIANT_BOOL b = VARIANT_FALSE;
    // The next three flags come from the page record's flags, 0x0C: complete and group tree are
    // set, last page is not. That agrees with page number 3 of 9.
    page->get_IsPageComplete(&b);
    EXPECT_EQ(VARIANT_TRUE, b);
    page->get_IsLastPage(&b);
    EXPECT_EQ(VARIANT_FALSE, b);
    page->get_IsShowGroupTree(&b);
    EXPECT_EQ(VARIANT_TRUE, b);

    PrinterInfo printer(page.Get());
    EXPECT_STREQ(L"laser", printer.driver);
    EXPECT_EQ(2, printer.orientation);
    EXPECT_EQ(9, printer.paperSize);
    EXPECT_EQ(11906u, printer.width);
    EXPECT_EQ(16838u, printer.length);
    EXPECT_EQ(VARIANT_FALSE, printer.defaultPrinter) << "no flag byte";
    EXPECT_EQ(VARIANT_FALSE, printer.defaultSettings);

    // Follows the order in which FullFrame lists its sections.
    ComPtr<ITMWSectionInstance> header = SectionOf(page.Get(), 0), detail = SectionOf(page.Get(), 1);
    ASSERT_TRUE(header && detail);
    QvAreaSectionKindEnum kind{};
    header->get_Kind(&kind);
    EXPECT_EQ(3, kind);
    ComPtr<ITMWGroupTreeNodeID> id;
    ASSERT_EQ(S_OK, header->get_GroupTreeNodeID(id.Put()));
    ASSERT_TRUE(id);
    id->get_GroupLevel(&v);
    // The node id was written with the path {4, 0, 12}; its three entries go with group level 3.
    EXPECT_EQ(3, v);
    EXPECT_EQ(L"Region", GroupNameOf(header.Get()));
    EXPECT_EQ(L"Details", SectionText(detail.Get(), &ITMWSectionInstance::get_SectionName));
    EXPECT_EQ(L"Sheet A", SectionText(detail.Get(), &ITMWSectionInstance::get_StyleSheetName));
    detail->get_OverriddenInfo(&v);
    EXPECT_EQ(0x400, v);
    detail->get_OffsetInPageY(&v);
    EXPECT_EQ(1440, v);

    ComPtr<IMWDebugInfo> holder;
    // View context and debug information are not on the page interface itself; they are reached by
    // querying the page for IMWDebugInfo.
    ASSERT_EQ(S_OK, page->QueryInterface(IID_IMWDebugInfo, holder.PutVoid()));
    ComPtr<IMWViewContext> view;
    ASSERT_EQ(S_OK, holder->get_ViewContext(view.Put()));
    ASSERT_TRUE(view);
    view->get_DrillDownLevel(&v);
    // 0xFFFF comes back as 65535 and not as -1, so the 16-bit value is widened without a sign.
    EXPECT_EQ(65535, v);
    view->get_ContainingPageNumber(&v);
    EXPECT_EQ(7, v);
    Bstr groupPath;
    view->get_GroupPath(groupPath.Put());
    // FullFrame leaves the group path alone, so this is the default text of ViewContextRecord.
    EXPECT_EQ(std::wstring(L"0-1"), groupPath.CStr());
    ComPtr<IMWDebugInformation> debug;
    ASSERT_EQ(S_OK, holder->get_DebugInformation(debug.Put()));
    ASSERT_TRUE(debug);
    debug->get_ProcessID(&v);
    // The process id is the second value of the debug record {12, 34, ...}; reading the fields in
    // the wrong order would give 12 or 56.
    EXPECT_EQ(34, v);
    Bstr stamp;
    debug->get_DataDateTimeStamp(stamp.Put());
    EXPECT_EQ(std::wstring(L"2026-12-29T11:00"), stamp.CStr());
}

TEST_F(QLDFactoryTest, PrinterInfoFlagsAndTheLastPrinterInfoRecord) {
    MinimalPage p;
    // MinimalPage writes a printer record of its own before this hook runs, so the stream carries
    // two, and the later one replaces the earlier.
    p.afterPage = [](Encoder& e) {
        PrinterInfoRecord second;
        second.driver = std::wstring(L"second");
        // Both low bits set makes both default flags true, whereas the frame test above, with no
        // flags given, reads both as false.
        second.flags = 0x03;
        second.write(e);
    };
    ComPtr<ITMWPageObjectInstance> page;
    ASSERT_EQ(S_OK, Build(p.encode().data(), page)) << LastErrorText();
    PrinterInfo printer(page.Get());
    EXPECT_STREQ(L"second", printer.driver);
    EXPECT_EQ(VARIANT_TRUE, printer.defaultPrinter);
    EXPECT_EQ(VARIANT_TRUE, printer.defaultSettings);
}

TEST_F(QLDFactoryTest, APageNeedsPrinterInfoAndReportOptions) {
    MinimalPage noPrinter, noOptions, debugCut;
    // Printer information and report options are optional members of MinimalPage; after a reset
    // the encoder leaves the record out. The rest of the stream stays readable, so the failure is
    // E_FAIL with a text that names what is absent.
    noPrinter.printerInfo.reset();
    noOptions.reportOptions.reset();
    debugCut.afterPage = [](Encoder& e) { e.begin(kDebugInformation).u16(1).i32(2).end(); };
    struct Case {
        const MinimalPage* stream;
        const wchar_t* says;
    };
    for (Case c : {Case{&noPrinter, L"printer information"}, Case{&noOptions, L"report options"},
                   Case{&debugCut, L"tag 105"}}) {
        ComPtr<ITMWPageObjectInstance> page;
        EXPECT_EQ(E_FAIL, Build(c.stream->encode().data(), page));
        EXPECT_FALSE(page);
        EXPECT_NE(std::wstring::npos, LastErrorText().find(c.says)) << LastErrorText();
    }
}

TEST_F(QLDFactoryTest, ByteArraysByReferenceAreRead) {
    ByteVariant data(MinimalPage{}.encode().data());
    VARIANT byVariant, byArray;
    VariantInit(&byVariant);
    V_VT(&byVariant) = VT_BYREF | VT_VARIANT;
    // Both reference variants point into data and own nothing. They must not be cleared, and data
    // has to outlive the calls.
    V_VARIANTREF(&byVariant) = &data.v;
    VariantInit(&byArray);
    V_VT(&byArray) = VT_BYREF | VT_ARRAY | VT_UI1;
    // Refers to the array pointer inside the variant, not to the array, as VT_BYREF with VT_ARRAY
    // requires.
    V_ARRAYREF(&byArray) = &V_ARRAY(&data.v);
    for (VARIANT* v : {&data.v, &byVariant, &byArray}) {
        ComPtr<ITMWPageObjectInstance> page;
        EXPECT_EQ(S_OK, factory->GetPageObject(*v, page.Put())) << V_VT(v) << LastErrorText();
        EXPECT_TRUE(SectionOf(page.Get(), 0));
    }
    // A reference to a null array pointer is refused with E_INVALIDARG, just like a null array
    // passed by value.
    SAFEARRAY* none = nullptr;
    V_ARRAYREF(&byArray) = &none;
    ComPtr<ITMWPageObjectInstance> page;
    EXPECT_EQ(E_INVALIDARG, factory->GetPageObject(byArray, page.Put()));
}

// A cut inside a record is damage; at a record boundary the stream simply has no tag 0, which
// builds a page once the page, printer-info and report-options records came before the cut.
TEST_F(QLDFactoryTest, AStreamCutAtEveryBytePosition) {
    Encoder whole = FullFrame().encode();
    // Entry 0 is the start of the stream and entry k the end of record k, which is also where
    // record k + 1 begins. So boundaries[9] lies behind the ninth record, the report options.
    std::vector<size_t> boundaries = whole.boundaries();
    // Records: report, node id, section definition, font colour, object format, adornment, page,
    // printer info, report options, ...: a page from the end of report options on.
    const size_t firstWithPage = boundaries[9];
    // Runs from the empty stream to the whole one inclusive. At n = 0 the cut is on a boundary and
    // gives E_FAIL; at the full size it is on the last boundary and must give S_OK.
    for (size_t n = 0; n <= whole.data().size(); ++n) {
        bool atBoundary = std::find(boundaries.begin(), boundaries.end(), n) != boundaries.end();
        ComPtr<ITMWPageObjectInstance> page;
        HRESULT hr = Build(whole.truncated(n), page);
        if (!atBoundary)
            EXPECT_EQ(kInvalidData, hr) << n;
        else if (n >= firstWithPage)
            EXPECT_EQ(S_OK, hr) << n << " " << LastErrorText();
        else
            EXPECT_EQ(E_FAIL, hr) << n;
        // The page pointer is set exactly when the call succeeds, so a failed build never leaves a
        // partial page with the caller.
        EXPECT_EQ(SUCCEEDED(hr), bool(page)) << n;
    }
}

// A stream that cannot be read names the record by its number (from 1), its byte offset and
// its tag, and says what was wrong with it. The minimal page's records: report, font colour,
// object format, adornment, page (5), printer info, report options, section (8), end.
TEST_F(QLDFactoryTest, AStreamThatCannotBeReadNamesTheRecordAndWhatWasWrong) {
    const Encoder whole = MinimalPage{}.encode();
    const std::vector<size_t> at = whole.boundaries();
    // Records count from 1 but the offsets from 0, so record 5 starts at at[4].
    auto byte = [&](size_t record) { return L"at byte " + std::to_wstring(at[record - 1]); };
    // Adds the given records behind the seven that precede the section, so whatever is written
    // first here becomes record 8.
    auto withAfterPage = [](std::function<void(Encoder&)> write) {
        MinimalPage p;
        p.afterPage = write;
        return p.encode().data();
    };
    // Record 8 claims 1000 bytes; behind its 6-byte header follow its 2 and the records after it.
    const std::vector<uint8_t> lying = withAfterPage([](Encoder& e) { e.header(kViewContext, 1000).u16(1); });
    // The first seven records equal those of the plain minimal page, so at[7] is also the start of
    // the lying record. What remains behind its 6-byte header is what the message must give as
    // available.
    const std::wstring lyingRest = std::to_wstring(lying.size() - at[7] - 6);
    MinimalPage unknownOptions;
    // The minimal page has no section options record, so a section that refers to number 1 points
    // at nothing.
    unknownOptions.sections[0].options = 1;

    // The cuts count from a record's start. After 3 header bytes the tag is already known and must
    // be named; after 1 it is not. A cut at 8 leaves the 6-byte header and 2 bytes of body, hence
    // the 2 in the message. The last two streams can be read in full and fail on content, so they
    // expect E_FAIL and the word rejected.
    const struct {
        const char* what;
        std::vector<uint8_t> bytes;
        HRESULT hr;
        std::vector<std::wstring> mentions;
    } cases[] = {
        {"cut after the tag of record 5", whole.truncated(at[4] + 3), kInvalidData,
         {L"record 5.", L"header of the record " + byte(5) + L" (tag 9)", L"3 of its 6 bytes"}},
        {"cut before the tag of record 5", whole.truncated(at[4] + 1), kInvalidData,
         {L"record 5.", L"header of the record " + byte(5) + L":", L"1 of its 6 bytes"}},
        {"cut inside the body of record 6", whole.truncated(at[5] + 8), kInvalidData,
         {L"record 6.", L"record " + byte(6) + L" (tag 81)", L"the stream holds only 2 more"}},
        {"record 8 declares more than the data", lying, kInvalidData,
         {L"record 8.", L"record " + byte(8) + L" (tag 94)", L"declared as 1000 bytes", L"only " + lyingRest + L" more"}},
        {"a value of record 8 does not fit",
         withAfterPage([](Encoder& e) { e.begin(kDebugInformation).u16(1).i32(2).end(); }), E_FAIL,
         {L"rejected at record 8 (tag 105, " + byte(8) + L")", L"does not fit", L"(0 bytes)"}},
        {"record 8 names section options that are not there", unknownOptions.encode().data(), E_FAIL,
         {L"rejected at record 8 (tag 46, " + byte(8) + L")", L"not there"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ComPtr<ITMWPageObjectInstance> page;
        EXPECT_EQ(c.hr, Build(c.bytes, page));
        EXPECT_FALSE(page);
        const std::wstring text = LastErrorText();
        // Each fragment is searched on its own, so the order and the wording between them stay
        // free.
        for (const std::wstring& m : c.mentions) EXPECT_NE(std::wstring::npos, text.find(m)) << m << " in " << text;
    }
}

TEST_F(QLDFactoryTest, PagesOfOneFactoryAreIndependentAndKeepTheirTexts) {
    ComPtr<ITMWPageObjectInstance> first, second;
    ASSERT_EQ(S_OK, Build(FullFrame().encode().data(), first));
    MinimalPage other;
    other.afterReport = [](Encoder& e) {
        // The second page uses the same record numbers as the first with other texts, so
        // definitions kept per factory instead of per page would mix the names up.
        TotallerNodeIDRecord{{1}, std::wstring(L"Other"), std::nullopt}.write(e);
        SectionObjectRecord(std::wstring(L"Elsewhere")).write(e);
    };
    other.sections[0].definition = 0;
    ASSERT_EQ(S_OK, Build(other.encode().data(), second));
    EXPECT_NE(first.Get(), second.Get());
    ComPtr<ITMWSectionInstance> kept = SectionOf(first.Get(), 1);
    ComPtr<ITMWSectionInstance> header = SectionOf(first.Get(), 0);
    EXPECT_EQ(L"Details", SectionText(kept.Get(), &ITMWSectionInstance::get_SectionName));
    EXPECT_EQ(L"Elsewhere", SectionText(SectionOf(second.Get(), 0).Get(), &ITMWSectionInstance::get_SectionName));

    // From here the owners are released one by one, first the factory, then the page. The two
    // sections are held by references of their own and must still return their texts, the group
    // name included.
    factory = nullptr;
    EXPECT_EQ(L"Details", SectionText(kept.Get(), &ITMWSectionInstance::get_SectionName));
    first = nullptr;
    EXPECT_EQ(L"Details", SectionText(kept.Get(), &ITMWSectionInstance::get_SectionName));
    EXPECT_EQ(L"Sheet A", SectionText(kept.Get(), &ITMWSectionInstance::get_StyleSheetName));
    EXPECT_EQ(L"Region", GroupNameOf(header.Get()));
}
