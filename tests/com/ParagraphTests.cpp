// Paragraphs, tab stops and the two text formats through COM activation: children made on
// first use, the two null-pointer roads, copy and compare, and the XML form of each class.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>

#include "tests/com/XmlSupport.h"
#include "tests/support/TestSupport.h"
#include "vellumark.h"
#include "vellumark_internal.h"

using test::Bstr;
using test::ComPtr;

namespace {

// The tests build objects through the New helpers, read them back through getters or through their
// saved XML, and compare them with Equal. Saved XML is the way to look at a child that is made on
// demand, because asking its getter would create it. RoundTrip joins a save and a load into a new
// object of the same class. The error object belongs to the thread and not to a test, so
// TakeErrorInfo removes it, and checks that need a clean start call it first.
ComPtr<ITMWRuntimeParagraph> NewParagraph() { return test::Create<ITMWRuntimeParagraph>(CLSID_RuntimeParagraph); }
ComPtr<ITMWTabStop> NewTabStop() { return test::Create<ITMWTabStop>(CLSID_RuntimeTabStop); }
ComPtr<ITMWIndentAndSpacingFormat> NewSpacing() {
    return test::Create<ITMWIndentAndSpacingFormat>(CLSID_RuntimeIndentAndSpacingFormat);
}
ComPtr<ITMWStringFieldFormat> NewStringFormat() {
    return test::Create<ITMWStringFieldFormat>(CLSID_RuntimeStringFieldFormat);
}

// Whether the call left an error object for this thread (taken, so the next test starts clean).
bool TakeErrorInfo(std::wstring* description = nullptr) {
    ComPtr<IErrorInfo> info;
    // GetErrorInfo hands over the thread's error object and clears it, so a second call in a row
    // returns false. When there is none, the description is left untouched.
    if (GetErrorInfo(0, info.Put()) != S_OK || !info) return false;
    Bstr text;
    info->GetDescription(text.Put());
    if (description) *description = text.CStr();
    return true;
}

// Works for an interface whose Equals takes the same interface. A result that was never written
// stays false, so a failed call reads as unequal.
template <class I>
bool Equal(I* a, I* b) {
    VARIANT_BOOL equal = VARIANT_FALSE;
    EXPECT_EQ(S_OK, a->Equals(b, &equal));
    return equal == VARIANT_TRUE;
}

// An object without the interface gives an empty pointer. The property table of the double test
// calls through the answer at once, so a class listed there must implement the interface it is
// queried for.
template <class I>
ComPtr<I> Query(IUnknown* object) {
    ComPtr<I> answer;
    object->QueryInterface(__uuidof(I), answer.PutVoid());
    return answer;
}

// A new object of the class loaded from what the given one saved.
template <class I>
ComPtr<I> RoundTrip(I* object, REFCLSID clsid) {
    // Starts as a failure so that a save whose result is not reported cannot pass. The check is an
    // EXPECT because a function that returns a value cannot use ASSERT; the load then still runs
    // and the caller tests its pointer.
    HRESULT hr = E_FAIL;
    ComPtr<IXMLDOMElement> saved = xmltest::Saved(object, &hr);
    EXPECT_EQ(S_OK, hr);
    return xmltest::Loaded<I>(clsid, saved.Get());
}

}  // namespace

TEST(RuntimeParagraphTest, ChildrenAreMadeOnceAndTheFormatNever) {
    ComPtr<ITMWRuntimeParagraph> paragraph = NewParagraph();
    ASSERT_TRUE(paragraph);
    ComPtr<ITMWIndentAndSpacingFormat> format;
    ASSERT_EQ(S_OK, paragraph->get_IndentAndSpacingFormat(format.Put()));
    // The format getter succeeds with null, unlike the two collection getters below, which create
    // their object on the first call and return the same one on the second.
    EXPECT_FALSE(format);
    ComPtr<ITMWTabStops> stops, stopsAgain;
    ComPtr<ITMWTextLines> lines, linesAgain;
    ASSERT_EQ(S_OK, paragraph->get_TabStops(stops.Put()));
    ASSERT_EQ(S_OK, paragraph->get_TabStops(stopsAgain.Put()));
    ASSERT_EQ(S_OK, paragraph->get_TextLines(lines.Put()));
    ASSERT_EQ(S_OK, paragraph->get_TextLines(linesAgain.Put()));
    ASSERT_TRUE(stops && lines);
    EXPECT_EQ(stops.Get(), stopsAgain.Get());
    EXPECT_EQ(lines.Get(), linesAgain.Get());
    // A put of null drops the collection rather than storing a lasting null. The variable stops
    // still holds the old one, so the new collection cannot reuse its address and the pointer
    // comparison is reliable.
    ASSERT_EQ(S_OK, paragraph->put_TabStops(nullptr));
    ASSERT_EQ(S_OK, paragraph->get_TabStops(stopsAgain.Put()));
    EXPECT_NE(stops.Get(), stopsAgain.Get()) << "a null collection makes the next get create a new one";
}

