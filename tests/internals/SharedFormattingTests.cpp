// The shared formatting objects built after the parse: one border per adornment record and
// one font colour per font-colour record, and the field formats' class-factory cache.
#include <gtest/gtest.h>

#include <comdef.h>

#include <string>
#include <vector>

#include "StreamEncoder.h"
#include "src/QLDObjectModel/QLDFactory.h"
#include "src/QLDObjectModel/QLDFieldFormat.h"
#include "src/QLDObjectModel/QLDStringFormat.h"
#include "tests/support/TestSupport.h"
#include "vellumark_internal.h"

using namespace streamtest;
using test::Bstr;
using test::ComPtr;

namespace {

class SharedFormatting : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(S_OK, comkit::ComObject<CQLDFactory>::Create(&factory));
        held = static_cast<ITMWQLDFactory*>(factory);
    }
    HRESULT Build(const MinimalPage& page) {
        Encoder encoded = page.encode();
        const auto& bytes = encoded.data();
        ComPtr<IStream> stream;
        CreateStreamOnHGlobal(nullptr, TRUE, stream.Put());
        ULONG written = 0;
        stream->Write(bytes.data(), ULONG(bytes.size()), &written);
        try {
            factory->ClearParseState();
            HRESULT hr = factory->ReadRecordStream(stream.Get());
            return FAILED(hr) ? hr : factory->CreateSharedObjects();
        } catch (const _com_error& e) {
            return e.Error();
        }
    }
    ComPtr<ITMWFont> Font() {
        ComPtr<ITMWRuntimeFontColor> color;
        EXPECT_EQ(S_OK, factory->GetFontColorObject(0, color.Put()));
        ComPtr<ITMWFont> font;
        if (color) color->get_Font(font.Put());
        return font;
    }
    comkit::ComObject<CQLDFactory>* factory = nullptr;
    ComPtr<ITMWQLDFactory> held;
};

TEST_F(SharedFormatting, FontColourRecordsBecomeFontsAndColours) {
    struct Case {
        uint32_t weight;
        int32_t size;
        uint32_t style;
        VARIANT_BOOL bold, italic, underline, strikethrough;
        LONGLONG sizeScaled;
    };
    const Case cases[] = {
        {699, 100000, 0x0, VARIANT_FALSE, VARIANT_FALSE, VARIANT_FALSE, VARIANT_FALSE, 100000},
        {700, 120000, 0x2, VARIANT_TRUE, VARIANT_TRUE, VARIANT_FALSE, VARIANT_FALSE, 120000},
        {900, 85000, 0xC, VARIANT_TRUE, VARIANT_FALSE, VARIANT_TRUE, VARIANT_TRUE, 85000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.weight);
        MinimalPage p;
        p.fontColor.weight = c.weight;
        p.fontColor.size = c.size;
        p.fontColor.style = c.style;
        p.fontColor.color = 0x0000FF;
        p.fontColor.charset = 2;
        p.fontColor.overriddenInfo = 0x21;
        ASSERT_EQ(S_OK, Build(p));
        ASSERT_EQ(1u, factory->FontColorObjectCount());
        ComPtr<ITMWFont> font = Font();
        ASSERT_TRUE(font);
        VARIANT_BOOL flag = 0;
        font->get_Bold(&flag);
        EXPECT_EQ(c.bold, flag);
        font->get_Italic(&flag);
        EXPECT_EQ(c.italic, flag);
        font->get_Underline(&flag);
        EXPECT_EQ(c.underline, flag);
        font->get_Strikethrough(&flag);
        EXPECT_EQ(c.strikethrough, flag);
        CY size{};
        font->get_Size(&size);
        EXPECT_EQ(c.sizeScaled, size.int64) << "n x 10000 is a size of n";
        SHORT weight = 0, charset = 0;
        font->get_Weight(&weight);
        font->get_Charset(&charset);
        EXPECT_EQ(SHORT(c.weight), weight);
        EXPECT_EQ(2, charset);
        Bstr name;
        font->get_Name(name.Put());
        EXPECT_STREQ(L"Arial", name.CStr());
        ComPtr<ITMWRuntimeFontColor> color;
        factory->GetFontColorObject(0, color.Put());
        OLE_COLOR rgb = 0;
        LONG overridden = 0;
        color->get_Color(&rgb);
        color->get_OverriddenInfo(&overridden);
        EXPECT_EQ(0x0000FFu, rgb);
        EXPECT_EQ(0x21, overridden);
    }
}

