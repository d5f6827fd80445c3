#pragma once
// The IEnumVARIANT that a collection's _NewEnum hands out: an array of VARIANTs taken once,
// so that later changes of the collection are never seen. Clones share the array and keep
// the enumerator that owns it alive.
#include <windows.h>
#include <oleauto.h>

#include <cstddef>
#include <new>

#include "comkit/ComPtr.h"
#include "comkit/Object.h"

namespace comkit {

class VariantEnumerator : public IEnumVARIANT, public ObjectRoot {
public:
    static const InterfaceEntry kInterfaces[];

    ~VariantEnumerator() {
        if (ownsArray_) FreeEntries(begin_, static_cast<size_t>(end_ - begin_));
        if (lockReady_) DeleteCriticalSection(&lock_);
    }

    HRESULT FinalConstruct() {
        if (!InitializeCriticalSectionAndSpinCount(&lock_, 0)) return HRESULT_FROM_WIN32(GetLastError());
        lockReady_ = true;
        return S_OK;
    }

    // A new enumerator owning entries[0, count), which come from new[]; on failure they are
    // cleared and freed here.
    static HRESULT CreateOwning(VARIANT* entries, size_t count, IUnknown** out) {
        if (out) *out = nullptr;
        ComObject<VariantEnumerator>* created = nullptr;
        HRESULT hr = out ? ComObject<VariantEnumerator>::Create(&created) : E_POINTER;
        if (FAILED(hr)) {
            FreeEntries(entries, count);
            return hr;
        }
        ComPtr<IEnumVARIANT> hold(created);
        created->begin_ = created->current_ = entries;
        created->end_ = entries + count;
        created->ownsArray_ = true;
        return hold->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(out));
    }

    // One VT_DISPATCH entry per item: its IDispatch, or null for a null item and for an item
    // without IDispatch. Items is a container of counted IUnknown pointers.
    template <class Items>
    static HRESULT CreateDispatchSnapshot(const Items& items, IUnknown** out) {
        if (!out) return E_POINTER;
        *out = nullptr;
        size_t count = items.size();
        VARIANT* entries = new (std::nothrow) VARIANT[count];
        if (!entries) return E_OUTOFMEMORY;
        size_t i = 0;
        for (const auto& item : items) {
            VariantInit(&entries[i]);
            entries[i].vt = VT_DISPATCH;
            entries[i].pdispVal = nullptr;
            if (item) {
                IDispatch* dispatch = nullptr;
                if (SUCCEEDED(item->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&dispatch))))
                    entries[i].pdispVal = dispatch;
            }
            ++i;
        }
        return CreateOwning(entries, count, out);
    }

    STDMETHODIMP Next(ULONG count, VARIANT* entries, ULONG* fetched) override {
        if (fetched) *fetched = 0;
        if (count == 0) return E_INVALIDARG;
        if (!entries) return E_POINTER;
        if (count != 1 && !fetched) return E_POINTER;
        if (!begin_) return E_FAIL;
        Guard guard(*this);
        ULONG left = static_cast<ULONG>(end_ - current_);
        ULONG n = count < left ? count : left;
        for (ULONG i = 0; i < n; ++i) {
            VariantInit(&entries[i]);
            HRESULT hr = VariantCopy(&entries[i], current_);
            if (FAILED(hr)) {
                // The caller gets nothing, so nothing it would have to release.
                for (ULONG j = 0; j < i; ++j) VariantClear(&entries[j]);
                return hr;
            }
            ++current_;
        }
        if (fetched) *fetched = n;
        return n < count ? S_FALSE : S_OK;
    }

    STDMETHODIMP Skip(ULONG count) override {
        if (count == 0) return E_INVALIDARG;
        Guard guard(*this);
        ULONG left = static_cast<ULONG>(end_ - current_);
        ULONG n = count < left ? count : left;
        current_ += n;
        return n < count ? S_FALSE : S_OK;
    }

    STDMETHODIMP Reset() override {
        Guard guard(*this);
        current_ = begin_;
        return S_OK;
    }

    STDMETHODIMP Clone(IEnumVARIANT** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        ComObject<VariantEnumerator>* created = nullptr;
        HRESULT hr = ComObject<VariantEnumerator>::Create(&created);
        if (FAILED(hr)) return hr;
        ComPtr<IEnumVARIANT> hold(created);
        Guard guard(*this);
        created->begin_ = begin_;
        created->end_ = end_;
        created->current_ = current_;
        created->owner_ = ownsArray_ ? static_cast<IUnknown*>(static_cast<IEnumVARIANT*>(this)) : owner_.Get();
        return hold->QueryInterface(IID_IEnumVARIANT, reinterpret_cast<void**>(out));
    }

private:
    // The position is shared by every thread that calls this enumerator (threading model Both).
    struct Guard {
        explicit Guard(VariantEnumerator& e) : lock(e.lockReady_ ? &e.lock_ : nullptr) {
            if (lock) EnterCriticalSection(lock);
        }
        ~Guard() {
            if (lock) LeaveCriticalSection(lock);
        }
        CRITICAL_SECTION* lock;
    };

    static void FreeEntries(VARIANT* entries, size_t count) {
        if (!entries) return;
        for (size_t i = 0; i < count; ++i) VariantClear(&entries[i]);
        delete[] entries;
    }

    VARIANT* begin_ = nullptr;
    VARIANT* end_ = nullptr;
    VARIANT* current_ = nullptr;
    bool ownsArray_ = false;
    ComPtr<IUnknown> owner_;  // the enumerator whose array this one shares
    CRITICAL_SECTION lock_;  // guards the position
    bool lockReady_ = false;
};

inline const InterfaceEntry VariantEnumerator::kInterfaces[] = {
    Expose<VariantEnumerator, IEnumVARIANT>(),
    {nullptr, nullptr},
};

}  // namespace comkit