// TextLines reports a null out pointer with an error object, TabStops without one; both leave
// their new collection in place.
TEST(RuntimeParagraphTest, TheTwoNullOutPointerRoads) {
    ComPtr<ITMWRuntimeParagraph> paragraph = NewParagraph();
    ASSERT_TRUE(paragraph);
    // Drops an error object left on this thread by earlier calls; otherwise the check for none
    // after get_TabStops could see a foreign one.
    TakeErrorInfo();
    EXPECT_EQ(E_POINTER, paragraph->get_TabStops(nullptr));
    EXPECT_FALSE(TakeErrorInfo());
    std::wstring description;
    EXPECT_EQ(E_POINTER, paragraph->get_TextLines(nullptr));
    EXPECT_TRUE(TakeErrorInfo(&description));
    EXPECT_FALSE(description.empty());
    HRESULT hr = E_FAIL;
    // The saved form is inspected because calling get_TextLines with a valid pointer would itself
    // create the collection and hide whether the failed call had done so.
    ComPtr<IXMLDOMElement> saved = xmltest::Saved(paragraph.Get(), &hr);
    ASSERT_EQ(S_OK, hr);
    ComPtr<IXMLDOMElement> lines = xmltest::Child(saved.Get(), L"TextLines");
    ASSERT_TRUE(lines);
    Bstr type(L"xsi:type");
    VARIANT value;
    VariantInit(&value);
    lines->getAttribute(type.Get(), &value);
    // MSXML returns the value of an attribute that is present as a BSTR and VT_NULL for a missing
    // one, so the type alone answers the question.
    EXPECT_EQ(VT_BSTR, V_VT(&value)) << "the collection made by the failed get is saved";
    VariantClear(&value);
    ComPtr<ISupportErrorInfo> support;
    ASSERT_EQ(S_OK, paragraph.As(support));
    EXPECT_EQ(S_OK, support->InterfaceSupportsErrorInfo(IID_ITMWRuntimeParagraph));
    ComPtr<ITMWTabStop> stop = NewTabStop();
    ASSERT_TRUE(stop);
    EXPECT_EQ(E_NOINTERFACE, stop.As(support)) << "a tab stop offers no error information";
}

