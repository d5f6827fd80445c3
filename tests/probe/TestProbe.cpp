#include "TestProbe.h"

#include <msxml2.h>

#include <new>

#include "comkit/VariantEnumerator.h"
#include "tests/support/FakeObject.h"
#include "vask_util/ta_error.h"
#include "vellumark_internal.h"

const comkit::InterfaceEntry CTestProbe::kInterfaces[] = {
    comkit::Expose<CTestProbe, IVellumarkTestProbe>(),
    comkit::Expose<CTestProbe, IVellumarkTestProbeBase, IVellumarkTestProbe>(),
    comkit::Expose<CTestProbe, IDispatch, IVellumarkTestProbe>(),
    comkit::Expose<CTestProbe, ISupportErrorInfo>(),
    {nullptr, nullptr},
};

// Null against no child counts as the child, so that a script's null shows it arrived as null.
STDMETHODIMP CTestProbe::IsChild(IUnknown* other, VARIANT_BOOL* isChild) {
    if (!isChild) return E_POINTER;
    bool same = !other ? !child_ : child_ && comkit::IsSameObject(other, child_.Get());
    *isChild = same ? VARIANT_TRUE : VARIANT_FALSE;
    return S_OK;
}

STDMETHODIMP CTestProbe::get_Child(IDispatch** pVal) { return child_.CopyTo(pVal); }
STDMETHODIMP CTestProbe::put_Child(IDispatch* newVal) {
    child_ = newVal;
    return S_OK;
}

STDMETHODIMP CTestProbe::get_IsChildNull(VARIANT_BOOL* pVal) {
    if (!pVal) return E_POINTER;
    *pVal = child_ ? VARIANT_FALSE : VARIANT_TRUE;
    return S_OK;
}

// A null item is kept too: it shows that a script's null reached the method.
STDMETHODIMP CTestProbe::Add(IDispatch* item) {
    try {
        items_.emplace_back(item);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    return S_OK;
}

STDMETHODIMP CTestProbe::get_Count(LONG* pVal) {
    if (!pVal) return E_POINTER;
    *pVal = static_cast<LONG>(items_.size());
    return S_OK;
}

STDMETHODIMP CTestProbe::get__NewEnum(IUnknown** pVal) {
    if (!pVal) return E_POINTER;
    *pVal = nullptr;
    return comkit::VariantEnumerator::CreateDispatchSnapshot(items_, pVal);
}

namespace {

void RaiseInner(HRESULT hr) { THROW_IF_FAILED(hr); }

void RaiseOuter(HRESULT hr) {
    try {
        RaiseInner(hr);
    } catch (const _com_error& e) {
        THROW_WITH_LOCATION(e);
    }
}

}  // namespace

STDMETHODIMP CTestProbe::RaiseNested(LONG hr) {
    return COM_BOUNDARY([&]() -> HRESULT {
        RaiseOuter(hr);
        return S_OK;
    });
}

namespace {

// The basic context: no ids, no shared objects.
class PlainXmlContext : public test::FakeObject<ITPersistXmlContext> {
public:
    STDMETHODIMP FindObject(LONG, IUnknown** object) override { return *object = nullptr, S_FALSE; }
    STDMETHODIMP RegisterObject(LONG, IUnknown*) override { return S_OK; }
};

HRESULT ParseDocument(const wchar_t* xml, comkit::ComPtr<IXMLDOMDocument>& document,
                      comkit::ComPtr<IXMLDOMElement>& object) {
    CLSID clsid;
    HRESULT hr = CLSIDFromProgID(L"Msxml2.DOMDocument", &clsid);
    if (SUCCEEDED(hr))
        hr = CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument, document.PutVoid());
    if (FAILED(hr)) return hr;
    comkit::Bstr text(xml);
    VARIANT_BOOL parsed = VARIANT_FALSE;
    hr = document->loadXML(text.Get(), &parsed);
    if (FAILED(hr)) return hr;
    if (!parsed) return E_INVALIDARG;
    comkit::ComPtr<IXMLDOMElement> root;
    comkit::ComPtr<IXMLDOMNode> first;
    hr = document->get_documentElement(root.Put());
    if (SUCCEEDED(hr) && root) hr = root->get_firstChild(first.Put());
    if (FAILED(hr)) return hr;
    if (!first) return E_INVALIDARG;
    return first->QueryInterface(IID_IXMLDOMElement, object.PutVoid());
}

// The object's persistence and the "Object" element of the document xml.
HRESULT Prepare(IUnknown* object, const wchar_t* xml, comkit::ComPtr<ITPersistXml>& persist,
                comkit::ComPtr<IXMLDOMDocument>& document, comkit::ComPtr<IXMLDOMElement>& element) {
    if (!object) return E_INVALIDARG;
    HRESULT hr = object->QueryInterface(IID_ITPersistXml, persist.PutVoid());
    return FAILED(hr) ? hr : ParseDocument(xml, document, element);
}

}  // namespace

STDMETHODIMP CTestProbe::SaveXml(IUnknown* object, BSTR* xml) {
    if (!xml) return E_POINTER;
    *xml = nullptr;
    comkit::ComPtr<ITPersistXml> persist;
    comkit::ComPtr<IXMLDOMDocument> document;
    comkit::ComPtr<IXMLDOMElement> element;
    const wchar_t* empty = L"<Document xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><Object/></Document>";
    HRESULT hr = Prepare(object, empty, persist, document, element);
    if (FAILED(hr)) return hr;
    PlainXmlContext context;
    hr = persist->SaveToXml(element.Get(), 0, &context);
    if (FAILED(hr)) return hr;
    return document->get_xml(xml);
}

STDMETHODIMP CTestProbe::LoadXml(IUnknown* object, BSTR xml) {
    comkit::ComPtr<ITPersistXml> persist;
    comkit::ComPtr<IXMLDOMDocument> document;
    comkit::ComPtr<IXMLDOMElement> element;
    HRESULT hr = Prepare(object, xml, persist, document, element);
    if (FAILED(hr)) return hr;
    PlainXmlContext context;
    return persist->LoadFromXml(element.Get(), &context);
}
