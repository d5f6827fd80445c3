/*
 * Supplies the test items' failure path, two probes that read an item from outside, and a host
 * context for XML persistence. The context keeps no state: lookups find nothing, registrations are
 * accepted and dropped, and ids and flags read as zero. It is also its own factory, so a reader
 * that asks it for a factory gets the same object back and can then create items by type name.
 */
#include "TestItems.h"

#include <cwchar>

const wchar_t kItemFailureText[] = L"The test item refused.";

// The return value is kItemFailure even when no error object could be made. The object stays
// pending on the thread until something fetches or replaces it.
HRESULT FailWithErrorInfo(REFIID iid) {
    comkit::ComPtr<ICreateErrorInfo> create;
    if (SUCCEEDED(CreateErrorInfo(create.Put()))) {
        create->SetGUID(iid);
        create->SetDescription(const_cast<LPOLESTR>(kItemFailureText));
        comkit::ComPtr<IErrorInfo> info;
        if (SUCCEEDED(create.As(info))) SetErrorInfo(0, info.Get());
    }
    return kItemFailure;
}

// Returns -2 for an object that does not answer ITestItemValue, which keeps it apart from the -1
// for null.
LONG ValueOf(IUnknown* item) {
    if (!item) return -1;
    comkit::ComPtr<ITestItemValue> value;
    if (FAILED(item->QueryInterface(__uuidof(ITestItemValue), value.PutVoid()))) return -2;
    LONG v = 0;
    value->GetValue(&v);
    return v;
}

// Release returns the count after the pair has cancelled out, so an object with two holders gives
// 2. The object must not be null.
ULONG RefCountOf(IUnknown* object) {
    object->AddRef();
    return object->Release();
}

// The constructor is private, so contexts are made here, on the heap, as LastReleased needs for
// its delete.
comkit::ComPtr<ITPersistXmlContext> CTestXmlContext::Create() {
    comkit::ComPtr<ITPersistXmlContext> context;
    context.Attach(static_cast<ITPersistXmlContext*>(new CTestXmlContext));
    return context;
}

// S_FALSE passes a SUCCEEDED test, so the null pointer is what tells a caller that nothing was
// found.
STDMETHODIMP CTestXmlContext::FindObject(LONG, IUnknown** object) {
    *object = nullptr;
    return S_FALSE;
}

STDMETHODIMP CTestXmlContext::RegisterObject(LONG, IUnknown*) { return S_OK; }

STDMETHODIMP CTestXmlContext::GetObjectId(IUnknown*, LONG* id) {
    *id = 0;
    return S_OK;
}

STDMETHODIMP CTestXmlContext::GetFlags(ULONG* flags) {
    *flags = 0;
    return S_OK;
}

// The caller receives a counted reference to the context itself and must release it.
STDMETHODIMP CTestXmlContext::GetObjectFactory(ITPersistXmlFactory** factory) {
    *factory = this;
    AddRef();
    return S_OK;
}

STDMETHODIMP CTestXmlContext::GetContentId(IUnknown*, LONG* contentId) {
    *contentId = 0;
    return S_FALSE;
}

STDMETHODIMP CTestXmlContext::GetObjectByContentId(LONG, IUnknown** object) {
    *object = nullptr;
    return S_FALSE;
}

STDMETHODIMP CTestXmlContext::BindObject(LONG, IUnknown*) { return S_OK; }

STDMETHODIMP CTestXmlContext::GetVersion(BSTR* version) {
    *version = nullptr;
    return S_OK;
}

STDMETHODIMP CTestXmlContext::SetVersion(BSTR) { return S_OK; }

namespace {

// Does nothing and returns S_OK if an earlier kind matched or the name differs; the comparison is
// case-sensitive.
template <class Traits>
HRESULT CreateTestItem(LPCWSTR typeName, REFIID riid, void** out, bool* matched) {
    if (*matched || std::wcscmp(typeName, Traits::kTypeName) != 0) return S_OK;
    *matched = true;
    comkit::ComPtr<typename Traits::Item> item = MakeItem<Traits>(0);
    return item ? item->QueryInterface(riid, out) : E_OUTOFMEMORY;
}

}  // namespace

STDMETHODIMP CTestXmlContext::CreateObject(LPCWSTR typeName, LPCWSTR, REFIID riid, void** out) {
    *out = nullptr;
    if (!typeName) return CLASS_E_CLASSNOTAVAILABLE;
    bool matched = false;
    HRESULT hr = S_OK;
    // The braced list runs all seven calls in order before the loop body starts. For
    // "Test.TabStopItem" the first two return S_OK untouched, the third sets matched and creates
    // the item, and the last four skip. At most one step can therefore fail.
    for (HRESULT step : {CreateTestItem<ParagraphItem>(typeName, riid, out, &matched),
                         CreateTestItem<BareParagraphItem>(typeName, riid, out, &matched),
                         CreateTestItem<TabStopItem>(typeName, riid, out, &matched),
                         CreateTestItem<SectionItem>(typeName, riid, out, &matched),
                         CreateTestItem<ReportObjectItem>(typeName, riid, out, &matched),
                         CreateTestItem<ControlItem>(typeName, riid, out, &matched),
                         CreateTestItem<LineItem>(typeName, riid, out, &matched)})
        if (FAILED(step)) hr = step;
    if (FAILED(hr)) return hr;
    return matched ? S_OK : CLASS_E_CLASSNOTAVAILABLE;
}