TEST(RuntimeParagraphTest, CompareMakesTheCollectionsAndCopySharesOrClonesThem) {
    ComPtr<ITMWRuntimeParagraph> a = NewParagraph(), b = NewParagraph();
    ASSERT_TRUE(a && b);
    EXPECT_TRUE(Equal(a.Get(), b.Get()));
    // Two more paragraphs are needed here, since the comparison above has already created the
    // collections of a and b and a copy of those would show nothing about untouched ones.
    ComPtr<ITMWRuntimeParagraph> fresh = NewParagraph(), target = NewParagraph();
    ASSERT_EQ(S_OK, fresh->CopyTo(target.Get(), VARIANT_FALSE));
    ComPtr<IXMLDOMElement> saved = xmltest::Saved(target.Get());
    EXPECT_EQ(L"", xmltest::ChildText(saved.Get(), L"TabStops")) << "a copy of a new paragraph makes nothing";

    ComPtr<ITMWIndentAndSpacingFormat> format = NewSpacing();
    ASSERT_EQ(S_OK, a->put_IndentAndSpacingFormat(format.Get()));
    // One side has a format and the other has null. The comparison does not replace the missing
    // one by a default format, so the paragraphs differ.
    EXPECT_FALSE(Equal(a.Get(), b.Get())) << "one format missing";
    ComPtr<ITMWTabStops> stops;
    ASSERT_EQ(S_OK, a->get_TabStops(stops.Put()));
    ComPtr<ITMWTabStop> stop = NewTabStop();
    stop->put_XOffset(-360);
    stops->Add(stop.Get());
    a->put_HorizontalAlignment(qvAlignmentJustified);

    // b has its own empty collection from the first comparison; the shallow copy replaces it with
    // the pointer that a holds, as the identity checks below show.
    ASSERT_EQ(S_OK, a->CopyTo(b.Get(), VARIANT_FALSE));
    EXPECT_TRUE(Equal(a.Get(), b.Get()));
    ComPtr<ITMWTabStops> shared;
    ComPtr<ITMWIndentAndSpacingFormat> sharedFormat;
    b->get_TabStops(shared.Put());
    b->get_IndentAndSpacingFormat(sharedFormat.Put());
    EXPECT_EQ(stops.Get(), shared.Get());
    EXPECT_EQ(format.Get(), sharedFormat.Get());

    ComPtr<ITMWRuntimeParagraph> deep;
    // The clone is equal by content although both children are different objects, so equality does
    // not rest on shared pointers.
    ASSERT_EQ(S_OK, a->Clone(VARIANT_TRUE, deep.Put()));
    EXPECT_TRUE(Equal(a.Get(), deep.Get()));
    deep->get_TabStops(shared.Put());
    deep->get_IndentAndSpacingFormat(sharedFormat.Put());
    EXPECT_NE(stops.Get(), shared.Get());
    EXPECT_NE(format.Get(), sharedFormat.Get());
    // The stop sits in the collection of a, so a now holds the offset 0 while the deep clone keeps
    // -360. The clone therefore copied the stops themselves and not just the collection around
    // them.
    stop->put_XOffset(0);
    EXPECT_FALSE(Equal(a.Get(), deep.Get())) << "a deep clone has tab stops of its own";
}

TEST(RuntimeParagraphTest, AlignmentsSaveAsTagWords) {
    ComPtr<ITMWTabStop> stop = NewTabStop();
    ASSERT_TRUE(stop);
    stop->put_Alignment(qvAlignmentDecimal);
    // A negative offset has to come out as plain signed decimal text, here -1440.
    stop->put_XOffset(-1440);
    ComPtr<IXMLDOMElement> saved = xmltest::Saved(stop.Get());
    EXPECT_EQ(L"Decimal", xmltest::ChildText(saved.Get(), L"Alignment"));
    EXPECT_EQ(L"-1440", xmltest::ChildText(saved.Get(), L"XOffset"));
    ComPtr<ITMWTabStop> loaded = xmltest::Loaded<ITMWTabStop>(CLSID_RuntimeTabStop, saved.Get());
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(Equal(stop.Get(), loaded.Get()));
    Bstr name;
    ASSERT_EQ(S_OK, stop->get_ClassName(name.Put()));
    // The class name carries a library prefix in front of the class, in the form of a ProgID.
    EXPECT_STREQ(L"Marrowind13.RuntimeTabStop", name.CStr());

    ComPtr<ITMWRuntimeParagraph> paragraph = NewParagraph();
    // The paragraph uses the same alignment enumeration as the tab stop, so both properties must
    // map their values to words. Booleans are written as the lower-case word true.
    paragraph->put_HorizontalAlignment(qvAlignmentVerticalCenter);
    paragraph->put_RightToLeftReading(VARIANT_TRUE);
    saved = xmltest::Saved(paragraph.Get());
    EXPECT_EQ(L"VerticalCenter", xmltest::ChildText(saved.Get(), L"HorizontalAlignment"));
    EXPECT_EQ(L"true", xmltest::ChildText(saved.Get(), L"RightToLeftReading"));
}

