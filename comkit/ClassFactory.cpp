// A class factory kept in the class table. The table's own reference does not keep
// the module locked: the count going 1 -> 2 locks it, 2 -> 1 unlocks it. The lock is taken
// before the count rises, so that no caller ever holds the factory while the module looks
// unlocked; an AddRef that turns out not to be the 1 -> 2 step gives it back.
#include "comkit/ComModule.h"

#include <new>

namespace comkit {

namespace {

class CachedClassFactory final : public IClassFactory {
public:
    explicit CachedClassFactory(CreatorFn creator) : creator_(creator) {}

    STDMETHODIMP QueryInterface(REFIID riid, void** out) override {
        if (!out) return E_POINTER;
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IClassFactory)) {
            *out = static_cast<IClassFactory*>(this);
            AddRef();
            return S_OK;
        }
        *out = nullptr;
        return E_NOINTERFACE;
    }
    STDMETHODIMP_(ULONG) AddRef() override {
        ComModule::Current().Lock();
        LONG n = InterlockedIncrement(&refs_);
        if (n != 2) ComModule::Current().Unlock();
        return n;
    }
    STDMETHODIMP_(ULONG) Release() override {
        LONG n = InterlockedDecrement(&refs_);
        if (n == 1) ComModule::Current().Unlock();
        if (n == 0) delete this;
        return n;
    }

    STDMETHODIMP CreateInstance(IUnknown* outer, REFIID riid, void** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (outer && !IsEqualIID(riid, IID_IUnknown)) return CLASS_E_NOAGGREGATION;
        return creator_(outer, riid, out);
    }
    STDMETHODIMP LockServer(BOOL lock) override {
        if (lock) ComModule::Current().Lock();
        else ComModule::Current().Unlock();
        return S_OK;
    }

private:
    volatile LONG refs_ = 1;  // the class table's reference, handed out by the creation
    CreatorFn creator_;
};

}  // namespace

HRESULT CreateCachedClassFactory(CreatorFn instanceCreator, REFIID riid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!IsEqualIID(riid, IID_IUnknown) && !IsEqualIID(riid, IID_IClassFactory)) return E_NOINTERFACE;
    auto* factory = new (std::nothrow) CachedClassFactory(instanceCreator);
    if (!factory) return E_OUTOFMEMORY;
    *out = static_cast<IClassFactory*>(factory);
    return S_OK;
}

}  // namespace comkit
