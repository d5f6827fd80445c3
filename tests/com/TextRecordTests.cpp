// Text objects, string field objects and numeric field objects from page streams, through the
// registered library: paragraphs of the instance or of its definition, the objects' texts and
// the runs that stay in the page's arena.
#include <gtest/gtest.h>

#include <functional>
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

// One paragraph with one line: "ab" in the line's own runs, then a tab unit holding " c".
void OneParagraph(Encoder& e, const std::wstring& first = L"ab") {
    ParagraphRecord{}.write(e);
    TextLineRecord{240}.write(e);
    TextRun(0, first).write(e);
    TabUnitAt(1, 1440, 0, 0, {0}).write(e);
    TabRunRecord{}.write(e);
    TextRun(0, L" c").write(e);
}

// A page whose report has a text definition with paragraphs (definition 0), a plain text
// definition (1) and a field definition (2); the first section holds what instances write.
MinimalPage TextPage(std::function<void(Encoder&)> instances) {
    // Instances name a definition by its position in the order written below. Add further
    // definitions after the field definition, since one put earlier would shift 0, 1 and 2 in
    // every test here.
    MinimalPage p;
    p.afterReport = [](Encoder& e) {
        FieldFormatRecord{}.write(e);
        TextDefinitionRecord withParagraphs;
        withParagraphs.objectName = Text(std::wstring(L"Title"));
        withParagraphs.write(e);
        OneParagraph(e, L"from the definition");
        // Closes the definition's paragraphs. The plain definition that follows has none and so
        // writes no end record, and a text instance closes its own with a different one,
        // kTextInstanceParagraphsEnd.
        e.record(kParagraphsEnd);
        TextDefinitionRecord plain;
        plain.tag = kTextDefinition;
        plain.write(e);
        FieldDefinitionRecord field;
        field.fieldName = std::wstring(L"{Customer.Name}");
        // The type and a flag share one number. AFieldDefinitionMakesAStringField reads back type
        // 1 and a true IsConstantField, so the 0x10 bit comes out as the constant flag and not as
        // part of the type.
        field.fieldType = 1 | 0x10;
        field.write(e);
    };
    p.afterSections = std::move(instances);
    return p;
}

// The helpers read from the page member, so a test must Build into it before it calls ObjectAt or
// ObjectText.
class TextRecords : public FactoryTest {
protected:
    // Looks only in section 0, the one that TextPage fills through afterSections; j counts the
    // objects in the order in which their records were written.
    template <class I>
    ComPtr<I> ObjectAt(LONG j) { return ObjectOf<I>(page.Get(), 0, j); }
    // Failure and a null text come back as marker strings, so a failed comparison shows which of
    // them happened and neither can pass for an empty text. The text is copied into the result and
    // the pointer is not freed here.
    std::wstring ObjectText(LONG j) {
        ComPtr<ITMWReportObjectInstanceEx> ex = ObjectAt<ITMWReportObjectInstanceEx>(j);
        LPWSTR text = nullptr;
        if (!ex || FAILED(ex->GetObjectText(&text))) return L"(failed)";
        return text ? text : L"(null)";
    }
    // Kept in the fixture so that the lifetime test can drop it while objects taken from it are
    // still in use.
    ComPtr<ITMWPageObjectInstance> page;
};

