#pragma once
// Clone, CopyTo, Equals and ClassName of a collection (through Cloneable) over its
// CopyOrCompareItems routine, and FindIndexOf. Every step on the other collection goes
// through its collection interface, so any implementation of that interface will do.
#include <windows.h>

#include "comkit/ComPtr.h"
#include "src/base/cloneable.h"
#include "vask_util/ta_error.h"

template <class T, class Base, class CollI, class ItemI>
class CloneableCollection : public Cloneable<T, Base, CollI> {
public:
    // compareOnly 0 copies the items into other (deep: each non-null item cloned with the
    // same deep value), any other value compares them pairwise by index.
    virtual HRESULT CopyOrCompareItems(CollI* other, VARIANT_BOOL deep, VARIANT_BOOL* result, int compareOnly) {
        if (!other) return E_POINTER;
        return compareOnly ? CompareItems(other, result) : CopyItems(other, deep);
    }

    // A failing item Equals is raised by AreObjectsEqual; its error object is published here.
    HRESULT CopyOrCompare(CollI* other, VARIANT_BOOL deep, VARIANT_BOOL* result, CopyOrCompareMode mode) final {
        return COM_BOUNDARY([&]() -> HRESULT { return CopyOrCompareItems(other, deep, result, mode); });
    }

    // The first stored item that the searched one equals (a null argument finds the first null
    // entry); -1 and S_FALSE when there is none.
    STDMETHODIMP FindIndexOf(ItemI* item, LONG* pnIndex) override {
        if (!pnIndex) return E_POINTER;
        *pnIndex = -1;
        return COM_BOUNDARY([&]() -> HRESULT {
            LONG count = 0;
            HRESULT hr = Self()->get_Count(&count);
            if (FAILED(hr)) return hr;
            for (LONG i = 0; i < count; ++i) {
                comkit::ComPtr<ItemI> stored;
                if (FAILED(Self()->get_Item(i, stored.Put()))) continue;
                if (AreObjectsEqual<ItemI>(item, stored.Get())) {
                    *pnIndex = i;
                    return S_OK;
                }
            }
            return S_FALSE;
        });
    }

private:
    CollI* Self() { return static_cast<CollI*>(static_cast<T*>(this)); }

    HRESULT CopyItems(CollI* target, VARIANT_BOOL deep) {
        HRESULT hr = target->RemoveAll();
        if (FAILED(hr)) return hr;
        LONG count = 0;
        hr = Self()->get_Count(&count);
        if (FAILED(hr) || count < 1) return hr;
        hr = target->EnsureCapacity(count);
        if (FAILED(hr)) return hr;
        for (LONG i = 0; i < count; ++i) {
            comkit::ComPtr<ItemI> item;
            hr = Self()->get_Item(i, item.Put());
            if (FAILED(hr)) return hr;
            if (deep && item) {
                comkit::ComPtr<ItemI> clone;
                hr = item->Clone(deep, clone.Put());
                if (FAILED(hr)) return hr;
                item = clone;
            }
            hr = target->Add(item.Get());
            if (FAILED(hr)) return hr;
        }
        return hr;
    }

    HRESULT CompareItems(CollI* other, VARIANT_BOOL* result) {
        if (!result) return E_POINTER;
        *result = VARIANT_FALSE;
        LONG count = 0, otherCount = 0;
        HRESULT hr = Self()->get_Count(&count);
        if (FAILED(hr)) return hr;
        hr = other->get_Count(&otherCount);
        if (FAILED(hr) || count != otherCount) return hr;
        for (LONG i = 0; i < count; ++i) {
            comkit::ComPtr<ItemI> mine, theirs;
            hr = Self()->get_Item(i, mine.Put());
            if (FAILED(hr)) return hr;
            hr = other->get_Item(i, theirs.Put());
            if (FAILED(hr)) return hr;
            if (!AreObjectsEqual<ItemI>(mine.Get(), theirs.Get())) return S_OK;
        }
        *result = VARIANT_TRUE;
        return S_OK;
    }
};
