// Field objects from page streams, through the registered library: the common report-object
// part (geometry, flags, texts, indexes, bookmark), the field part and the raw values.
#include <gtest/gtest.h>

#include <cmath>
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

// A page whose one section holds the given field instances, under one field definition
// (at 100, 200, 1440 x 240, tool-tip "From the definition") and one field format.
MinimalPage FieldPage(std::vector<FieldInstanceRecord> instances, FieldDefinitionRecord definition = {}) {
    MinimalPage p;
    definition.common.x = 100;
    definition.common.y = 200;
    // A text the caller has set is kept. The two defaults give every page something to read back:
    // "Amount1" returns as the report object name, and the tool-tip is what an instance without
    // its own shows.
    if (!definition.toolTip) definition.toolTip = Text(std::wstring(L"From the definition"));
    if (!definition.objectName) definition.objectName = Text(std::wstring(L"Amount1"));
    // The definition is captured by value because this function's locals are gone by the time
    // encode() runs the hook. The hook writes into the stream ahead of the sections, so the
    // records exist before an instance refers to them by index.
    p.afterReport = [definition](Encoder& e) {
        FieldFormatRecord{}.write(e);
        // The string format has to follow the field format directly, since the reader attaches it
        // to the one just read. Its 15 comes back as the left indent in the index test.
        StringFormatRecord{0, 15, 25, std::nullopt}.write(e);
        definition.write(e);
    };
    // Instances are written in vector order, so the one at position i is object i of section 0.
    // The tests rely on that when they call ObjectOf with a loop index.
    p.afterSections = [instances](Encoder& e) {
        for (const FieldInstanceRecord& r : instances) r.write(e);
    };
    return p;
}

// Fixture for the field tests. A test describes a page with FieldPage, Build parses the encoded
// bytes into the page member, and ObjectOf picks an object out of it by section and object index.
class FieldRecords : public FactoryTest {
protected:
    // The first object of the first section of the page built from p; null when the build fails.
    ComPtr<ITMWFieldObjectInstance> FieldOf(const MinimalPage& p, HRESULT expected = S_OK) {
        // The result is checked with EXPECT because gtest's ASSERT macros work only in functions
        // returning void. A failed build therefore still reaches the return, and callers must test
        // the pointer before they use it.
        HRESULT hr = Build(p.encode().data(), page);
        EXPECT_EQ(expected, hr) << LastErrorText();
        return ObjectOf<ITMWFieldObjectInstance>(page.Get(), 0, 0);
    }
    // Holds the result of the latest Build. It is a member so that a test can look at further
    // objects after FieldOf, or release the page while it still holds a field.
    ComPtr<ITMWPageObjectInstance> page;
};

// Calls one of the LONG getters through a member pointer, which lets the geometry test treat all
// five alike.
LONG Get(ITMWReportObjectInstance* o, HRESULT (STDMETHODCALLTYPE ITMWReportObjectInstance::*get)(LONG*)) {
    // An unlikely start value, so a getter that returns S_OK without writing its result shows up
    // as a mismatch.
    LONG v = -12345;
    EXPECT_EQ(S_OK, (o->*get)(&v));
    return v;
}