// Three instances cover the choice of paragraphs: object 0 brings its own although its definition
// has some, object 1 falls back to definition 0, and object 2 uses definition 1, which has none to
// give.
TEST_F(TextRecords, ATextObjectShowsItsOwnParagraphsOrElseItsDefinitions) {
    MinimalPage p = TextPage([](Encoder& e) {
        TextInstanceRecord own;
        // This tag announces that paragraphs follow the record, so OneParagraph and the end record
        // have to come straight after it.
        own.tag = kTextInstanceWithParagraphs;
        own.common.definition = 0;
        own.startLine = 1;
        own.endLine = 2;
        own.verticalStartOffset = 30;
        own.write(e);
        OneParagraph(e);
        e.record(kTextInstanceParagraphsEnd);
        // Keeps the default tag and writes no paragraphs, which leaves definition 0 as the only
        // source of its text.
        TextInstanceRecord fromDefinition;
        fromDefinition.common.definition = 0;
        fromDefinition.write(e);
        TextInstanceRecord none;
        none.common.definition = 1;
        none.write(e);
    });
    ASSERT_EQ(S_OK, Build(p.encode().data(), page)) << LastErrorText();
    ComPtr<ITMWTextObjectInstance> own = ObjectAt<ITMWTextObjectInstance>(0);
    ASSERT_TRUE(own);
    // One variable serves all the getters; the values 1, 2 and 30 differ so that getters mixed up
    // with each other would show.
    LONG v = 0;
    own->get_StartLineNumber(&v);
    EXPECT_EQ(1, v);
    own->get_EndLineNumber(&v);
    EXPECT_EQ(2, v);
    own->get_VerticalStartOffset(&v);
    EXPECT_EQ(30, v);
    MwObjectInstanceKindEnum kind{};
    own->get_Kind(&kind);
    EXPECT_EQ(mwObjectInstanceKindTextObject, kind);
    // The instance sets no name of its own, so "Title" must come from definition 0.
    EXPECT_EQ(L"Title", TextOf(own.Get(), &ITMWTextObjectInstance::get_ReportObjectName));
    EXPECT_EQ(L"ab c", ObjectText(0)) << "the line's own runs, then its tab unit's";
    EXPECT_EQ(L"from the definition c", ObjectText(1));
    // No paragraphs at all gives an empty text with a success code, not the "(null)" or "(failed)"
    // marker.
    EXPECT_EQ(L"", ObjectText(2));

    // Walks down from paragraphs to paragraph, lines and line, to show that the line record's 240
    // reached the object model and not just the joined text.
    ComPtr<ITMWRuntimeParagraphs> paragraphs;
    ASSERT_EQ(S_OK, own->get_Paragraphs(paragraphs.Put()));
    ComPtr<ITMWRuntimeParagraph> paragraph;
    ASSERT_EQ(S_OK, paragraphs->get_Item(0, paragraph.Put()));
    ComPtr<ITMWTextLines> lines;
    ASSERT_EQ(S_OK, paragraph->get_TextLines(lines.Put()));
    ComPtr<ITMWTextLine> line;
    ASSERT_EQ(S_OK, lines->get_Item(0, line.Put()));
    // Leaves 30 in v, so the 240 expected next can only have been written by get_BaseLine.
    own->get_VerticalStartOffset(&v);
    line->get_BaseLine(&v);
    EXPECT_EQ(240, v);
}

// The record is the same kind as a text object's; pointing it at definition 2, a field, is what
// turns the result into a string field.
TEST_F(TextRecords, AFieldDefinitionMakesAStringField) {
    MinimalPage p = TextPage([](Encoder& e) {
        TextInstanceRecord field;
        field.tag = kTextInstanceWithParagraphs;
        field.common.definition = 2;
        // The raw value differs from the paragraph's "Ann" on purpose: the object text expected at
        // the end is "Ann c", so the raw text must not leak into what is shown.
        field.rawValue = [](Encoder& out) { out.str(std::wstring(L"raw")); };
        field.write(e);
        OneParagraph(e, L"Ann");
        e.record(kTextInstanceParagraphsEnd);
    });
    ASSERT_EQ(S_OK, Build(p.encode().data(), page)) << LastErrorText();
    ComPtr<ITMWStringFieldObjectInstance> field = ObjectAt<ITMWStringFieldObjectInstance>(0);
    ASSERT_TRUE(field);
    EXPECT_EQ(L"{Customer.Name}", TextOf(field.Get(), &ITMWStringFieldObjectInstance::get_FieldName));
    MwRuntimeFieldKindEnum type{};
    field->get_FieldType(&type);
    EXPECT_EQ(1, type);
    QbFieldValueTypeEnum valueType{};
    field->get_FieldValueType(&valueType);
    // Neither TextPage nor this test sets a value type; the hand-built field in
    // AFieldFromTheStreamEqualsOneBuiltByHand expects the same 11.
    EXPECT_EQ(11, valueType);
    VARIANT_BOOL constant = VARIANT_FALSE;
    field->get_IsConstantField(&constant);
    EXPECT_EQ(VARIANT_TRUE, constant);
    EXPECT_EQ(L"Ann c", ObjectText(0));
}

