// Text and tab elements through COM activation: defaults, owned texts and flag arrays, the
// two classes kept apart in copy and compare, the shared font colour and the XML form.
#include <gtest/gtest.h>

#include "tests/com/XmlSupport.h"
#include "tests/support/TestSupport.h"
#include "vellumark.h"
#include "vellumark_internal.h"

using test::Bstr;
using test::ComPtr;

namespace {

// Each test activates fresh elements through the two New helpers, drives them through their COM
// interfaces and checks the result codes and the values read back, so no test depends on another.
// Comparisons go through Equal, which takes the common base interface and so can also be handed
// one element of each class. Flags builds the array variants; a test owns them and clears them
// after the put, which is also how it shows that the element keeps a copy. The XML test saves an
// element, loads the result into a second one and compares the two.
ComPtr<ITMWRuntimeParagraphTextElement> NewText() {
    return test::Create<ITMWRuntimeParagraphTextElement>(CLSID_RuntimeParagraphTextElement);
}
ComPtr<ITMWRuntimeParagraphTabElement> NewTab() {
    return test::Create<ITMWRuntimeParagraphTabElement>(CLSID_RuntimeParagraphTabElement);
}

// A one-dimensional VARIANT_BOOL array of the given flags.
VARIANT Flags(std::initializer_list<bool> flags) {
    // The caller owns the returned array and frees it with VariantClear. The type is set after the
    // array is filled, so until then the variant is a plain VT_EMPTY.
    VARIANT v;
    VariantInit(&v);
    SAFEARRAY* array = SafeArrayCreateVector(VT_BOOL, 0, static_cast<ULONG>(flags.size()));
    LONG i = 0;
    for (bool flag : flags) {
        // VARIANT_TRUE is -1, so a C++ bool, which would convert to 1, has to be mapped rather
        // than stored as it is.
        VARIANT_BOOL value = flag ? VARIANT_TRUE : VARIANT_FALSE;
        // The vector starts at index 0 and i follows the list, so {true, false, true} fills 0 to 2
        // and has the upper bound 2.
        SafeArrayPutElement(array, &i, &value);
        ++i;
    }
    V_VT(&v) = VT_ARRAY | VT_BOOL;
    V_ARRAY(&v) = array;
    return v;
}

bool Equal(ITMWRuntimeParagraphElement* a, ITMWRuntimeParagraphElement* b) {
    // Starts as false, so a call that fails without writing a result counts as unequal, besides
    // the failure that EXPECT_EQ reports.
    VARIANT_BOOL equal = VARIANT_FALSE;
    EXPECT_EQ(S_OK, a->Equals(b, &equal));
    return equal == VARIANT_TRUE;
}

}  // namespace

TEST(ParagraphElementTest, DefaultsOfBothKinds) {
    ComPtr<ITMWRuntimeParagraphTextElement> text = NewText();
    ComPtr<ITMWRuntimeParagraphTabElement> tab = NewTab();
    ASSERT_TRUE(text && tab);
    MwRuntimeParagraphElementKindEnum kind = mwRuntimeParagraphElementKindInvalid;
    text->get_Kind(&kind);
    EXPECT_EQ(mwRuntimeParagraphElementKindText, kind);
    tab->get_Kind(&kind);
    EXPECT_EQ(mwRuntimeParagraphElementKindTab, kind);
    Bstr value(L"stale");
    ASSERT_EQ(S_OK, text->get_Text(value.Put()));
    // An unset text reads as S_OK with a null BSTR, not as an allocated empty string.
    EXPECT_EQ(nullptr, value.Get());
    ASSERT_EQ(S_OK, text->get_EmbeddedHyperlink(value.Put()));
    EXPECT_EQ(nullptr, value.Get());
    // Not initialised on purpose of the check: the getter must treat its argument as output and
    // write the type itself. VT_EMPTY owns nothing, so no VariantClear follows.
    VARIANT flags;
    ASSERT_EQ(S_OK, text->get_NeedsToJoinTheNext(&flags));
    EXPECT_EQ(VT_EMPTY, V_VT(&flags));
    ComPtr<ITMWRuntimeFontColor> color;
    ASSERT_EQ(S_OK, tab->get_FontColor(color.Put()));
    // Reading an unset colour succeeds with a null pointer; the getter does not create a colour on
    // demand.
    EXPECT_FALSE(color);
    EXPECT_EQ(E_POINTER, text->get_CharacterSpacing(nullptr));
    ComPtr<ISupportErrorInfo> support;
    ASSERT_EQ(S_OK, tab.As(support));
    EXPECT_EQ(S_OK, support->InterfaceSupportsErrorInfo(IID_ITMWRuntimeParagraphTabElement));
    // Error information is claimed for the element's own interface but not for the base interface
    // it derives from.
    EXPECT_EQ(S_FALSE, support->InterfaceSupportsErrorInfo(IID_ITMWRuntimeParagraphElement));
}

