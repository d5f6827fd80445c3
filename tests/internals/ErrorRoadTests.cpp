// The error road: located raises that chain, the boundary of a COM method, the check with a
// context word, the fallback to the platform's plain error object and the message texts.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "OutsideComponents.h"
#include "tests/support/StandInFactory.h"
#include "tests/support/TestSupport.h"
#include "vask_util/ta_error.h"
#include "vask_util/tabstrbuffer.h"
#include "vask_util/tabstrformat.h"

using test::Bstr;
using test::ComPtr;

namespace {

int g_innerLine = 0;
int g_outerLine = 0;
int g_boundaryLine = 0;

void Innermost() {
    g_innerLine = __LINE__ + 1;
    THROW_IF_FAILED(E_INVALIDARG);
}

void Middle() {
    try {
        Innermost();
    } catch (const _com_error& e) {
        g_outerLine = __LINE__ + 1;
        THROW_WITH_LOCATION(e);
    }
}

// What a COM method of the library looks like.
HRESULT MethodThatFailsTwoLevelsDown() {
    return COM_BOUNDARY([&]() -> HRESULT {
        Middle();
        return S_OK;
    });
}

HRESULT MethodWithAStandardException() {
    g_boundaryLine = __LINE__ + 1;
    return COM_BOUNDARY([&]() -> HRESULT { throw std::runtime_error("boom"); });
}

ComPtr<IErrorInfo> TakeThreadError() {
    ComPtr<IErrorInfo> info;
    if (GetErrorInfo(0, info.Put()) != S_OK) info.Reset();
    return info;
}

struct Level {
    long hr = 0;
    std::wstring description, source, file;
    long line = 0;
    ComPtr<IRichErrorObject> inner;
};

Level Read(IRichErrorObject* e) {
    Level l;
    Bstr description, source, file;
    e->get_HResult(&l.hr);
    e->get_Description(description.Put());
    e->get_Source(source.Put());
    e->get_SourceFile(file.Put());
    e->get_Line(&l.line);
    e->get_InnerError(l.inner.Put());
    l.description = description.CStr();
    l.source = source.CStr();
    l.file = file.CStr();
    return l;
}

// The platform's message texts, as fixed texts: a test that computed them with the code under
// test could not fail.
const wchar_t kInvalidArgText[] = L"Invalid parameter.";
const wchar_t kClassNotRegText[] = L"Unknown error 0x80040154";  // the platform has no text for it

// The description that a located raise of the code carries.
std::wstring RaisedText(HRESULT hr) {
    try {
        THROW_IF_FAILED(hr);
    } catch (const _com_error& e) {
        ComPtr<IErrorInfo> info;
        info.Attach(e.ErrorInfo());
        Bstr description;
        if (info) info->GetDescription(description.Put());
        return description.CStr();
    }
    return L"(no raise)";
}

// The description that a check with a context word raises.
std::wstring CheckedText(HRESULT hr, const wchar_t* word) {
    try {
        CHECK_HR(hr, word);
    } catch (const _com_error& e) {
        ComPtr<IErrorInfo> info;
        info.Attach(e.ErrorInfo());
        Bstr description;
        if (info) info->GetDescription(description.Put());
        return description.CStr();
    }
    return L"(no raise)";
}

// Makes the rich error object impossible to create, as when it is not installed.
struct RichErrorObjectUnavailable : test::StandInFactory {
    RichErrorObjectUnavailable() : StandInFactory(outside::CLSID_RichErrorObject, nullptr) {}
};

}  // namespace

TEST(ErrorRoad, ARaiseTwoLevelsDownReachesTheCallerAsAChain) {
    ASSERT_EQ(E_INVALIDARG, MethodThatFailsTwoLevelsDown());
    ComPtr<IErrorInfo> info = TakeThreadError();
    ASSERT_TRUE(info) << "the boundary publishes the error object";
    ComPtr<IRichErrorObject> rich;
    ASSERT_EQ(S_OK, info.As(rich)) << "the rich error object stand-in must be registered";

    Level outer = Read(rich.Get());
    ASSERT_TRUE(outer.inner);
    Level inner = Read(outer.inner.Get());
    EXPECT_EQ(E_INVALIDARG, outer.hr);
    EXPECT_EQ(E_INVALIDARG, inner.hr);
    EXPECT_EQ(kInvalidArgText, inner.description);
    EXPECT_EQ(inner.description, outer.description) << "an outer level repeats its inner level's text";
    EXPECT_EQ(L"internals_tests.exe", outer.source) << "the module's file name and extension";
    EXPECT_EQ(outer.source, inner.source);
    EXPECT_EQ(L"ErrorRoadTests", outer.file);
    EXPECT_EQ(L"ErrorRoadTests", inner.file);
    EXPECT_EQ(g_outerLine, outer.line);
    EXPECT_EQ(g_innerLine, inner.line);
    EXPECT_FALSE(inner.inner) << "the innermost level has no inner error";

    Bstr description;
    info->GetDescription(description.Put());
    EXPECT_EQ(outer.description, description.CStr()) << "IErrorInfo reads the same state";
}

