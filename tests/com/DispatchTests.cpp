// IDispatch of the library's classes as a client that inspects type information, or calls
// after an earlier failure, sees it.
#include <gtest/gtest.h>

#include <string>

#include "tests/support/TestSupport.h"
#include "vellumark.h"

using test::Bstr;
using test::ComPtr;

namespace {

// The object is made through ICreateErrorInfo and then queried for IErrorInfo, the interface
// SetErrorInfo takes. Any failure gives an empty pointer, which the caller checks before use.
ComPtr<IErrorInfo> ErrorObjectSaying(const wchar_t* text) {
    ComPtr<ICreateErrorInfo> create;
    ComPtr<IErrorInfo> info;
    if (SUCCEEDED(CreateErrorInfo(create.Put()))) {
        create->SetDescription(const_cast<LPOLESTR>(text));
        create.As(info);
    }
    return info;
}

// The base is zeroed on construction, so the destructor can free all three strings even when
// Invoke filled none of them; SysFreeString ignores null.
struct Excep : EXCEPINFO {
    Excep() : EXCEPINFO() {}
    ~Excep() {
        SysFreeString(bstrDescription);
        SysFreeString(bstrSource);
        SysFreeString(bstrHelpFile);
    }
};

}  // namespace

TEST(Dispatch, TypeInformationIsTheDualInterfacesDispatchDescription) {
    for (const auto& c : test::ClassTable()) {
        SCOPED_TRACE(testing::Message() << "class " << c.name);
        ComPtr<IDispatch> object = test::Create<IDispatch>(*c.clsid);
        ASSERT_TRUE(object);
        ComPtr<ITypeInfo> info;
        ASSERT_EQ(S_OK, object->GetTypeInfo(0, 0, info.Put()));
        TYPEATTR* attr = nullptr;
        ASSERT_EQ(S_OK, info->GetTypeAttr(&attr));
        // A dual interface can be described as a vtable interface or as a dispatch interface; a
        // client reading type information must get the second, with the dual flag set. These are
        // EXPECT checks, so a failure still reaches ReleaseTypeAttr.
        EXPECT_EQ(TKIND_DISPATCH, attr->typekind);
        EXPECT_TRUE(attr->wTypeFlags & TYPEFLAG_FDUAL);
        info->ReleaseTypeAttr(attr);
    }
}

TEST(Dispatch, InvokingThroughTheDescribedInterfaceStillWorks) {
    ComPtr<IMWViewContext> view = test::Create<IMWViewContext>(CLSID_ViewContext);
    ComPtr<IDispatch> dispatch;
    ASSERT_EQ(S_OK, view.As(dispatch));
    ComPtr<ITypeInfo> info;
    ASSERT_EQ(S_OK, dispatch->GetTypeInfo(0, 0, info.Put()));
    LPOLESTR member = const_cast<LPOLESTR>(L"XOffset");
    MEMBERID id = 0;
    // The member id comes from the type information and not from IDispatch, so the Invoke below
    // shows that both agree on it.
    ASSERT_EQ(S_OK, info->GetIDsOfNames(&member, 1, &id));
    VARIANT value;
    V_VT(&value) = VT_I4;
    V_I4(&value) = 41;
    // A property put has to name its value argument DISPID_PROPERTYPUT.
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS put = {&value, &named, 1, 1};
    ASSERT_EQ(S_OK, dispatch->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYPUT, &put, nullptr, nullptr, nullptr));
    LONG x = 0;
    view->get_XOffset(&x);
    EXPECT_EQ(41, x);
}

TEST(Dispatch, AFailureWithoutAnErrorObjectReportsNoEarlierOne) {
    ComPtr<IMWViewContext> view = test::Create<IMWViewContext>(CLSID_ViewContext);
    ComPtr<IDispatch> dispatch;
    ASSERT_EQ(S_OK, view.As(dispatch));
    LPOLESTR member = const_cast<LPOLESTR>(L"DrillDownLevel");
    DISPID id = 0;
    ASSERT_EQ(S_OK, dispatch->GetIDsOfNames(IID_NULL, &member, 1, 0, &id));
    VARIANT value;
    V_VT(&value) = VT_I4;
    V_I4(&value) = -1;
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS put = {&value, &named, 1, 1};

    ComPtr<IErrorInfo> stale = ErrorObjectSaying(L"an earlier call failed");
    ASSERT_TRUE(stale);
    SetErrorInfo(0, stale.Get());
    Excep excep;
    HRESULT hr = dispatch->Invoke(id, IID_NULL, 0, DISPATCH_PROPERTYPUT, &put, nullptr, &excep, nullptr);
    // Invoke may return the method's code itself or wrap it in DISP_E_EXCEPTION with the code in
    // scode; both count. The description must be empty in either case, not the text of the stale
    // object.
    ASSERT_TRUE(hr == E_INVALIDARG || (hr == DISP_E_EXCEPTION && excep.scode == E_INVALIDARG)) << std::hex << hr;
    EXPECT_EQ(std::wstring(), std::wstring(excep.bstrDescription ? excep.bstrDescription : L""));
    ComPtr<IErrorInfo> pending;
    EXPECT_EQ(S_FALSE, GetErrorInfo(0, pending.Put())) << "the earlier error object is gone";

    // A vtable caller's thread keeps what it had: a returned code touches no error object.
    SetErrorInfo(0, stale.Get());
    EXPECT_EQ(E_INVALIDARG, view->put_DrillDownLevel(-1));
    // GetErrorInfo hands over the thread's error object and clears it, so the same pointer coming
    // back shows that the direct call neither replaced nor removed it.
    ASSERT_EQ(S_OK, GetErrorInfo(0, pending.Put()));
    EXPECT_EQ(stale.Get(), pending.Get());
}