TEST_F(FieldRecords, GeometryComesFromTheDefinitionUnlessTheInstanceHasItsOwn) {
    FieldInstanceRecord fromDefinition, own, trailing;
    // The flag is or-ed in to keep the record's default flags. It is what makes the four values
    // below count; without it the object takes the definition's geometry.
    own.common.flags |= InstancePart::OwnGeometry;
    own.common.x = -5;
    own.common.y = 7;
    own.common.width = 300;
    own.common.height = 20;
    // This record carries two content heights, 11 in the common part and 99 in the field's own
    // part. The later one wins, so the third row below expects 99.
    trailing.common.flags |= InstancePart::HasContentHeight;
    trailing.common.contentHeight = 11;
    trailing.contentHeight = 99;
    ASSERT_EQ(S_OK, Build(FieldPage({fromDefinition, own, trailing}).encode().data(), page)) << LastErrorText();
    struct Expected {
        LONG x, y, width, height, contentHeight;
    };
    // One row per instance, in the order they were passed. Rows one and three take the position
    // and size from the definition, and an instance that gives no content height reports 0.
    const Expected expected[] = {{100, 200, 1440, 240, 0}, {-5, 7, 300, 20, 0}, {100, 200, 1440, 240, 99}};
    for (LONG i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        ComPtr<ITMWReportObjectInstance> o = ObjectOf<ITMWReportObjectInstance>(page.Get(), 0, i);
        ASSERT_TRUE(o);
        EXPECT_EQ(expected[i].x, Get(o.Get(), &ITMWReportObjectInstance::get_OffsetX));
        EXPECT_EQ(expected[i].y, Get(o.Get(), &ITMWReportObjectInstance::get_OffsetY));
        EXPECT_EQ(expected[i].width, Get(o.Get(), &ITMWReportObjectInstance::get_Width));
        EXPECT_EQ(expected[i].height, Get(o.Get(), &ITMWReportObjectInstance::get_Height));
        EXPECT_EQ(expected[i].contentHeight, Get(o.Get(), &ITMWReportObjectInstance::get_ContentHeight));
        MwObjectInstanceKindEnum kind{};
        o->get_Kind(&kind);
        EXPECT_EQ(mwObjectInstanceKindFieldObject, kind);
    }
}

TEST_F(FieldRecords, FlagsTextsAndTheDefinitionsFields) {
    FieldInstanceRecord r;
    // A plain assignment, unlike the or-ing in other tests: it drops the default flags, so only
    // the split at the bottom remains set.
    r.common.flags = InstancePart::SplitAtBottom;  // not visible
    r.fieldFlags = FieldInstanceRecord::RightAlignFixedRight | FieldInstanceRecord::AllowClipping;
    // The null in the middle is skipped, not stored as an empty entry. The collection therefore
    // has two entries, and "second" moves from position 2 to index 1.
    r.strings = {std::wstring(L"1,234.50"), std::nullopt, std::wstring(L"second")};
    r.hyperLink = Text(std::wstring(L"https://example.invalid/a"));
    FieldDefinitionRecord d;
    d.fieldName = std::wstring(L"{Orders.Amount}");
    d.fieldValueType = 7;
    // One number packs the kind and two flags: 5 | 0x10 | 0x20 is 0x35. The getters below must
    // split it again, giving 5 as the field type and true for both the constant and the print-time
    // flag.
    d.fieldType = 5 | 0x10 | 0x20;
    ComPtr<ITMWFieldObjectInstance> field = FieldOf(FieldPage({r}, d));
    ASSERT_TRUE(field);
    // Starts true because the first answer must be false. Up to get_AllowClipping the expected
    // value flips with each call, so a getter that left b untouched would be noticed.
    VARIANT_BOOL b = VARIANT_TRUE;
    field->get_Visible(&b);
    EXPECT_EQ(VARIANT_FALSE, b);
    field->get_SplitAtBottom(&b);
    EXPECT_EQ(VARIANT_TRUE, b);
    field->get_SplitAtTop(&b);
    EXPECT_EQ(VARIANT_FALSE, b);
    field->get_RightAlignFixedRight(&b);
    EXPECT_EQ(VARIANT_TRUE, b);
    field->get_LeftAlignFixedLeft(&b);
    EXPECT_EQ(VARIANT_FALSE, b);
    field->get_AllowClipping(&b);
    EXPECT_EQ(VARIANT_TRUE, b);
    field->get_IsConstantField(&b);
    EXPECT_EQ(VARIANT_TRUE, b);
    field->get_IsPrintTimeField(&b);
    EXPECT_EQ(VARIANT_TRUE, b);
    MwRuntimeFieldKindEnum type{};
    field->get_FieldType(&type);
    EXPECT_EQ(5, type);
    QbFieldValueTypeEnum valueType{};
    field->get_FieldValueType(&valueType);
    EXPECT_EQ(7, valueType);
    EXPECT_EQ(L"{Orders.Amount}", TextOf(field.Get(), &ITMWFieldObjectInstance::get_FieldName));
    // The test sets no object name, so this is the one FieldPage filled in. The field name beside
    // it comes from the definition too, while the hyperlink belongs to the instance.
    EXPECT_EQ(L"Amount1", TextOf(field.Get(), &ITMWFieldObjectInstance::get_ReportObjectName));
    EXPECT_EQ(L"https://example.invalid/a", TextOf(field.Get(), &ITMWFieldObjectInstance::get_HyperLink));
    EXPECT_EQ(L"From the definition", TextOf(field.Get(), &ITMWFieldObjectInstance::get_ToolTipText));
    ComPtr<StringCollection> strings;
    ASSERT_EQ(S_OK, field->get_FieldStrings(strings.Put()));
    ASSERT_TRUE(strings);
    LONG count = 0;
    strings->get_Count(&count);
    EXPECT_EQ(2, count) << "a null field string adds no entry";
    Bstr second;
    strings->get_Item(1, second.Put());
    EXPECT_STREQ(L"second", second.CStr());
}

