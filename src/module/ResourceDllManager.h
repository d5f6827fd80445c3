#pragma once
// The per-language resource library that may stand beside the module: how its file is found,
// which version it must report, and the process-wide manager of the resource handles.
#include <windows.h>

#include <map>
#include <string>

namespace _res_util {

class CResourceDLLManager {
public:
    CResourceDLLManager();
    ~CResourceDLLManager();
    CResourceDLLManager(const CResourceDLLManager&) = delete;
    CResourceDLLManager& operator=(const CResourceDLLManager&) = delete;

    void SetHandles(HINSTANCE module, HINSTANCE defaultResource);
    HINSTANCE ModuleHandle();
    HINSTANCE DefaultResourceHandle();

private:
    std::map<DWORD, HMODULE> cache_;  // per language; no operation of the library fills it
    CRITICAL_SECTION lock_;
    HINSTANCE module_ = nullptr;
    HINSTANCE defaultResource_ = nullptr;
};

// The process's one manager.
CResourceDLLManager& ResourceDllManager();

// The string resources of the module that name the library and its version.
const UINT kResourceVersionString = 64321;
const UINT kResourceBaseNameString = 64322;

// Four numbers from 0 to 255 separated by spaces, commas, tabs or line feeds, packed from the
// highest byte down; any of the first five out of range gives 0, and so does a null text.
DWORD PackResourceVersion(const wchar_t* text);
// The version the resource library must report: packed from the module's version string, 0
// without one.
DWORD ExpectedResourceVersion(HINSTANCE module);
// The module's folder and base name (or the base name its string resource gives) and "_RES";
// false when the module's path cannot be had.
bool ResourceFileStem(HINSTANCE module, std::wstring* stem);
// A language code must stay a file name beside the module.
bool IsSafeLanguageCode(const wchar_t* code);
// The resource library of the module for the language, loaded and of the expected version;
// null when there is none.
HMODULE LoadResourceLibrary(HINSTANCE module, LANGID language);

}  // namespace _res_util
