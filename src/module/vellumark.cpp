// The module: the DLL entry function and the exports of an in-process COM server.
#include <windows.h>

#include "comkit/Dispatch.h"
#include "lingtrove.h"
#include "src/base/ClassTable.h"
#include "src/module/ResComModule.h"
#include "vellumark.h"

namespace {

CResComModule g_module;

}  // namespace

extern "C" BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID reserved) {
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        g_module.Init(g_classTable, instance, &LIBID_VELLUMARKLib);
        comkit::SetDispatchTypeLibVersion({14, 0});
        DisableThreadLibraryCalls(instance);
        SetModuleStringsHandle(LtOpenModuleStrings(instance, 0, 0, 1));
        break;
    case DLL_PROCESS_DETACH:
        // At process exit other threads are gone and the libraries below may be torn down.
        if (!reserved) g_module.Term();
        break;
    default:
        break;
    }
    return TRUE;
}

STDAPI DllGetClassObject(REFCLSID clsid, REFIID riid, LPVOID* out) {
    return g_module.GetClassObject(clsid, riid, out);
}

STDAPI DllCanUnloadNow() { return g_module.GetLockCount() == 0 ? S_OK : S_FALSE; }