TEST_F(FieldRecords, AnAbsentToolTipFallsBackToTheDefinitionsAndAnEmptyOneStaysEmpty) {
    FieldInstanceRecord absent, empty, own;
    // A text that is present but has no characters differs from one that is absent. Only the
    // absent one lets the definition's tool-tip through, so a report can switch the tip off for
    // one object.
    empty.toolTip = Text(std::wstring());
    own.toolTip = Text(std::wstring(L"Own"));
    ASSERT_EQ(S_OK, Build(FieldPage({absent, empty, own}).encode().data(), page)) << LastErrorText();
    const wchar_t* expected[] = {L"From the definition", L"", L"Own"};
    for (LONG i = 0; i < 3; ++i)
        EXPECT_EQ(expected[i], TextOf(ObjectOf<ITMWFieldObjectInstance>(page.Get(), 0, i).Get(),
                                      &ITMWFieldObjectInstance::get_ToolTipText))
            << i;
}

// One raw value per field-value type, with the VARIANT it becomes.
TEST_F(FieldRecords, RawValuesByFieldValueType) {
    // The type goes into the field definition and the bytes into the instance. A non-null text
    // selects the string comparison; otherwise number is compared and text is ignored.
    struct Case {
        int32_t type;
        std::function<void(Encoder&)> write;
        VARTYPE vt;
        double number;     // for the numeric and date types
        const wchar_t* text;  // for the string types
    };
    // Watch the widths. Type 0 is a signed byte widened to VT_I4, types 1 and 3 keep unsigned
    // variants, and type 5 stores its 32 bits in a VT_I4, so 0xFFFFFFFF reads as -1. Type 8 takes
    // one byte and keeps its value: 200 stays 200 and is not reduced to 1.
    const Case cases[] = {
        {0, [](Encoder& e) { e.i8(-1); }, VT_I4, -1, nullptr},
        {0, [](Encoder& e) { e.i8(127); }, VT_I4, 127, nullptr},
        {1, [](Encoder& e) { e.u8(255); }, VT_UI1, 255, nullptr},
        {2, [](Encoder& e) { e.i16(-32768); }, VT_I2, -32768, nullptr},
        {3, [](Encoder& e) { e.u16(65535); }, VT_UI2, 65535, nullptr},
        {4, [](Encoder& e) { e.i32(INT32_MIN); }, VT_I4, double(INT32_MIN), nullptr},
        {5, [](Encoder& e) { e.u32(0xFFFFFFFF); }, VT_I4, -1, nullptr},
        {6, [](Encoder& e) { e.dbl(-0.5); }, VT_R8, -0.5, nullptr},
        {7, [](Encoder& e) { e.dbl(1234.5678); }, VT_R8, 1234.5678, nullptr},
        {8, [](Encoder& e) { e.u8(1); }, VT_I4, 1, nullptr},
        {8, [](Encoder& e) { e.u8(200); }, VT_I4, 200, nullptr},
        {9, [](Encoder& e) { e.date(46000.0); }, VT_DATE, 46000.0, nullptr},
        {10, [](Encoder& e) { e.date(0.75); }, VT_DATE, 0.75, nullptr},
        {15, [](Encoder& e) { e.date(46000.25); }, VT_DATE, 46000.25, nullptr},
        {11, [](Encoder& e) { e.str(std::wstring(L"text")); }, VT_BSTR, 0, L"text"},
        {12, [](Encoder& e) { e.str(std::wstring(L"")); }, VT_BSTR, 0, L""},
        {13, [](Encoder& e) { e.str(std::wstring(L"memo\nlines")); }, VT_BSTR, 0, L"memo\nlines"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        FieldInstanceRecord r;
        // The flag announces the raw value in the record. The instance does not say how to decode
        // it; that follows from the value type of the definition it refers to.
        r.fieldFlags = FieldInstanceRecord::HasRawValue;
        r.rawValue = c.write;
        FieldDefinitionRecord d;
        d.fieldValueType = c.type;
        ComPtr<ITMWFieldObjectInstance> field = FieldOf(FieldPage({r}, d));
        ASSERT_TRUE(field);
        VARIANT v;
        VariantInit(&v);
        ASSERT_EQ(S_OK, field->get_RawData(&v));
        EXPECT_EQ(c.vt, V_VT(&v));
        if (c.text) {
            EXPECT_STREQ(c.text, V_BSTR(&v));
        } else {
            // Converting to VT_R8 lets one exact comparison serve all the integer, floating-point
            // and date cases. The variant type was already checked above, so the conversion cannot
            // hide a wrong one.
            VARIANT d8;
            VariantInit(&d8);
            ASSERT_EQ(S_OK, VariantChangeType(&d8, &v, 0, VT_R8));
            EXPECT_EQ(c.number, V_R8(&d8));
        }
        // A VARIANT has no destructor, so the string cases would leak their BSTR without this
        // call. It also runs after a failed EXPECT, which does not leave the loop body.
        VariantClear(&v);
        VARIANT_BOOL has = VARIANT_FALSE;
        field->get_FieldHasRawValue(&has);
        EXPECT_EQ(VARIANT_TRUE, has);
    }

    // Blobs and unknown types cannot be read; with the flag clear nothing is read at all.
    for (int32_t type : {14, 16, -1}) {
        FieldInstanceRecord r;
        r.fieldFlags = FieldInstanceRecord::HasRawValue;
        r.rawValue = [](Encoder& e) { e.u32(0); };
        FieldDefinitionRecord d;
        d.fieldValueType = type;
        EXPECT_FALSE(FieldOf(FieldPage({r}, d), E_FAIL)) << type;
        // The same record with only the flag cleared. The value type is as unreadable as before,
        // but it now does no harm: the page builds and the raw data stays VT_EMPTY.
        r.fieldFlags = 0;
        ComPtr<ITMWFieldObjectInstance> field = FieldOf(FieldPage({r}, d));
        ASSERT_TRUE(field) << type;
        VARIANT v;
        VariantInit(&v);
        field->get_RawData(&v);
        EXPECT_EQ(VT_EMPTY, V_VT(&v)) << type;
    }
}

TEST_F(FieldRecords, IndexesIntoTheFactorysLists) {
    // Adornment and font colour 65535: none, and the page builds.
    FieldInstanceRecord none;
    // The record's default indexes are used here. For these two lists 65535 is a legal "no entry",
    // so the getters hand out null and the parse does not fail.
    ComPtr<ITMWFieldObjectInstance> field = FieldOf(FieldPage({none}));
    ASSERT_TRUE(field);
    ComPtr<ITMWRuntimeBorder> border;
    field->get_Border(border.Put());
    EXPECT_FALSE(border);
    ComPtr<ITMWRuntimeFontColor> fontColor;
    field->get_FontColor(fontColor.Put());
    EXPECT_FALSE(fontColor);

    // Index 0 names the shared objects; the field format carries the string format read after it.
    FieldInstanceRecord shared;
    // Both indexes count from 0 into lists that the page stream has already filled, so the border
    // and font colour come from records shared by the page, not from the field's own record.
    shared.common.adornment = 0;
    shared.fontColor = 0;
    field = FieldOf(FieldPage({shared}));
    ASSERT_TRUE(field);
    field->get_Border(border.Put());
    EXPECT_TRUE(border);
    field->get_FontColor(fontColor.Put());
    EXPECT_TRUE(fontColor);
    ComPtr<ITMWFieldFormat> format;
    // Follows the chain from field to field format, string format and indents. The 15 at its end
    // proves that the StringFormatRecord written by FieldPage was attached to the format this
    // field names.
    ASSERT_EQ(S_OK, field->get_FieldFormat(format.Put()));
    ASSERT_TRUE(format);
    ComPtr<ITMWStringFieldFormat> stringFormat;
    format->get_StringFormat(stringFormat.Put());
    ASSERT_TRUE(stringFormat);
    ComPtr<ITMWIndentAndSpacingFormat> indents;
    stringFormat->get_IndentAndSpacingFormat(indents.Put());
    ASSERT_TRUE(indents);
    LONG left = 0;
    indents->get_LeftIndent(&left);
    EXPECT_EQ(15, left);

    // Object format, field format and definition must name a record.
    FieldInstanceRecord badFormat, badFieldFormat, badDefinition;
    // Here 65535 is an error, although it means "none" for the adornment and the font colour: a
    // field cannot exist without these records.
    badFormat.common.objectFormat = 65535;
    badFieldFormat.fieldFormat = 65535;
    // FieldPage writes a single definition, which has index 0, so 1 is the first index past the
    // end of the list.
    badDefinition.common.definition = 1;
    // Each bad record gets a page of its own, so every failure is caused by exactly one wrong
    // index.
    for (const FieldInstanceRecord* r : {&badFormat, &badFieldFormat, &badDefinition}) {
        EXPECT_FALSE(FieldOf(FieldPage({*r}), E_FAIL));
        EXPECT_NE(std::wstring::npos, LastErrorText().find(L"tag 48")) << LastErrorText();
    }
}

// Weight keeps the low 16 bits of the record's 32-bit weight; Bold is read from all of it.
TEST_F(FieldRecords, TheFontColourRecordsWeightGivesWeightAndBold) {
    // 699 and 700 mark the bold limit. 0x10190 is 65536 + 400: the low 16 bits give weight 400,
    // yet the whole value is above 700, so the font is bold. 0xFFFF fits the low 16 bits but reads
    // as -1 in a signed SHORT, and 65535 still counts as bold.
    const struct {
        uint32_t weight;
        SHORT expectedWeight;
        VARIANT_BOOL expectedBold;
    } cases[] = {
        {400, 400, VARIANT_FALSE},     {699, 699, VARIANT_FALSE},         {700, 700, VARIANT_TRUE},
        {0x10190, 400, VARIANT_TRUE},  {0x10000, 0, VARIANT_TRUE},        {0x102BC, 700, VARIANT_TRUE},
        {0xFFFF, -1, VARIANT_TRUE},    {0, 0, VARIANT_FALSE},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.weight);
        FieldInstanceRecord shared;
        shared.fontColor = 0;
        MinimalPage p = FieldPage({shared});
        // The page is only encoded inside FieldOf, so its records can still be changed here, after
        // FieldPage has returned.
        p.fontColor.weight = c.weight;
        ComPtr<ITMWFieldObjectInstance> field = FieldOf(p);
        ASSERT_TRUE(field);
        ComPtr<ITMWRuntimeFontColor> fontColor;
        ASSERT_EQ(S_OK, field->get_FontColor(fontColor.Put()));
        ASSERT_TRUE(fontColor);
        ComPtr<ITMWFont> font;
        ASSERT_EQ(S_OK, fontColor->get_Font(font.Put()));
        ASSERT_TRUE(font);
        // Neither start value is a possible answer: no case expects 12345, and 2 is neither
        // VARIANT_TRUE (-1) nor VARIANT_FALSE (0).
        SHORT weight = 12345;
        VARIANT_BOOL bold = 2;
        EXPECT_EQ(S_OK, font->get_Weight(&weight));
        EXPECT_EQ(S_OK, font->get_Bold(&bold));
        EXPECT_EQ(c.expectedWeight, weight);
        EXPECT_EQ(c.expectedBold, bold);
    }
}