TEST(RuntimeParagraphTest, EveryFormattingClassRoundTripsThroughXml) {
    ComPtr<ITMWIndentAndSpacingFormat> spacing = NewSpacing();
    ComPtr<ITMWStringFieldFormat> stringFormat = NewStringFormat();
    ComPtr<ITMWRuntimeParagraph> paragraph = NewParagraph();
    ComPtr<ITMWTabStop> stop = NewTabStop();
    ComPtr<ITMWTextLine> line = test::Create<ITMWTextLine>(CLSID_TextLine);
    ASSERT_TRUE(spacing && stringFormat && paragraph && stop && line);
    // The values are chosen away from what a new object holds where the test reads the defaults,
    // such as 2.5 against the line spacing 1, so a property lost in the XML makes the comparison
    // fail.
    spacing->put_FirstLineIndent(-10);
    spacing->put_RightIndent(20);
    spacing->put_LineSpacingType(qvLineSpacingTypeExact);
    spacing->put_LineSpacing(2.5);
    // The same spacing object is put into the string format here and into the paragraph below.
    // Each of them saves it as its own child, and each loaded parent gets its own from the XML.
    stringFormat->put_IndentAndSpacingFormat(spacing.Get());
    stringFormat->put_MaxNumberOfLines(3);
    stringFormat->put_TextFormat(qvTextFormatHTMLText);
    stringFormat->put_ReadingOrder(qvReadingOrderRightToLeft);
    stringFormat->put_EnableWordWrap(VARIANT_FALSE);
    paragraph->put_IndentAndSpacingFormat(spacing.Get());
    stop->put_Alignment(qvAlignmentRight);
    ComPtr<ITMWTabStops> stops;
    // The getter creates the collection and hands out the object that the paragraph keeps, so the
    // Add that follows changes the paragraph itself.
    paragraph->get_TabStops(stops.Put());
    stops->Add(stop.Get());
    ComPtr<ITMWTextLines> lines;
    paragraph->get_TextLines(lines.Put());
    line->put_BaseLine(99);
    lines->Add(line.Get());

    ComPtr<ITMWIndentAndSpacingFormat> loadedSpacing = RoundTrip(spacing.Get(), CLSID_RuntimeIndentAndSpacingFormat);
    ASSERT_TRUE(loadedSpacing);
    EXPECT_TRUE(Equal(spacing.Get(), loadedSpacing.Get()));
    ComPtr<ITMWStringFieldFormat> loadedFormat = RoundTrip(stringFormat.Get(), CLSID_RuntimeStringFieldFormat);
    ASSERT_TRUE(loadedFormat);
    EXPECT_TRUE(Equal(stringFormat.Get(), loadedFormat.Get()));
    ComPtr<ITMWRuntimeParagraph> loadedParagraph = RoundTrip(paragraph.Get(), CLSID_RuntimeParagraph);
    ASSERT_TRUE(loadedParagraph);
    EXPECT_TRUE(Equal(paragraph.Get(), loadedParagraph.Get()));
    line->put_BaseLine(98);
    EXPECT_FALSE(Equal(paragraph.Get(), loadedParagraph.Get())) << "the lines were compared";

    // A new object shows the creation defaults in saved form: the spacing type Multiple, and a
    // spacing of 1.0 written as 1 with no decimal point.
    ComPtr<IXMLDOMElement> saved = xmltest::Saved(NewSpacing().Get());
    EXPECT_EQ(L"Multiple", xmltest::ChildText(saved.Get(), L"LineSpacingType"));
    EXPECT_EQ(L"1", xmltest::ChildText(saved.Get(), L"LineSpacing"));
}

TEST(StringFieldFormatTest, WordWrapIsStoredAsTrueOrFalse) {
    ComPtr<ITMWStringFieldFormat> format = NewStringFormat();
    ASSERT_TRUE(format);
    // Starts as the opposite of the expected default, so the check passes only if the getter
    // writes the value.
    VARIANT_BOOL wrap = VARIANT_FALSE;
    ASSERT_EQ(S_OK, format->get_EnableWordWrap(&wrap));
    EXPECT_EQ(VARIANT_TRUE, wrap);
    // A put turns a non-zero value into VARIANT_TRUE, which is -1: 1 reads back as -1, 0 as 0 and
    // -7 as -1. Code that compares with VARIANT_TRUE can rely on that.
    for (VARIANT_BOOL given : {VARIANT_BOOL(1), VARIANT_BOOL(0), VARIANT_BOOL(-7)}) {
        ASSERT_EQ(S_OK, format->put_EnableWordWrap(given));
        format->get_EnableWordWrap(&wrap);
        EXPECT_EQ(given ? VARIANT_TRUE : VARIANT_FALSE, wrap) << given;
    }
    // An object element without children. Loading it overwrites the true that a new format starts
    // with, so a document without the element switches word wrap off.
    ComPtr<IXMLDOMElement> empty = xmltest::Parsed(L"<Object version=\"2\"/>");
    ComPtr<ITMWStringFieldFormat> loaded = xmltest::Loaded<ITMWStringFieldFormat>(CLSID_RuntimeStringFieldFormat, empty.Get());
    ASSERT_TRUE(loaded);
    loaded->get_EnableWordWrap(&wrap);
    EXPECT_EQ(VARIANT_FALSE, wrap) << "a missing element is false, not the creation default";
}