TEST_F(SharedFormatting, AnEmptyOrNullFaceNameGivesAnEmptyName) {
    for (Text name : {Text(std::wstring()), Text()}) {
        MinimalPage p;
        p.fontColor.name = name;
        ASSERT_EQ(S_OK, Build(p));
        Bstr text;
        ASSERT_TRUE(Font());
        Font()->get_Name(text.Put());
        EXPECT_STREQ(L"", text.CStr());
    }
}

TEST_F(SharedFormatting, AdornmentRecordsBecomeBorders) {
    MinimalPage p;
    p.adornment.left = 1;
    p.adornment.right = 2;
    p.adornment.top = 3;
    p.adornment.bottom = 4;
    p.adornment.flags = 0x05;
    p.adornment.borderColor = 0x112233;
    p.adornment.backgroundColor = 0x445566;
    ASSERT_EQ(S_OK, Build(p));
    ComPtr<ITMWRuntimeBorder> border;
    ASSERT_EQ(S_OK, factory->GetBorderObject(0, border.Put()));
    ASSERT_TRUE(border);
    QvLineStyleEnum style{};
    border->get_LeftLineStyle(&style);
    EXPECT_EQ(1, style);
    border->get_BottomLineStyle(&style);
    EXPECT_EQ(4, style);
    VARIANT_BOOL flag = 0;
    border->get_HasDropShadow(&flag);
    EXPECT_EQ(VARIANT_TRUE, flag);
    border->get_EnableTightHorizontal(&flag);
    EXPECT_EQ(VARIANT_TRUE, flag);
    OLE_COLOR color = 0;
    border->get_BorderColor(&color);
    EXPECT_EQ(0x112233u, color);
    border->get_BackgroundColor(&color);
    EXPECT_EQ(0x445566u, color);
    LONG overridden = -1;
    border->get_OverriddenInfo(&overridden);
    EXPECT_EQ(0, overridden) << "no trailing OverriddenInfo";
    ComPtr<ITMWRuntimeBorder> none;
    EXPECT_EQ(S_OK, factory->GetBorderObject(1, none.Put()));
    EXPECT_FALSE(none);
    EXPECT_EQ(E_POINTER, factory->GetBorderObject(0, nullptr));
}

// Makes the outside field-format class unavailable while it lives, as on a machine without it.
struct FieldFormatSwitchedOff {
    FieldFormatSwitchedOff() { SetEnvironmentVariableW(L"VELLUMARK_TEST_NO_FIELDFORMAT", L"1"); }
    ~FieldFormatSwitchedOff() { SetEnvironmentVariableW(L"VELLUMARK_TEST_NO_FIELDFORMAT", nullptr); }
};

std::wstring DescriptionOf(const _com_error& e) {
    Bstr text;
    if (e.ErrorInfo()) e.ErrorInfo()->GetDescription(text.Put());
    return text.CStr();
}

