#pragma once
// The item methods of a collection interface over CTACollectionOnSTL. None publishes an error
// object: each failure is the returned HRESULT alone, and the collection is left as it was.
#include <windows.h>

#include "comkit/Dispatch.h"
#include "src/base/tacollectiononstl.h"

// Base implements the collection interface's IDispatch part; ItemI is its item interface.
template <class ItemI, class Base>
class ITAComPtrCollectionImpl : public Base, public CTACollectionOnSTL {
public:
    STDMETHODIMP get__NewEnum(IUnknown** pVal) override {
        if (!pVal) return E_POINTER;
        *pVal = nullptr;
        return EnumType::CreateDispatchSnapshot(items_, pVal);
    }

    // Elements are stored as they were given, so they go back out unchanged.
    STDMETHODIMP get_Item(LONG Index, ItemI** ppVal) override {
        if (!ppVal) return E_POINTER;
        *ppVal = nullptr;
        if (!IsIndex(Index)) return DISP_E_BADINDEX;
        *ppVal = static_cast<ItemI*>(items_[static_cast<size_t>(Index)].Get());
        if (*ppVal) (*ppVal)->AddRef();
        return S_OK;
    }

    // The new element is referenced before the old one is released, so putting the element
    // already held cannot drop its last reference.
    STDMETHODIMP put_Item(LONG Index, ItemI* item) override {
        if (!IsIndex(Index)) return DISP_E_BADINDEX;
        items_[static_cast<size_t>(Index)] = item;
        return S_OK;
    }

    STDMETHODIMP get_Count(LONG* pVal) override {
        if (!pVal) return E_POINTER;
        *pVal = static_cast<LONG>(items_.size());
        return S_OK;
    }

    STDMETHODIMP Add(ItemI* item) override {
        try {
            items_.emplace_back(item);
            return S_OK;
        } catch (...) {
            return E_OUTOFMEMORY;
        }
    }

    STDMETHODIMP Remove(LONG Index) override {
        if (!IsIndex(Index)) return E_INVALIDARG;
        // Released only once the vector is whole again, in case its last Release calls back.
        comkit::ComPtr<IUnknown> removed;
        try {
            removed.Swap(items_[static_cast<size_t>(Index)]);
            items_.erase(items_.begin() + Index);
            return S_OK;
        } catch (...) {
            items_[static_cast<size_t>(Index)].Swap(removed);
            return E_FAIL;
        }
    }

    // Index == Count appends.
    STDMETHODIMP Insert(LONG Index, ItemI* item) override {
        if (Index < 0 || static_cast<size_t>(Index) > items_.size()) return E_INVALIDARG;
        try {
            items_.emplace(items_.begin() + Index, item);
            return S_OK;
        } catch (...) {
            return E_OUTOFMEMORY;
        }
    }

    STDMETHODIMP RemoveAll() override {
        ReleaseAll();
        return S_OK;
    }

    STDMETHODIMP EnsureCapacity(LONG MaxCapacity) override {
        if (MaxCapacity < 1) return S_OK;
        return Reserve(MaxCapacity);
    }
};

// The item methods over the dual-interface dispatch layer of the collection interface.
template <class ItemI, class CollI>
class ITAComPtrCollectionDispatchImpl : public ITAComPtrCollectionImpl<ItemI, comkit::DualInterface<CollI>> {};
