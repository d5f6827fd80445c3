// The runtime font through COM activation: its default face, the bold/weight coupling, the
// filtered dispatch identifiers, copy and compare, and its XML form.
#include <gtest/gtest.h>

#include <string>

#include "tests/com/XmlSupport.h"
#include "tests/support/TestSupport.h"
#include "vellumark.h"
#include "vellumark_internal.h"

using test::Bstr;
using test::ComPtr;

namespace {

// Creates fonts and font colours by class identifier and checks their defaults, name handling,
// dispatch answers, copies, comparisons and saved XML. Each test makes its own objects, so no
// state passes between tests. Round trips go from an object to a saved element and into a newly
// loaded object, which is then compared with the first through Equals.
ComPtr<ITMWFont> NewFont() { return test::Create<ITMWFont>(CLSID_RuntimeFont); }

// The expected face is read from the system at run time, because the stock font can differ between
// machines. The zeroed structure yields an empty name if the query fails.
std::wstring StockGuiFace() {
    LOGFONTW description{};
    GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof description, &description);
    return description.lfFaceName;
}

// The result code is dropped here, so a test that cares about it calls get_Name itself.
std::wstring NameOf(ITMWFont* font) {
    Bstr name;
    font->get_Name(name.Put());
    return name.CStr();
}

// Invoke of one identifier as a property get.
HRESULT InvokeGet(IDispatch* dispatch, DISPID id, VARIANT* result) {
    // Only the return code and the result tell how the call went, as no exception or argument
    // details are requested. The caller initialises the result and clears it.
    DISPPARAMS none = {nullptr, nullptr, 0, 0};
    return dispatch->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYGET | DISPATCH_METHOD, &none, result, nullptr, nullptr);
}

}  // namespace

TEST(RuntimeFontTest, ANewFontIsTheStockGuiFaceAtTenPoints) {
    ComPtr<ITMWFont> font = NewFont();
    ASSERT_TRUE(font);
    EXPECT_EQ(StockGuiFace(), NameOf(font.Get()));
    CY size{};
    ASSERT_EQ(S_OK, font->get_Size(&size));
    // CY is a fixed-point number scaled by 10000, so 10 points are stored as 100000.
    EXPECT_EQ(100000, size.int64);
    SHORT weight = 0, charset = 0;
    font->get_Weight(&weight);
    font->get_Charset(&charset);
    EXPECT_EQ(400, weight);
    // Character set 1 is DEFAULT_CHARSET, and the 400 above is the normal weight.
    EXPECT_EQ(1, charset);
    EXPECT_EQ(E_POINTER, font->get_Size(nullptr));
    ComPtr<ITMWFontEx> raw;
    ASSERT_EQ(S_OK, font.As(raw));
    // A pointer lent by the font, which is why it is not freed here, unlike the BSTR that get_Name
    // returns.
    LPCWSTR text = nullptr;
    ASSERT_EQ(S_OK, raw->getName(&text));
    EXPECT_EQ(StockGuiFace(), text);
    EXPECT_EQ(E_POINTER, raw->getName(nullptr));
}

TEST(RuntimeFontTest, AnEmptyOrNullNameReadsBackAsAnEmptyString) {
    ComPtr<ITMWFont> font = NewFont();
    ASSERT_TRUE(font);
    Bstr empty(L"");
    // The cast gives both list entries the type BSTR, without which the list has no single element
    // type.
    for (BSTR value : {static_cast<BSTR>(nullptr), empty.Get()}) {
        Bstr arial(L"Arial");
        // Setting a real name first makes each round prove that the value cleared it; otherwise
        // the second round would start with the empty name left by the first.
        ASSERT_EQ(S_OK, font->put_Name(arial.Get()));
        ASSERT_EQ(S_OK, font->put_Name(value));
        Bstr name;
        ASSERT_EQ(S_OK, font->get_Name(name.Put()));
        // SysStringLen also returns 0 for a null BSTR, so the length check alone could not tell
        // null from an empty string.
        ASSERT_NE(nullptr, name.Get()) << "never a null BSTR";
        EXPECT_EQ(0u, SysStringLen(name.Get()));
    }
    ComPtr<ITMWFontEx> raw;
    ASSERT_EQ(S_OK, font.As(raw));
    // Written through the companion and read through the class interface, which shows that both
    // work on the same name.
    ASSERT_EQ(S_OK, raw->setName(L"Tahoma"));
    EXPECT_EQ(L"Tahoma", NameOf(font.Get()));
    ASSERT_EQ(S_OK, raw->setName(nullptr));
    EXPECT_EQ(L"", NameOf(font.Get()));
}