TEST(ErrorRoad, APlainCauseBecomesARichInnerCopy) {
    ComPtr<ICreateErrorInfo> create;
    ASSERT_EQ(S_OK, CreateErrorInfo(create.Put()));
    Bstr text(L"the platform said no"), source(L"elsewhere.dll");
    create->SetDescription(text.Get());
    create->SetSource(source.Get());
    ComPtr<IErrorInfo> plain;
    create.As(plain);
    SetErrorInfo(0, plain.Get());

    try {
        THROW_IF_FAILED(E_ACCESSDENIED);
        FAIL() << "no raise";
    } catch (const _com_error& e) {
        ComPtr<IRichErrorObject> rich;
        ComPtr<IErrorInfo> info;
        info.Attach(e.ErrorInfo());
        ASSERT_EQ(S_OK, info.As(rich));
        Level outer = Read(rich.Get());
        EXPECT_EQ(L"the platform said no", outer.description);
        ASSERT_TRUE(outer.inner);
        Level inner = Read(outer.inner.Get());
        EXPECT_EQ(E_ACCESSDENIED, inner.hr);
        EXPECT_EQ(L"the platform said no", inner.description);
        EXPECT_EQ(L"elsewhere.dll", inner.source);
        EXPECT_EQ(L"", inner.file);
        EXPECT_EQ(-1, inner.line);
    }
}

TEST(ErrorRoad, WithoutTheRichErrorObjectThePlainOneCarriesDescriptionAndSource) {
    RichErrorObjectUnavailable unavailable;
    ASSERT_EQ(E_INVALIDARG, MethodThatFailsTwoLevelsDown());
    ComPtr<IErrorInfo> info = TakeThreadError();
    ASSERT_TRUE(info);
    ComPtr<IRichErrorObject> rich;
    EXPECT_EQ(E_NOINTERFACE, info.As(rich));
    Bstr description, source;
    info->GetDescription(description.Put());
    info->GetSource(source.Put());
    EXPECT_EQ(std::wstring(kInvalidArgText), description.CStr());
    EXPECT_STREQ(L"internals_tests.exe", source.Get());
}

TEST(ErrorRoad, CheckHrWordsItsOwnTextAndStartsANewChain) {
    // A pending error object of the failed component is consumed, not chained.
    test::SetThreadError();

    try {
        CHECK_HR(S_FALSE, L"TSLV");
        CHECK_HR(REGDB_E_CLASSNOTREG, L"TSLV");
        FAIL() << "no raise";
    } catch (const _com_error& e) {
        EXPECT_EQ(REGDB_E_CLASSNOTREG, e.Error());
        ComPtr<IErrorInfo> info;
        info.Attach(e.ErrorInfo());
        ComPtr<IRichErrorObject> rich;
        ASSERT_EQ(S_OK, info.As(rich));
        Level level = Read(rich.Get());
        EXPECT_EQ(std::wstring(kClassNotRegText) + L" - TSLV", level.description);
        EXPECT_FALSE(level.inner);
    }
    EXPECT_FALSE(TakeThreadError()) << "the pending error was taken";
}

TEST(ErrorRoad, AStandardExceptionBecomesUnexpectedNamingTheMethod) {
    ASSERT_EQ(E_UNEXPECTED, MethodWithAStandardException());
    ComPtr<IErrorInfo> info = TakeThreadError();
    ComPtr<IRichErrorObject> rich;
    ASSERT_TRUE(info);
    ASSERT_EQ(S_OK, info.As(rich));
    Level level = Read(rich.Get());
    EXPECT_EQ(E_UNEXPECTED, level.hr);
    EXPECT_EQ(L"ErrorRoadTests", level.file);
    EXPECT_EQ(g_boundaryLine, level.line);
    EXPECT_FALSE(level.inner);
    Bstr system(vask::GetSystemErrorText(vask::kUserDefaultLanguage, E_UNEXPECTED));
    EXPECT_EQ(std::wstring(system.CStr()), level.description);
}

