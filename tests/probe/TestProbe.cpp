#include "TestProbe.h"

#include <new>

#include "vask_util/ta_error.h"

namespace {

using Items = std::vector<comkit::ComPtr<IDispatch>>;

// Walks a copy of the items taken when it was made, so that later Adds do not disturb it.
class CItemEnumerator : public IEnumVARIANT, public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry kInterfaces[];

    static HRESULT Create(const Items& items, size_t position, REFIID riid, void** out) {
        comkit::ComObject<CItemEnumerator>* raw = nullptr;
        HRESULT hr = comkit::ComObject<CItemEnumerator>::Create(&raw);
        if (FAILED(hr)) return hr;
        comkit::ComPtr<comkit::ComObject<CItemEnumerator>> e(raw);
        try {
            e->items_ = items;
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        }
        e->position_ = position;
        return e->QueryInterface(riid, out);
    }

    STDMETHODIMP Next(ULONG count, VARIANT* out, ULONG* fetched) override {
        if (!out || (count > 1 && !fetched)) return E_POINTER;
        ULONG n = 0;
        for (; n < count && position_ < items_.size(); ++n, ++position_) {
            VariantInit(&out[n]);
            V_VT(&out[n]) = VT_DISPATCH;
            items_[position_].CopyTo(&V_DISPATCH(&out[n]));
        }
        if (fetched) *fetched = n;
        return n == count ? S_OK : S_FALSE;
    }
    STDMETHODIMP Skip(ULONG count) override {
        size_t left = items_.size() - position_;
        position_ += count < left ? count : left;
        return count <= left ? S_OK : S_FALSE;
    }
    STDMETHODIMP Reset() override {
        position_ = 0;
        return S_OK;
    }
    STDMETHODIMP Clone(IEnumVARIANT** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        return Create(items_, position_, IID_IEnumVARIANT, reinterpret_cast<void**>(out));
    }

private:
    Items items_;
    size_t position_ = 0;
};

const comkit::InterfaceEntry CItemEnumerator::kInterfaces[] = {
    comkit::Expose<CItemEnumerator, IEnumVARIANT>(),
    {nullptr, nullptr},
};

}  // namespace

const comkit::InterfaceEntry CTestProbe::kInterfaces[] = {
    comkit::Expose<CTestProbe, IVellumarkTestProbe>(),
    comkit::Expose<CTestProbe, IDispatch, IVellumarkTestProbe>(),
    comkit::Expose<CTestProbe, ISupportErrorInfo>(),
    {nullptr, nullptr},
};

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
    return CItemEnumerator::Create(items_, 0, IID_IUnknown, reinterpret_cast<void**>(pVal));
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
