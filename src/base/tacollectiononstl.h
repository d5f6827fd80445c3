#pragma once
// The item storage of every collection: an ordered vector of counted pointers, each element
// holding one reference of its own (null elements allowed), and the enumerator type that
// _NewEnum hands out.
#include <windows.h>

#include <cstddef>
#include <vector>

#include "comkit/ComPtr.h"
#include "comkit/VariantEnumerator.h"

class CTACollectionOnSTL {
public:
    using ItemVector = std::vector<comkit::ComPtr<IUnknown>>;
    using EnumType = comkit::VariantEnumerator;

    CTACollectionOnSTL() = default;
    CTACollectionOnSTL(const CTACollectionOnSTL&) = delete;
    CTACollectionOnSTL& operator=(const CTACollectionOnSTL&) = delete;
    // In index order, so that items see a predictable release sequence.
    ~CTACollectionOnSTL() { ReleaseAll(); }

    // Room for at least count elements; capacity never shrinks while the collection lives.
    HRESULT Reserve(LONG count) noexcept {
        if (count < 0) return E_INVALIDARG;
        if (count == 0) return S_OK;
        try {
            items_.reserve(static_cast<size_t>(count));
            return S_OK;
        } catch (...) {
            return E_OUTOFMEMORY;
        }
    }

    // Empties items, in index order. The items leave the vector before any is released, so an
    // item whose last Release calls back into its collection finds it empty and whole; the
    // vector keeps its room.
    static void ReleaseItems(ItemVector& items) noexcept {
        ItemVector detached;
        detached.swap(items);
        for (auto& item : detached) item.Reset();
        detached.clear();
        if (items.empty()) items.swap(detached);
    }

    // The vector itself, for the XML adaptor, which loads into it directly.
    ItemVector& Items() { return items_; }
    size_t Capacity() const { return items_.capacity(); }

protected:
    bool IsIndex(LONG index) const { return index >= 0 && static_cast<size_t>(index) < items_.size(); }

    void ReleaseAll() noexcept { ReleaseItems(items_); }

    ItemVector items_;
};
