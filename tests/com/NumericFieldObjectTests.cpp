// Numeric field objects through COM activation: the affixes as owned copies and lent strings,
// the numeric object text and when it stays fixed, copy and compare of the affixes, and the
// affixes' elements in saved XML.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/com/ReportObjectSupport.h"
#include "tests/com/XmlSupport.h"
#include "tests/support/StringList.h"
#include "tests/support/TestSupport.h"
#include "vellumark.h"
#include "vellumark_internal.h"

using reportobjects::As;
using reportobjects::Equal;
using reportobjects::Text;
using test::Bstr;
using test::ComPtr;
using test::StringList;

namespace {

using Numeric = ITMWNumericFieldObjectInstance;
using NumericEx = ITMWNumericFieldObjectInstanceEx;

ComPtr<Numeric> NewNumeric() { return test::Create<Numeric>(CLSID_NumericFieldObjectInstance); }

// One affix: its dispatch pair, its companion pair and its element name.
struct Affix {
    const wchar_t* name;
    HRESULT (STDMETHODCALLTYPE Numeric::*get)(BSTR*);
    HRESULT (STDMETHODCALLTYPE Numeric::*put)(BSTR);
    HRESULT (STDMETHODCALLTYPE NumericEx::*getRaw)(LPWSTR*);
    HRESULT (STDMETHODCALLTYPE NumericEx::*setRaw)(LPWSTR);
};

#define AFFIX(name) {L## #name, &Numeric::get_##name, &Numeric::put_##name, &NumericEx::get##name, &NumericEx::set##name}
const Affix kAffixes[] = {AFFIX(FixedLeft), AFFIX(FixedLeftReserve), AFFIX(FixedRight), AFFIX(FixedRightReserve),
                          AFFIX(LeftFill),  AFFIX(RightFill),        AFFIX(Prefix),     AFFIX(PrefixReserve),
                          AFFIX(Suffix),    AFFIX(SuffixReserve)};
#undef AFFIX

std::wstring Get(Numeric* object, const Affix& affix) {
    Bstr value;
    EXPECT_EQ(S_OK, (object->*affix.get)(value.Put()));
    return value.Get() ? value.CStr() : L"<null>";
}

void Put(Numeric* object, const wchar_t* name, const wchar_t* value) {
    for (const Affix& affix : kAffixes) {
        if (std::wstring(affix.name) != name) continue;
        Bstr text(value);
        ASSERT_EQ(S_OK, (object->*affix.put)(text.Get()));
        return;
    }
    FAIL() << "no affix named " << std::string(name, name + wcslen(name));
}

// Every affix set to its own letter: FixedLeft A, LeftFill B, Prefix C, Suffix E, RightFill F,
// FixedRight G (the first field string being D); the Reserve strings set too.
void PutLetters(Numeric* object) {
    Put(object, L"FixedLeft", L"A");
    Put(object, L"LeftFill", L"B");
    Put(object, L"Prefix", L"C");
    Put(object, L"Suffix", L"E");
    Put(object, L"RightFill", L"F");
    Put(object, L"FixedRight", L"G");
    for (const wchar_t* reserve : {L"FixedLeftReserve", L"FixedRightReserve", L"PrefixReserve", L"SuffixReserve"})
        Put(object, reserve, L"R");
}

}  // namespace

