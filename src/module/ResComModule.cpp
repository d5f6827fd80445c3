#include "src/module/ResComModule.h"

#include "lingtrove.h"
#include "src/module/ResourceDllManager.h"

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

// The flag is set first: a library that cannot be loaded or verified is not tried again
// before the next unload check.
void CResComModule::LoadResourceDll() {
    resourceLoadAttempted_ = true;
    LANGID language = LtGetUserInterfaceLanguage();
    resourceLibrary_ = _res_util::LoadResourceLibrary(Instance(), language);
    if (resourceLibrary_) SetResourceInstance(resourceLibrary_);
    _res_util::ResourceDllManager().SetHandles(Instance(), ResourceInstance());
}

void CResComModule::FreeResourceDll() {
    resourceLoadAttempted_ = false;
    _res_util::ResourceDllManager().SetHandles(Instance(), Instance());
    if (resourceLibrary_) {
        FreeLibrary(resourceLibrary_);
        resourceLibrary_ = nullptr;
        SetResourceInstance(Instance());
    }
}

HINSTANCE CResComModule::ResourceInstance() const {
    HINSTANCE instance = resourceInstance_;
    return instance ? instance : Instance();
}

void CResComModule::SetResourceInstance(HINSTANCE instance) {
    InterlockedExchangePointer(reinterpret_cast<void* volatile*>(&resourceInstance_), instance);
}

namespace {

void* g_moduleStrings = nullptr;

}  // namespace

void* ModuleStringsHandle() { return g_moduleStrings; }
void SetModuleStringsHandle(void* strings) { g_moduleStrings = strings; }