TEST_F(FieldRecords, TheObjectFormatGivesAlignmentsRotationAndStyleSheet) {
    MinimalPage p = FieldPage({FieldInstanceRecord{}});
    p.objectFormat.horizontalAlignment = 3;
    p.objectFormat.rotation = 90;
    p.objectFormat.styleSheet = 0;
    p.objectFormat.overriddenInfo = 0x40;
    // FieldPage already uses this hook for the formats and the definition. It is copied first and
    // called from the new one; replacing it outright would lose the definition that the field
    // needs.
    auto definitions = p.afterReport;
    p.afterReport = [definitions](Encoder& e) {
        // The object format's styleSheet = 0 refers to this record by index, and the name "Totals"
        // is read back through the field.
        StyleSheetNameRecord(std::wstring(L"Totals")).write(e);
        definitions(e);
    };
    ComPtr<ITMWFieldObjectInstance> field = FieldOf(p);
    ASSERT_TRUE(field);
    QvAlignmentEnum alignment{};
    field->get_HorizontalAlignment(&alignment);
    EXPECT_EQ(3, alignment);
    // The variable still holds 3 from the horizontal alignment, so reading 6 shows that the getter
    // wrote its own value.
    field->get_VerticalAlignment(&alignment);
    EXPECT_EQ(6, alignment) << "the format carries none: the object's own default";
    QvTextRotationAngleEnum rotation{};
    field->get_Rotation(&rotation);
    // The record stores degrees and the property an enumeration: 90 becomes 1. The overridden mask
    // below passes through unchanged.
    EXPECT_EQ(1, rotation);
    LONG overridden = 0;
    field->get_OverriddenInfo(&overridden);
    EXPECT_EQ(0x40, overridden);
    EXPECT_EQ(L"Totals", TextOf(field.Get(), &ITMWFieldObjectInstance::get_StyleSheetName));
}