TEST(FieldFormatCache, TheClassFactoryIsAskedForAgainOnlyAfterEveryRecordIsGone) {
    ASSERT_EQ(nullptr, CQLDFieldFormat::CachedClassFactory()) << "no field-format record lives yet";
    auto first = std::make_unique<CQLDFieldFormat>();
    std::unique_ptr<CQLDFieldFormat> second;
    {
        FieldFormatSwitchedOff off;
        second = std::make_unique<CQLDFieldFormat>();
    }
    // The first record found the class; the one made while it was missing shares that factory.
    ASSERT_NE(nullptr, CQLDFieldFormat::CachedClassFactory());
    ComPtr<ITMWFieldFormat> format;
    EXPECT_TRUE(second->CreateObject(format.Put()));
    EXPECT_TRUE(format);
    first.reset();
    second.reset();
    EXPECT_EQ(nullptr, CQLDFieldFormat::CachedClassFactory()) << "the last record releases it";

    std::unique_ptr<CQLDFieldFormat> missing, later;
    {
        FieldFormatSwitchedOff off;
        missing = std::make_unique<CQLDFieldFormat>();
    }
    // The class is back, but the cache is not filled again while a record lives.
    later = std::make_unique<CQLDFieldFormat>();
    EXPECT_EQ(nullptr, CQLDFieldFormat::CachedClassFactory());
    for (CQLDFieldFormat* record : {missing.get(), later.get()}) {
        ComPtr<ITMWFieldFormat> none;
        try {
            record->CreateObject(none.Put());
            ADD_FAILURE() << "built without a class factory";
        } catch (const _com_error& e) {
            EXPECT_EQ(E_FAIL, e.Error());
            EXPECT_EQ(L"FieldFormat class factory not found", DescriptionOf(e));
        }
        EXPECT_FALSE(none);
    }
    missing.reset();
    later.reset();
    CQLDFieldFormat again;
    EXPECT_NE(nullptr, CQLDFieldFormat::CachedClassFactory());
    EXPECT_FALSE(again.CreateObject(nullptr));
}

TEST(FieldFormatCache, AFieldFormatCarriesTheLastStringFormatReadAfterIt) {
    struct Case {
        std::vector<StringFormatRecord> stringFormats;
        LONG left, right, firstLine;
    };
    // An absent first-line indent keeps the indent object's own default, 0.
    const Case cases[] = {{{{0, 1, 2, 3}, {0, 10, 20, std::nullopt}}, 10, 20, 0}, {{{0, 1, 2, -3}}, 1, 2, -3}};
    for (const Case& c : cases) {
        MinimalPage p;
        p.afterReport = [&](Encoder& e) {
            FieldFormatRecord{}.write(e);
            for (const StringFormatRecord& s : c.stringFormats) s.write(e);
            FieldFormatRecord{}.write(e);
        };
        comkit::ComObject<CQLDFactory>* factory = nullptr;
        ASSERT_EQ(S_OK, comkit::ComObject<CQLDFactory>::Create(&factory));
        ComPtr<ITMWQLDFactory> held(static_cast<ITMWQLDFactory*>(factory));
        Encoder encoded = p.encode();
        ComPtr<IStream> stream;
        CreateStreamOnHGlobal(nullptr, TRUE, stream.Put());
        ULONG written = 0;
        stream->Write(encoded.data().data(), ULONG(encoded.data().size()), &written);
        factory->ClearParseState();
        ASSERT_EQ(S_OK, factory->ReadRecordStream(stream.Get()));

        CQLDFieldFormat* record = nullptr;
        ASSERT_TRUE(factory->GetFieldFormat(0, &record));
        ComPtr<ITMWFieldFormat> format;
        ASSERT_TRUE(record->CreateObject(format.Put()));
        ComPtr<ITMWStringFieldFormat> stringFormat;
        ASSERT_EQ(S_OK, format->get_StringFormat(stringFormat.Put()));
        ASSERT_TRUE(stringFormat);
        ComPtr<ITMWIndentAndSpacingFormat> indents;
        ASSERT_EQ(S_OK, stringFormat->get_IndentAndSpacingFormat(indents.Put()));
        ASSERT_TRUE(indents);
        LONG v = -1;
        indents->get_LeftIndent(&v);
        EXPECT_EQ(c.left, v);
        indents->get_RightIndent(&v);
        EXPECT_EQ(c.right, v);
        indents->get_FirstLineIndent(&v);
        EXPECT_EQ(c.firstLine, v);

        // The field format after it has none of its own.
        ASSERT_TRUE(factory->GetFieldFormat(1, &record));
        ComPtr<ITMWFieldFormat> bare;
        ASSERT_TRUE(record->CreateObject(bare.Put()));
        ComPtr<ITMWStringFieldFormat> none;
        bare->get_StringFormat(none.Put());
        EXPECT_FALSE(none);
    }
}

}  // namespace
