// The default-text set-up through COM activation: the paragraph, line and run it makes, the
// run's flags, several set-ups on one object, and lines that outlive the object that made
// them. The suite runs again under the platform heap's checks, where a read of a freed run
// fails the run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/com/ReportObjectSupport.h"
#include "tests/support/TestSupport.h"
#include "vellumark.h"
#include "vellumark_internal.h"

using reportobjects::As;
using reportobjects::Text;
using test::Bstr;
using test::ComPtr;

namespace {

// Each call activates a separate object through its class id, so no paragraphs carry over from one
// test or case to the next.
ComPtr<ITMWTextObjectInstance> NewText() { return test::Create<ITMWTextObjectInstance>(CLSID_TextObjectInstance); }

// The index counts from zero: after two set-ups, 0 is the first paragraph and 1 the second. If the
// collection cannot be had, the result is an empty pointer, which FirstLine accepts.
ComPtr<ITMWRuntimeParagraph> ParagraphAt(ITMWTextObjectInstance* text, LONG index) {
    ComPtr<ITMWRuntimeParagraphs> paragraphs;
    ComPtr<ITMWRuntimeParagraph> paragraph;
    if (SUCCEEDED(text->get_Paragraphs(paragraphs.Put()))) paragraphs->get_Item(index, paragraph.Put());
    return paragraph;
}

// A null paragraph gives an empty line instead of a crash, so a test can chain ParagraphAt,
// FirstLine and RunOf and check only the run at the end.
ComPtr<ITMWTextLine> FirstLine(ITMWRuntimeParagraph* paragraph) {
    ComPtr<ITMWTextLines> lines;
    ComPtr<ITMWTextLine> line;
    if (paragraph && SUCCEEDED(paragraph->get_TextLines(lines.Put()))) lines->get_Item(0, line.Put());
    return line;
}

// The count starts at -1, so a collection that cannot be read never matches an expected number of
// paragraphs.
LONG Count(ITMWTextObjectInstance* text) {
    ComPtr<ITMWRuntimeParagraphs> paragraphs;
    LONG count = -1;
    if (SUCCEEDED(text->get_Paragraphs(paragraphs.Put()))) paragraphs->get_Count(&count);
    return count;
}

// The run comes back as a bare pointer that nothing here frees or counts. Most callers pass a
// temporary line that is released at the end of the statement, so the run stays readable only
// while the text object, or a line pointer held by the test, keeps it alive.
_MWParagraphElement* RunOf(ITMWTextLine* line) {
    _MWParagraphElement* run = nullptr;
    auto ex = As<ITMWTextLineEx>(line);
    if (ex) ex->getParagraphElements(&run);
    return run;
}

// The flags are widened to int so that they compare with a plain list of numbers and print as
// numbers on failure. The array must hold at least size entries; with size 0 nothing is read,
// which is the empty text's case.
std::vector<int> Flags(const char* flags, ULONG size) {
    std::vector<int> values;
    for (ULONG i = 0; i < size; ++i) values.push_back(flags[i]);
    return values;
}

}  // namespace