TEST(StringFieldFormatTest, CompareMakesTheMissingFormatOnBothSidesAndCopyMakesNone) {
    ComPtr<ITMWStringFieldFormat> a = NewStringFormat(), b = NewStringFormat();
    ASSERT_TRUE(a && b);
    ComPtr<ITMWStringFieldFormat> target = NewStringFormat();
    // The copy has to run before the comparison below. Comparing gives both sides a format, and a
    // copy made afterwards could no longer show that copying creates none.
    ASSERT_EQ(S_OK, a->CopyTo(target.Get(), VARIANT_FALSE));
    ComPtr<IXMLDOMElement> saved = xmltest::Saved(target.Get());
    EXPECT_EQ(L"", xmltest::ChildText(saved.Get(), L"IndentAndSpacingFormat")) << "a copy gives the target none";
    EXPECT_TRUE(Equal(a.Get(), b.Get()));
    for (ITMWStringFieldFormat* format : {a.Get(), b.Get()}) {
        saved = xmltest::Saved(format);
        // Looks for a child of the format and not just for the format element, because the element
        // is also written, empty, when there is no format.
        ComPtr<IXMLDOMElement> child = xmltest::Child(saved.Get(), L"IndentAndSpacingFormat/LineSpacingType");
        EXPECT_TRUE(child) << "the compare left a default format";
    }
    ComPtr<ITMWIndentAndSpacingFormat> first, second;
    ASSERT_EQ(S_OK, a->get_IndentAndSpacingFormat(first.Put()));
    ASSERT_EQ(S_OK, a->get_IndentAndSpacingFormat(second.Put()));
    EXPECT_EQ(first.Get(), second.Get());
    // A null pointer is refused even though the format already exists by now.
    EXPECT_EQ(E_POINTER, a->get_IndentAndSpacingFormat(nullptr));
}

TEST(StringFieldFormatTest, ANaNLineSpacingEqualsNothing) {
    ComPtr<ITMWIndentAndSpacingFormat> a = NewSpacing(), b = NewSpacing();
    ASSERT_TRUE(a && b);
    const double nan = std::numeric_limits<double>::quiet_NaN();
    a->put_LineSpacing(nan);
    // Both sides hold the same quiet NaN. NaN is unequal to itself in a floating-point comparison,
    // so the objects differ although their stored values match.
    b->put_LineSpacing(nan);
    EXPECT_FALSE(Equal(a.Get(), b.Get()));
    ComPtr<ITMWIndentAndSpacingFormat> clone;
    // Cloning copies the value and does not compare it, so NaN survives. The result is tested with
    // isnan because an equality test could not recognise it.
    ASSERT_EQ(S_OK, a->Clone(VARIANT_TRUE, clone.Put()));
    double spacing = 0;
    clone->get_LineSpacing(&spacing);
    EXPECT_TRUE(std::isnan(spacing));
    // With 1.0 on both sides the objects are equal again, so the line spacing was the sole reason
    // for the difference.
    b->put_LineSpacing(1.0);
    a->put_LineSpacing(1.0);
    EXPECT_TRUE(Equal(a.Get(), b.Get()));
}

