#include "comkit/ComModule.h"

#include "comkit/Dispatch.h"

namespace comkit {

namespace {
ComModule* g_current = nullptr;
}

ComModule::ComModule() {
    InitializeCriticalSection(&classTableLock_);
    g_current = this;
}

ComModule::~ComModule() {
    DeleteCriticalSection(&classTableLock_);
    if (g_current == this) g_current = nullptr;
}

ComModule& ComModule::Current() { return *g_current; }

LONG ComModule::Lock() { return InterlockedIncrement(&lockCount_); }
LONG ComModule::Unlock() { return InterlockedDecrement(&lockCount_); }
LONG ComModule::GetLockCount() { return lockCount_; }

void ComModule::Init(ClassEntry* table, HINSTANCE instance, const GUID* libid) {
    classes_ = table;
    instance_ = instance;
    libid_ = libid;
    DWORD n = GetModuleFileNameW(instance, path_, MAX_PATH);
    if (n == 0 || n >= MAX_PATH) path_[0] = L'\0';
}

void ComModule::Term() {
    for (ClassEntry* e = classes_; e && e->clsid; ++e) {
        if (IUnknown* f = static_cast<IUnknown*>(InterlockedExchangePointer(reinterpret_cast<void**>(&e->factory), nullptr)))
            f->Release();
        if (e->hook) e->hook(false);
    }
    ReleaseCachedTypeInfo();
}

HRESULT ComModule::GetClassObject(REFCLSID clsid, REFIID riid, void** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    for (ClassEntry* e = classes_; e && e->clsid; ++e) {
        if (!IsEqualCLSID(*e->clsid, clsid)) continue;
        IUnknown* cached = __atomic_load_n(&e->factory, __ATOMIC_ACQUIRE);
        if (!cached) {
            HRESULT hr = S_OK;
            EnterCriticalSection(&classTableLock_);
            cached = e->factory;
            if (!cached) {
                hr = e->createClassObject(e->createInstance, IID_IUnknown, reinterpret_cast<void**>(&cached));
                if (SUCCEEDED(hr)) __atomic_store_n(&e->factory, cached, __ATOMIC_RELEASE);
            }
            LeaveCriticalSection(&classTableLock_);
            if (FAILED(hr)) return hr;
        }
        return cached->QueryInterface(riid, out);
    }
    return CLASS_E_CLASSNOTAVAILABLE;
}

}  // namespace comkit
