#include "ReportParts.h"

#include <cstdlib>
#include <cwchar>

#include "OutsideComponents.h"
#include "StandInError.h"
#include "StandInXml.h"
#include "comkit/SimpleServer.h"

using standin::CopyText;
using standin::StoreText;
using standin::TextEqual;

namespace {

template <class T, class I>
HRESULT CreateStandIn(comkit::ComPtr<I>& out) {
    comkit::ComObject<T>* created = nullptr;
    HRESULT hr = comkit::ComObject<T>::Create(&created);
    if (SUCCEEDED(hr)) out = static_cast<I*>(created);
    return hr;
}

// Two held objects are equal when both are missing, are one object, or the first says so
// through the generic object interface.
HRESULT HeldObjectsEqual(IUnknown* a, IUnknown* b, bool* equal) {
    *equal = !a && !b;
    if (!a || !b) return S_OK;
    comkit::ComPtr<IUnknown> ia, ib;
    a->QueryInterface(IID_IUnknown, ia.PutVoid());
    b->QueryInterface(IID_IUnknown, ib.PutVoid());
    if (ia.Get() == ib.Get()) return *equal = true, S_OK;
    comkit::ComPtr<ITMWObject> generic;
    if (FAILED(a->QueryInterface(IID_ITMWObject, generic.PutVoid()))) return S_OK;
    VARIANT_BOOL result = VARIANT_FALSE;
    HRESULT hr = generic->Equals(b, &result);
    *equal = SUCCEEDED(hr) && result != VARIANT_FALSE;
    return hr;
}

}  // namespace

// ---- persistence shared by the stand-ins ----

template <class T>
STDMETHODIMP StandInPersistence<T>::GetSupportedInterfaces(ULONG* count, IID** iids) {
    const IID* ids[3];
    ULONG n = 0;
    for (const comkit::InterfaceEntry* e = T::kInterfaces; e->iid && n < 3; ++e) ids[n++] = e->iid;
    return standin::CopyInterfaceIds(ids, n, count, iids);
}

template <class T>
STDMETHODIMP StandInPersistence<T>::GetTypeName(BSTR* typeName) {
    if (!typeName) return E_POINTER;
    *typeName = SysAllocString(T::kTypeName);
    return *typeName ? S_OK : E_OUTOFMEMORY;
}

template <class T>
STDMETHODIMP StandInPersistence<T>::SaveToXml(IUnknown* node, LONG, ITPersistXmlContext* context) {
    comkit::ComPtr<IXMLDOMElement> element;
    HRESULT hr = standin::AsElement(node, element);
    if (SUCCEEDED(hr)) hr = standin::SetVersion(element.Get());
    return SUCCEEDED(hr) ? static_cast<T*>(this)->Save(element.Get(), context) : hr;
}

template <class T>
STDMETHODIMP StandInPersistence<T>::LoadFromXml(IUnknown* node, ITPersistXmlContext* context) {
    comkit::ComPtr<IXMLDOMElement> element;
    HRESULT hr = standin::AsElement(node, element);
    return SUCCEEDED(hr) ? static_cast<T*>(this)->Load(element.Get(), context) : hr;
}

template <class T>
STDMETHODIMP StandInPersistence<T>::GetPersistVersion(ULONG* version) {
    if (!version) return E_POINTER;
    *version = 1;
    return S_OK;
}

// ---- report-part ID ----

const comkit::InterfaceEntry CReportPartID::kInterfaces[] = {
    comkit::Expose<CReportPartID, ITMWReportPartID>(),
    comkit::Expose<CReportPartID, IDispatch, ITMWReportPartID>(),
    comkit::Expose<CReportPartID, ITPersistXml>(),
    {nullptr, nullptr},
};
const wchar_t CReportPartID::kTypeName[] = L"Marrowind.ReportPartID";

STDMETHODIMP CReportPartID::Clone(VARIANT_BOOL, ITMWReportPartID** ppVal) {
    if (!ppVal) return E_POINTER;
    comkit::ComPtr<ITMWReportPartID> clone;
    HRESULT hr = CreateStandIn<CReportPartID>(clone);
    if (SUCCEEDED(hr)) hr = clone->put_Name(name_.Get());
    if (SUCCEEDED(hr)) hr = clone->put_DataContext(dataContext_.Get());
    if (SUCCEEDED(hr)) *ppVal = clone.Detach();
    return hr;
}