TEST_F(FieldRecords, TheEmbeddedReportPartBookmark) {
    FieldInstanceRecord cleared, withBookmark, otherTag, emptyBody;
    cleared.bookmark = BookmarkPart{};  // flags clear: the bytes stay unread
    withBookmark.common.flags |= InstancePart::HasBookmark;
    withBookmark.bookmark = BookmarkPart{};
    // Another flag can also announce an embedded part. With tag 106 in place of the default one,
    // the part is accepted but yields no bookmark.
    otherTag.common.flags |= InstancePart::HasPartsDrilldown;
    otherTag.bookmark = BookmarkPart{};
    otherTag.bookmark->tag = 106;
    emptyBody.common.flags |= InstancePart::HasBookmark;
    emptyBody.bookmark = BookmarkPart{};
    emptyBody.bookmark->strings = false;
    // All four variants share one stream, so success also shows that none of them stops the parse
    // or spoils the records after it.
    ASSERT_EQ(S_OK, Build(FieldPage({cleared, withBookmark, otherTag, emptyBody}).encode().data(), page))
        << LastErrorText();
    // Reads through the page member by reference, so it may be called only after the Build above
    // has succeeded.
    auto bookmarkOf = [&](LONG i) {
        ComPtr<ITMWReportPartBookmark> bookmark;
        ComPtr<ITMWFieldObjectInstance> field = ObjectOf<ITMWFieldObjectInstance>(page.Get(), 0, i);
        if (field) field->get_ReportPartBookmark(bookmark.Put());
        return bookmark;
    };
    EXPECT_FALSE(bookmarkOf(0));
    ComPtr<ITMWReportPartBookmark> bookmark = bookmarkOf(1);
    ASSERT_TRUE(bookmark);
    EXPECT_EQ(L"report://sales", TextOf(bookmark.Get(), &ITMWReportPartBookmark::get_ReportURI));
    ComPtr<ITMWReportPartID> id;
    // The bookmark holds the URI itself, while the part's name and data context sit in a separate
    // ID object.
    ASSERT_EQ(S_OK, bookmark->get_ReportPartID(id.Put()));
    ASSERT_TRUE(id);
    EXPECT_EQ(L"Part", TextOf(id.Get(), &ITMWReportPartID::get_Name));
    EXPECT_EQ(L"0-1", TextOf(id.Get(), &ITMWReportPartID::get_DataContext));
    EXPECT_FALSE(bookmarkOf(2)) << "another embedded tag is no bookmark";
    EXPECT_FALSE(bookmarkOf(3)) << "a tag that ends the record carries no bookmark";
}