TEST(ParagraphElementTest, TextsAreOwnedCopiesAndNullStaysNull) {
    ComPtr<ITMWRuntimeParagraphTextElement> text = NewText();
    ASSERT_TRUE(text);
    Bstr hello(L"hello");
    ASSERT_EQ(S_OK, text->put_Text(hello.Get()));
    Bstr read;
    ASSERT_EQ(S_OK, text->get_Text(read.Put()));
    EXPECT_STREQ(L"hello", read.CStr());
    // Both strings are alive here, so different addresses prove separate allocations: the caller
    // can free what it read without touching the string it put.
    EXPECT_NE(hello.Get(), read.Get());
    ASSERT_EQ(S_OK, text->put_Text(nullptr));
    ASSERT_EQ(S_OK, text->get_Text(read.Put()));
    EXPECT_EQ(nullptr, read.Get()) << "null, not an empty string";
    // L"" becomes a real BSTR of length 0. Together with the null case above this fixes that the
    // two states stay distinct through put and get.
    Bstr empty(L"");
    ASSERT_EQ(S_OK, text->put_EmbeddedHyperlink(empty.Get()));
    ASSERT_EQ(S_OK, text->get_EmbeddedHyperlink(read.Put()));
    ASSERT_NE(nullptr, read.Get());
    EXPECT_EQ(0u, SysStringLen(read.Get()));
}

// The flags are stored as given; a put of the held value itself keeps it intact.
TEST(ParagraphElementTest, FlagVariantsAreCopiedWithoutATypeCheck) {
    ComPtr<ITMWRuntimeParagraphTextElement> text = NewText();
    ASSERT_TRUE(text);
    VARIANT number;
    VariantInit(&number);
    // A plain integer is no flag array, yet the put accepts it and the last read below finds VT_I4
    // again.
    V_VT(&number) = VT_I4;
    V_I4(&number) = 7;
    ASSERT_EQ(S_OK, text->put_IsWhiteSpace(number));
    VARIANT flags = Flags({true, false, true});
    ASSERT_EQ(S_OK, text->put_NeedsToJoinTheNext(flags));
    // The caller's array is destroyed before the first read, so an element that had kept only the
    // pointer could not return the flags.
    VariantClear(&flags);
    VARIANT held;
    ASSERT_EQ(S_OK, text->get_NeedsToJoinTheNext(&held));
    ASSERT_EQ(VT_ARRAY | VT_BOOL, V_VT(&held));
    // Puts back what the getter has just returned. An implementation that freed its old value
    // before copying the new one would lose the array if the two were the same.
    ASSERT_EQ(S_OK, text->put_NeedsToJoinTheNext(held));
    VARIANT again;
    ASSERT_EQ(S_OK, text->get_NeedsToJoinTheNext(&again));
    LONG upper = -1;
    SafeArrayGetUBound(V_ARRAY(&again), 1, &upper);
    // Upper bound 2 with lower bound 0 means that the three flags are still there after the second
    // put.
    EXPECT_EQ(2, upper);
    // Each successful get hands over a value that the caller clears; held must be released here
    // because the next get writes over it.
    VariantClear(&again);
    VariantClear(&held);
    ASSERT_EQ(S_OK, text->get_IsWhiteSpace(&held));
    EXPECT_EQ(VT_I4, V_VT(&held));
    EXPECT_EQ(E_POINTER, text->get_IsWhiteSpace(nullptr));
}

TEST(ParagraphElementTest, ATextElementAndATabElementNeverMeet) {
    ComPtr<ITMWRuntimeParagraphTextElement> text = NewText();
    ComPtr<ITMWRuntimeParagraphTabElement> tab = NewTab();
    ASSERT_TRUE(text && tab);
    // Gives the text element the tab's kind, so the kind value can no longer explain why the two
    // compare as unequal; the class decides. Equals still returns S_OK for the foreign class,
    // whereas CopyTo refuses it with E_NOINTERFACE.
    text->put_Kind(mwRuntimeParagraphElementKindTab);
    EXPECT_FALSE(Equal(text.Get(), tab.Get()));
    EXPECT_FALSE(Equal(tab.Get(), text.Get()));
    EXPECT_EQ(E_NOINTERFACE, text->CopyTo(tab.Get(), VARIANT_TRUE));
    EXPECT_EQ(E_NOINTERFACE, tab->CopyTo(text.Get(), VARIANT_TRUE));
    MwRuntimeParagraphElementKindEnum kind = mwRuntimeParagraphElementKindInvalid;
    tab->get_Kind(&kind);
    EXPECT_EQ(mwRuntimeParagraphElementKindTab, kind);
    ComPtr<ITMWRuntimeParagraphTabElement> otherTab = NewTab();
    // Two new tabs are equal, so the false results above come from mixing the classes and not from
    // an Equals that rejects tabs altogether.
    EXPECT_TRUE(Equal(tab.Get(), otherTab.Get()));
}

