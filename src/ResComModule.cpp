#include "src/ResComModule.h"

CResComModule::CResComModule() { InitializeCriticalSection(&moduleLock_); }

CResComModule::~CResComModule() { DeleteCriticalSection(&moduleLock_); }

LONG CResComModule::Lock() {
    LONG count = comkit::ComModule::Lock();
    if (resourceLoadAttempted_) return count;
    EnterCriticalSection(&moduleLock_);
    try {
        if (!resourceLoadAttempted_) LoadResourceDll();
        if (!hooksRun_) {
            hooksRun_ = true;
            for (comkit::ClassEntry* e = Classes(); e && e->clsid; ++e)
                if (e->hook) e->hook(true);
        }
    } catch (...) {
        // The lock stands; a failed load is retried only after the next unload check.
    }
    LeaveCriticalSection(&moduleLock_);
    return count;
}

LONG CResComModule::GetLockCount() {
    LONG count = lockCount_;
    if (count != 0) return count;
    EnterCriticalSection(&moduleLock_);
    try {
        if (lockCount_ == 0 && resourceLoadAttempted_) FreeResourceDll();
    } catch (...) {
    }
    LeaveCriticalSection(&moduleLock_);
    return 0;
}

// Stub: loading and verifying the per-language resource library is not built yet; only the
// attempt is recorded, so that the first-lock and unload-check protocol already runs as it will.
void CResComModule::LoadResourceDll() {
    resourceLoadAttempted_ = true;
}

// Stub: the counterpart of LoadResourceDll.
void CResComModule::FreeResourceDll() {
    resourceLoadAttempted_ = false;
    if (resourceLibrary_) {
        FreeLibrary(resourceLibrary_);
        resourceLibrary_ = nullptr;
    }
}