TEST(RuntimeFontTest, DispatchReachesOnlyTheFontProperties) {
    ComPtr<ITMWFont> font = NewFont();
    ASSERT_TRUE(font);
    ComPtr<IDispatch> dispatch;
    ASSERT_EQ(S_OK, font.As(dispatch));
    ComPtr<IFontDisp> fontDispatch;
    ASSERT_EQ(S_OK, font.As(fontDispatch));
    EXPECT_EQ(static_cast<IUnknown*>(font.Get()), static_cast<IUnknown*>(fontDispatch.Get()));
    ComPtr<ISupportErrorInfo> support;
    EXPECT_EQ(E_NOINTERFACE, font.As(support));
    // Two kinds of refusal are kept apart: identifiers such as 1, 9 and the enumerator's -4 get
    // E_NOTIMPL, while 100 gets the usual answer for an unknown member. The accepted 0 and 8 stand
    // right beside refused neighbours.
    const struct {
        DISPID id;
        HRESULT expected;
    } cases[] = {
        {1, E_NOTIMPL},    {1001, E_NOTIMPL}, {1004, E_NOTIMPL}, {-4, E_NOTIMPL}, {9, E_NOTIMPL},
        {0, S_OK},         {8, S_OK},         {100, DISP_E_MEMBERNOTFOUND},
    };
    for (const auto& c : cases) {
        VARIANT result;
        VariantInit(&result);
        EXPECT_EQ(c.expected, InvokeGet(dispatch.Get(), c.id, &result)) << c.id;
        // Identifier 0 is the default value of a dispatch object, which for a font has to be its
        // name.
        if (c.id == 0) {
            ASSERT_EQ(VT_BSTR, V_VT(&result));
            EXPECT_EQ(StockGuiFace(), V_BSTR(&result));
        }
        VariantClear(&result);
    }
}

// A font loaded with Bold and a light weight keeps both; a copy of it re-couples them.
TEST(RuntimeFontTest, LoadStoresBoldAndWeightAsTheyAreAndACopyCouplesThem) {
    // Bold and a weight of 400 contradict each other on purpose, so the test can see whether
    // loading adjusts either one. The size 150000 stands for 15 points.
    ComPtr<IXMLDOMElement> element = xmltest::Parsed(
        L"<Object version=\"2\"><Name>Courier</Name><Size.Low>150000</Size.Low><Size.High>0</Size.High>"
        L"<Bold>TRUE</Bold><Weight>400</Weight><Charset>2</Charset></Object>");
    ComPtr<ITMWFont> loaded = xmltest::Loaded<ITMWFont>(CLSID_RuntimeFont, element.Get());
    ASSERT_TRUE(loaded);
    VARIANT_BOOL bold = VARIANT_FALSE;
    SHORT weight = 0;
    loaded->get_Bold(&bold);
    loaded->get_Weight(&weight);
    EXPECT_EQ(VARIANT_TRUE, bold);
    EXPECT_EQ(400, weight);
    CY size{};
    loaded->get_Size(&size);
    EXPECT_EQ(150000, size.int64);

    ComPtr<ITMWFont> copy = NewFont();
    // The copy ends up with the weight of 400 and Bold cleared, so the weight decides when the two
    // disagree. That is also why the copy does not equal its source.
    ASSERT_EQ(S_OK, loaded->CopyTo(copy.Get(), VARIANT_TRUE));
    copy->get_Bold(&bold);
    copy->get_Weight(&weight);
    EXPECT_EQ(VARIANT_FALSE, bold);
    EXPECT_EQ(400, weight);
    // Starts as the opposite of the expected answer, so an output left unwritten would fail the
    // test.
    VARIANT_BOOL equal = VARIANT_TRUE;
    ASSERT_EQ(S_OK, copy->Equals(loaded.Get(), &equal));
    EXPECT_EQ(VARIANT_FALSE, equal);
    EXPECT_EQ(L"Courier", NameOf(copy.Get()));
}

