#include "src/module/ResourceDllManager.h"

#include <cwchar>

#include "lingtrove.h"

namespace _res_util {

namespace {

const int kResourceStringCapacity = 260;

CResourceDLLManager g_manager;

// A string resource of the module, or false when it has none.
bool ModuleString(HINSTANCE module, UINT id, std::wstring* text) {
    wchar_t buffer[kResourceStringCapacity] = {};
    int length = LoadStringW(module, id, buffer, kResourceStringCapacity);
    if (length <= 0) return false;
    text->assign(buffer, static_cast<size_t>(length));
    return true;
}

// The file loaded by its full path, or null.
HMODULE LoadByPath(const std::wstring& path) { return LoadLibraryW(path.c_str()); }

}  // namespace

CResourceDLLManager::CResourceDLLManager() { InitializeCriticalSection(&lock_); }

CResourceDLLManager::~CResourceDLLManager() {
    for (auto& entry : cache_)
        if (entry.second) FreeLibrary(entry.second);
    DeleteCriticalSection(&lock_);
}

void CResourceDLLManager::SetHandles(HINSTANCE module, HINSTANCE defaultResource) {
    EnterCriticalSection(&lock_);
    module_ = module;
    defaultResource_ = defaultResource;
    LeaveCriticalSection(&lock_);
}

HINSTANCE CResourceDLLManager::ModuleHandle() {
    EnterCriticalSection(&lock_);
    HINSTANCE handle = module_;
    LeaveCriticalSection(&lock_);
    return handle;
}

HINSTANCE CResourceDLLManager::DefaultResourceHandle() {
    EnterCriticalSection(&lock_);
    HINSTANCE handle = defaultResource_;
    LeaveCriticalSection(&lock_);
    return handle;
}

CResourceDLLManager& ResourceDllManager() { return g_manager; }

DWORD PackResourceVersion(const wchar_t* text) {
    if (!text) return 0;
    const wchar_t* const separators = L" ,\t\n";
    DWORD parts[4] = {};
    const wchar_t* p = text;
    for (int read = 0; read < 5; ++read) {
        p += std::wcsspn(p, separators);
        if (!*p) break;
        // Leading digits only: a sign or any other start makes the token 0.
        DWORD value = 0;
        for (const wchar_t* digit = p; *digit >= L'0' && *digit <= L'9' && value <= 255; ++digit)
            value = value * 10 + static_cast<DWORD>(*digit - L'0');
        if (value > 255) return 0;
        if (read < 4) parts[read] = static_cast<DWORD>(value);
        p += std::wcscspn(p, separators);
    }
    return (parts[0] << 24) | (parts[1] << 16) | (parts[2] << 8) | parts[3];
}

DWORD ExpectedResourceVersion(HINSTANCE module) {
    std::wstring text;
    return ModuleString(module, kResourceVersionString, &text) ? PackResourceVersion(text.c_str()) : 0;
}

bool ResourceFileStem(HINSTANCE module, std::wstring* stem) {
    wchar_t path[MAX_PATH] = {};
    DWORD length = GetModuleFileNameW(module, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH) return false;
    wchar_t drive[_MAX_DRIVE] = {}, directory[_MAX_DIR] = {}, base[_MAX_FNAME] = {}, extension[_MAX_EXT] = {};
    if (_wsplitpath_s(path, drive, _MAX_DRIVE, directory, _MAX_DIR, base, _MAX_FNAME, extension, _MAX_EXT) != 0)
        return false;
    std::wstring name;
    if (!ModuleString(module, kResourceBaseNameString, &name)) name = base;
    *stem = std::wstring(drive) + directory + name + L"_RES";
    return true;
}

// The code comes from the locale library: it must not lead the file name out of the folder.
bool IsSafeLanguageCode(const wchar_t* code) {
    if (!code || !code[0]) return false;
    if (std::wcspbrk(code, L"\\/:")) return false;
    return std::wcsstr(code, L"..") == nullptr;
}

HMODULE LoadResourceLibrary(HINSTANCE module, LANGID language) {
    std::wstring stem;
    if (!ResourceFileStem(module, &stem)) return nullptr;
    HMODULE library = LoadByPath(stem + L"_xx.DLL");
    if (!library) {
        const wchar_t* code = LtGetLanguageCode(language);
        if (!IsSafeLanguageCode(code)) return nullptr;
        library = LoadByPath(stem + L"_" + code + L".DLL");
        if (!library) return nullptr;
    }
    using VersionFunction = DWORD(WINAPI*)();
    auto version =
        reinterpret_cast<VersionFunction>(reinterpret_cast<void*>(GetProcAddress(library, "GetResDllVersion")));
    if (!version) {
        FreeLibrary(library);
        return nullptr;
    }
    DWORD expected = ExpectedResourceVersion(module);
    if (version() != expected) {
        FreeLibrary(library);
        return nullptr;
    }
    return library;
}

}  // namespace _res_util
