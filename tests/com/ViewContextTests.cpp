// The view context and the debug information through their vtables and companion interfaces.
#include <gtest/gtest.h>

#include <climits>

#include "tests/support/TestSupport.h"
#include "vellumark.h"
#include "vellumark_internal.h"

using test::Bstr;
using test::ComPtr;

namespace {

class ViewContextTest : public ::testing::Test {
protected:
    void SetUp() override {
        view = test::Create<IMWViewContext>(CLSID_ViewContext);
        ASSERT_TRUE(view);
        ASSERT_EQ(S_OK, view.As(viewEx));
    }
    ComPtr<IMWViewContext> view;
    ComPtr<IMWViewContextEx> viewEx;
};

using TextGetter = HRESULT (STDMETHODCALLTYPE IMWViewContext::*)(BSTR*);
using TextSetter = HRESULT (STDMETHODCALLTYPE IMWViewContext::*)(BSTR);
using RawGetter = HRESULT (STDMETHODCALLTYPE IMWViewContextEx::*)(LPWSTR*);
using RawSetter = HRESULT (STDMETHODCALLTYPE IMWViewContextEx::*)(LPWSTR);
using LongGetter = HRESULT (STDMETHODCALLTYPE IMWViewContext::*)(LONG*);
using LongSetter = HRESULT (STDMETHODCALLTYPE IMWViewContext::*)(LONG);

struct TextProperty {
    const char* name;
    TextGetter get;
    TextSetter put;
    RawGetter getRaw;
    RawSetter setRaw;
};
const TextProperty kTexts[] = {
    {"GroupPath", &IMWViewContext::get_GroupPath, &IMWViewContext::put_GroupPath, &IMWViewContextEx::getGroupPath,
     &IMWViewContextEx::setGroupPath},
    {"GroupName", &IMWViewContext::get_GroupName, &IMWViewContext::put_GroupName, &IMWViewContextEx::getGroupName,
     &IMWViewContextEx::setGroupName},
    {"ReportName", &IMWViewContext::get_ReportName, &IMWViewContext::put_ReportName, &IMWViewContextEx::getReportName,
     &IMWViewContextEx::setReportName},
    {"ContainingGroupPath", &IMWViewContext::get_ContainingGroupPath, &IMWViewContext::put_ContainingGroupPath,
     &IMWViewContextEx::getContainingGroupPath, &IMWViewContextEx::setContainingGroupPath},
    {"ContainingGroupName", &IMWViewContext::get_ContainingGroupName, &IMWViewContext::put_ContainingGroupName,
     &IMWViewContextEx::getContainingGroupName, &IMWViewContextEx::setContainingGroupName},
};

struct LongProperty {
    const char* name;
    LongGetter get;
    LongSetter put;
};
const LongProperty kLongs[] = {
    {"DrillDownLevel", &IMWViewContext::get_DrillDownLevel, &IMWViewContext::put_DrillDownLevel},
    {"ContainingPageNumber", &IMWViewContext::get_ContainingPageNumber, &IMWViewContext::put_ContainingPageNumber},
    {"XOffset", &IMWViewContext::get_XOffset, &IMWViewContext::put_XOffset},
    {"YOffset", &IMWViewContext::get_YOffset, &IMWViewContext::put_YOffset},
};

}  // namespace

TEST_F(ViewContextTest, StartsEmptyAndRefusesNullOutPointers) {
    for (const TextProperty& p : kTexts) {
        Bstr text(L"stale");
        EXPECT_EQ(S_OK, (view.Get()->*p.get)(text.Put())) << p.name;
        EXPECT_EQ(nullptr, text.Get()) << p.name;
        EXPECT_EQ(E_POINTER, (view.Get()->*p.get)(nullptr)) << p.name;
        EXPECT_EQ(E_POINTER, (viewEx.Get()->*p.getRaw)(nullptr)) << p.name;
    }
    for (const LongProperty& p : kLongs) {
        LONG value = 99;
        EXPECT_EQ(S_OK, (view.Get()->*p.get)(&value)) << p.name;
        EXPECT_EQ(0, value) << p.name;
        EXPECT_EQ(E_POINTER, (view.Get()->*p.get)(nullptr)) << p.name;
    }
}