STDMETHODIMP CReportPartID::Equals(ITMWReportPartID* other, VARIANT_BOOL* pvbEquals) {
    if (!pvbEquals) return E_POINTER;
    *pvbEquals = VARIANT_FALSE;
    if (!other) return S_OK;
    comkit::Bstr name, dataContext;
    HRESULT hr = other->get_Name(name.Put());
    if (SUCCEEDED(hr)) hr = other->get_DataContext(dataContext.Put());
    if (FAILED(hr)) return hr;
    if (TextEqual(name_.Get(), name.Get()) && TextEqual(dataContext_.Get(), dataContext.Get()))
        *pvbEquals = VARIANT_TRUE;
    return S_OK;
}

STDMETHODIMP CReportPartID::get_Name(BSTR* pVal) { return CopyText(name_, pVal); }
STDMETHODIMP CReportPartID::put_Name(BSTR newVal) { return StoreText(name_, newVal); }
STDMETHODIMP CReportPartID::get_DataContext(BSTR* pVal) { return CopyText(dataContext_, pVal); }
STDMETHODIMP CReportPartID::put_DataContext(BSTR newVal) { return StoreText(dataContext_, newVal); }

HRESULT CReportPartID::Save(IXMLDOMElement* element, ITPersistXmlContext*) {
    HRESULT hr = standin::AppendElement(element, L"Name", name_.Get());
    return SUCCEEDED(hr) ? standin::AppendElement(element, L"DataContext", dataContext_.Get()) : hr;
}

HRESULT CReportPartID::Load(IXMLDOMElement* element, ITPersistXmlContext*) {
    comkit::Bstr name, dataContext;
    HRESULT hr = standin::ReadElementText(element, L"Name", &name);
    if (SUCCEEDED(hr)) hr = standin::ReadElementText(element, L"DataContext", &dataContext);
    if (FAILED(hr)) return hr;
    name_ = std::move(name);
    dataContext_ = std::move(dataContext);
    return S_OK;
}

// ---- report-part bookmark ----

const comkit::InterfaceEntry CReportPartBookmark::kInterfaces[] = {
    comkit::Expose<CReportPartBookmark, ITMWReportPartBookmark>(),
    comkit::Expose<CReportPartBookmark, IDispatch, ITMWReportPartBookmark>(),
    comkit::Expose<CReportPartBookmark, ITPersistXml>(),
    {nullptr, nullptr},
};
const wchar_t CReportPartBookmark::kTypeName[] = L"Marrowind.ReportPartBookmark";

STDMETHODIMP CReportPartBookmark::Clone(VARIANT_BOOL DeepClone, ITMWReportPartBookmark** ppVal) {
    if (!ppVal) return E_POINTER;
    comkit::ComPtr<ITMWReportPartBookmark> clone;
    HRESULT hr = CreateStandIn<CReportPartBookmark>(clone);
    if (SUCCEEDED(hr)) hr = clone->put_ReportURI(reportUri_.Get());
    comkit::ComPtr<ITMWReportPartID> id(partId_);
    if (SUCCEEDED(hr) && DeepClone && partId_) hr = partId_->Clone(DeepClone, id.Put());
    if (SUCCEEDED(hr)) hr = clone->put_ReportPartID(id.Get());
    if (SUCCEEDED(hr)) *ppVal = clone.Detach();
    return hr;
}

STDMETHODIMP CReportPartBookmark::Equals(ITMWReportPartBookmark* other, VARIANT_BOOL* pvbEquals) {
    if (!pvbEquals) return E_POINTER;
    *pvbEquals = VARIANT_FALSE;
    if (!other) return S_OK;
    comkit::Bstr uri;
    comkit::ComPtr<ITMWReportPartID> id;
    HRESULT hr = other->get_ReportURI(uri.Put());
    if (SUCCEEDED(hr)) hr = other->get_ReportPartID(id.Put());
    if (FAILED(hr)) return hr;
    if (!TextEqual(reportUri_.Get(), uri.Get())) return S_OK;
    if (!partId_ || !id) {
        if (!partId_ && !id) *pvbEquals = VARIANT_TRUE;
        return S_OK;
    }
    return partId_->Equals(id.Get(), pvbEquals);
}