TEST_F(FieldRecords, ObjectsInAGroupSectionCarryItsGroup) {
    MinimalPage p = FieldPage({FieldInstanceRecord{}});
    auto definitions = p.afterReport;
    // The group record is added behind the definitions and still ahead of the sections, so the
    // group is known when the section header is read.
    p.afterReport = [definitions](Encoder& e) {
        definitions(e);
        TotallerNodeIDRecord{{2, 0, 7}, std::wstring(L"Region"), Text(std::wstring(L"Country/Region"))}.write(e);
    };
    // The group reaches the field through its section: the field record names no group. The node
    // numbers {2, 0, 7} are joined with hyphens to form the data context "2-0-7".
    p.sections[0].code = SectionRecord::GroupHeader;
    ComPtr<ITMWFieldObjectInstance> field = FieldOf(p);
    ASSERT_TRUE(field);
    EXPECT_EQ(L"2-0-7", TextOf(field.Get(), &ITMWFieldObjectInstance::get_DataContext));
    EXPECT_EQ(L"Region", TextOf(field.Get(), &ITMWFieldObjectInstance::get_GroupName));
    EXPECT_EQ(L"Country/Region", TextOf(field.Get(), &ITMWFieldObjectInstance::get_GroupNamePath));
}

TEST_F(FieldRecords, AFieldReadsItsTextsAfterThePageAndTheFactoryAreGone) {
    FieldInstanceRecord r;
    r.toolTip = Text(std::wstring(L"Kept"));
    r.fieldFlags = FieldInstanceRecord::HasRawValue;
    r.rawValue = [](Encoder& e) { e.str(std::wstring(L"raw text")); };
    ComPtr<ITMWFieldObjectInstance> field = FieldOf(FieldPage({r}));
    ASSERT_TRUE(field);
    // Drops the fixture's references to the page and the factory. From here on the field must own,
    // or keep alive by itself, everything it returns.
    page = nullptr;
    factory = nullptr;
    EXPECT_EQ(L"Kept", TextOf(field.Get(), &ITMWFieldObjectInstance::get_ToolTipText));
    // This name and the string "42" below are defaults of the record types; the test sets neither.
    EXPECT_EQ(L"Amount", TextOf(field.Get(), &ITMWFieldObjectInstance::get_FieldName));
    ComPtr<StringCollection> strings;
    ASSERT_EQ(S_OK, field->get_FieldStrings(strings.Put()));
    Bstr first;
    strings->get_Item(0, first.Put());
    EXPECT_STREQ(L"42", first.CStr());
    VARIANT v;
    VariantInit(&v);
    field->get_RawData(&v);
    // Fatal on purpose: the next line reads the BSTR member of the union, which is only valid for
    // this type.
    ASSERT_EQ(VT_BSTR, V_VT(&v));
    EXPECT_STREQ(L"raw text", V_BSTR(&v));
    VariantClear(&v);
}