TEST(DefaultText, MakesOneParagraphWithOneLineAndOneRun) {
    auto text = NewText();
    ASSERT_TRUE(text);
    ASSERT_EQ(S_OK, text->SetUpDefaultObject(Bstr(L"Ab c").Get()));
    // Each variable starts at a value other than the expected one, so a getter that writes nothing
    // fails the checks below.
    LONG start = 0, end = 0, offset = -1;
    text->get_StartLineNumber(&start);
    text->get_EndLineNumber(&end);
    text->get_VerticalStartOffset(&offset);
    EXPECT_EQ(1, start);
    EXPECT_EQ(1, end);
    EXPECT_EQ(0, offset);
    ASSERT_EQ(1, Count(text.Get()));

    auto paragraph = ParagraphAt(text.Get(), 0);
    ComPtr<ITMWIndentAndSpacingFormat> format;
    paragraph->get_IndentAndSpacingFormat(format.Put());
    EXPECT_TRUE(format) << "the paragraph has a format of its own";
    ComPtr<ITMWTextLines> lines;
    paragraph->get_TextLines(lines.Put());
    LONG lineCount = 0;
    lines->get_Count(&lineCount);
    EXPECT_EQ(1, lineCount);

    _MWParagraphElement* run = RunOf(FirstLine(paragraph.Get()).Get());
    ASSERT_TRUE(run);
    EXPECT_EQ(nullptr, run->pNext);
    EXPECT_EQ(0, run->isTabElement);
    EXPECT_EQ(0, run->RightToLeftReading);
    EXPECT_EQ(1u, run->CharacterSpacing);
    EXPECT_STREQ(L"Ab c", run->pText);
    // This has to hold before the flags are read, since Flags takes the array's length from it.
    // "Ab c" has four characters, with its space at index 2, hence {0, 0, 1, 0} for white space.
    ASSERT_EQ(4u, run->arraySize);
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0}), Flags(run->pNeedsToJoinTheNext, run->arraySize));
    EXPECT_EQ((std::vector<int>{0, 0, 1, 0}), Flags(run->pIsWhiteSpace, run->arraySize));
    EXPECT_EQ(0, run->reserved);
    EXPECT_EQ(nullptr, run->pEmbeddedHyperlink);
    ASSERT_TRUE(run->pFontColor);
    ComPtr<ITMWFont> font;
    run->pFontColor->get_Font(font.Put());
    ASSERT_TRUE(font);
    CY size{};
    size.int64 = -1;
    font->get_Size(&size);
    EXPECT_EQ(0, size.int64) << "the default font has size 0";

    EXPECT_EQ(L"Ab c", Text(text.Get()));
}