// Definition 1 is a text definition and carries no value type, so the reader has no way to
// interpret the raw value and must stop instead of guessing.
TEST_F(TextRecords, ARawValueNeedsAFieldDefinitionToSayItsType) {
    MinimalPage p = TextPage([](Encoder& e) {
        TextInstanceRecord text;
        text.common.definition = 1;
        text.rawValue = [](Encoder& out) { out.str(std::wstring(L"raw")); };
        text.write(e);
    });
    EXPECT_EQ(E_FAIL, Build(p.encode().data(), page));
    // The error code alone would also fit other failures; the tag in the message pins the refusal
    // to the intended record.
    EXPECT_NE(std::wstring::npos, LastErrorText().find(L"tag 51")) << LastErrorText();
}

// Two cells, one with paragraphs and one without, stand in a section where no grid is open. The
// reader has to consume them with all their nested records, or the instance after them would be
// misread.
TEST_F(TextRecords, ATextCellOutsideAGridIsFiledNowhereAndTheParseGoesOn) {
    MinimalPage p = TextPage([](Encoder& e) {
        TextInstanceRecord cell;
        cell.tag = kTextCellWithParagraphs;
        cell.row = 1;
        cell.column = 2;
        cell.contentHeight = 7;
        cell.write(e);
        OneParagraph(e);
        // Stands where a text instance would have kTextInstanceParagraphsEnd, after the last
        // record of the cell's paragraph.
        e.record(60);
        TextInstanceRecord plain;
        plain.tag = kTextCell;
        plain.write(e);
        TextInstanceRecord after;
        after.common.definition = 0;
        after.write(e);
    });
    ASSERT_EQ(S_OK, Build(p.encode().data(), page)) << LastErrorText();
    ComPtr<ITMWReportObjectInstances> objects;
    SectionOf(page.Get(), 0)->get_ReportObjectInstances(objects.Put());
    LONG count = 0;
    objects->get_Count(&count);
    // Three instance records were written but only the last is filed, which is why it is object 0
    // below.
    EXPECT_EQ(1, count);
    EXPECT_EQ(L"from the definition c", ObjectText(0));
}

TEST_F(TextRecords, ANumericFieldCarriesItsAffixes) {
    MinimalPage p = TextPage([](Encoder& e) {
        FieldInstanceRecord numeric;
        numeric.common.definition = 2;
        // This flag is what makes the object numeric: in EveryKind the same record without it
        // gives a plain field.
        numeric.fieldFlags = FieldInstanceRecord::NumericAffixes;
        // Ten different texts, so that two affixes stored in each other's place are noticed.
        numeric.affixes = {std::wstring(L"$"), std::wstring(L"$$"), std::wstring(L" USD"), std::wstring(L" US"),
                           std::wstring(L"fl"), std::wstring(L"flr"), std::wstring(L"fr"), std::wstring(L"frr"),
                           std::wstring(L"*"), std::wstring(L"-")};
        numeric.strings = {std::wstring(L"12.50")};
        numeric.write(e);
    });
    ASSERT_EQ(S_OK, Build(p.encode().data(), page)) << LastErrorText();
    ComPtr<ITMWNumericFieldObjectInstance> numeric = ObjectAt<ITMWNumericFieldObjectInstance>(0);
    ASSERT_TRUE(numeric);
    MwObjectInstanceKindEnum kind{};
    numeric->get_Kind(&kind);
    EXPECT_EQ(mwObjectInstanceKindNumericFieldObject, kind);
    using N = ITMWNumericFieldObjectInstance;
    // Pairs a getter with the text it must give. The calling convention is part of the member
    // pointer's type and has to match the interface's declaration.
    struct Affix {
        HRESULT (STDMETHODCALLTYPE N::*get)(BSTR*);
        const wchar_t* text;
    };
    // Read in the order Prefix, PrefixReserve, Suffix, SuffixReserve, FixedLeft, ..., RightFill.
    const Affix affixes[] = {{&N::get_Prefix, L"$"},       {&N::get_PrefixReserve, L"$$"},
                             {&N::get_Suffix, L" USD"},    {&N::get_SuffixReserve, L" US"},
                             {&N::get_FixedLeft, L"fl"},   {&N::get_FixedLeftReserve, L"flr"},
                             {&N::get_FixedRight, L"fr"},  {&N::get_FixedRightReserve, L"frr"},
                             {&N::get_LeftFill, L"*"},     {&N::get_RightFill, L"-"}};
    for (const Affix& a : affixes) EXPECT_EQ(a.text, TextOf(numeric.Get(), a.get));
}

