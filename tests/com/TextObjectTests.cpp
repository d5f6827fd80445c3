// Text objects and string field objects through COM activation: the object text read from the
// runs of paragraphs, lines and tab units, the paragraph collection made on first use, copy
// and compare across the text family, the string-field properties and the saved elements.
#include <gtest/gtest.h>

#include <deque>
#include <string>
#include <vector>

#include "tests/com/ReportObjectSupport.h"
#include "tests/com/XmlSupport.h"
#include "tests/support/TestSupport.h"
#include "vellumark.h"
#include "vellumark_internal.h"
#include "tests/support/FakeObject.h"

using reportobjects::As;
using reportobjects::ChildNames;
using reportobjects::Equal;
using reportobjects::Text;
using test::Bstr;
using test::ComPtr;

namespace {

ComPtr<ITMWTextObjectInstance> NewText() { return test::Create<ITMWTextObjectInstance>(CLSID_TextObjectInstance); }
ComPtr<ITMWStringFieldObjectInstance> NewStringField() {
    return test::Create<ITMWStringFieldObjectInstance>(CLSID_StringFieldObjectInstance);
}

// A run's text in a case: kTab marks a tab run (which carries a text of its own), null a run
// without text.
const wchar_t* const kTab = L"<tab>";

using Chain = std::vector<const wchar_t*>;
// The shape of one line as a case writes it: first the runs of the line itself, then one chain for
// each tab unit.
struct LineSpec {
    Chain own;                   // empty: the line has no chain of its own
    std::vector<Chain> tabUnits;
};
using ParagraphSpec = std::vector<LineSpec>;

// The run records and texts of a case, owned by the test as a page's arena would own them.
class Runs {
public:
    // link is the address of the pointer to fill next: head at first, then the pNext of the run
    // just added. The chain thus grows in order without a special case for the first run, and an
    // empty list returns null.
    _MWParagraphElement* Make(const Chain& texts) {
        _MWParagraphElement* head = nullptr;
        _MWParagraphElement** link = &head;
        for (const wchar_t* text : texts) {
            records_.emplace_back();
            _MWParagraphElement& run = records_.back();
            run = _MWParagraphElement{};
            // The marker is recognised by its address and not by its characters, so a case has to
            // use kTab itself.
            run.isTabElement = text == kTab ? 1 : 0;
            if (text) {
                // A tab run gets the text "T", so a reader that ignored isTabElement would show a
                // stray T in the object text. For a null entry this block is skipped and pText
                // stays null.
                texts_.emplace_back(text == kTab ? L"T" : text);
                run.pText = &texts_.back()[0];
            }
            *link = &run;
            link = &run.pNext;
        }
        return head;
    }

private:
    // A deque leaves its elements in place when it grows at the end. The chains of earlier Make
    // calls therefore stay valid while later ones are added. A vector would move the records, and
    // with them short texts stored inside the string objects.
    std::deque<_MWParagraphElement> records_;
    std::deque<std::wstring> texts_;
};

// Turns a case's shape into real collections. The lines and tab units only borrow the records in
// runs, so a caller declares its Runs before the objects that read them and lets it outlive them.
ComPtr<ITMWRuntimeParagraphs> BuildParagraphs(const std::vector<ParagraphSpec>& shape, Runs& runs) {
    auto paragraphs = test::Create<ITMWRuntimeParagraphs>(CLSID_RuntimeParagraphs);
    for (const ParagraphSpec& lines : shape) {
        auto paragraph = test::Create<ITMWRuntimeParagraph>(CLSID_RuntimeParagraph);
        ComPtr<ITMWTextLines> lineCollection;
        paragraph->get_TextLines(lineCollection.Put());
        for (const LineSpec& lineSpec : lines) {
            auto line = test::Create<ITMWTextLine>(CLSID_TextLine);
            // For an empty chain the setter is not called at all, so the line stays as it was
            // created, without runs.
            if (!lineSpec.own.empty())
                As<ITMWTextLineEx>(line.Get())->setParagraphElements(runs.Make(lineSpec.own));
            ComPtr<ITMWTabUnits> units;
            line->get_TabUnits(units.Put());
            for (const Chain& unitRuns : lineSpec.tabUnits) {
                auto unit = test::Create<ITMWTabUnit>(CLSID_TabUnit);
                // No owner is passed because the test's Runs keeps the records alive, and no order
                // array because the cases here are about text only.
                As<ITMWTabUnitEx>(unit.Get())->setParagraphElementsAndOwner(runs.Make(unitRuns), 0, nullptr, nullptr);
                units->Add(unit.Get());
            }
            lineCollection->Add(line.Get());
        }
        paragraphs->Add(paragraph.Get());
    }
    return paragraphs;
}

// A text line of someone else's: it answers ITMWTextLine only.
class ForeignLine : public test::FakeObject<ITMWTextLine> {
public:
    // Every member refuses without touching its out-parameter, so nothing a text build could use
    // comes from this line.
    STDMETHODIMP Clone(VARIANT_BOOL, ITMWTextLine**) override { return E_NOTIMPL; }
    STDMETHODIMP CopyTo(ITMWTextLine*, VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP Equals(ITMWTextLine*, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP get_ClassName(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP get_ParagraphElements(ITMWRuntimeParagraphElements**) override { return E_NOTIMPL; }
    STDMETHODIMP put_ParagraphElements(ITMWRuntimeParagraphElements*) override { return E_NOTIMPL; }
    STDMETHODIMP get_BaseLine(LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP put_BaseLine(LONG) override { return E_NOTIMPL; }
    STDMETHODIMP get_TabUnits(ITMWTabUnits**) override { return E_NOTIMPL; }
    STDMETHODIMP put_TabUnits(ITMWTabUnits*) override { return E_NOTIMPL; }

private:
    // The private destructor rules out instances on the stack; an object goes away through its
    // last Release.
    ~ForeignLine() override = default;
    void LastReleased() override { delete this; }
};

// The description of the calling thread's error object, taken from it.
std::wstring ErrorDescription() {
    // GetErrorInfo hands over the thread's error object and clears it, so a second call in a row
    // would find nothing. With no error object it returns S_FALSE, which is a success code, hence
    // the comparison with S_OK.
    ComPtr<IErrorInfo> info;
    if (GetErrorInfo(0, info.Put()) != S_OK || !info) return L"";
    Bstr description;
    info->GetDescription(description.Put());
    return description.Get() ? description.CStr() : L"";
}

// COM promises a stable address only for IUnknown obtained through QueryInterface. Other interface
// pointers of one object may differ, so both sides are asked for IUnknown before comparing.
bool SameObject(IUnknown* a, IUnknown* b) {
    ComPtr<IUnknown> ua, ub;
    a->QueryInterface(IID_IUnknown, ua.PutVoid());
    b->QueryInterface(IID_IUnknown, ub.PutVoid());
    return ua.Get() == ub.Get();
}

}  // namespace

// Lines of one paragraph are joined with a line break, while paragraphs follow each other
// directly. Within a line its own runs come first, then those of its tab units in collection
// order, so x, then y, then z1 and z2 read as "xyz1z2".
TEST(TextObject, ReadsTheRunsOfEveryLineAndTabUnit) {
    struct Case {
        const char* name;
        std::vector<ParagraphSpec> paragraphs;
        const wchar_t* expected;
    };
    // In the nested braces a line is a pair: its own chain, then the list of its tab units'
    // chains. Around it come the paragraph and then the list of paragraphs.
    const Case cases[] = {
        {"two lines of one paragraph", {{{{L"ab"}, {}}, {{L"cd"}, {}}}}, L"ab\r\ncd"},
        {"two one-line paragraphs: no break between paragraphs", {{{{L"ab"}, {}}}, {{{L"cd"}, {}}}}, L"abcd"},
        {"an empty middle line", {{{{L"a"}, {}}, {{}, {}}, {{L"c"}, {}}}}, L"a\r\n\r\nc"},
        {"several runs of one line", {{{{L"a", L"b", L"c"}, {}}}}, L"abc"},
        {"a line's own runs, then its tab units' in order", {{{{L"x"}, {{L"y"}, {L"z1", L"z2"}}}}}, L"xyz1z2"},
        {"a line of tab units only", {{{{}, {{L"p", L"q"}, {L"r"}}}}}, L"pqr"},
        {"tab runs, null and empty texts add nothing", {{{{L"a", kTab, nullptr, L"", L"b"}, {{kTab, L"c"}}}}},
         L"abc"},
        {"no paragraph", {}, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Declared before text so that it is destroyed after it, as the paragraphs point into
        // these records.
        Runs runs;
        auto text = NewText();
        ASSERT_TRUE(text);
        // The built collection is a temporary that ends with this statement, so the reads below
        // depend on the object holding its own reference.
        ASSERT_EQ(S_OK, text->put_Paragraphs(BuildParagraphs(c.paragraphs, runs).Get()));
        EXPECT_EQ(c.expected, Text(text.Get()));
        reportobjects::ExpectCompanionText(text.Get(), c.expected);
    }
}

TEST(TextObject, TheLineRangeDoesNotLimitTheText) {
    Runs runs;
    auto text = NewText();
    text->put_Paragraphs(
        BuildParagraphs({{{{L"1"}, {}}, {{L"2"}, {}}, {{L"3"}, {}}, {{L"4"}, {}}, {{L"5"}, {}}}}, runs).Get());
    // If the range counted, 3 to 3 would leave just "3"; the expected text has all five lines.
    text->put_StartLineNumber(3);
    text->put_EndLineNumber(3);
    EXPECT_EQ(L"1\r\n2\r\n3\r\n4\r\n5", Text(text.Get()));
}

TEST(TextObject, ANewObjectHasAnEmptyTextAndNoParagraphsYet) {
    auto text = NewText();
    Bstr value;
    // This has to come before the first get_Paragraphs call, which would make the collection and
    // hide the case without one.
    EXPECT_EQ(S_OK, text->GetObjectText(value.Put())) << "no paragraph collection is no failure";
    EXPECT_STREQ(L"", value.Get());
    // The three number getters have the same signature, so one loop over member pointers checks
    // each for its zero default and its answer to a null out-pointer.
    for (auto get : {&ITMWTextObjectInstance::get_StartLineNumber, &ITMWTextObjectInstance::get_EndLineNumber,
                     &ITMWTextObjectInstance::get_VerticalStartOffset}) {
        LONG number = -1;
        EXPECT_EQ(S_OK, (text.Get()->*get)(&number));
        EXPECT_EQ(0, number);
        EXPECT_EQ(E_POINTER, (text.Get()->*get)(nullptr));
    }
    // Starting from true shows that the call really writes the false.
    VARIANT_BOOL drill = VARIANT_TRUE;
    EXPECT_EQ(S_OK, text->CanBeDrillDown(&drill));
    EXPECT_EQ(VARIANT_FALSE, drill);
    MwObjectInstanceKindEnum kind{};
    text->get_Kind(&kind);
    EXPECT_EQ(mwObjectInstanceKindTextObject, kind);

    EXPECT_EQ(E_POINTER, text->get_Paragraphs(nullptr));
    ComPtr<ITMWRuntimeParagraphs> first, second;
    ASSERT_EQ(S_OK, text->get_Paragraphs(first.Put()));
    ASSERT_EQ(S_OK, text->get_Paragraphs(second.Put()));
    EXPECT_EQ(first.Get(), second.Get()) << "made once, by the call with a null out-pointer";
    LONG count = -1;
    first->get_Count(&count);
    EXPECT_EQ(0, count);
}

// The object keeps the first text that is not empty. An empty result is not kept, so paragraphs
// added later still show up. Once "now" was read, even a new paragraph collection does not change
// the text.
TEST(TextObject, ABuiltTextStaysAndAnEmptyOneIsBuiltAgain) {
    Runs runs;
    auto text = NewText();
    ComPtr<ITMWRuntimeParagraphs> paragraphs;
    // The collection handed out is the object's own, so the paragraph added to it below reaches
    // the object without a put_Paragraphs call.
    text->get_Paragraphs(paragraphs.Put());
    EXPECT_EQ(L"", Text(text.Get()));
    ComPtr<ITMWRuntimeParagraphs> built = BuildParagraphs({{{{L"now"}, {}}}}, runs);
    ComPtr<ITMWRuntimeParagraph> paragraph;
    built->get_Item(0, paragraph.Put());
    // The paragraph comes from another collection and is shared, not rebuilt; its runs still
    // belong to runs.
    paragraphs->Add(paragraph.Get());
    EXPECT_EQ(L"now", Text(text.Get())) << "an empty text is built again";
    text->put_Paragraphs(BuildParagraphs({{{{L"later"}, {}}}}, runs).Get());
    EXPECT_EQ(L"now", Text(text.Get())) << "a built text never changes";
}

TEST(TextObject, MissingOrForeignPiecesFailTheBuildWithoutCrashing) {
    auto text = NewText();
    auto paragraphs = test::Create<ITMWRuntimeParagraphs>(CLSID_RuntimeParagraphs);
    auto paragraph = test::Create<ITMWRuntimeParagraph>(CLSID_RuntimeParagraph);
    ComPtr<ITMWTextLines> lines;
    paragraph->get_TextLines(lines.Put());
    auto* foreign = new ForeignLine;
    lines->Add(foreign);
    // The collection took its own reference in Add, so this gives up the one from creation and
    // leaves the collection as holder.
    foreign->Release();
    paragraphs->Add(paragraph.Get());
    text->put_Paragraphs(paragraphs.Get());

    Bstr value;
    HRESULT hr = text->GetObjectText(value.Put());
    EXPECT_TRUE(FAILED(hr));
    // A failed build must leave no string behind, since a caller that sees a failure does not free
    // one.
    EXPECT_EQ(nullptr, value.Get());
    EXPECT_NE(std::wstring::npos, ErrorDescription().find(L"text line")) << "the error says what was wrong";

    auto empty = test::Create<ITMWRuntimeParagraphs>(CLSID_RuntimeParagraphs);
    // The collection takes a null item without complaint, so it is the text build that has to
    // notice it.
    empty->Add(nullptr);
    auto other = NewText();
    other->put_Paragraphs(empty.Get());
    EXPECT_EQ(E_FAIL, other->GetObjectText(value.Put())) << "a null paragraph";
}

// A build that fails after some text was appended keeps none of it: once the fault is gone the
// next call builds the whole text.
TEST(TextObject, AFailedBuildLeavesNoPartialText) {
    Runs runs;
    auto text = NewText();
    // The good line "ab" comes first and the foreign one is added behind it in the same paragraph.
    // The build therefore has text in hand when it fails.
    auto paragraphs = BuildParagraphs({{{{L"ab"}, {}}}}, runs);
    ComPtr<ITMWRuntimeParagraph> paragraph;
    paragraphs->get_Item(0, paragraph.Put());
    ComPtr<ITMWTextLines> lines;
    paragraph->get_TextLines(lines.Put());
    auto* foreign = new ForeignLine;
    lines->Add(foreign);
    foreign->Release();
    text->put_Paragraphs(paragraphs.Get());

    Bstr value;
    EXPECT_EQ(E_NOINTERFACE, text->GetObjectText(value.Put()));
    LPWSTR raw = nullptr;
    // The second failure comes through the companion interface, which shows that the first one was
    // not stored as a finished text.
    EXPECT_EQ(E_NOINTERFACE, As<ITMWReportObjectInstanceEx>(text.Get())->GetObjectText(&raw));
    // Indexes start at zero, so 1 is the foreign line. The text must then be exactly "ab", without
    // a line break and without leftovers of the two failed builds.
    ASSERT_EQ(S_OK, lines->Remove(1));
    EXPECT_EQ(L"ab", Text(text.Get()));
}

// A copy needs a target that offers the interface of the source's class. A string field also
// answers as a text object, so text to field works, while field to text ends in E_NOINTERFACE. The
// same rule separates plain objects from those in a grid.
TEST(TextObject, CopiesGoFromTextToStringFieldOnly) {
    auto text = NewText();
    auto field = NewStringField();
    text->put_OffsetX(12);
    // The name is set before the copy so that the check below can tell whether the copy touched a
    // property that the source does not have.
    field->put_FieldName(Bstr(L"{Name}").Get());
    ASSERT_EQ(S_OK, text->CopyTo(field.Get(), VARIANT_TRUE));
    MwObjectInstanceKindEnum kind{};
    field->get_Kind(&kind);
    EXPECT_EQ(mwObjectInstanceKindTextObject, kind) << "Kind is copied like any property";
    LONG offset = 0;
    field->get_OffsetX(&offset);
    EXPECT_EQ(12, offset);
    Bstr name;
    field->get_FieldName(name.Put());
    EXPECT_STREQ(L"{Name}", name.Get()) << "the string-field layer is left alone";

    EXPECT_EQ(E_NOINTERFACE, field->CopyTo(text.Get(), VARIANT_TRUE));
    EXPECT_FALSE(Equal(field.Get(), text.Get()));
    auto inGrid = test::Create<ITMWTextObjectInstanceInGrid>(CLSID_TextObjectInstanceInGrid);
    EXPECT_FALSE(Equal(inGrid.Get(), text.Get())) << "the kinds differ";
    EXPECT_FALSE(Equal(text.Get(), inGrid.Get()));
    // The copy also carries over Kind, so the two objects no longer differ in that. The comparison
    // that follows is still false because the plain object has no cell to compare with.
    EXPECT_EQ(S_OK, text->CopyTo(inGrid.Get(), VARIANT_TRUE));
    EXPECT_EQ(E_NOINTERFACE, inGrid->CopyTo(text.Get(), VARIANT_TRUE));
    EXPECT_FALSE(Equal(inGrid.Get(), text.Get())) << "a plain text object has no cell";
    auto fieldObject = test::Create<ITMWFieldObjectInstance>(CLSID_FieldObjectInstance);
    // This target is a field object but not a string field object, and the copy is refused here
    // too.
    EXPECT_EQ(E_NOINTERFACE, field->CopyTo(fieldObject.Get(), VARIANT_TRUE));
}

TEST(TextObject, AShallowCopySharesTheParagraphsAndADeepOneClonesThem) {
    Runs runs;
    auto source = NewText();
    source->put_Paragraphs(BuildParagraphs({{{{L"ab"}, {{L"c"}}}, {{L"d"}, {}}}}, runs).Get());
    source->put_VerticalStartOffset(-4);
    // Holding the collection gives the checks below an address to compare with the shallow and the
    // deep copy.
    ComPtr<ITMWRuntimeParagraphs> held;
    source->get_Paragraphs(held.Put());

    auto shallow = NewText();
    ASSERT_EQ(S_OK, source->CopyTo(shallow.Get(), VARIANT_FALSE));
    ComPtr<ITMWRuntimeParagraphs> shared;
    shallow->get_Paragraphs(shared.Put());
    EXPECT_EQ(held.Get(), shared.Get());
    // The first line's own "ab" and its tab unit's "c" make "abc"; the second line follows after a
    // break.
    EXPECT_EQ(L"abc\r\nd", Text(shallow.Get()));

    auto deep = NewText();
    ASSERT_EQ(S_OK, source->CopyTo(deep.Get(), VARIANT_TRUE));
    ComPtr<ITMWRuntimeParagraphs> cloned;
    deep->get_Paragraphs(cloned.Put());
    // Identity and content are checked separately: the clone is another object, yet the comparison
    // after it finds the same content.
    EXPECT_FALSE(SameObject(held.Get(), cloned.Get()));
    EXPECT_TRUE(Equal(source.Get(), deep.Get()));
    ComPtr<ITMWReportObjectInstance> clone;
    ASSERT_EQ(S_OK, source->Clone(VARIANT_TRUE, clone.Put()));
    EXPECT_TRUE(Equal(clone.Get(), source.Get()));

    auto bare = NewText();
    // By now shallow has paragraphs and a built text. Copying from an object without paragraphs
    // must still leave the two equal.
    ASSERT_EQ(S_OK, bare->CopyTo(shallow.Get(), VARIANT_TRUE));
    EXPECT_TRUE(Equal(bare.Get(), shallow.Get()));
    auto a = NewText(), b = NewText();
    // Compared before either one is asked for its paragraphs, so neither object has had a reason
    // to make a collection.
    EXPECT_TRUE(Equal(a.Get(), b.Get())) << "two new objects";
    LONG count = -1;
    ComPtr<ITMWRuntimeParagraphs> made;
    b->get_Paragraphs(made.Put());
    made->get_Count(&count);
    EXPECT_EQ(0, count);
}

TEST(TextObject, NumbersTakePartInCopyAndCompare) {
    using I = ITMWTextObjectInstance;
    // Each round changes a single property and leaves the other two at zero, so the inequality can
    // only come from that property. After the copy the same pair must be equal again.
    for (auto [get, put] : {std::pair{&I::get_StartLineNumber, &I::put_StartLineNumber},
                            std::pair{&I::get_EndLineNumber, &I::put_EndLineNumber},
                            std::pair{&I::get_VerticalStartOffset, &I::put_VerticalStartOffset}}) {
        auto a = NewText(), b = NewText();
        (a.Get()->*put)(7);
        EXPECT_FALSE(Equal(a.Get(), b.Get()));
        ASSERT_EQ(S_OK, a->CopyTo(b.Get(), VARIANT_TRUE));
        LONG value = 0;
        (b.Get()->*get)(&value);
        EXPECT_EQ(7, value);
        EXPECT_TRUE(Equal(a.Get(), b.Get()));
    }
}

TEST(StringFieldObject, CanBeDrillDownFollowsTheFieldType) {
    // Database, formula, summary and group name fields can be drilled into; unknown and special
    // variable fields cannot. The value 42 lies outside the named kinds: it is stored as given,
    // and the answer for it is false.
    const std::pair<MwRuntimeFieldKindEnum, VARIANT_BOOL> cases[] = {
        {mwRuntimeFieldKindUnknownField, VARIANT_FALSE}, {mwRuntimeFieldKindDatabaseField, VARIANT_TRUE},
        {mwRuntimeFieldKindFormulaField, VARIANT_TRUE},  {mwRuntimeFieldKindSummaryField, VARIANT_TRUE},
        {mwRuntimeFieldKindSpecialVarField, VARIANT_FALSE}, {mwRuntimeFieldKindGroupNameField, VARIANT_TRUE},
        {static_cast<MwRuntimeFieldKindEnum>(42), VARIANT_FALSE}};
    for (const CLSID* clsid : {&CLSID_StringFieldObjectInstance, &CLSID_StringFieldObjectInstanceInGrid}) {
        auto field = test::Create<ITMWStringFieldObjectInstance>(*clsid);
        ASSERT_TRUE(field);
        // The start value is the opposite of the expected answer, so the call has to write it.
        VARIANT_BOOL drill = VARIANT_FALSE;
        EXPECT_EQ(S_OK, field->CanBeDrillDown(&drill));
        EXPECT_EQ(VARIANT_TRUE, drill) << "a new object is a database field";
        for (const auto& [type, expected] : cases) {
            field->put_FieldType(type);
            MwRuntimeFieldKindEnum stored{};
            field->get_FieldType(&stored);
            EXPECT_EQ(type, stored);
            field->CanBeDrillDown(&drill);
            EXPECT_EQ(expected, drill) << "FieldType " << type;
        }
        EXPECT_EQ(E_POINTER, field->CanBeDrillDown(nullptr));
    }
}

// The companion setter lends a name: the object keeps the caller's pointer and hands back the same
// address. A clone cannot rely on that memory, so it must have its own copy of the characters.
TEST(StringFieldObject, ABorrowedFieldNameSurvivesCloneOwnedByTheClone) {
    auto field = NewStringField();
    auto ex = As<ITMWStringFieldObjectInstanceEx>(field.Get());
    ASSERT_TRUE(ex);
    // A value that is neither null nor usable shows that the getter clears raw for an object
    // without a name.
    LPWSTR raw = reinterpret_cast<LPWSTR>(1);
    ASSERT_EQ(S_OK, ex->getFieldName(&raw));
    EXPECT_EQ(nullptr, raw);
    ComPtr<ITMWReportObjectInstance> clone;
    {
        // The inner block ends the life of this string before the clone is read, so the clone gets
        // no help from memory that is still valid.
        std::wstring borrowed = L"{Customer.Name}";
        ex->setFieldName(&borrowed[0]);
        ex->getFieldName(&raw);
        EXPECT_EQ(&borrowed[0], raw);
        ASSERT_EQ(S_OK, field->Clone(VARIANT_TRUE, clone.Put()));
        EXPECT_TRUE(Equal(field.Get(), clone.Get()));
        EXPECT_TRUE(Equal(clone.Get(), field.Get()));
        // The source gives up the lent pointer before the string is overwritten and destroyed, so
        // it does not hold a dead address.
        ex->setFieldName(nullptr);
        // The fill has the same length and stays in the same buffer. A clone that had kept the
        // address would therefore read number signs and fail the check, not pass by luck on old
        // characters.
        borrowed.assign(borrowed.size(), L'#');
    }
    Bstr name;
    As<ITMWStringFieldObjectInstance>(clone.Get())->get_FieldName(name.Put());
    EXPECT_STREQ(L"{Customer.Name}", name.Get());
    // Through the companion the clone shows the same name, this time from its own storage.
    As<ITMWStringFieldObjectInstanceEx>(clone.Get())->getFieldName(&raw);
    EXPECT_STREQ(L"{Customer.Name}", raw);
}

TEST(StringFieldObject, TheFourPropertiesTakePartInCompare) {
    auto a = NewStringField(), b = NewStringField();
    // a has no name at all while b has an empty one, which is the pair that the comparison treats
    // as equal.
    b->put_FieldName(Bstr(L"").Get());
    EXPECT_TRUE(Equal(a.Get(), b.Get())) << "null and empty names are equal";
    a->put_FieldName(Bstr(L"name").Get());
    b->put_FieldName(Bstr(L"Name").Get());
    EXPECT_FALSE(Equal(a.Get(), b.Get())) << "letter case counts";
    b->put_FieldName(Bstr(L"name").Get());
    // VARIANT_TRUE is -1, so a plain 1 differs from it as a number although both mean true.
    a->put_IsConstantField(1);
    b->put_IsConstantField(VARIANT_TRUE);
    EXPECT_TRUE(Equal(a.Get(), b.Get())) << "truth, not the value, counts";
    b->put_FieldValueType(qbFieldValueTypeString);
    EXPECT_FALSE(Equal(a.Get(), b.Get()));
    auto cell = test::Create<ITMWStringFieldObjectInstanceInGrid>(CLSID_StringFieldObjectInstanceInGrid);
    // The source b has no cell, so this row number must come through the copy unchanged.
    cell->put_RowNumber(2);
    ASSERT_EQ(S_OK, b->CopyTo(cell.Get(), VARIANT_TRUE));
    LONG row = 0;
    cell->get_RowNumber(&row);
    EXPECT_EQ(2, row) << "the cell stays as it was";
    QbFieldValueTypeEnum type{};
    cell->get_FieldValueType(&type);
    EXPECT_EQ(qbFieldValueTypeString, type);
    // The other way round the copy is refused, because a string field outside a grid does not
    // offer the cell's interface.
    EXPECT_EQ(E_NOINTERFACE, cell->CopyTo(b.Get(), VARIANT_TRUE));
}

TEST(TextObjectXml, ElementsOfEachClassInOrder) {
    const std::vector<std::wstring> text = {L"Paragraphs", L"StartLineNumber", L"EndLineNumber",
                                            L"VerticalStartOffset"};
    const std::vector<std::wstring> stringField = {L"FieldName", L"IsConstantField", L"FieldType",
                                                   L"FieldValueType"};
    const std::vector<std::wstring> cell = {L"ColumnNumber", L"RowNumber"};
    struct Case {
        const CLSID* clsid;
        // One list per class level, in the order in which the levels write their elements.
        std::vector<std::vector<std::wstring>> layers;
    };
    const Case cases[] = {
        {&CLSID_TextObjectInstance, {text}},
        {&CLSID_TextObjectInstanceInGrid, {text, cell}},
        {&CLSID_StringFieldObjectInstance, {text, stringField}},
        {&CLSID_StringFieldObjectInstanceInGrid, {text, stringField, cell}},
    };
    for (const Case& c : cases) {
        auto object = test::Create<ITMWReportObjectInstance>(*c.clsid);
        ASSERT_TRUE(object);
        auto saved = xmltest::Saved(object.Get());
        ASSERT_TRUE(saved);
        std::vector<std::wstring> names = ChildNames(saved.Get());
        // The first 21 names, index 0 to 20, are common to the four classes and come first. The
        // check has to be an assertion, since names[20] and the range starting at 21 would
        // otherwise be read past the end.
        ASSERT_GT(names.size(), 21u);
        EXPECT_EQ(L"OffsetX", names[0]);
        EXPECT_EQ(L"Highlight", names[20]);
        std::vector<std::wstring> expected;
        // Joining the levels gives the full expected tail: for the string field in a grid 4 + 4 +
        // 2 = 10 names. Comparing whole lists also catches an additional or misplaced element.
        for (const auto& layer : c.layers) expected.insert(expected.end(), layer.begin(), layer.end());
        EXPECT_EQ(expected, std::vector<std::wstring>(names.begin() + 21, names.end()));
    }
}

TEST(TextObjectXml, SavedAndLoadedObjectsEqualTheirSources) {
    Runs runs;
    // The array is writable because the setter takes a non-const pointer, and it stands outside
    // the loop so that it outlives each object that borrows it.
    wchar_t lentName[] = L"{Lent}";
    for (const CLSID* clsid : {&CLSID_TextObjectInstance, &CLSID_TextObjectInstanceInGrid,
                               &CLSID_StringFieldObjectInstance, &CLSID_StringFieldObjectInstanceInGrid}) {
        auto object = test::Create<ITMWTextObjectInstance>(*clsid);
        ASSERT_TRUE(object);
        object->put_Paragraphs(BuildParagraphs({{{{L"a"}, {{L"b"}}}, {{L"c"}, {}}}, {{{L"d"}, {}}}}, runs).Get());
        object->put_StartLineNumber(1);
        object->put_EndLineNumber(3);
        object->put_VerticalStartOffset(-9);
        object->put_ReportObjectName(Bstr(L"Text1").Get());
        // As gives an empty pointer when the object lacks the interface, so this part runs for the
        // two string field classes and is skipped for the others.
        if (auto field = As<ITMWStringFieldObjectInstance>(object.Get())) {
            As<ITMWStringFieldObjectInstanceEx>(object.Get())->setFieldName(lentName);
            field->put_IsConstantField(VARIANT_TRUE);
            field->put_FieldValueType(qbFieldValueTypeString);
        }
        // The two grid classes have separate interfaces, so at most one of these two lines applies
        // to an object.
        if (auto cell = As<ITMWTextObjectInstanceInGrid>(object.Get())) cell->put_ColumnNumber(5);
        if (auto cell = As<ITMWStringFieldObjectInstanceInGrid>(object.Get())) cell->put_ColumnNumber(5);
        auto saved = xmltest::Saved(object.Get());
        ASSERT_TRUE(saved);
        auto loaded = xmltest::Loaded<ITMWTextObjectInstance>(*clsid, saved.Get());
        ASSERT_TRUE(loaded);
        // Checked in both directions, since a comparison that looked at fewer properties on one
        // side would pass in one of them only.
        EXPECT_TRUE(Equal(object.Get(), loaded.Get()));
        EXPECT_TRUE(Equal(loaded.Get(), object.Get()));
        if (As<ITMWStringFieldObjectInstance>(object.Get())) {
            EXPECT_EQ(L"{Lent}", xmltest::ChildText(saved.Get(), L"FieldName")) << "a lent name is saved";
            LPWSTR raw = nullptr;
            As<ITMWStringFieldObjectInstanceEx>(object.Get())->getFieldName(&raw);
            // Saving reads the lent name but must not replace it with a copy, so the address has
            // to be the same as before.
            EXPECT_EQ(lentName, raw) << "and stays lent";
        }
    }
}

TEST(TextObjectXml, WithoutParagraphsAnObjectLoadsWithoutThem) {
    auto text = NewText();
    auto saved = xmltest::Saved(text.Get());
    ASSERT_TRUE(saved);
    // The element is written even though the object has no collection.
    EXPECT_NE(L"<missing>", xmltest::ChildText(saved.Get(), L"Paragraphs"));
    auto other = NewText();
    // The target gets a collection first, so the load meets an object that already has one and not
    // just a new object.
    ComPtr<ITMWRuntimeParagraphs> made;
    other->get_Paragraphs(made.Put());
    ASSERT_EQ(S_OK, xmltest::LoadInto(other.Get(), saved.Get()));
    Bstr value;
    EXPECT_EQ(S_OK, other->GetObjectText(value.Put()));
    EXPECT_STREQ(L"", value.Get());
}

TEST(StringFieldObjectXml, DefaultsAreSavedAsTagWordsAndUntaggedTypesAsNil) {
    auto field = NewStringField();
    auto saved = xmltest::Saved(field.Get());
    ASSERT_TRUE(saved);
    EXPECT_EQ(L"DatabaseField", xmltest::ChildText(saved.Get(), L"FieldType"));
    EXPECT_EQ(L"unknown", xmltest::ChildText(saved.Get(), L"FieldValueType"));
    EXPECT_EQ(L"false", xmltest::ChildText(saved.Get(), L"IsConstantField"));
    EXPECT_EQ(L"StringFieldObjectInstance", xmltest::ChildText(saved.Get(), L"Kind"));

    // The value 12 has no tag word, so it is saved as nil and cannot be restored from the element.
    field->put_FieldType(static_cast<MwRuntimeFieldKindEnum>(12));
    auto untagged = xmltest::Saved(field.Get());
    EXPECT_EQ(L"<nil>", xmltest::ChildText(untagged.Get(), L"FieldType"));
    auto loading = NewStringField();
    // Formula field differs from both the default and the saved 12, so finding it afterwards
    // proves that the load left the value alone.
    loading->put_FieldType(mwRuntimeFieldKindFormulaField);
    ASSERT_EQ(S_OK, xmltest::LoadInto(loading.Get(), untagged.Get()));
    MwRuntimeFieldKindEnum type{};
    loading->get_FieldType(&type);
    EXPECT_EQ(mwRuntimeFieldKindFormulaField, type) << "a nil tag keeps the value";
}

TEST(StringFieldObjectXml, MissingElementsLoadAsTheirDefaults) {
    // The properties start with values other than their defaults, since otherwise a load that did
    // nothing would pass.
    auto field = NewStringField();
    field->put_FieldName(Bstr(L"old").Get());
    field->put_IsConstantField(VARIANT_TRUE);
    field->put_FieldType(mwRuntimeFieldKindSummaryField);
    // The element has no children, so each property meets a missing element.
    auto element = xmltest::Parsed(std::wstring(L"<Object ") + xmltest::XsiDeclaration() + L"/>");
    ASSERT_EQ(S_OK, xmltest::LoadInto(field.Get(), element.Get()));
    Bstr name;
    field->get_FieldName(name.Put());
    ASSERT_TRUE(name.Get()) << "an empty name, not null";
    EXPECT_STREQ(L"", name.Get());
    VARIANT_BOOL constant = VARIANT_TRUE;
    field->get_IsConstantField(&constant);
    EXPECT_EQ(VARIANT_FALSE, constant);
    MwRuntimeFieldKindEnum type{};
    field->get_FieldType(&type);
    // FieldType does not follow the others: without its element it keeps the summary kind set
    // above and does not go back to database field.
    EXPECT_EQ(mwRuntimeFieldKindSummaryField, type);
}

// FieldName is read before the cell: a cell number that does not convert fails the load after
// the name was replaced, and the name must then still read as what was loaded.
TEST(StringFieldObjectXml, ALoadThatFailsPartWayLeavesTheNameReadable) {
    auto cell = test::Create<ITMWStringFieldObjectInstanceInGrid>(CLSID_StringFieldObjectInstanceInGrid);
    ASSERT_TRUE(cell);
    cell->put_FieldName(Bstr(L"old").Get());
    cell->put_ReportObjectName(Bstr(L"old").Get());
    // Both names come before the column number, and "abc" is no number. The load has therefore
    // replaced the names when it fails.
    auto element = xmltest::Parsed(std::wstring(L"<Object ") + xmltest::XsiDeclaration() +
                                   L"><ReportObjectName>new</ReportObjectName><FieldName>new</FieldName>"
                                   L"<ColumnNumber>abc</ColumnNumber></Object>");
    ASSERT_TRUE(element);
    EXPECT_TRUE(FAILED(xmltest::LoadInto(cell.Get(), element.Get())));
    Bstr name, objectName;
    cell->get_FieldName(name.Put());
    EXPECT_STREQ(L"new", name.Get());
    LPWSTR raw = nullptr;
    // The companion hands out a raw pointer, which must have moved on to the new string together
    // with the property; the old one no longer counts.
    As<ITMWStringFieldObjectInstanceEx>(cell.Get())->getFieldName(&raw);
    EXPECT_STREQ(L"new", raw);
    // The object name is read at an earlier level than FieldName and is held to the same rule.
    cell->get_ReportObjectName(objectName.Put());
    EXPECT_STREQ(L"new", objectName.Get());
}
