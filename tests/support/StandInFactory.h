#pragma once
// Stands in for a class of this process while it lives: it hands out the object it was given,
// or, given none, refuses every creation with the refusal (as when the class is not installed).
#include <windows.h>
#include <objbase.h>

#include "tests/support/FakeObject.h"

namespace test {

class StandInFactory : public FakeObject<IClassFactory> {
public:
    StandInFactory(REFCLSID clsid, IUnknown* object, HRESULT refusal = E_OUTOFMEMORY)
        : object_(object), refusal_(refusal) {
        registered_ = SUCCEEDED(CoRegisterClassObject(clsid, this, CLSCTX_INPROC_SERVER, REGCLS_MULTIPLEUSE, &cookie_));
    }
    ~StandInFactory() override { Revoke(); }
    StandInFactory(const StandInFactory&) = delete;
    StandInFactory& operator=(const StandInFactory&) = delete;
    bool Registered() const { return registered_; }
    // The class is its own again.
    void Revoke() {
        if (registered_) CoRevokeClassObject(cookie_);
        registered_ = false;
    }

    STDMETHODIMP CreateInstance(IUnknown*, REFIID riid, void** out) override {
        *out = nullptr;
        return object_ ? object_->QueryInterface(riid, out) : refusal_;
    }
    STDMETHODIMP LockServer(BOOL) override { return S_OK; }

private:
    IUnknown* object_;
    HRESULT refusal_;
    DWORD cookie_ = 0;
    bool registered_ = false;
};

}  // namespace test