// Memory is given up in two steps: first the page and factory go while the text object and its
// parts stay, then all but the single line. What remains must still keep alive the memory it
// points into.
TEST_F(TextRecords, TextsAndLinesStayReadableAfterThePageAndTheFactoryAreGone) {
    MinimalPage p = TextPage([](Encoder& e) {
        TextInstanceRecord text;
        text.common.definition = 0;
        text.toolTip = Text(std::wstring(L"tip"));
        text.write(e);
    });
    ASSERT_EQ(S_OK, Build(p.encode().data(), page)) << LastErrorText();
    ComPtr<ITMWTextObjectInstance> text = ObjectAt<ITMWTextObjectInstance>(0);
    ASSERT_TRUE(text);
    ComPtr<ITMWRuntimeParagraphs> paragraphs;
    ComPtr<ITMWRuntimeParagraph> paragraph;
    ComPtr<ITMWTextLines> lines;
    ComPtr<ITMWTextLine> line;
    ASSERT_EQ(S_OK, text->get_Paragraphs(paragraphs.Put()));
    ASSERT_EQ(S_OK, paragraphs->get_Item(0, paragraph.Put()));
    ASSERT_EQ(S_OK, paragraph->get_TextLines(lines.Put()));
    ASSERT_EQ(S_OK, lines->get_Item(0, line.Put()));
    // Drops the fixture's references first; from here the objects taken out above are the test's
    // only hold on what the stream built.
    page = nullptr;
    factory = nullptr;
    ComPtr<ITMWReportObjectInstanceEx> textEx;
    ASSERT_EQ(S_OK, text.As(textEx));
    LPWSTR objectText = nullptr;
    ASSERT_EQ(S_OK, textEx->GetObjectText(&objectText));
    EXPECT_STREQ(L"from the definition c", objectText);
    EXPECT_EQ(L"tip", TextOf(text.Get(), &ITMWTextObjectInstance::get_ToolTipText));
    // Now the line is the last object held, so the runs read below depend on it alone.
    textEx = nullptr;
    text = nullptr;
    paragraphs = nullptr;
    paragraph = nullptr;
    lines = nullptr;
    ComPtr<ITMWTextLineEx> lineEx;
    ASSERT_EQ(S_OK, line.As(lineEx));
    // Points at the line's own run data, which is not freed here. Only "from the definition" is
    // expected, since " c" belongs to the tab unit's runs.
    _MWParagraphElement* runs = nullptr;
    ASSERT_EQ(S_OK, lineEx->getParagraphElements(&runs));
    ASSERT_TRUE(runs);
    EXPECT_STREQ(L"from the definition", runs->pText);
    ASSERT_TRUE(runs->pFontColor) << "the shared font colour lives as long as the runs";
    ComPtr<ITMWFont> font;
    // Goes one step past the colour pointer, because a stale object could still leave a pointer
    // that is not null.
    EXPECT_EQ(S_OK, runs->pFontColor->get_Font(font.Put()));
}

}  // namespace

