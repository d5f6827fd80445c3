#pragma once
// The library's module object: the server core plus the work of the first lock
// (resource library, class start-up hooks) and of the unload check.
#include "comkit/ComModule.h"

class CResComModule : public comkit::ComModule {
public:
    CResComModule();
    ~CResComModule() override;

    LONG Lock() override;
    LONG GetLockCount() override;

    virtual void LoadResourceDll();
    virtual void FreeResourceDll();

    // Where the process's resources are loaded from: the resource library while one is
    // loaded, else the module itself.
    HINSTANCE ResourceInstance() const;
    HMODULE ResourceLibrary() const { return resourceLibrary_; }

private:
    void SetResourceInstance(HINSTANCE instance);

    HINSTANCE volatile resourceInstance_ = nullptr;
    volatile bool resourceLoadAttempted_ = false;
    HMODULE resourceLibrary_ = nullptr;
    CRITICAL_SECTION moduleLock_;
    bool hooksRun_ = false;
};

// The locale library's handle for reading this module's strings, obtained at process attach;
// null in a host that set none (the page reader then gets no localised names).
void* ModuleStringsHandle();
void SetModuleStringsHandle(void* strings);