STDMETHODIMP CReportPartBookmark::get_ReportURI(BSTR* pVal) { return CopyText(reportUri_, pVal); }
STDMETHODIMP CReportPartBookmark::put_ReportURI(BSTR newVal) { return StoreText(reportUri_, newVal); }
STDMETHODIMP CReportPartBookmark::get_ReportPartID(ITMWReportPartID** pVal) { return partId_.CopyTo(pVal); }
STDMETHODIMP CReportPartBookmark::put_ReportPartID(ITMWReportPartID* newVal) {
    partId_ = newVal;
    return S_OK;
}

// The ID is saved as a child element that this class reads back itself.
HRESULT CReportPartBookmark::Save(IXMLDOMElement* element, ITPersistXmlContext*) {
    HRESULT hr = standin::AppendElement(element, L"ReportURI", reportUri_.Get());
    if (FAILED(hr) || !partId_) return hr;
    comkit::ComPtr<ITPersistXml> persist;
    hr = partId_->QueryInterface(IID_ITPersistXml, persist.PutVoid());
    if (FAILED(hr)) return hr;
    comkit::ComPtr<IXMLDOMElement> child;
    hr = standin::AppendElement(element, L"ReportPartID", nullptr, child.Put());
    return SUCCEEDED(hr) ? persist->SaveToXml(child.Get(), 0, nullptr) : hr;
}

HRESULT CReportPartBookmark::Load(IXMLDOMElement* element, ITPersistXmlContext*) {
    comkit::Bstr uri;
    HRESULT hr = standin::ReadElementText(element, L"ReportURI", &uri);
    if (FAILED(hr)) return hr;
    comkit::ComPtr<ITMWReportPartID> id;
    hr = standin::ForEachChild(element, L"ReportPartID", [&](IXMLDOMElement* child) -> HRESULT {
        if (id) return S_OK;
        HRESULT made = CreateStandIn<CReportPartID>(id);
        comkit::ComPtr<ITPersistXml> persist;
        if (SUCCEEDED(made)) made = id->QueryInterface(IID_ITPersistXml, persist.PutVoid());
        return SUCCEEDED(made) ? persist->LoadFromXml(child, nullptr) : made;
    });
    if (FAILED(hr)) return hr;
    reportUri_ = std::move(uri);
    partId_ = id;
    return S_OK;
}

// ---- field format ----

const comkit::InterfaceEntry CFieldFormat::kInterfaces[] = {
    comkit::Expose<CFieldFormat, ITMWFieldFormat>(),
    comkit::Expose<CFieldFormat, IDispatch, ITMWFieldFormat>(),
    comkit::Expose<CFieldFormat, ITPersistXml>(),
    // A failed load keeps the error object of the string format it holds, or says its own.
    comkit::Expose<CFieldFormat, ISupportErrorInfo>(),
    {nullptr, nullptr},
};
const wchar_t CFieldFormat::kTypeName[] = L"Marrowind.FieldFormat";

STDMETHODIMP CFieldFormat::Clone(VARIANT_BOOL DeepClone, ITMWFieldFormat** ppVal) {
    if (!ppVal) return E_POINTER;
    comkit::ComPtr<ITMWFieldFormat> clone;
    HRESULT hr = CreateStandIn<CFieldFormat>(clone);
    if (SUCCEEDED(hr)) hr = clone->put_Kind(kind_);
    comkit::ComPtr<ITMWStringFieldFormat> format(stringFormat_);
    comkit::ComPtr<ITMWObject> generic;
    if (SUCCEEDED(hr) && DeepClone && stringFormat_ &&
        SUCCEEDED(stringFormat_->QueryInterface(IID_ITMWObject, generic.PutVoid()))) {
        comkit::ComPtr<ITMWObject> copy;
        hr = generic->Clone(DeepClone, copy.Put());
        if (SUCCEEDED(hr)) hr = copy->QueryInterface(__uuidof(ITMWStringFieldFormat), format.PutVoid());
    }
    if (SUCCEEDED(hr)) hr = clone->put_StringFormat(format.Get());
    if (SUCCEEDED(hr)) *ppVal = clone.Detach();
    return hr;
}

STDMETHODIMP CFieldFormat::Equals(ITMWFieldFormat* other, VARIANT_BOOL* pvbEquals) {
    if (!pvbEquals) return E_POINTER;
    *pvbEquals = VARIANT_FALSE;
    if (!other) return S_OK;
    LONG kind = 0;
    comkit::ComPtr<ITMWStringFieldFormat> format;
    HRESULT hr = other->get_Kind(&kind);
    if (SUCCEEDED(hr)) hr = other->get_StringFormat(format.Put());
    if (FAILED(hr) || kind != kind_) return hr;
    bool equal = false;
    hr = HeldObjectsEqual(stringFormat_.Get(), format.Get(), &equal);
    if (SUCCEEDED(hr) && equal) *pvbEquals = VARIANT_TRUE;
    return hr;
}

