#pragma once
// What the stand-ins need to save themselves inside the library's XML: child elements with
// text, read back by name, and the "version" under which the library finds the class again
// (the type name plus "." plus the version is the registered ProgID).
#include <windows.h>
#include <msxml2.h>
#include <oleauto.h>

#include <cwchar>

#include "comkit/ComPtr.h"

namespace standin {

inline HRESULT AsElement(IUnknown* node, comkit::ComPtr<IXMLDOMElement>& element) {
    if (!node) return E_INVALIDARG;
    return node->QueryInterface(IID_IXMLDOMElement, element.PutVoid());
}

inline HRESULT SetVersion(IXMLDOMElement* element) {
    VARIANT v;
    V_VT(&v) = VT_BSTR;
    V_BSTR(&v) = SysAllocString(L"1");
    if (!V_BSTR(&v)) return E_OUTOFMEMORY;
    comkit::Bstr name(L"version");
    HRESULT hr = element->setAttribute(name.Get(), v);
    VariantClear(&v);
    return hr;
}

// A new child element holding text (a null text as an empty element).
inline HRESULT AppendElement(IXMLDOMElement* parent, const wchar_t* name, const wchar_t* text,
                             IXMLDOMElement** created = nullptr) {
    comkit::ComPtr<IXMLDOMDocument> document;
    HRESULT hr = parent->get_ownerDocument(document.Put());
    if (FAILED(hr)) return hr;
    if (!document) return E_UNEXPECTED;
    comkit::Bstr tag(name);
    comkit::ComPtr<IXMLDOMElement> child;
    hr = document->createElement(tag.Get(), child.Put());
    if (FAILED(hr)) return hr;
    if (text && *text) {
        comkit::Bstr value(text);
        if (!value.Get()) return E_OUTOFMEMORY;
        hr = child->put_text(value.Get());
        if (FAILED(hr)) return hr;
    }
    comkit::ComPtr<IXMLDOMNode> appended;
    hr = parent->appendChild(child.Get(), appended.Put());
    if (FAILED(hr)) return hr;
    return created ? child.CopyTo(created) : S_OK;
}

// Calls visit(child element) for each child element named name, in document order; stops at
// the first failure.
template <class Visit>
HRESULT ForEachChild(IXMLDOMElement* parent, const wchar_t* name, Visit&& visit) {
    comkit::ComPtr<IXMLDOMNode> node;
    HRESULT hr = parent->get_firstChild(node.Put());
    while (SUCCEEDED(hr) && node) {
        comkit::ComPtr<IXMLDOMElement> element;
        if (SUCCEEDED(node->QueryInterface(IID_IXMLDOMElement, element.PutVoid()))) {
            comkit::Bstr tag;
            hr = element->get_tagName(tag.Put());
            if (FAILED(hr)) return hr;
            if (std::wcscmp(tag.CStr(), name) == 0) {
                hr = visit(element.Get());
                if (FAILED(hr)) return hr;
            }
        }
        comkit::ComPtr<IXMLDOMNode> next;
        hr = node->get_nextSibling(next.Put());
        node = next;
    }
    return SUCCEEDED(hr) ? S_OK : hr;
}

// The text of the first child named name; a missing child leaves *out null.
inline HRESULT ReadElementText(IXMLDOMElement* parent, const wchar_t* name, comkit::Bstr* out) {
    out->Reset();
    bool found = false;
    return ForEachChild(parent, name, [&](IXMLDOMElement* child) -> HRESULT {
        if (found) return S_OK;
        found = true;
        return child->get_text(out->Put());
    });
}

// Interface IDs in task memory, for GetSupportedInterfaces.
inline HRESULT CopyInterfaceIds(const IID* const* ids, ULONG count, ULONG* outCount, IID** out) {
    if (!outCount || !out) return E_POINTER;
    *out = static_cast<IID*>(CoTaskMemAlloc(sizeof(IID) * count));
    if (!*out) return E_OUTOFMEMORY;
    for (ULONG i = 0; i < count; ++i) (*out)[i] = *ids[i];
    *outCount = count;
    return S_OK;
}

inline bool TextEqual(const wchar_t* a, const wchar_t* b) {
    return std::wcscmp(a ? a : L"", b ? b : L"") == 0;
}

inline HRESULT CopyText(const comkit::Bstr& text, BSTR* out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!text.Get()) return S_OK;
    *out = SysAllocStringLen(text.Get(), SysStringLen(text.Get()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

inline HRESULT StoreText(comkit::Bstr& text, BSTR value) {
    BSTR copy = value ? SysAllocStringLen(value, SysStringLen(value)) : nullptr;
    if (value && !copy) return E_OUTOFMEMORY;
    text.Reset(copy);
    return S_OK;
}

}  // namespace standin
