// Font colours and borders through COM activation: defaults, overridden-property bits,
// copy and compare, and their XML form.
#include <gtest/gtest.h>

#include "tests/com/XmlSupport.h"
#include "tests/support/TestSupport.h"
#include "vellumark.h"
#include "vellumark_internal.h"

using test::Bstr;
using test::ComPtr;

namespace {

ComPtr<ITMWRuntimeBorder> NewBorder() { return test::Create<ITMWRuntimeBorder>(CLSID_RuntimeBorder); }
ComPtr<ITMWRuntimeFontColor> NewFontColor() { return test::Create<ITMWRuntimeFontColor>(CLSID_RuntimeFontColor); }

// Each property's bit in OverriddenInfo; 0 for the properties the class does not carry.
LONG BorderBit(int property) {
    // The bits are not contiguous: 0x20 belongs to no property here. A result of 0 makes the
    // expected answer false for any mask, even one with all bits set.
    switch (property) {
        case mwOverriddenPropertyLeftLineStyle: return 0x01;
        case mwOverriddenPropertyRightLineStyle: return 0x02;
        case mwOverriddenPropertyTopLineStyle: return 0x04;
        case mwOverriddenPropertyBottomLineStyle: return 0x08;
        case mwOverriddenPropertyEnableTightHorizontal: return 0x10;
        case mwOverriddenPropertyHasDropShadow: return 0x40;
        case mwOverriddenPropertyBorderColor: return 0x80;
        case mwOverriddenPropertyBackgroundColor: return 0x100;
        default: return 0;
    }
}
LONG FontColorBit(int property) {
    // A font colour has just two properties, so bits above 0x02 must not influence any answer.
    return property == mwOverriddenPropertyColor ? 0x01 : property == mwOverriddenPropertyFont ? 0x02 : 0;
}

// Asks every property of the enumeration (and one beyond it) with a preset VARIANT_TRUE.
template <class I>
void ExpectOverriddenBits(I* object, LONG mask, LONG (*bitOf)(int)) {
    // Stores the mask once, then compares every answer with the bit from bitOf. For a border with
    // mask 0x41, only the left line style and the drop shadow may report true.
    ASSERT_EQ(S_OK, object->put_OverriddenInfo(mask));
    // The loop counts through the enumeration's numeric values. The extra step past the last one
    // checks that an unknown property gets S_OK and false, not an error.
    for (int property = mwOverriddenPropertyLeftLineStyle; property <= mwOverriddenPropertyVerticalAlignment + 1;
         ++property) {
        // Reset to true on every pass, so the many false answers have to be written by the call
        // and cannot be left over.
        VARIANT_BOOL overridden = VARIANT_TRUE;
        EXPECT_EQ(S_OK, object->IsPropertyOverridden(static_cast<MwOverriddenPropertyEnum>(property), &overridden));
        const bool expected = (bitOf(property) & mask) != 0;
        EXPECT_EQ(expected ? VARIANT_TRUE : VARIANT_FALSE, overridden) << "mask " << mask << ", property " << property;
    }
    EXPECT_EQ(E_POINTER, object->IsPropertyOverridden(mwOverriddenPropertyColor, nullptr));
}

}  // namespace