namespace {

// One object of each kind this reader builds: field, numeric field, text and string field.
MinimalPage EveryKind() {
    // The order is fixed, as the tests below use the index: 0 field, 1 numeric field, 2 text, 3
    // string field.
    return TextPage([](Encoder& e) {
        FieldInstanceRecord field;
        field.common.definition = 2;
        // Goes with the four geometry values set next, which the hand-built field repeats. The
        // text object below sets neither and is expected at 1440 by 240.
        field.common.flags |= InstancePart::OwnGeometry;
        field.common.x = 10;
        field.common.y = 20;
        field.common.width = 300;
        field.common.height = 40;
        field.strings = {std::wstring(L"Ann")};
        field.toolTip = Text(std::wstring(L"The name"));
        field.write(e);
        // A copy of the whole field record, so both objects share geometry, tool tip and string;
        // just the flag and the first affix, the prefix, set them apart.
        FieldInstanceRecord numeric = field;
        numeric.fieldFlags = FieldInstanceRecord::NumericAffixes;
        numeric.affixes[0] = std::wstring(L"$");
        numeric.write(e);
        TextInstanceRecord text;
        text.tag = kTextInstanceWithParagraphs;
        text.common.definition = 0;
        text.write(e);
        OneParagraph(e, L"own");
        e.record(kTextInstanceParagraphsEnd);
        TextInstanceRecord stringField;
        // Definition 2 again makes a string field of a text record, this time without paragraphs.
        stringField.common.definition = 2;
        stringField.write(e);
    });
}

TEST_F(TextRecords, EveryKindSavesToXmlAndLoadsBackEqual) {
    ASSERT_EQ(S_OK, Build(EveryKind().encode().data(), page)) << LastErrorText();
    // The kinds are checked before saving, since a page read wrongly could still be saved, loaded
    // and found equal to itself.
    const MwObjectInstanceKindEnum kinds[] = {mwObjectInstanceKindFieldObject, mwObjectInstanceKindNumericFieldObject,
                                              mwObjectInstanceKindTextObject, mwObjectInstanceKindStringFieldObject};
    for (LONG i = 0; i < 4; ++i) {
        MwObjectInstanceKindEnum kind{};
        ObjectAt<ITMWReportObjectInstance>(i)->get_Kind(&kind);
        EXPECT_EQ(kinds[i], kind) << i;
    }
    HRESULT hr = E_FAIL;
    ComPtr<IXMLDOMElement> saved = xmltest::Saved(page.Get(), &hr);
    ASSERT_EQ(S_OK, hr);
    ComPtr<ITMWPageObjectInstance> loaded = xmltest::Loaded<ITMWPageObjectInstance>(CLSID_PageObjectInstance, saved.Get());
    ASSERT_TRUE(loaded);
    VARIANT_BOOL equal = VARIANT_FALSE;
    ASSERT_EQ(S_OK, page->Equals(loaded.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    // These texts are read from the loaded page directly, because Equals can only vouch for the
    // properties that it compares.
    ComPtr<ITMWFieldObjectInstance> field = ObjectOf<ITMWFieldObjectInstance>(loaded.Get(), 0, 0);
    EXPECT_EQ(L"The name", TextOf(field.Get(), &ITMWFieldObjectInstance::get_ToolTipText));
    EXPECT_EQ(L"{Customer.Name}", TextOf(field.Get(), &ITMWFieldObjectInstance::get_FieldName));
    ComPtr<ITMWNumericFieldObjectInstance> numeric = ObjectOf<ITMWNumericFieldObjectInstance>(loaded.Get(), 0, 1);
    EXPECT_EQ(L"$", TextOf(numeric.Get(), &ITMWNumericFieldObjectInstance::get_Prefix));
}

// Repeats through the public setters what EveryKind writes for object 0, so a property that the
// reader drops or alters makes the two unequal.
TEST_F(TextRecords, AFieldFromTheStreamEqualsOneBuiltByHand) {
    ASSERT_EQ(S_OK, Build(EveryKind().encode().data(), page)) << LastErrorText();
    ComPtr<ITMWFieldObjectInstance> read = ObjectAt<ITMWFieldObjectInstance>(0);
    ASSERT_TRUE(read);
    ComPtr<ITMWFieldObjectInstance> made = test::Create<ITMWFieldObjectInstance>(CLSID_FieldObjectInstance);
    ASSERT_TRUE(made);
    made->put_OffsetX(10);
    made->put_OffsetY(20);
    made->put_Width(300);
    made->put_Height(40);
    Bstr tip(L"The name"), name(L"{Customer.Name}");
    made->put_ToolTipText(tip.Get());
    made->put_FieldName(name.Get());
    // Type 1 and the constant flag set below are the two halves of the definition's 1 | 0x10.
    made->put_FieldType(MwRuntimeFieldKindEnum(1));
    made->put_FieldValueType(QbFieldValueTypeEnum(11));
    made->put_IsConstantField(VARIANT_TRUE);
    // The format object is borrowed from the field that was read, so this test says nothing about
    // the format's own contents.
    ComPtr<ITMWFieldFormat> format;
    read->get_FieldFormat(format.Put());
    made->put_FieldFormat(format.Get());
    ComPtr<ITMWFieldObjectInstanceEx> madeEx;
    ASSERT_EQ(S_OK, made.As(madeEx));
    // A list of one node on the stack. It outlives the comparison, so the result does not hang on
    // whether the setter copies it.
    _MWStringListNode ann = {nullptr, const_cast<LPWSTR>(L"Ann")};
    madeEx->setFieldStrings(&ann);
    VARIANT_BOOL equal = VARIANT_FALSE;
    ASSERT_EQ(S_OK, read->Equals(made.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
}

// The reverse of the string field case: a text record may name a field definition, but a field
// record may not name text definition 0. The message must name tag 48.
TEST_F(TextRecords, AFieldInstanceNamingATextDefinitionIsRejected) {
    MinimalPage p = TextPage([](Encoder& e) {
        FieldInstanceRecord field;
        field.common.definition = 0;
        field.write(e);
    });
    EXPECT_EQ(E_FAIL, Build(p.encode().data(), page));
    EXPECT_NE(std::wstring::npos, LastErrorText().find(L"tag 48")) << LastErrorText();
}

}  // namespace

namespace {

// The text object of EveryKind, made by hand through the model's interfaces: one paragraph
// (left indent 0, single spacing) with one line at base line 240 and one tab unit at 1440.
ComPtr<ITMWTextObjectInstance> HandMadeText() {
    // Creates the parts first and joins them from the inside out: tab unit into line, line into
    // paragraph, paragraph into text.
    auto text = test::Create<ITMWTextObjectInstance>(CLSID_TextObjectInstance);
    auto paragraph = test::Create<ITMWRuntimeParagraph>(CLSID_RuntimeParagraph);
    auto indent = test::Create<ITMWIndentAndSpacingFormat>(CLSID_RuntimeIndentAndSpacingFormat);
    auto line = test::Create<ITMWTextLine>(CLSID_TextLine);
    auto tabUnit = test::Create<ITMWTabUnit>(CLSID_TabUnit);
    // If any class cannot be activated the result is null, which the caller's ASSERT_TRUE catches
    // before comparing.
    if (!text || !paragraph || !indent || !line || !tabUnit) return nullptr;
    // The size, the alignments and the name repeat what the encoded records give object 2; if
    // those records change, these have to follow.
    text->put_Width(1440);
    text->put_Height(240);
    text->put_VerticalAlignment(QvAlignmentEnum(6));
    Bstr name(L"Title");
    text->put_ReportObjectName(name.Get());
    // The indent format is attached just as it was created, so its starting values have to equal
    // those read from the paragraph record.
    paragraph->put_IndentAndSpacingFormat(indent.Get());
    paragraph->put_HorizontalAlignment(QvAlignmentEnum(1));
    line->put_BaseLine(240);
    tabUnit->put_Alignment(QvAlignmentEnum(1));
    tabUnit->put_Position(1440);
    tabUnit->put_RunCount(1);
    // The getter hands out the line's own collection: Add on it changes the line, and there is no
    // setter call afterwards. The lines and paragraphs below work the same way.
    ComPtr<ITMWTabUnits> tabUnits;
    line->get_TabUnits(tabUnits.Put());
    tabUnits->Add(tabUnit.Get());
    ComPtr<ITMWTextLines> lines;
    paragraph->get_TextLines(lines.Put());
    lines->Add(line.Get());
    ComPtr<ITMWRuntimeParagraphs> paragraphs;
    text->get_Paragraphs(paragraphs.Put());
    paragraphs->Add(paragraph.Get());
    return text;
}

TEST_F(TextRecords, ATextObjectFromTheStreamEqualsOneBuiltByHand) {
    ASSERT_EQ(S_OK, Build(EveryKind().encode().data(), page)) << LastErrorText();
    ComPtr<ITMWTextObjectInstance> read = ObjectAt<ITMWTextObjectInstance>(2);
    ComPtr<ITMWTextObjectInstance> made = HandMadeText();
    ASSERT_TRUE(read && made);
    VARIANT_BOOL equal = VARIANT_FALSE;
    // The hand-made line has no runs, while the one read holds "own" and " c". They must still
    // compare equal, so this comparison does not cover the runs' texts.
    ASSERT_EQ(S_OK, read->Equals(made.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    // Guards against an Equals that says yes to everything: one changed property has to turn the
    // answer round.
    made->put_StartLineNumber(3);
    ASSERT_EQ(S_OK, read->Equals(made.Get(), &equal));
    EXPECT_EQ(VARIANT_FALSE, equal) << "a changed property is seen";
}

}  // namespace
