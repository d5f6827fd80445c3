#include "StringCollection.h"

#include <new>

#include "OutsideComponents.h"
#include "StandInXml.h"
#include "comkit/SimpleServer.h"
#include "comkit/VariantEnumerator.h"

const comkit::InterfaceEntry CStringCollection::kInterfaces[] = {
    comkit::Expose<CStringCollection, StringCollection>(),
    comkit::Expose<CStringCollection, IDispatch, StringCollection>(),
    comkit::Expose<CStringCollection, ITPersistXml>(),
    {nullptr, nullptr},
};

namespace {
const wchar_t kItemTag[] = L"String";
}

STDMETHODIMP CStringCollection::get_Item(LONG Index, BSTR* pVal) {
    if (!pVal) return E_POINTER;
    *pVal = nullptr;
    if (Index < 0 || static_cast<size_t>(Index) >= items_.size()) return DISP_E_BADINDEX;
    return standin::CopyText(items_[Index], pVal);
}

STDMETHODIMP CStringCollection::get_Count(LONG* pVal) {
    if (!pVal) return E_POINTER;
    *pVal = static_cast<LONG>(items_.size());
    return S_OK;
}

STDMETHODIMP CStringCollection::Add(BSTR Value) {
    comkit::Bstr copy;
    HRESULT hr = standin::StoreText(copy, Value);
    if (FAILED(hr)) return hr;
    try {
        items_.push_back(std::move(copy));
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    return S_OK;
}

STDMETHODIMP CStringCollection::Clone(VARIANT_BOOL, StringCollection** ppClone) {
    if (!ppClone) return E_POINTER;
    comkit::ComObject<CStringCollection>* created = nullptr;
    HRESULT hr = comkit::ComObject<CStringCollection>::Create(&created);
    if (FAILED(hr)) return hr;
    comkit::ComPtr<StringCollection> clone(created);
    for (const comkit::Bstr& item : items_) {
        hr = clone->Add(item.Get());
        if (FAILED(hr)) return hr;
    }
    *ppClone = clone.Detach();
    return S_OK;
}

STDMETHODIMP CStringCollection::Equals(StringCollection* pOther, VARIANT_BOOL* pEqual) {
    if (!pEqual) return E_POINTER;
    *pEqual = VARIANT_FALSE;
    if (!pOther) return S_OK;
    LONG count = 0;
    HRESULT hr = pOther->get_Count(&count);
    if (FAILED(hr)) return hr;
    if (static_cast<size_t>(count) != items_.size()) return S_OK;
    for (LONG i = 0; i < count; ++i) {
        comkit::Bstr theirs;
        hr = pOther->get_Item(i, theirs.Put());
        if (FAILED(hr)) return hr;
        if (!standin::TextEqual(items_[i].Get(), theirs.Get())) return S_OK;
    }
    *pEqual = VARIANT_TRUE;
    return S_OK;
}

STDMETHODIMP CStringCollection::get__NewEnum(IUnknown** ppEnum) {
    if (!ppEnum) return E_POINTER;
    *ppEnum = nullptr;
    VARIANT* entries = new (std::nothrow) VARIANT[items_.size()];
    if (!entries) return E_OUTOFMEMORY;
    for (size_t i = 0; i < items_.size(); ++i) VariantInit(&entries[i]);
    for (size_t i = 0; i < items_.size(); ++i) {
        V_VT(&entries[i]) = VT_BSTR;
        if (FAILED(standin::CopyText(items_[i], &V_BSTR(&entries[i])))) {
            for (size_t j = 0; j < items_.size(); ++j) VariantClear(&entries[j]);
            delete[] entries;
            return E_OUTOFMEMORY;
        }
    }
    return comkit::VariantEnumerator::CreateOwning(entries, items_.size(), ppEnum);
}

STDMETHODIMP CStringCollection::GetSupportedInterfaces(ULONG* count, IID** iids) {
    const IID* ids[] = {&IID_StringCollection, &IID_IDispatch, &IID_ITPersistXml};
    return standin::CopyInterfaceIds(ids, 3, count, iids);
}

STDMETHODIMP CStringCollection::GetTypeName(BSTR* typeName) {
    if (!typeName) return E_POINTER;
    *typeName = SysAllocString(L"Marrowind.StringCollection");
    return *typeName ? S_OK : E_OUTOFMEMORY;
}

STDMETHODIMP CStringCollection::SaveToXml(IUnknown* node, LONG, ITPersistXmlContext*) {
    comkit::ComPtr<IXMLDOMElement> element;
    HRESULT hr = standin::AsElement(node, element);
    if (FAILED(hr)) return hr;
    hr = standin::SetVersion(element.Get());
    for (size_t i = 0; SUCCEEDED(hr) && i < items_.size(); ++i)
        hr = standin::AppendElement(element.Get(), kItemTag, items_[i].Get());
    return hr;
}

STDMETHODIMP CStringCollection::LoadFromXml(IUnknown* node, ITPersistXmlContext*) {
    comkit::ComPtr<IXMLDOMElement> element;
    HRESULT hr = standin::AsElement(node, element);
    if (FAILED(hr)) return hr;
    std::vector<comkit::Bstr> loaded;
    hr = standin::ForEachChild(element.Get(), kItemTag, [&](IXMLDOMElement* child) -> HRESULT {
        comkit::Bstr text;
        HRESULT read = child->get_text(text.Put());
        if (FAILED(read)) return read;
        try {
            loaded.push_back(std::move(text));
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        }
        return S_OK;
    });
    if (SUCCEEDED(hr)) items_.swap(loaded);
    return hr;
}

STDMETHODIMP CStringCollection::GetPersistVersion(ULONG* version) {
    if (!version) return E_POINTER;
    *version = 1;
    return S_OK;
}

namespace {
const comkit::SimpleServerClass kClasses[] = {
    {&outside::CLSID_StringCollection, &comkit::Creator<CStringCollection>::CreateInstance, 101},
};
}  // namespace

// The interfaces' type library is the data-definition library, registered on its own.
const comkit::SimpleServerDescription comkit::kSimpleServer = {kClasses, 1, &LIBID_QUORBANKLib, {1, 0}, false};