TEST(RuntimeBorderTest, StartsWithNoLinesAndWhiteColours) {
    ComPtr<ITMWRuntimeBorder> border = NewBorder();
    ASSERT_TRUE(border);
    // Every variable in this test starts with a value other than the expected default, so a getter
    // that writes nothing is caught.
    QvLineStyleEnum styles[4] = {qvLineStyleDotted, qvLineStyleDotted, qvLineStyleDotted, qvLineStyleDotted};
    border->get_LeftLineStyle(&styles[0]);
    border->get_RightLineStyle(&styles[1]);
    border->get_TopLineStyle(&styles[2]);
    border->get_BottomLineStyle(&styles[3]);
    for (QvLineStyleEnum style : styles) EXPECT_EQ(qvLineStyleNoLine, style);
    OLE_COLOR background = 0, frame = 0;
    EXPECT_EQ(S_OK, border->get_BackgroundColor(&background));
    EXPECT_EQ(S_OK, border->get_BorderColor(&frame));
    EXPECT_EQ(0xFFFFFFu, background);
    EXPECT_EQ(0xFFFFFFu, frame);
    VARIANT_BOOL shadow = VARIANT_TRUE, tight = VARIANT_TRUE;
    border->get_HasDropShadow(&shadow);
    border->get_EnableTightHorizontal(&tight);
    EXPECT_EQ(VARIANT_FALSE, shadow);
    EXPECT_EQ(VARIANT_FALSE, tight);
    LONG mask = -1;
    border->get_OverriddenInfo(&mask);
    EXPECT_EQ(0, mask);
    EXPECT_EQ(E_POINTER, border->get_BorderColor(nullptr));
    // 2 is not a proper VARIANT_BOOL. It must be normalised when stored or read, because the
    // getter has to return VARIANT_TRUE, which is -1.
    EXPECT_EQ(S_OK, border->put_HasDropShadow(2));
    border->get_HasDropShadow(&shadow);
    EXPECT_EQ(VARIANT_TRUE, shadow) << "any non-zero value is true";
}

TEST(RuntimeBorderTest, IsPropertyOverriddenReadsTheBorderBitsAndAnswersFalseForTheRest) {
    ComPtr<ITMWRuntimeBorder> border = NewBorder();
    ASSERT_TRUE(border);
    // 0x41 mixes two properties, 0x20 is the bit without one, 0x1FF sets all the border's bits,
    // and -1 sets every bit of the LONG. Even then the properties a border lacks must answer
    // false.
    for (LONG mask : {0x41L, 0x20L, 0x1FFL, 0L, -1L}) ExpectOverriddenBits(border.Get(), mask, &BorderBit);
}

TEST(RuntimeFontColorTest, IsPropertyOverriddenReadsTheColourAndFontBitsAndAnswersFalseForTheRest) {
    ComPtr<ITMWRuntimeFontColor> color = NewFontColor();
    ASSERT_TRUE(color);
    ComPtr<ITMWFont> font;
    EXPECT_EQ(S_OK, color->get_Font(font.Put()));
    EXPECT_FALSE(font) << "a new font colour has no font";
    // 0x7FFC has many bits set but neither of the lowest two, so it must give the same answers as
    // 0.
    for (LONG mask : {3L, 1L, 2L, 0L, 0x7FFCL}) ExpectOverriddenBits(color.Get(), mask, &FontColorBit);
}

TEST(RuntimeBorderTest, ErrorInformationAndIdentity) {
    ComPtr<ITMWRuntimeBorder> border = NewBorder();
    ComPtr<ITMWRuntimeFontColor> color = NewFontColor();
    ASSERT_TRUE(border && color);
    ComPtr<ISupportErrorInfo> support;
    ASSERT_EQ(S_OK, border.As(support));
    EXPECT_EQ(S_OK, support->InterfaceSupportsErrorInfo(IID_ITMWRuntimeBorder));
    // Each class vouches only for its own interface. S_FALSE is the regular "no" of
    // ISupportErrorInfo and counts as a success code, so the tests compare the exact value.
    EXPECT_EQ(S_FALSE, support->InterfaceSupportsErrorInfo(IID_ITMWRuntimeFontColor));
    ASSERT_EQ(S_OK, color.As(support));
    EXPECT_EQ(S_OK, support->InterfaceSupportsErrorInfo(IID_ITMWRuntimeFontColor));
    EXPECT_EQ(S_FALSE, support->InterfaceSupportsErrorInfo(IID_IDispatch));
    Bstr name;
    ASSERT_EQ(S_OK, border->get_ClassName(name.Put()));
    EXPECT_STREQ(L"Marrowind13.RuntimeBorder", name.CStr());
    ASSERT_EQ(S_OK, color->get_ClassName(name.Put()));
    EXPECT_STREQ(L"Marrowind13.RuntimeFontColor", name.CStr());
    ComPtr<ITMWObject> object;
    EXPECT_EQ(S_OK, border.As(object));
    EXPECT_EQ(S_OK, color.As(object));
}

