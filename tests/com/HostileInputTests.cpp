// Hostile inputs, many of them found by the fuzz driver (bench/fuzz), one row each, through COM
// activation of the registered library: each fails with its HRESULT and an error object that
// says what was wrong, in a description of sane length.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/com/PageStreamSupport.h"
#include "tests/com/XmlSupport.h"
#include "tests/support/TestSupport.h"
#include "vellumark.h"

using namespace streamtest;
using pagestream::LastErrorText;

namespace {

struct StreamRow {
    const char* what;
    std::function<void(MinimalPage&)> change;
    HRESULT expected;
    const wchar_t* mentions;
};

class HostileStreams : public pagestream::FactoryTest {};

TEST_F(HostileStreams, EachFailsWithItsCodeAndSaysWhy) {
    const StreamRow rows[] = {
        {"no printer information record", [](MinimalPage& p) { p.printerInfo.reset(); }, E_FAIL,
         L"no printer information"},
        {"no report options record", [](MinimalPage& p) { p.reportOptions.reset(); }, E_FAIL,
         L"no report options"},
        {"neither", [](MinimalPage& p) {
             p.printerInfo.reset();
             p.reportOptions.reset();
         },
         E_FAIL, L"no printer information"},
    };
    for (const StreamRow& row : rows) {
        MinimalPage page;
        row.change(page);
        test::ComPtr<ITMWPageObjectInstance> built;
        EXPECT_EQ(row.expected, Build(page.encode().data(), built)) << row.what;
        EXPECT_NE(std::wstring::npos, LastErrorText().find(row.mentions)) << row.what;
        EXPECT_FALSE(built) << row.what;
    }
}

// The attribute's value replaced in place: setting a prefixed name anew may add a second one.
void SetAttributeText(IXMLDOMElement* element, const wchar_t* name, const wchar_t* text) {
    test::Bstr attributeName(name);
    VARIANT value;
    V_VT(&value) = VT_BSTR;
    test::Bstr textCopy(text);
    V_BSTR(&value) = textCopy.Get();
    test::ComPtr<IXMLDOMAttribute> attribute;
    if (element->getAttributeNode(attributeName.Get(), attribute.Put()) == S_OK && attribute)
        ASSERT_EQ(S_OK, attribute->put_value(value));
    else
        ASSERT_EQ(S_OK, element->setAttribute(attributeName.Get(), value));
}

// A document text of ten million characters: the description that quotes it cuts it short.
TEST(HostileDocuments, ALongTextIsCutInTheDescriptionThatQuotesIt) {
    const std::wstring huge(10000000, L'A');
    const struct {
        const char* what;
        const wchar_t* child;      // the element of the saved font colour that holds the text
        const wchar_t* attribute;  // null: the element's content
        const wchar_t* typeName;   // an xsi:type set beside it, or null
        const wchar_t* mentions;
    } rows[] = {
        {"a type name", L"Font", L"xsi:type", nullptr, L"No class is registered as 'AAAA"},
        {"a version after the type name", L"Font", L"version", L"No.Such", L"No class is registered as 'No.Such.AAAA"},
        {"a number", L"Color", nullptr, nullptr, L"holds 'AAAA"},
    };
    test::ComPtr<ITMWRuntimeFontColor> source = test::Create<ITMWRuntimeFontColor>(CLSID_RuntimeFontColor);
    ASSERT_TRUE(source);
    test::ComPtr<ITMWFont> font = test::Create<ITMWFont>(CLSID_RuntimeFont);
    ASSERT_EQ(S_OK, source->put_Font(font.Get()));
    for (const auto& row : rows) {
        SCOPED_TRACE(row.what);
        test::ComPtr<IXMLDOMElement> saved = xmltest::Saved(source.Get());
        test::ComPtr<IXMLDOMElement> holder = xmltest::Child(saved.Get(), row.child);
        ASSERT_TRUE(holder);
        if (row.attribute) {
            SetAttributeText(holder.Get(), row.attribute, huge.c_str());
        } else {
            test::Bstr text(huge.c_str());
            ASSERT_EQ(S_OK, holder->put_text(text.Get()));
        }
        if (row.typeName) SetAttributeText(holder.Get(), L"xsi:type", row.typeName);
        test::ComPtr<ITMWRuntimeFontColor> loaded = test::Create<ITMWRuntimeFontColor>(CLSID_RuntimeFontColor);
        SetErrorInfo(0, nullptr);
        EXPECT_TRUE(FAILED(xmltest::LoadInto(loaded.Get(), saved.Get())));
        std::wstring description = LastErrorText();
        EXPECT_LT(description.size(), 1000u);
        EXPECT_NE(std::wstring::npos, description.find(row.mentions)) << description.substr(0, 200).c_str();
    }
}

}  // namespace
