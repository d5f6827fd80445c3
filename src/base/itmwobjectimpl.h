#pragma once
// ITMWObject for a class T whose clone interface is I: each method hands the call to I.
#include "comkit/ComPtr.h"
#include "vellumark_internal.h"

template <class T, class I>
class ITMWObjectImpl : public ITMWObject {
public:
    STDMETHODIMP Clone(VARIANT_BOOL deep, ITMWObject** ppVal) override {
        if (!ppVal) return E_POINTER;
        comkit::ComPtr<I> clone;
        HRESULT hr = Self()->Clone(deep, clone.Put());
        if (FAILED(hr) || !clone) return hr;
        return clone->QueryInterface(IID_ITMWObject, reinterpret_cast<void**>(ppVal));
    }

    // An object of another class is a valid argument, unlike a null one.
    STDMETHODIMP CopyTo(IUnknown* target, VARIANT_BOOL deep) override {
        comkit::ComPtr<I> other;
        if (target && FAILED(target->QueryInterface(__uuidof(I), other.PutVoid()))) return E_NOINTERFACE;
        return Self()->CopyTo(other.Get(), deep);
    }

    STDMETHODIMP Equals(IUnknown* otherObject, VARIANT_BOOL* pvbEquals) override {
        comkit::ComPtr<I> other;
        if (otherObject && FAILED(otherObject->QueryInterface(__uuidof(I), other.PutVoid()))) {
            if (!pvbEquals) return E_POINTER;
            *pvbEquals = VARIANT_FALSE;
            return S_OK;
        }
        return Self()->Equals(other.Get(), pvbEquals);
    }

private:
    I* Self() { return static_cast<I*>(static_cast<T*>(this)); }
};