TEST_F(FieldRecords, AFieldBeforeAnySectionOrReportRejectsTheStream) {
    MinimalPage beforeSection = FieldPage({});
    // The hook writes the field ahead of the first section, where there is no section to receive
    // it.
    beforeSection.afterPage = [](Encoder& e) { FieldInstanceRecord{}.write(e); };
    EXPECT_FALSE(FieldOf(beforeSection, E_FAIL));
    // Encoded by hand because MinimalPage would write a report first. The stream holds nothing but
    // a field definition, and the error text must name its tag, 26.
    Encoder noReport;
    FieldDefinitionRecord{}.write(noReport);
    EXPECT_EQ(E_FAIL, Build(noReport.data(), page));
    EXPECT_NE(std::wstring::npos, LastErrorText().find(L"tag 26")) << LastErrorText();
}

// A cell while no grid is open is dropped and the parse goes on.
TEST_F(FieldRecords, AFieldCellWithoutAnOpenGridIsDropped) {
    FieldInstanceRecord cell;
    // The tag turns the record into a grid cell with a row and a column. An ordinary field follows
    // it, so the count of 1 shows both that the cell was dropped and that the parse continued.
    cell.tag = kFieldCell;
    cell.row = 2;
    cell.column = 3;
    cell.cellUnkept = std::make_pair(1, 2);
    cell.contentHeight = 5;
    FieldInstanceRecord field;
    ASSERT_EQ(S_OK, Build(FieldPage({cell, field}).encode().data(), page)) << LastErrorText();
    ComPtr<ITMWSectionInstance> section = SectionOf(page.Get(), 0);
    ComPtr<ITMWReportObjectInstances> objects;
    section->get_ReportObjectInstances(objects.Put());
    LONG count = 0;
    objects->get_Count(&count);
    EXPECT_EQ(1, count);
    FieldInstanceRecord cut = cell;
    // The parts after the raw value are removed so that the record ends right behind it. Otherwise
    // their bytes could fill up the missing ones and the read would not run short.
    cut.cellUnkept.reset();
    cut.contentHeight.reset();
    cut.rawValue = [](Encoder& e) { e.u8(1); };
    cut.fieldFlags = FieldInstanceRecord::HasRawValue;
    FieldDefinitionRecord d;
    d.fieldValueType = 4;  // four bytes, one given
    EXPECT_FALSE(FieldOf(FieldPage({cut}, d), E_FAIL)) << "a cell that cannot be read still rejects the stream";
}

}  // namespace

namespace {

TEST_F(FieldRecords, WithoutTheOutsideFieldFormatClassThePageFails) {
    MinimalPage p = FieldPage({FieldInstanceRecord{}});
    // The same page is built with the class available first, so the failure below can only come
    // from the variable.
    ASSERT_TRUE(FieldOf(p)) << "available";
    SetEnvironmentVariableW(L"VELLUMARK_TEST_NO_FIELDFORMAT", L"1");
    EXPECT_FALSE(FieldOf(p, E_FAIL));
    // The text is copied straight away, before another build can replace the last error.
    std::wstring text = LastErrorText();
    // Passing null removes the variable. It belongs to the whole process, so leaving it set would
    // make later tests in the same run fail.
    SetEnvironmentVariableW(L"VELLUMARK_TEST_NO_FIELDFORMAT", nullptr);
    EXPECT_EQ(L"FieldFormat class factory not found", text);
    // A failed lookup must not be remembered: once the variable is gone, the same page builds
    // again.
    EXPECT_TRUE(FieldOf(p)) << "the next parse finds the class again";
}

}  // namespace