TEST_F(ViewContextTest, NumbersAreCheckedWhereTheyMustBe) {
    struct Case {
        const LongProperty& property;
        LONG value;
        HRESULT expected;
    } cases[] = {
        {kLongs[0], 0, S_OK},          {kLongs[0], -1, E_INVALIDARG},      {kLongs[0], LONG_MAX, S_OK},
        {kLongs[0], LONG_MIN, E_INVALIDARG},
        {kLongs[1], 1, S_OK},          {kLongs[1], 0, E_INVALIDARG},       {kLongs[1], -5, E_INVALIDARG},
        {kLongs[2], -5, S_OK},         {kLongs[2], LONG_MIN, S_OK},        {kLongs[3], -7, S_OK},
    };
    for (const Case& c : cases) {
        const LONG before = 12345;
        ASSERT_EQ(S_OK, (view.Get()->*c.property.put)(before));
        EXPECT_EQ(c.expected, (view.Get()->*c.property.put)(c.value)) << c.property.name << " = " << c.value;
        LONG after = 0;
        (view.Get()->*c.property.get)(&after);
        EXPECT_EQ(c.expected == S_OK ? c.value : before, after) << c.property.name << " = " << c.value;
    }
}

TEST_F(ViewContextTest, TextsAreReadOnlyThroughDispatchAndBorrowedThroughTheCompanion) {
    wchar_t texts[5][16] = {L"path", L"name", L"report", L"outer path", L"outer name"};
    for (size_t i = 0; i < 5; ++i) {
        const TextProperty& p = kTexts[i];
        Bstr attempt(L"x");
        EXPECT_EQ(E_NOTIMPL, (view.Get()->*p.put)(attempt.Get())) << p.name;
        Bstr text;
        (view.Get()->*p.get)(text.Put());
        EXPECT_EQ(nullptr, text.Get()) << p.name << " stays unset";

        ASSERT_EQ(S_OK, (viewEx.Get()->*p.setRaw)(texts[i]));
        LPWSTR raw = nullptr;
        ASSERT_EQ(S_OK, (viewEx.Get()->*p.getRaw)(&raw));
        EXPECT_EQ(texts[i], raw) << p.name << ": the companion hands out the caller's own pointer";
        ASSERT_EQ(S_OK, (view.Get()->*p.get)(text.Put()));
        ASSERT_NE(nullptr, text.Get());
        EXPECT_NE(texts[i], text.Get()) << p.name << ": the dispatch getter copies";
        EXPECT_STREQ(texts[i], text.Get());

        ASSERT_EQ(S_OK, (viewEx.Get()->*p.setRaw)(nullptr));
        EXPECT_EQ(S_OK, (view.Get()->*p.get)(text.Put()));
        EXPECT_EQ(nullptr, text.Get());
    }
}

TEST_F(ViewContextTest, AnswersItsInterfacesAndErrorInfoForTheMainOneOnly) {
    ComPtr<IMWDebugInfo> holder;
    EXPECT_EQ(E_NOINTERFACE, view.As(holder));
    ComPtr<ISupportErrorInfo> errors;
    ASSERT_EQ(S_OK, view.As(errors));
    EXPECT_EQ(S_OK, errors->InterfaceSupportsErrorInfo(IID_IMWViewContext));
    EXPECT_EQ(S_FALSE, errors->InterfaceSupportsErrorInfo(IID_IMWViewContextEx));
    EXPECT_EQ(S_FALSE, errors->InterfaceSupportsErrorInfo(IID_IDispatch));
}

TEST_F(ViewContextTest, LateBoundCallsReachTheSameMethods) {
    ComPtr<IDispatch> dispatch;
    ASSERT_EQ(S_OK, view.As(dispatch));
    UINT count = 0;
    ASSERT_EQ(S_OK, dispatch->GetTypeInfoCount(&count));
    EXPECT_EQ(1u, count);
    ComPtr<ITypeInfo> info;
    ASSERT_EQ(S_OK, dispatch->GetTypeInfo(0, 0, info.Put()));
    Bstr name;
    ASSERT_EQ(S_OK, info->GetDocumentation(MEMBERID_NIL, name.Put(), nullptr, nullptr, nullptr));
    EXPECT_STREQ(L"IMWViewContext", name.Get());

    LPOLESTR member = const_cast<LPOLESTR>(L"XOffset");
    DISPID id = 0;
    ASSERT_EQ(S_OK, dispatch->GetIDsOfNames(IID_NULL, &member, 1, 0, &id));
    EXPECT_EQ(8, id);

    VARIANT value;
    V_VT(&value) = VT_I4;
    V_I4(&value) = -5;
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS put = {&value, &named, 1, 1};
    ASSERT_EQ(S_OK, dispatch->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYPUT, &put, nullptr, nullptr, nullptr));
    LONG early = 0;
    view->get_XOffset(&early);
    EXPECT_EQ(-5, early);

    V_I4(&value) = -1;
    EXCEPINFO excep = {};
    LPOLESTR level = const_cast<LPOLESTR>(L"DrillDownLevel");
    ASSERT_EQ(S_OK, dispatch->GetIDsOfNames(IID_NULL, &level, 1, 0, &id));
    HRESULT hr = dispatch->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYPUT, &put, nullptr, &excep, nullptr);
    EXPECT_TRUE(hr == E_INVALIDARG || (hr == DISP_E_EXCEPTION && excep.scode == E_INVALIDARG)) << std::hex << hr;
    SysFreeString(excep.bstrDescription);
    SysFreeString(excep.bstrSource);
    SysFreeString(excep.bstrHelpFile);
}

