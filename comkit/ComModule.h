#pragma once
// The in-process server core: lock count, class table, cached class factories.
#include <windows.h>
#include <objbase.h>

namespace comkit {

using CreatorFn = HRESULT (*)(IUnknown* outer, REFIID riid, void** out);

struct CategoryEntry {
    int kind;  // 0 ends the map
    const GUID* catid;
};

// One creatable class. The table is an array ended by an entry with a null clsid.
struct ClassEntry {
    const CLSID* clsid;
    HRESULT (*updateRegistry)(BOOL doRegister);
    HRESULT (*createClassObject)(CreatorFn instanceCreator, REFIID riid, void** out);
    CreatorFn createInstance;
    IUnknown* factory;          // cached class factory, kept until Term
    DWORD registrationCookie;   // always 0: an in-process server registers no class objects
    const wchar_t* (*description)();
    const CategoryEntry* (*categoryMap)();
    void (*hook)(bool starting);
    const wchar_t* name;        // the class's name in the type library
};

class ComModule {
public:
    ComModule();
    virtual ~ComModule();
    ComModule(const ComModule&) = delete;
    ComModule& operator=(const ComModule&) = delete;

    // The process's module; every object locks it while it lives.
    static ComModule& Current();

    virtual LONG Lock();
    virtual LONG Unlock();
    virtual LONG GetLockCount();

    void Init(ClassEntry* table, HINSTANCE instance, const GUID* libid);
    // Releases the cached factories in table order and runs the shut-down hooks.
    void Term();

    HRESULT GetClassObject(REFCLSID clsid, REFIID riid, void** out);

    HINSTANCE Instance() const { return instance_; }
    const GUID& LibId() const { return *libid_; }
    ClassEntry* Classes() const { return classes_; }
    // The module file's full path.
    const wchar_t* ModulePath() const { return path_; }

protected:
    volatile LONG lockCount_ = 0;

private:
    ClassEntry* classes_ = nullptr;
    HINSTANCE instance_ = nullptr;
    const GUID* libid_ = &GUID_NULL;
    CRITICAL_SECTION classTableLock_;
    wchar_t path_[MAX_PATH] = {};
};

// Default class-object creator of a table entry: a cached class factory over the creator.
HRESULT CreateCachedClassFactory(CreatorFn instanceCreator, REFIID riid, void** out);

}  // namespace comkit
