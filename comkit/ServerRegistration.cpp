/*
 * Formats GUIDs as registry text, registers and unregisters a module's type library, and supplies
 * the empty category list and do-nothing hook that class tables point to.
 */
#include "comkit/ServerRegistration.h"

#include <new>

namespace comkit {

std::wstring BracedGuid(REFGUID guid) {
    wchar_t text[40] = {};
    StringFromGUID2(guid, text, 40);
    return text;
}

HRESULT RegisterModuleTypeLibrary(const ComModule& module) {
    const wchar_t* path = module.ModulePath();
    ITypeLib* lib = nullptr;
    HRESULT hr = LoadTypeLibEx(path, REGKIND_NONE, &lib);
    if (FAILED(hr)) return hr;
    try {
        std::wstring dir(path);
        // Keeps the trailing separator. A path without one gives npos, npos + 1 wraps to 0, and
        // the emptied string becomes a null help directory.
        dir.erase(dir.find_last_of(L"\\/") + 1);
        hr = RegisterTypeLib(lib, const_cast<OLECHAR*>(path), dir.empty() ? nullptr : dir.data());
    } catch (const std::bad_alloc&) {
        hr = E_OUTOFMEMORY;
    }
    lib->Release();
    return hr;
}

HRESULT UnregisterModuleTypeLibrary(REFGUID libid, WORD major, WORD minor) {
    return UnRegisterTypeLib(libid, major, minor, LOCALE_NEUTRAL, SYS_WIN64);
}

namespace {
const CategoryEntry kNoCategories[] = {{0, nullptr}};
}

const CategoryEntry* NoCategories() { return kNoCategories; }
void NoHook(bool) {}

}  // namespace comkit