TEST(DebugInformation, NumbersRoundTripAndNullOutPointersAreRefused) {
    ComPtr<IMWDebugInformation> info = test::Create<IMWDebugInformation>(CLSID_DebugInformation);
    ASSERT_TRUE(info);
    using Get = HRESULT (STDMETHODCALLTYPE IMWDebugInformation::*)(LONG*);
    using Put = HRESULT (STDMETHODCALLTYPE IMWDebugInformation::*)(LONG);
    const struct {
        const char* name;
        Get get;
        Put put;
    } numbers[] = {
        {"PrintJobID", &IMWDebugInformation::get_PrintJobID, &IMWDebugInformation::put_PrintJobID},
        {"ProcessID", &IMWDebugInformation::get_ProcessID, &IMWDebugInformation::put_ProcessID},
        {"DebugRecordID", &IMWDebugInformation::get_DebugRecordID, &IMWDebugInformation::put_DebugRecordID},
    };
    for (const auto& n : numbers) {
        LONG value = 7;
        EXPECT_EQ(S_OK, (info.Get()->*n.get)(&value));
        EXPECT_EQ(0, value) << n.name;
        for (LONG v : {-1L, LONG_MAX, LONG_MIN}) {
            EXPECT_EQ(S_OK, (info.Get()->*n.put)(v));
            (info.Get()->*n.get)(&value);
            EXPECT_EQ(v, value) << n.name;
        }
        EXPECT_EQ(E_POINTER, (info.Get()->*n.get)(nullptr)) << n.name;
    }
    EXPECT_EQ(E_POINTER, info->get_DataDateTimeStamp(nullptr));
}

TEST(DebugInformation, TheStampIsOwnedAfterPutAndBorrowedAfterTheRawSetter) {
    ComPtr<IMWDebugInformation> info = test::Create<IMWDebugInformation>(CLSID_DebugInformation);
    ComPtr<IMWDebugInformationEx> infoEx;
    ASSERT_EQ(S_OK, info.As(infoEx));

    Bstr stamp;
    ASSERT_EQ(S_OK, info->get_DataDateTimeStamp(stamp.Put()));
    EXPECT_EQ(nullptr, stamp.Get());

    Bstr given(L"2026-12-26T10:30:00");
    ASSERT_EQ(S_OK, info->put_DataDateTimeStamp(given.Get()));
    LPWSTR owned = nullptr;
    ASSERT_EQ(S_OK, infoEx->getDataDateTimeStamp(&owned));
    ASSERT_NE(nullptr, owned);
    EXPECT_NE(given.Get(), owned) << "put keeps a copy of its own";
    EXPECT_STREQ(given.Get(), owned);

    wchar_t borrowed[] = L"borrowed";
    ASSERT_EQ(S_OK, infoEx->setDataDateTimeStamp(borrowed));
    LPWSTR current = nullptr;
    infoEx->getDataDateTimeStamp(&current);
    EXPECT_EQ(borrowed, current);
    ASSERT_EQ(S_OK, info->get_DataDateTimeStamp(stamp.Put()));
    EXPECT_STREQ(L"borrowed", stamp.Get());

    // The owned copy survived the raw setter: handing it back makes it current again, unfreed.
    ASSERT_EQ(S_OK, info->put_DataDateTimeStamp(owned));
    ASSERT_EQ(S_OK, info->get_DataDateTimeStamp(stamp.Put()));
    EXPECT_STREQ(L"2026-12-26T10:30:00", stamp.Get());

    ASSERT_EQ(S_OK, info->put_DataDateTimeStamp(nullptr));
    ASSERT_EQ(S_OK, info->get_DataDateTimeStamp(stamp.Put()));
    EXPECT_EQ(nullptr, stamp.Get());
    EXPECT_EQ(E_POINTER, infoEx->getDataDateTimeStamp(nullptr));
}
