#include "TestProbe.h"

#include <new>

#include "comkit/VariantEnumerator.h"
#include "vask_util/ta_error.h"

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