TEST(RuntimeBorderTest, CopiesAndComparesEveryProperty) {
    ComPtr<ITMWRuntimeBorder> source = NewBorder(), target = NewBorder();
    ASSERT_TRUE(source && target);
    VARIANT_BOOL equal = VARIANT_FALSE;
    ASSERT_EQ(S_OK, source->Equals(target.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    // The changes cover styles, a colour, a flag and the mask, so the equality after the copy
    // depends on all these kinds of property being carried over.
    source->put_LeftLineStyle(qvLineStyleDashed);
    source->put_BottomLineStyle(static_cast<QvLineStyleEnum>(7));
    source->put_BorderColor(0x123456);
    source->put_EnableTightHorizontal(VARIANT_TRUE);
    source->put_OverriddenInfo(0x81);
    ASSERT_EQ(S_OK, source->Equals(target.Get(), &equal));
    EXPECT_EQ(VARIANT_FALSE, equal);
    // CopyTo is called with false and Clone with true. A border must come out equal to its source
    // either way.
    ASSERT_EQ(S_OK, source->CopyTo(target.Get(), VARIANT_FALSE));
    ASSERT_EQ(S_OK, source->Equals(target.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    QvLineStyleEnum style = qvLineStyleNoLine;
    target->get_BottomLineStyle(&style);
    EXPECT_EQ(7, style) << "styles pass through unchecked";
    ComPtr<ITMWRuntimeBorder> clone;
    ASSERT_EQ(S_OK, source->Clone(VARIANT_TRUE, clone.Put()));
    ASSERT_EQ(S_OK, clone->Equals(source.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    EXPECT_EQ(E_POINTER, source->CopyTo(nullptr, VARIANT_TRUE));
}

TEST(RuntimeFontColorTest, EqualsComparesMaskColourAndFont) {
    ComPtr<ITMWRuntimeFontColor> a = NewFontColor(), b = NewFontColor();
    ASSERT_TRUE(a && b);
    a->put_Color(0xFF);
    b->put_Color(0xFF);
    VARIANT_BOOL equal = VARIANT_FALSE;
    ASSERT_EQ(S_OK, a->Equals(b.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    // Both objects got the same colour through put_Color and compared equal. Setting the colour
    // bit on b alone makes them differ, so put_Color does not set that bit by itself and the mask
    // takes part in the comparison.
    b->put_OverriddenInfo(1);
    ASSERT_EQ(S_OK, a->Equals(b.Get(), &equal));
    EXPECT_EQ(VARIANT_FALSE, equal);
}

TEST(RuntimeBorderTest, LineStylesSaveAsTagWordsAndAnUnknownStyleAsANilTag) {
    ComPtr<ITMWRuntimeBorder> border = NewBorder();
    ASSERT_TRUE(border);
    border->put_LeftLineStyle(qvLineStyleDotted);
    // 7 has no tag word, so it cannot be written as text. The setter accepts it all the same, and
    // only the saved form shows the difference.
    border->put_RightLineStyle(static_cast<QvLineStyleEnum>(7));
    border->put_BackgroundColor(0x00FF00);
    border->put_HasDropShadow(VARIANT_TRUE);
    border->put_OverriddenInfo(0x40);
    HRESULT hr = E_FAIL;
    ComPtr<IXMLDOMElement> saved = xmltest::Saved(border.Get(), &hr);
    ASSERT_EQ(S_OK, hr);
    // Numbers are saved in decimal: the mask 0x40 as 64 and the colour 0x00FF00 as 65280. The
    // border colour was never set, so its white default 0xFFFFFF appears as 16777215.
    const struct {
        const wchar_t* name;
        const wchar_t* text;
    } expected[] = {
        {L"OverriddenInfo", L"64"},        {L"LeftLineStyle", L"Dotted"}, {L"RightLineStyle", L"<nil>"},
        {L"TopLineStyle", L"NoLine"},      {L"BottomLineStyle", L"NoLine"}, {L"BackgroundColor", L"65280"},
        {L"BorderColor", L"16777215"},     {L"HasDropShadow", L"true"},   {L"EnableTightHorizontal", L"false"},
    };
    for (const auto& e : expected) EXPECT_EQ(e.text, xmltest::ChildText(saved.Get(), e.name)) << e.name;

    ComPtr<ITMWRuntimeBorder> loaded = NewBorder();
    ASSERT_TRUE(loaded);
    // Double is neither a new border's default nor the saved value, so finding it after the load
    // proves that the nil tag left the property alone.
    loaded->put_RightLineStyle(qvLineStyleDouble);
    ASSERT_EQ(S_OK, xmltest::LoadInto(loaded.Get(), saved.Get()));
    QvLineStyleEnum style = qvLineStyleNoLine;
    loaded->get_RightLineStyle(&style);
    EXPECT_EQ(qvLineStyleDouble, style) << "a nil tag keeps the current style";
    loaded->get_LeftLineStyle(&style);
    EXPECT_EQ(qvLineStyleDotted, style);
    // The style 7 was lost in the XML. Once it is put back by hand the borders must be equal,
    // which shows that every other property survived the round trip.
    loaded->put_RightLineStyle(static_cast<QvLineStyleEnum>(7));
    VARIANT_BOOL equal = VARIANT_FALSE;
    ASSERT_EQ(S_OK, loaded->Equals(border.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
}

TEST(RuntimeBorderTest, AnElementWithoutColoursLoadsBlackColours) {
    ComPtr<IXMLDOMElement> element = xmltest::Parsed(L"<Object version=\"2\"><TopLineStyle>Single</TopLineStyle></Object>");
    ComPtr<ITMWRuntimeBorder> border = xmltest::Loaded<ITMWRuntimeBorder>(CLSID_RuntimeBorder, element.Get());
    ASSERT_TRUE(border);
    // 1 is neither black nor a new border's white. Reading 0 shows that loading writes a missing
    // colour as 0 and does not keep the white the object started with.
    OLE_COLOR background = 1, frame = 1;
    border->get_BackgroundColor(&background);
    border->get_BorderColor(&frame);
    EXPECT_EQ(0u, background);
    EXPECT_EQ(0u, frame);
    QvLineStyleEnum style = qvLineStyleNoLine;
    border->get_TopLineStyle(&style);
    EXPECT_EQ(qvLineStyleSingle, style);
}

TEST(RuntimeFontColorTest, RoundTripsThroughXml) {
    ComPtr<ITMWRuntimeFontColor> color = NewFontColor();
    ASSERT_TRUE(color);
    color->put_Color(0xABCDEF);
    // The mask marks the font as overridden although no font is set. It is stored independently of
    // the properties and must survive the round trip, since Equals compares it.
    color->put_OverriddenInfo(2);
    ComPtr<IXMLDOMElement> saved = xmltest::Saved(color.Get());
    // 0xABCDEF in decimal.
    EXPECT_EQ(L"11259375", xmltest::ChildText(saved.Get(), L"Color"));
    ComPtr<ITMWRuntimeFontColor> loaded = xmltest::Loaded<ITMWRuntimeFontColor>(CLSID_RuntimeFontColor, saved.Get());
    ASSERT_TRUE(loaded);
    VARIANT_BOOL equal = VARIANT_FALSE;
    ASSERT_EQ(S_OK, loaded->Equals(color.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
}