TEST(RuntimeFontTest, SavesItsSizeInTwoHalvesAndRoundTrips) {
    ComPtr<ITMWFont> font = NewFont();
    ASSERT_TRUE(font);
    Bstr name(L"Verdana");
    font->put_Name(name.Get());
    font->put_Italic(VARIANT_TRUE);
    // Bold is not set anywhere in this test; the weight of 900 alone makes the saved element say
    // "true".
    font->put_Weight(900);
    font->put_Charset(-3);
    ComPtr<IXMLDOMElement> saved = xmltest::Saved(font.Get());
    // The 64-bit size is saved as two 32-bit halves. 100000 fits into the low one, which leaves 0
    // for the high one.
    EXPECT_EQ(L"100000", xmltest::ChildText(saved.Get(), L"Size.Low"));
    EXPECT_EQ(L"0", xmltest::ChildText(saved.Get(), L"Size.High"));
    EXPECT_EQ(L"true", xmltest::ChildText(saved.Get(), L"Bold"));
    EXPECT_EQ(L"Verdana", xmltest::ChildText(saved.Get(), L"Name"));
    ComPtr<ITMWFont> loaded = xmltest::Loaded<ITMWFont>(CLSID_RuntimeFont, saved.Get());
    ASSERT_TRUE(loaded);
    VARIANT_BOOL equal = VARIANT_FALSE;
    ASSERT_EQ(S_OK, loaded->Equals(font.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    for (VARIANT_BOOL deep : {VARIANT_FALSE, VARIANT_TRUE}) {
        ComPtr<ITMWFont> clone;
        ASSERT_EQ(S_OK, font->Clone(deep, clone.Put()));
        EXPECT_EQ(L"Verdana", NameOf(clone.Get()));
        ASSERT_EQ(S_OK, clone->Equals(font.Get(), &equal));
        EXPECT_EQ(VARIANT_TRUE, equal);
    }
}

TEST(RuntimeFontTest, AShallowCopyOfAFontColourSharesItsFont) {
    ComPtr<ITMWRuntimeFontColor> source = test::Create<ITMWRuntimeFontColor>(CLSID_RuntimeFontColor);
    ComPtr<ITMWRuntimeFontColor> target = test::Create<ITMWRuntimeFontColor>(CLSID_RuntimeFontColor);
    ComPtr<ITMWFont> font = NewFont();
    ASSERT_TRUE(source && target && font);
    VARIANT_BOOL equal = VARIANT_FALSE;
    ASSERT_EQ(S_OK, source->put_Font(font.Get()));
    ASSERT_EQ(S_OK, source->Equals(target.Get(), &equal));
    EXPECT_EQ(VARIANT_FALSE, equal) << "one font missing";
    // A shallow copy hands over the font pointer itself. The rename through the target's pointer
    // below must therefore show up in the original font.
    ASSERT_EQ(S_OK, source->CopyTo(target.Get(), VARIANT_FALSE));
    ComPtr<ITMWFont> shared;
    ASSERT_EQ(S_OK, target->get_Font(shared.Put()));
    EXPECT_EQ(font.Get(), shared.Get());
    Bstr name(L"Changed");
    shared->put_Name(name.Get());
    EXPECT_EQ(L"Changed", NameOf(font.Get()));

    ComPtr<ITMWRuntimeFontColor> deep;
    // A deep clone gets a font object of its own with the same content: the pointers differ, yet
    // Equals still answers true.
    ASSERT_EQ(S_OK, source->Clone(VARIANT_TRUE, deep.Put()));
    ComPtr<ITMWFont> own;
    ASSERT_EQ(S_OK, deep->get_Font(own.Put()));
    EXPECT_NE(font.Get(), own.Get());
    ASSERT_EQ(S_OK, deep->Equals(source.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);

    ComPtr<IXMLDOMElement> saved = xmltest::Saved(source.Get());
    ComPtr<ITMWRuntimeFontColor> loaded =
        xmltest::Loaded<ITMWRuntimeFontColor>(CLSID_RuntimeFontColor, saved.Get());
    ASSERT_TRUE(loaded);
    ASSERT_EQ(S_OK, loaded->Equals(source.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal) << "the nested font comes back";
}