TEST(NumericFieldObject, AffixesFrameTheFirstFieldStringOnly) {
    struct Case {
        const char* name;
        std::vector<const wchar_t*> strings;
        QbFieldValueTypeEnum type;
        const wchar_t* expected;
    };
    const Case cases[] = {
        {"seven pieces in their order, no Reserve string", {L"D"}, qbFieldValueTypeUnknown, L"ABCDEFG"},
        {"only the first of several strings, even for a string type", {L"D", L"x", L"y"}, qbFieldValueTypeString,
         L"ABCDEFG"},
        {"an empty first string: no text whatever the affixes", {L"", L"x"}, qbFieldValueTypeUnknown, L""},
        {"a null first string: no text", {nullptr, L"x"}, qbFieldValueTypeUnknown, L""},
        {"no list: no text", {}, qbFieldValueTypeUnknown, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto numeric = NewNumeric();
        ASSERT_TRUE(numeric);
        PutLetters(numeric.Get());
        StringList list(c.strings);
        ASSERT_EQ(S_OK, numeric->put_FieldValueType(c.type));
        ASSERT_EQ(S_OK, As<ITMWFieldObjectInstanceEx>(numeric.Get())->setFieldStrings(list.Head()));
        EXPECT_EQ(c.expected, Text(numeric.Get()));
        reportobjects::ExpectCompanionText(numeric.Get(), c.expected);
    }
}

TEST(NumericFieldObject, AffixesLentThroughTheCompanionCount) {
    auto numeric = NewNumeric();
    auto ex = As<NumericEx>(numeric.Get());
    ASSERT_TRUE(ex);
    wchar_t prefix[] = L"$";
    wchar_t suffix[] = L" net";
    ex->setPrefix(prefix);
    ex->setSuffix(suffix);
    StringList list({L"12"});
    As<ITMWFieldObjectInstanceEx>(numeric.Get())->setFieldStrings(list.Head());
    EXPECT_EQ(L"$12 net", Text(numeric.Get()));
}

TEST(NumericFieldObject, ABuiltTextStaysFixed) {
    StringList list({L"7"});
    auto numeric = NewNumeric();
    Put(numeric.Get(), L"Suffix", L"%");
    As<ITMWFieldObjectInstanceEx>(numeric.Get())->setFieldStrings(list.Head());

    EXPECT_EQ(L"", [&] {
        auto empty = NewNumeric();
        Put(empty.Get(), L"Suffix", L"%");
        return Text(empty.Get());
    }()) << "without field strings the text is empty";
    EXPECT_EQ(L"7%", Text(numeric.Get()));

    Put(numeric.Get(), L"Suffix", L" pieces");
    EXPECT_EQ(L"7%", Text(numeric.Get())) << "after put Suffix";

    auto source = NewNumeric();
    StringList other({L"99"});
    As<ITMWFieldObjectInstanceEx>(source.Get())->setFieldStrings(other.Head());
    Put(source.Get(), L"Prefix", L"#");
    ASSERT_EQ(S_OK, source->CopyTo(numeric.Get(), VARIANT_TRUE));
    EXPECT_EQ(L"#99", Text(numeric.Get())) << "a CopyTo into the object gives it the source's text";
    EXPECT_EQ(L"#99", Text(source.Get()));

    auto saved = xmltest::Saved(source.Get());
    ASSERT_TRUE(saved);
    ASSERT_EQ(S_OK, xmltest::LoadInto(numeric.Get(), saved.Get()));
    EXPECT_EQ(L"#99", Text(numeric.Get())) << "after a load";
}

TEST(NumericFieldObject, EmptyTextIsBuiltAgainOnceStringsArrive) {
    auto numeric = NewNumeric();
    Put(numeric.Get(), L"FixedLeft", L"<");
    EXPECT_EQ(L"", Text(numeric.Get()));
    StringList list({L"5"});
    As<ITMWFieldObjectInstanceEx>(numeric.Get())->setFieldStrings(list.Head());
    EXPECT_EQ(L"<5", Text(numeric.Get()));
}

TEST(NumericFieldObject, EachAffixIsAnOwnedCopyOrALentString) {
    for (const Affix& affix : kAffixes) {
        SCOPED_TRACE(std::string(affix.name, affix.name + wcslen(affix.name)));
        auto numeric = NewNumeric();
        auto ex = As<NumericEx>(numeric.Get());
        ASSERT_TRUE(ex);
        EXPECT_EQ(L"<null>", Get(numeric.Get(), affix)) << "a new object";
        LPWSTR raw = reinterpret_cast<LPWSTR>(1);
        ASSERT_EQ(S_OK, (ex.Get()->*affix.getRaw)(&raw));
        EXPECT_EQ(nullptr, raw);

        wchar_t lent[] = L"lent";
        ASSERT_EQ(S_OK, (ex.Get()->*affix.setRaw)(lent));
        ASSERT_EQ(S_OK, (ex.Get()->*affix.getRaw)(&raw));
        EXPECT_EQ(lent, raw) << "the companion getter gives the lent pointer itself";
        EXPECT_EQ(L"lent", Get(numeric.Get(), affix));

        Bstr own(L"own");
        ASSERT_EQ(S_OK, (numeric.Get()->*affix.put)(own.Get()));
        ASSERT_EQ(S_OK, (ex.Get()->*affix.getRaw)(&raw));
        EXPECT_NE(lent, raw);
        EXPECT_STREQ(L"own", raw);
        EXPECT_STREQ(L"lent", lent) << "the lent string is not touched";
        EXPECT_EQ(E_POINTER, (numeric.Get()->*affix.get)(nullptr));
        EXPECT_EQ(E_POINTER, (ex.Get()->*affix.getRaw)(nullptr));
    }
}

TEST(NumericFieldObject, EveryAffixTakesPartInCopyAndCompare) {
    for (const Affix& affix : kAffixes) {
        SCOPED_TRACE(std::string(affix.name, affix.name + wcslen(affix.name)));
        auto a = NewNumeric(), b = NewNumeric();
        Bstr value(L"x");
        (a.Get()->*affix.put)(value.Get());
        EXPECT_FALSE(Equal(a.Get(), b.Get()));
        ASSERT_EQ(S_OK, a->CopyTo(b.Get(), VARIANT_FALSE));
        EXPECT_EQ(L"x", Get(b.Get(), affix));
        EXPECT_TRUE(Equal(a.Get(), b.Get()));
        Bstr upper(L"X");
        (b.Get()->*affix.put)(upper.Get());
        EXPECT_FALSE(Equal(a.Get(), b.Get())) << "letter case counts";
    }
    auto nullSuffix = NewNumeric(), emptySuffix = NewNumeric();
    Put(emptySuffix.Get(), L"Suffix", L"");
    EXPECT_TRUE(Equal(nullSuffix.Get(), emptySuffix.Get())) << "a null string equals an empty one";
}

TEST(NumericFieldObject, ClonesAndCopiesAcrossTheFieldFamily) {
    auto numeric = NewNumeric();
    PutLetters(numeric.Get());
    numeric->put_FieldName(Bstr(L"{Amount}").Get());
    ComPtr<ITMWReportObjectInstance> clone;
    ASSERT_EQ(S_OK, numeric->Clone(VARIANT_TRUE, clone.Put()));
    EXPECT_TRUE(Equal(numeric.Get(), clone.Get()));
    EXPECT_TRUE(Equal(clone.Get(), numeric.Get()));

    auto field = test::Create<ITMWFieldObjectInstance>(CLSID_FieldObjectInstance);
    EXPECT_EQ(E_NOINTERFACE, numeric->CopyTo(field.Get(), VARIANT_TRUE)) << "a field object has no affixes";
    EXPECT_FALSE(Equal(numeric.Get(), field.Get()));
    EXPECT_EQ(S_OK, field->CopyTo(numeric.Get(), VARIANT_TRUE)) << "a numeric field object is a field object";

    auto inGrid = test::Create<ITMWNumericFieldObjectInstanceInGrid>(CLSID_NumericFieldObjectInstanceInGrid);
    ASSERT_TRUE(inGrid);
    EXPECT_FALSE(Equal(inGrid.Get(), numeric.Get()));
    EXPECT_FALSE(Equal(numeric.Get(), inGrid.Get()));
    EXPECT_EQ(S_OK, numeric->CopyTo(inGrid.Get(), VARIANT_TRUE));
    EXPECT_EQ(E_NOINTERFACE, inGrid->CopyTo(numeric.Get(), VARIANT_TRUE));
    inGrid->put_RowNumber(3);
    ComPtr<ITMWReportObjectInstance> cellClone;
    ASSERT_EQ(S_OK, inGrid->Clone(VARIANT_TRUE, cellClone.Put()));
    EXPECT_TRUE(Equal(inGrid.Get(), cellClone.Get()));
    LONG row = 0;
    As<ITMWNumericFieldObjectInstanceInGrid>(cellClone.Get())->get_RowNumber(&row);
    EXPECT_EQ(3, row);
}

TEST(NumericFieldObject, AnswersItsInterfacesAndKinds) {
    struct Case {
        const CLSID* clsid;
        MwObjectInstanceKindEnum kind;
        const wchar_t* className;
        const IID* main;
    };
    const Case cases[] = {
        {&CLSID_NumericFieldObjectInstance, mwObjectInstanceKindNumericFieldObject,
         L"Marrowind13.NumericFieldObjectInstance", &IID_ITMWNumericFieldObjectInstance},
        {&CLSID_NumericFieldObjectInstanceInGrid, mwObjectInstanceKindNumericFieldObjectInGrid,
         L"Marrowind13.NumericFieldObjectInstanceInGrid", &IID_ITMWNumericFieldObjectInstanceInGrid},
    };
    for (const Case& c : cases) {
        auto object = test::Create<ITMWReportObjectInstance>(*c.clsid);
        ASSERT_TRUE(object);
        MwObjectInstanceKindEnum kind{};
        object->get_Kind(&kind);
        EXPECT_EQ(c.kind, kind);
        Bstr name;
        ASSERT_EQ(S_OK, object->get_ClassName(name.Put()));
        EXPECT_EQ(std::wstring(c.className), name.CStr());
        for (const IID* iid : {c.main, &IID_ITMWNumericFieldObjectInstance, &IID_ITMWNumericFieldObjectInstanceEx,
                               &IID_ITMWFieldObjectInstance, &IID_ITMWFieldObjectInstanceEx,
                               &IID_ITMWReportObjectInstanceEx, &IID_ITPersistXml, &IID_ITMWObject}) {
            ComPtr<IUnknown> answered;
            EXPECT_EQ(S_OK, object->QueryInterface(*iid, answered.PutVoid()));
        }
        auto errorInfo = As<ISupportErrorInfo>(object.Get());
        EXPECT_EQ(S_OK, errorInfo->InterfaceSupportsErrorInfo(*c.main));
        EXPECT_EQ(S_FALSE, errorInfo->InterfaceSupportsErrorInfo(IID_ITMWFieldObjectInstance));
        VARIANT_BOOL drill = VARIANT_FALSE;
        As<ITMWFieldObjectInstance>(object.Get())->put_FieldType(mwRuntimeFieldKindSummaryField);
        object->CanBeDrillDown(&drill);
        EXPECT_EQ(VARIANT_TRUE, drill);
    }
}

TEST(NumericFieldObjectXml, TheAffixesFollowTheFieldLayerAndPrecedeTheCell) {
    auto inGrid = test::Create<ITMWNumericFieldObjectInstanceInGrid>(CLSID_NumericFieldObjectInstanceInGrid);
    auto saved = xmltest::Saved(inGrid.Get());
    ASSERT_TRUE(saved);
    const std::vector<std::wstring> names = reportobjects::ChildNames(saved.Get());
    ASSERT_EQ(21u + 13u + 10u + 2u, names.size());
    EXPECT_EQ(L"OffsetX", names[0]);
    EXPECT_EQ(L"Highlight", names[20]);
    EXPECT_EQ(L"FontColor", names[21]);
    EXPECT_EQ(L"FieldValueType", names[33]);
    const std::vector<std::wstring> affixes(names.begin() + 34, names.begin() + 44);
    std::vector<std::wstring> expected;
    for (const Affix& affix : kAffixes) expected.push_back(affix.name);
    EXPECT_EQ(expected, affixes);
    EXPECT_EQ(L"ColumnNumber", names[44]);
    EXPECT_EQ(L"RowNumber", names[45]);
    EXPECT_EQ(L"NumericFieldObjectInstanceInGrid", xmltest::ChildText(saved.Get(), L"Kind"));
}

TEST(NumericFieldObjectXml, LentAffixesAreSavedAndALoadedCopyEqualsItsSource) {
    auto numeric = NewNumeric();
    auto ex = As<NumericEx>(numeric.Get());
    wchar_t lent[] = L"lent prefix";
    ex->setPrefix(lent);
    Put(numeric.Get(), L"SuffixReserve", L"sr");
    auto saved = xmltest::Saved(numeric.Get());
    ASSERT_TRUE(saved);
    EXPECT_EQ(L"lent prefix", xmltest::ChildText(saved.Get(), L"Prefix"));
    EXPECT_EQ(L"<nil>", xmltest::ChildText(saved.Get(), L"FixedLeft"));
    LPWSTR raw = nullptr;
    ex->getPrefix(&raw);
    EXPECT_EQ(lent, raw) << "the current value stays lent after a save";

    auto loaded = xmltest::Loaded<Numeric>(CLSID_NumericFieldObjectInstance, saved.Get());
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(Equal(numeric.Get(), loaded.Get()));
    EXPECT_EQ(L"<null>", Get(loaded.Get(), kAffixes[0])) << "a nil element loads as null";
}

TEST(NumericFieldObjectXml, AMissingAffixElementLoadsAsAnEmptyString) {
    auto numeric = NewNumeric();
    Put(numeric.Get(), L"Suffix", L"old");
    Put(numeric.Get(), L"Prefix", L"old");
    auto element = xmltest::Parsed(std::wstring(L"<Object ") + xmltest::XsiDeclaration() +
                                   L"><Prefix>new</Prefix></Object>");
    ASSERT_TRUE(element);
    ASSERT_EQ(S_OK, xmltest::LoadInto(numeric.Get(), element.Get()));
    EXPECT_EQ(L"", Get(numeric.Get(), kAffixes[8])) << "Suffix: empty, not null";
    EXPECT_EQ(L"new", Get(numeric.Get(), kAffixes[6]));
}

TEST(NumericFieldObjectXml, BothClassesComeBackEqual) {
    for (const CLSID* clsid : {&CLSID_NumericFieldObjectInstance, &CLSID_NumericFieldObjectInstanceInGrid}) {
        auto numeric = test::Create<Numeric>(*clsid);
        ASSERT_TRUE(numeric);
        PutLetters(numeric.Get());
        numeric->put_FieldName(Bstr(L"{Amount}").Get());
        if (auto cell = As<ITMWNumericFieldObjectInstanceInGrid>(numeric.Get())) cell->put_ColumnNumber(6);
        auto saved = xmltest::Saved(numeric.Get());
        ASSERT_TRUE(saved);
        auto loaded = xmltest::Loaded<Numeric>(*clsid, saved.Get());
        ASSERT_TRUE(loaded);
        EXPECT_TRUE(Equal(numeric.Get(), loaded.Get()));
        EXPECT_TRUE(Equal(loaded.Get(), numeric.Get()));
    }
}

// The affixes are read before the cell: a cell number that does not convert fails the load
// after every affix was replaced, and each must then still read as what was loaded.
TEST(NumericFieldObjectXml, ALoadThatFailsPartWayLeavesEveryAffixReadable) {
    auto cell = test::Create<ITMWNumericFieldObjectInstanceInGrid>(CLSID_NumericFieldObjectInstanceInGrid);
    ASSERT_TRUE(cell);
    std::wstring body;
    for (const Affix& affix : kAffixes) {
        Bstr old(L"old");
        (cell.Get()->*affix.put)(old.Get());
        body += std::wstring(L"<") + affix.name + L">new</" + affix.name + L">";
    }
    auto element = xmltest::Parsed(std::wstring(L"<Object ") + xmltest::XsiDeclaration() + L">" + body +
                                   L"<ColumnNumber>abc</ColumnNumber></Object>");
    ASSERT_TRUE(element);
    EXPECT_TRUE(FAILED(xmltest::LoadInto(cell.Get(), element.Get())));
    auto ex = As<NumericEx>(cell.Get());
    for (const Affix& affix : kAffixes) {
        EXPECT_EQ(L"new", Get(cell.Get(), affix));
        LPWSTR raw = nullptr;
        (ex.Get()->*affix.getRaw)(&raw);
        EXPECT_STREQ(L"new", raw);
    }
}
