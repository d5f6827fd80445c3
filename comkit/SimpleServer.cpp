/*
 * Provides the DLL entry points of a small COM server from the data in kSimpleServer. Process
 * attach turns its class list into the table that g_module serves; class-object requests reach
 * g_module after an availability check, and unload requests read its lock count. Registration runs
 * one script per class and then registers the type library if the server embeds one. The exports
 * rely on attach having run first, since it fills g_table and initialises g_module.
 */
#include "comkit/SimpleServer.h"

#include <vector>

#include "comkit/Registrar.h"
#include "comkit/ServerRegistration.h"

namespace comkit {

namespace {

ComModule g_module;
std::vector<ClassEntry> g_table;

HRESULT UpdateClass(const SimpleServerClass& c, bool doRegister) {
    try {
        std::wstring uuid = BracedGuid(*c.clsid);
        std::wstring libId = kSimpleServer.libid ? BracedGuid(*kSimpleServer.libid) : std::wstring();
        const Replacement replacements[] = {
            {L"UUID", uuid.c_str()},
            {L"TypeLibUUID", libId.c_str()},
            {L"MODULE", g_module.ModulePath()},
        };
        return RunRegistryScriptResource(g_module.Instance(), c.registryScript, replacements,
                                         sizeof replacements / sizeof *replacements, doRegister);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

}  // namespace

}  // namespace comkit

using namespace comkit;

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    if (reason == DLL_PROCESS_ATTACH) {
        try {
            for (size_t i = 0; i < kSimpleServer.count; ++i) {
                const SimpleServerClass& c = kSimpleServer.classes[i];
                g_table.push_back({c.clsid, nullptr, &CreateCachedClassFactory, c.create, nullptr, 0, nullptr,
                                   &NoCategories, &NoHook, nullptr});
            }
            // An empty entry ends the table, as Init below gets a pointer and no count.
            g_table.push_back({});
        } catch (...) {
            return FALSE;
        }
        // data() is taken only after the last push_back, because growth could move the entries.
        g_module.Init(g_table.data(), instance, kSimpleServer.libid ? kSimpleServer.libid : &GUID_NULL);
        SetDispatchTypeLibVersion(kSimpleServer.version);
        DisableThreadLibraryCalls(instance);
    } else if (reason == DLL_PROCESS_DETACH && !reserved) {
        g_module.Term();
    }
    return TRUE;
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID riid, LPVOID* out) {
    for (size_t i = 0; i < kSimpleServer.count; ++i) {
        const SimpleServerClass& c = kSimpleServer.classes[i];
        if (IsEqualCLSID(*c.clsid, clsid) && c.available && !c.available()) {
            // Clears the result on refusal, so the caller is not left with a stale pointer.
            if (out) *out = nullptr;
            return CLASS_E_CLASSNOTAVAILABLE;
        }
    }
    return g_module.GetClassObject(clsid, riid, out);
}

STDAPI DllCanUnloadNow() { return g_module.GetLockCount() == 0 ? S_OK : S_FALSE; }

STDAPI DllRegisterServer() {
    for (size_t i = 0; i < kSimpleServer.count; ++i) {
        HRESULT hr = UpdateClass(kSimpleServer.classes[i], true);
        if (FAILED(hr)) return hr;
    }
    return kSimpleServer.libid && kSimpleServer.embedsTypeLib ? RegisterModuleTypeLibrary(g_module) : S_OK;
}

STDAPI DllUnregisterServer() {
    for (size_t i = 0; i < kSimpleServer.count; ++i) {
        HRESULT hr = UpdateClass(kSimpleServer.classes[i], false);
        if (FAILED(hr)) return hr;
    }
    return kSimpleServer.libid && kSimpleServer.embedsTypeLib
               ? UnregisterModuleTypeLibrary(*kSimpleServer.libid, kSimpleServer.version.major, kSimpleServer.version.minor)
               : S_OK;
}