TEST(ErrorRoad, ReturningAnErrorWithoutObjectClearsTheThreadsError) {
    test::SetThreadError();
    EXPECT_EQ(E_FAIL, vask::ReturnComError(_com_error(E_FAIL)));
    EXPECT_FALSE(TakeThreadError());
}

TEST(MessageTexts, HaveNoLineEndAndFallBackByRange) {
    for (HRESULT hr : {E_FAIL, E_UNEXPECTED, E_INVALIDARG, REGDB_E_CLASSNOTREG}) {
        std::wstring standard = RaisedText(hr);
        Bstr system(vask::GetSystemErrorText(vask::kUserDefaultLanguage, hr));
        std::wstring systemText = system.CStr();
        for (const std::wstring& text : {standard, systemText}) {
            ASSERT_FALSE(text.empty()) << std::hex << hr;
            EXPECT_NE(L'\n', text.back()) << std::hex << hr;
            EXPECT_NE(L'\r', text.back()) << std::hex << hr;
        }
    }
    Bstr unknown(vask::GetSystemErrorText(0x0409, static_cast<HRESULT>(0xA00F1234)));
    EXPECT_STREQ(L"Unknown error 0xA00F1234", unknown.Get());
}

TEST(MessageTexts, RaisesWithoutAnErrorObjectAndChecksTakeTheStandardText) {
    const struct {
        HRESULT hr;
        const wchar_t* text;
    } cases[] = {
        {E_INVALIDARG, kInvalidArgText},
        {HRESULT_FROM_WIN32(ERROR_BAD_EXE_FORMAT), L"Bad EXE format for %1."},  // its insertion marker stays
        {static_cast<HRESULT>(0x80040201), L"IDispatch error #1"},
        {static_cast<HRESULT>(0x80040205), L"IDispatch error #5"},
        {static_cast<HRESULT>(0x8004FFFF), L"IDispatch error #65023"},
        {static_cast<HRESULT>(0x80040200), L"Unknown error 0x80040200"},
        {static_cast<HRESULT>(0xA00F1234), L"Unknown error 0xA00F1234"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.text, RaisedText(c.hr)) << std::hex << c.hr;
        EXPECT_EQ(std::wstring(c.text) + L" - word", CheckedText(c.hr, L"word")) << std::hex << c.hr;
    }
}

TEST(MessageTexts, FormatReplacesNumberedPlaceholders) {
    struct Case {
        const wchar_t* pattern;
        const wchar_t* first;
        const wchar_t* second;
        const wchar_t* expected;
    } cases[] = {
        {L"%1 - %2", L"text", L"word", L"text - word"},
        {L"%1 - %2", L"", L"word", L" - word"},
        {L"%1 - %2", nullptr, L"word", L" - word"},
        {L"100%% sure, %%1", L"a", L"b", L"100% sure, %1"},
        {L"%0 and %3", L"a", L"b", L"%0 and %3"},
        {L"%01 then %2", L"a", L"b", L"a then b"},
        {L"ends in %", L"a", L"b", L"ends in %"},
        {L"%x%", L"a", L"b", L"%x%"},
        {L"", L"a", L"b", L""},
        {nullptr, L"a", L"b", L""},
        {L"%\x0661 and %2", L"a", L"b", L"%\x0661 and b"},  // ARABIC-INDIC DIGIT ONE is no placeholder digit
        {L"%1\x0662", L"a", L"b", L"a\x0662"},
        {L"%\xFF12", L"a", L"b", L"%\xFF12"},  // FULLWIDTH DIGIT TWO
        {L"%\x00B2", L"a", L"b", L"%\x00B2"},  // SUPERSCRIPT TWO
    };
    for (const Case& c : cases) {
        Bstr text(vask::BstrFormat(c.pattern).AddArgument(c.first).AddArgument(c.second).Format());
        ASSERT_NE(nullptr, text.Get()) << "an empty pattern gives an empty string, not none";
        EXPECT_STREQ(c.expected, text.Get()) << (c.pattern ? c.pattern : L"(null)");
    }
}

TEST(MessageTexts, TheBufferGrowsByDoubling) {
    vask::BstrBuffer buffer;
    buffer.EnsureCapacity(10);
    EXPECT_EQ(11u, buffer.Capacity());
    buffer.Append(L"0123456789ABCDE");
    EXPECT_EQ(23u, buffer.Capacity());
    EXPECT_STREQ(L"0123456789ABCDE", buffer.Text());
    buffer.AppendChar(L'!');
    buffer.Append(nullptr);
    EXPECT_STREQ(L"0123456789ABCDE!", buffer.Text());
}