TEST(DefaultText, OnlyTheSpaceCountsAsWhiteSpaceAndAZeroEndsTheText) {
    struct Case {
        const char* name;
        std::wstring argument;  // may hold a zero character
        bool null;
        const wchar_t* expected;
        std::vector<int> whiteSpace;
    };
    // In the first row the characters are a, tab, b, no-break space, space, c, so only index 4 is
    // flagged. In the second, the explicit length 5 keeps the zero and what follows it in the
    // argument, yet the run is expected to stop at two characters.
    const Case cases[] = {
        {"tab and no-break space are not white space", L"a\tb\u00A0 c", false, L"a\tb\u00A0 c", {0, 0, 0, 0, 1, 0}},
        {"an embedded zero ends the text", std::wstring(L"ab\0cd", 5), false, L"ab", {0, 0}},
        {"an empty text", L"", false, L"", {}},
        {"a null text", L"", true, L"", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto text = NewText();
        BSTR argument = c.null ? nullptr : SysAllocStringLen(c.argument.data(), static_cast<UINT>(c.argument.size()));
        ASSERT_EQ(S_OK, text->SetUpDefaultObject(argument));
        // The argument is freed before the run is read, so the checks below pass only if the
        // set-up made its own copy. For a null argument the run's text must still be an empty
        // string, not a null pointer.
        SysFreeString(argument);
        _MWParagraphElement* run = RunOf(FirstLine(ParagraphAt(text.Get(), 0).Get()).Get());
        ASSERT_TRUE(run);
        ASSERT_TRUE(run->pText);
        EXPECT_STREQ(c.expected, run->pText);
        ASSERT_EQ(c.whiteSpace.size(), run->arraySize);
        EXPECT_EQ(c.whiteSpace, Flags(run->pIsWhiteSpace, run->arraySize));
        EXPECT_EQ(std::wstring(c.expected), Text(text.Get()));
    }
}

TEST(DefaultText, EachSetUpKeepsItsOwnText) {
    auto text = NewText();
    ASSERT_EQ(S_OK, text->SetUpDefaultObject(Bstr(L"ab").Get()));
    ASSERT_EQ(S_OK, text->SetUpDefaultObject(Bstr(L"xyz").Get()));
    ASSERT_EQ(2, Count(text.Get()));
    EXPECT_STREQ(L"ab", RunOf(FirstLine(ParagraphAt(text.Get(), 0).Get()).Get())->pText);
    EXPECT_STREQ(L"xyz", RunOf(FirstLine(ParagraphAt(text.Get(), 1).Get()).Get())->pText);
    EXPECT_EQ(L"abxyz", Text(text.Get()));

    // Above, the text is first read after both set-ups and joins them without a break. Here it is
    // read in between, and that first read fixes the result: the later set-up no longer shows.
    auto frozen = NewText();
    frozen->SetUpDefaultObject(Bstr(L"ab").Get());
    EXPECT_EQ(L"ab", Text(frozen.Get()));
    frozen->SetUpDefaultObject(Bstr(L"xyz").Get());
    EXPECT_EQ(L"ab", Text(frozen.Get())) << "a built text stays";
}

TEST(DefaultText, ComesAfterTheParagraphsTheObjectHolds) {
    auto text = NewText();
    text->SetUpDefaultObject(Bstr(L"first").Get());
    auto line = FirstLine(ParagraphAt(text.Get(), 0).Get());
    ComPtr<ITMWTextLines> lines;
    ParagraphAt(text.Get(), 0)->get_TextLines(lines.Put());
    auto plain = test::Create<ITMWTextLine>(CLSID_TextLine);
    // The added line has no run of its own. Paragraphs join without a break, as "abxyz" shows
    // above, so the "\r\n" expected here comes from this second line in the first paragraph.
    lines->Add(plain.Get());
    text->SetUpDefaultObject(Bstr(L"second").Get());
    EXPECT_EQ(L"first\r\nsecond", Text(text.Get()));
}

TEST(DefaultText, AStringFieldKeepsItsFieldProperties) {
    auto field = test::Create<ITMWStringFieldObjectInstance>(CLSID_StringFieldObjectInstanceInGrid);
    ASSERT_TRUE(field);
    field->put_FieldName(Bstr(L"{F}").Get());
    field->put_FieldType(mwRuntimeFieldKindFormulaField);
    ASSERT_EQ(S_OK, field->SetUpDefaultObject(Bstr(L"shown").Get()));
    Bstr name;
    field->get_FieldName(name.Put());
    EXPECT_STREQ(L"{F}", name.Get());
    MwRuntimeFieldKindEnum type{};
    field->get_FieldType(&type);
    EXPECT_EQ(mwRuntimeFieldKindFormulaField, type);
    EXPECT_EQ(L"shown", Text(field.Get()));
}

// A line keeps its run alive: read after its object is gone, it still shows its text.
TEST(DefaultText, ALineOutlivesItsObject) {
    // Both pointers are declared outside the block, so they are still held once the text object's
    // last reference in this test goes at the closing brace.
    ComPtr<ITMWTextLine> line;
    ComPtr<ITMWRuntimeParagraphs> held;
    {
        auto text = NewText();
        text->SetUpDefaultObject(Bstr(L"kept").Get());
        text->SetUpDefaultObject(Bstr(L"also kept").Get());
        line = FirstLine(ParagraphAt(text.Get(), 0).Get());
        text->get_Paragraphs(held.Put());
    }
    _MWParagraphElement* run = RunOf(line.Get());
    ASSERT_TRUE(run);
    EXPECT_STREQ(L"kept", run->pText);
    ASSERT_EQ(4u, run->arraySize);
    EXPECT_EQ((std::vector<int>{0, 0, 0, 0}), Flags(run->pIsWhiteSpace, run->arraySize));
    ComPtr<ITMWFont> font;
    ASSERT_TRUE(run->pFontColor);
    EXPECT_EQ(S_OK, run->pFontColor->get_Font(font.Put()));

    auto reader = NewText();
    reader->put_Paragraphs(held.Get());
    EXPECT_EQ(L"keptalso kept", Text(reader.Get())) << "a held paragraph collection still reads";
}

TEST(DefaultText, AShallowCopyReadsAfterItsSourceIsGone) {
    auto copy = NewText();
    {
        auto source = NewText();
        source->SetUpDefaultObject(Bstr(L"shared").Get());
        // VARIANT_FALSE asks for the shallow copy. The source is released at the end of the block,
        // before the copy's text is read for the first time.
        ASSERT_EQ(S_OK, source->CopyTo(copy.Get(), VARIANT_FALSE));
    }
    EXPECT_EQ(L"shared", Text(copy.Get()));
}