STDMETHODIMP CFieldFormat::get_StringFormat(ITMWStringFieldFormat** pVal) { return stringFormat_.CopyTo(pVal); }
STDMETHODIMP CFieldFormat::put_StringFormat(ITMWStringFieldFormat* newVal) {
    stringFormat_ = newVal;
    return S_OK;
}
STDMETHODIMP CFieldFormat::get_Kind(LONG* pVal) {
    if (!pVal) return E_POINTER;
    *pVal = kind_;
    return S_OK;
}
STDMETHODIMP CFieldFormat::put_Kind(LONG newVal) {
    kind_ = newVal;
    return S_OK;
}

// The string format is the library's class: this element names no type, and a load makes the
// library's string format from it.
HRESULT CFieldFormat::Save(IXMLDOMElement* element, ITPersistXmlContext* context) {
    wchar_t text[16];
    swprintf(text, 16, L"%ld", static_cast<long>(kind_));
    HRESULT hr = standin::AppendElement(element, L"Kind", text);
    comkit::ComPtr<ITPersistXml> persist;
    if (FAILED(hr) || !stringFormat_ || FAILED(stringFormat_->QueryInterface(IID_ITPersistXml, persist.PutVoid())))
        return hr;
    comkit::ComPtr<IXMLDOMElement> child;
    hr = standin::AppendElement(element, L"StringFormat", nullptr, child.Put());
    return SUCCEEDED(hr) ? persist->SaveToXml(child.Get(), 1, context) : hr;
}

HRESULT CFieldFormat::Load(IXMLDOMElement* element, ITPersistXmlContext* context) {
    comkit::Bstr text;
    HRESULT hr = standin::ReadElementText(element, L"Kind", &text);
    if (FAILED(hr)) return standin::Fail(hr, L"The field format's element 'Kind' cannot be read.", L"FieldFormat");
    LONG kind = 0;
    if (text.Get() && *text.Get()) {
        hr = VarI4FromStr(text.Get(), LOCALE_INVARIANT, 0, &kind);
        if (FAILED(hr))
            return standin::Fail(hr, L"The field format's element 'Kind' holds no number: " +
                                         standin::Quoted(text.Get()) + L".", L"FieldFormat");
    }
    comkit::ComPtr<ITMWStringFieldFormat> format;
    hr = standin::ForEachChild(element, L"StringFormat", [&](IXMLDOMElement* child) -> HRESULT {
        if (format) return S_OK;
        HRESULT made = CoCreateInstance(CLSID_RuntimeStringFieldFormat, nullptr, CLSCTX_INPROC_SERVER,
                                        __uuidof(ITMWStringFieldFormat), format.PutVoid());
        comkit::ComPtr<ITPersistXml> persist;
        if (SUCCEEDED(made)) made = format->QueryInterface(IID_ITPersistXml, persist.PutVoid());
        if (FAILED(made)) return standin::Fail(made, L"The field format cannot make its string format.", L"FieldFormat");
        return persist->LoadFromXml(child, context);  // its error object stays for the caller
    });
    if (FAILED(hr)) return hr;
    kind_ = kind;
    stringFormat_ = format;
    return S_OK;
}

// ---- the server ----

namespace {

// Tests make the field-format class unavailable, as on a machine without it.
bool FieldFormatAvailable() {
    wchar_t value[8] = L"";
    DWORD n = GetEnvironmentVariableW(L"VELLUMARK_TEST_NO_FIELDFORMAT", value, 8);
    return n == 0 || n >= 8 || std::wcscmp(value, L"1") != 0;
}

const comkit::SimpleServerClass kClasses[] = {
    {&outside::CLSID_ReportPartBookmark, &comkit::Creator<CReportPartBookmark>::CreateInstance, 101},
    {&outside::CLSID_ReportPartID, &comkit::Creator<CReportPartID>::CreateInstance, 102},
    {&outside::CLSID_FieldFormat, &comkit::Creator<CFieldFormat>::CreateInstance, 103, &FieldFormatAvailable},
};

}  // namespace

// The interfaces are the report library's, which registers its own type library.
const comkit::SimpleServerDescription comkit::kSimpleServer = {kClasses, 3, &LIBID_VELLUMARKLib, {14, 0}, false};
