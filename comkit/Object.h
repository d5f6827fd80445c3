#pragma once
// COM identity for a class written once: the class lists its interfaces as data and
// implements its own methods; ComObject / AggregatedObject supply IUnknown.
#include <windows.h>
#include <objbase.h>

#include <new>

#include "comkit/ComModule.h"

namespace comkit {

struct InterfaceEntry {
    const IID* iid;                 // null ends the map
    void* (*cast)(void* object);    // object pointer -> interface pointer
    bool listed = true;             // false: QueryInterface answers it, GetSupportedInterfaces leaves it out
};

template <class T, class Itf, class Via = Itf>
void* CastTo(void* object) {
    return static_cast<Itf*>(static_cast<Via*>(static_cast<T*>(object)));
}

// An interface-map entry: Itf reached through the base Via (for IDispatch of a dual interface).
template <class T, class Itf, class Via = Itf>
InterfaceEntry Expose() {
    return {&__uuidof(Itf), &CastTo<T, Itf, Via>};
}

// State and helpers shared by every object. The first map entry is the object's IUnknown.
class ObjectRoot {
public:
    HRESULT FinalConstruct() { return S_OK; }
    void FinalRelease() {}

    static HRESULT InternalQueryInterface(void* object, const InterfaceEntry* map, REFIID riid, void** out) {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (IsEqualIID(riid, IID_IUnknown)) {
            *out = map[0].cast(object);
        } else {
            for (const InterfaceEntry* e = map; e->iid; ++e) {
                if (IsEqualIID(*e->iid, riid)) {
                    *out = e->cast(object);
                    break;
                }
            }
        }
        if (!*out) return E_NOINTERFACE;
        static_cast<IUnknown*>(*out)->AddRef();
        return S_OK;
    }

protected:
    ObjectRoot() { ComModule::Current().Lock(); }
    ~ObjectRoot() { ComModule::Current().Unlock(); }

    ULONG InternalAddRef() { return InterlockedIncrement(&refs_); }
    ULONG InternalRelease() { return InterlockedDecrement(&refs_); }

    IUnknown* outer_ = nullptr;  // the controlling object when aggregated
    volatile LONG refs_ = 0;
};

// The plain (unaggregated) form of T.
template <class T>
class ComObject final : public T {
public:
    ~ComObject() { this->FinalRelease(); }

    STDMETHODIMP QueryInterface(REFIID riid, void** out) override {
        return ObjectRoot::InternalQueryInterface(static_cast<T*>(this), T::kInterfaces, riid, out);
    }
    STDMETHODIMP_(ULONG) AddRef() override { return this->InternalAddRef(); }
    STDMETHODIMP_(ULONG) Release() override {
        ULONG n = this->InternalRelease();
        if (n == 0) delete this;
        return n;
    }

    // The class's creation function: a new object with reference count 0.
    static HRESULT Create(ComObject** out) {
        if (!out) return E_POINTER;
        *out = nullptr;
        auto* p = new (std::nothrow) ComObject();
        if (!p) return E_OUTOFMEMORY;
        p->InternalAddRef();  // keeps FinalConstruct from destroying it through a stray Release
        HRESULT hr = p->FinalConstruct();
        p->InternalRelease();
        if (FAILED(hr)) {
            delete p;
            return hr;
        }
        *out = p;
        return S_OK;
    }
};

// T inside an aggregate: every IUnknown call goes to the controlling object.
template <class T>
class ContainedObject final : public T {
public:
    ~ContainedObject() { this->FinalRelease(); }
    void SetOuter(IUnknown* outer) { this->outer_ = outer; }

    STDMETHODIMP QueryInterface(REFIID riid, void** out) override { return this->outer_->QueryInterface(riid, out); }
    STDMETHODIMP_(ULONG) AddRef() override { return this->outer_->AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return this->outer_->Release(); }

    HRESULT InnerQueryInterface(REFIID riid, void** out) {
        return ObjectRoot::InternalQueryInterface(static_cast<T*>(this), T::kInterfaces, riid, out);
    }
};

// The aggregated form of T: this object is the inner (non-delegating) IUnknown.
template <class T>
class AggregatedObject final : public IUnknown {
public:
    explicit AggregatedObject(IUnknown* outer) { contained_.SetOuter(outer); }

    STDMETHODIMP QueryInterface(REFIID riid, void** out) override {
        if (!out) return E_POINTER;
        if (IsEqualIID(riid, IID_IUnknown)) {
            *out = static_cast<IUnknown*>(this);
            AddRef();
            return S_OK;
        }
        return contained_.InnerQueryInterface(riid, out);
    }
    STDMETHODIMP_(ULONG) AddRef() override { return InterlockedIncrement(&refs_); }
    STDMETHODIMP_(ULONG) Release() override {
        LONG n = InterlockedDecrement(&refs_);
        if (n == 0) delete this;
        return n;
    }
    HRESULT FinalConstruct() { return contained_.FinalConstruct(); }

private:
    volatile LONG refs_ = 0;
    ContainedObject<T> contained_;
};

namespace detail {
template <class Obj>
HRESULT ConstructAndQuery(Obj* p, REFIID riid, void** out) {
    if (!p) return E_OUTOFMEMORY;
    p->AddRef();
    HRESULT hr = p->FinalConstruct();
    if (SUCCEEDED(hr)) hr = p->QueryInterface(riid, out);
    p->Release();
    return hr;
}
}  // namespace detail

// Instance creators of the class table.
template <class T>
struct Creator {
    static HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** out) {
        if (!out) return E_POINTER;
        *out = nullptr;
        // An aggregate hands its outer object the inner unknown only.
        if (outer && !IsEqualIID(riid, IID_IUnknown)) return CLASS_E_NOAGGREGATION;
        if (outer) return detail::ConstructAndQuery(new (std::nothrow) AggregatedObject<T>(outer), riid, out);
        return detail::ConstructAndQuery(new (std::nothrow) ComObject<T>(), riid, out);
    }
};

template <class T>
struct NoAggregationCreator {
    static HRESULT CreateInstance(IUnknown* outer, REFIID riid, void** out) {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (outer) return CLASS_E_NOAGGREGATION;
        return detail::ConstructAndQuery(new (std::nothrow) ComObject<T>(), riid, out);
    }
};

// A base of a template that publishes an error object with every failure of an interface it
// implements (the XML persistence template does), so that SupportErrorInfoFor says so too.
class ErrorInfoPublisher {
public:
    virtual bool PublishesErrorInfo(REFIID riid) const = 0;

protected:
    ~ErrorInfoPublisher() = default;
};

// ISupportErrorInfo answering S_OK for the main interface, and for the interfaces whose
// template among the object's bases is an ErrorInfoPublisher for them.
template <class Main>
class SupportErrorInfoFor : public ISupportErrorInfo {
public:
    STDMETHODIMP InterfaceSupportsErrorInfo(REFIID riid) override {
        if (IsEqualIID(riid, __uuidof(Main))) return S_OK;
        const auto* publisher = dynamic_cast<const ErrorInfoPublisher*>(this);
        return publisher && publisher->PublishesErrorInfo(riid) ? S_OK : S_FALSE;
    }
};

}  // namespace comkit