// Doubles that the platform's own text gives back only roughly, the ends of the range and the
// values that no text holds, through a double property and a VARIANT property.
TEST(DoubleXmlTest, DoublesReadBackAsTheValueSavedOrFailTheSaveNamingTheProperty) {
    const double infinity = std::numeric_limits<double>::infinity();
    // One value with the expected outcome. Where saves is false the save itself must fail; where
    // text is null just the value read back counts, not its spelling.
    struct Case {
        const char* what;
        double value;
        bool saves;
        const wchar_t* text;  // the saved text, where it is the point of the case
    } cases[] = {
        {"1/3", 1.0 / 3, true, L"0.3333333333333333"},
        {"0.1", 0.1, true, L"0.1"},
        {"pi", 3.14159265358979323846, true, nullptr},
        {"1/7 * 1e-5", 1.0 / 7 * 1e-5, true, L"1.4285714285714286E-06"},
        {"smallest denormal", std::numeric_limits<double>::denorm_min(), true, nullptr},
        {"smallest normal", std::numeric_limits<double>::min(), true, nullptr},
        {"-0", -0.0, true, L"-0"},
        {"NaN", std::numeric_limits<double>::quiet_NaN(), false, nullptr},
        {"infinity", infinity, false, nullptr},
        {"minus infinity", -infinity, false, nullptr},
    };
    // One property of one class, reached through plain function pointers. The lambdas in the table
    // capture nothing, which is what lets them convert. The property name serves both as the XML
    // child to read and as the word the error text must contain.
    struct Surface {
        const wchar_t* property;
        REFCLSID clsid;
        HRESULT (*put)(IUnknown* object, double value);
        HRESULT (*get)(IUnknown* object, double* value);
    } surfaces[] = {
        {L"LineSpacing", CLSID_RuntimeIndentAndSpacingFormat,
         [](IUnknown* o, double v) { return Query<ITMWIndentAndSpacingFormat>(o)->put_LineSpacing(v); },
         [](IUnknown* o, double* v) { return Query<ITMWIndentAndSpacingFormat>(o)->get_LineSpacing(v); }},
        {L"RawData", CLSID_FieldObjectInstance,
         [](IUnknown* o, double v) {
             // Type and value are both set by hand and VT_R8 owns no memory, so this variant needs
             // neither VariantInit nor VariantClear.
             VARIANT raw;
             V_VT(&raw) = VT_R8;
             V_R8(&raw) = v;
             return Query<ITMWFieldObjectInstance>(o)->put_RawData(raw);
         },
         [](IUnknown* o, double* v) {
             VARIANT raw;
             // The variant has to be valid before the call, as it is cleared at the end even when
             // the getter fails.
             VariantInit(&raw);
             HRESULT hr = Query<ITMWFieldObjectInstance>(o)->get_RawData(&raw);
             // A value that came back from the XML with another type, for example as text, becomes
             // an error instead of having its bytes read as a double.
             if (SUCCEEDED(hr) && V_VT(&raw) != VT_R8) hr = DISP_E_TYPEMISMATCH;
             if (SUCCEEDED(hr)) *v = V_R8(&raw);
             VariantClear(&raw);
             return hr;
         }},
    };
    for (const Surface& s : surfaces) {
        for (const Case& c : cases) {
            // A new object for each pair of property and value, so a failed save cannot influence
            // the next case.
            ComPtr<IUnknown> object = test::Create<IUnknown>(s.clsid);
            ASSERT_TRUE(object);
            // The put accepts the values that cannot be saved, NaN and the infinities included;
            // they are refused at the save and not here.
            ASSERT_EQ(S_OK, s.put(object.Get(), c.value)) << c.what;
            HRESULT hr = E_FAIL;
            ComPtr<IXMLDOMElement> saved = xmltest::Saved(object.Get(), &hr);
            std::wstring description;
            // Taken after each save, successful or not, so that no error object is carried into
            // the next pass of the loop.
            bool hasError = TakeErrorInfo(&description);
            if (!c.saves) {
                EXPECT_TRUE(FAILED(hr)) << c.what << " saved in " << s.property;
                // The failure has to name the property, which lets a user find the offending value
                // in a large document.
                EXPECT_TRUE(hasError && description.find(s.property) != std::wstring::npos)
                    << c.what << ": " << std::string(description.begin(), description.end());
                continue;
            }
            ASSERT_EQ(S_OK, hr) << c.what;
            if (c.text) {
                EXPECT_EQ(c.text, xmltest::ChildText(saved.Get(), s.property)) << c.what;
            }
            ComPtr<IUnknown> loaded = test::Create<IUnknown>(s.clsid);
            ASSERT_EQ(S_OK, xmltest::LoadInto(loaded.Get(), saved.Get())) << c.what;
            double read = 0;
            ASSERT_EQ(S_OK, s.get(loaded.Get(), &read)) << c.what;
            // Compares bits, not values: 0 and -0 are equal under the == operator, and a lost sign
            // would go unnoticed. For 1/3 the 16 digits 0.3333333333333333 must lead back to
            // exactly the same double.
            EXPECT_EQ(0, std::memcmp(&read, &c.value, sizeof read))
                << c.what << " in " << s.property << " came back as " << read;
        }
    }
}