TEST(ParagraphElementTest, AShallowCopySharesTheFontColourAndADeepOneClonesIt) {
    ComPtr<ITMWRuntimeParagraphTextElement> source = NewText();
    ComPtr<ITMWRuntimeFontColor> color = test::Create<ITMWRuntimeFontColor>(CLSID_RuntimeFontColor);
    ASSERT_TRUE(source && color);
    color->put_Color(0x336699);
    source->put_FontColor(color.Get());
    Bstr word(L"word");
    source->put_Text(word.Get());
    source->put_CharacterSpacing(3);
    // The shallow pass runs first, then the deep one, each with a new target, so the second pass
    // cannot profit from what the first one copied.
    for (VARIANT_BOOL deep : {VARIANT_FALSE, VARIANT_TRUE}) {
        ComPtr<ITMWRuntimeParagraphTextElement> target = NewText();
        // The target must differ before the copy; otherwise the equality after it would prove
        // nothing.
        EXPECT_FALSE(Equal(source.Get(), target.Get()));
        ASSERT_EQ(S_OK, source->CopyTo(target.Get(), deep));
        EXPECT_TRUE(Equal(source.Get(), target.Get()));
        ComPtr<ITMWRuntimeFontColor> theirs;
        ASSERT_EQ(S_OK, target->get_FontColor(theirs.Put()));
        // A shallow copy has to return the very same colour pointer, a deep one another pointer.
        // Equal holds in both passes, so the colour is compared by content and not by address.
        EXPECT_EQ(deep ? false : true, theirs.Get() == color.Get()) << "deep " << deep;
    }
}

TEST(ParagraphElementTest, ElementsWithFlagArraysRoundTripThroughXml) {
    ComPtr<ITMWRuntimeParagraphTextElement> text = NewText();
    ComPtr<ITMWRuntimeParagraphTabElement> tab = NewTab();
    ComPtr<ITMWRuntimeFontColor> color = test::Create<ITMWRuntimeFontColor>(CLSID_RuntimeFontColor);
    ASSERT_TRUE(text && tab && color);
    color->put_Color(0x102030);
    text->put_FontColor(color.Get());
    Bstr word(L"a b"), link(L"http://example.org/");
    text->put_Text(word.Get());
    text->put_EmbeddedHyperlink(link.Get());
    text->put_RightToLeftReading(VARIANT_TRUE);
    VARIANT join = Flags({false, false, true}), white = Flags({false, true, false});
    text->put_NeedsToJoinTheNext(join);
    text->put_IsWhiteSpace(white);
    VariantClear(&join);
    VariantClear(&white);
    // Stores a kind that has no word in the XML form. The put takes it, and the save below writes
    // a nil Kind instead of failing.
    tab->put_Kind(static_cast<MwRuntimeParagraphElementKindEnum>(9));

    // Starts as a failure, so the assertion holds only if the helper reports the result of the
    // save.
    HRESULT hr = E_FAIL;
    ComPtr<IXMLDOMElement> saved = xmltest::Saved(text.Get(), &hr);
    ASSERT_EQ(S_OK, hr);
    EXPECT_EQ(L"TextElement", xmltest::ChildText(saved.Get(), L"Kind"));
    ComPtr<ITMWRuntimeParagraphTextElement> loaded =
        xmltest::Loaded<ITMWRuntimeParagraphTextElement>(CLSID_RuntimeParagraphTextElement, saved.Get());
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(Equal(loaded.Get(), text.Get()));
    VARIANT flags;
    ASSERT_EQ(S_OK, loaded->get_IsWhiteSpace(&flags));
    // The type is checked on its own, as the flags must come back as a VT_BOOL array and not as
    // text.
    EXPECT_EQ(VT_ARRAY | VT_BOOL, V_VT(&flags));
    VariantClear(&flags);

    saved = xmltest::Saved(tab.Get());
    EXPECT_EQ(L"<nil>", xmltest::ChildText(saved.Get(), L"Kind"));
    EXPECT_EQ(L"<missing>", xmltest::ChildText(saved.Get(), L"Text")) << "a tab element writes kind and colour only";
    // A new tab already has the kind Tab. Loading the nil Kind leaves that value alone, so the
    // result is Tab and not the 9 that the saved element held.
    ComPtr<ITMWRuntimeParagraphTabElement> loadedTab = NewTab();
    ASSERT_EQ(S_OK, xmltest::LoadInto(loadedTab.Get(), saved.Get()));
    MwRuntimeParagraphElementKindEnum kind = mwRuntimeParagraphElementKindInvalid;
    loadedTab->get_Kind(&kind);
    EXPECT_EQ(mwRuntimeParagraphElementKindTab, kind) << "a kind without a tag keeps the current kind";
}
