#pragma once
// What the suites share: the library under test, loaded from the build's bin folder (the
// same file that is registered, so COM activation and direct export calls meet one module),
// registry reads, and the class table's list of classes.
#include <windows.h>
#include <objbase.h>
#include <oleauto.h>

#include <string>
#include <vector>

#include "comkit/ComPtr.h"

namespace test {

using comkit::Bstr;
using comkit::ComPtr;

// The folder of the running test executable, with a trailing backslash.
std::wstring BinDir();
std::wstring LibraryPath();

// The library loaded into this process (loaded once, kept loaded).
HMODULE Library();
HRESULT CallDllGetClassObject(REFCLSID clsid, REFIID riid, void** out);
HRESULT CallDllCanUnloadNow();

// Whether the module under test holds no lock; the test main asks after every test suite.
// By default the loaded library's unload check; a suite with a module of its own sets its check.
bool ModuleIsUnlocked();
void SetModuleUnlockedCheck(bool (*check)());

struct ClassInfo {
    const CLSID* clsid;
    const wchar_t* name;  // the class's type-library name
    UINT scriptId;
};
// The classes of the class table, in table order.
const std::vector<ClassInfo>& ClassTable();

std::wstring GuidText(REFGUID guid);

// Reads a string value; false when the key or value is missing. view: 0, KEY_WOW64_64KEY or KEY_WOW64_32KEY.
bool ReadRegistryString(HKEY root, const std::wstring& key, const wchar_t* valueName, std::wstring* out,
                        REGSAM view = KEY_WOW64_64KEY);
bool ReadRegistryDword(HKEY root, const std::wstring& key, const wchar_t* valueName, DWORD* out,
                       REGSAM view = KEY_WOW64_64KEY);
bool RegistryKeyExists(HKEY root, const std::wstring& key, REGSAM view = KEY_WOW64_64KEY);

// Runs a program of the Wine prefix and waits for it, in the given working folder or in this
// process's; its exit code.
DWORD RunAndWait(const std::wstring& commandLine, const wchar_t* folder = nullptr);

struct ProcessRun {
    DWORD exitCode;
    DWORD processes;  // the program and every process started under it
};
// Runs a program in a job of its own and waits for it and for what it started (at most 30 s
// more); (-1, 0) when it could not be started.
ProcessRun RunAndCountProcesses(const std::wstring& commandLine);

// Points one imported function of a loaded module at a replacement for as long as it lives,
// so that a suite can make a platform call of the library fail (an allocation, say).
class ImportPatch {
public:
    ImportPatch(HMODULE module, const char* dll, const char* function, void* replacement);
    ~ImportPatch();
    ImportPatch(const ImportPatch&) = delete;
    ImportPatch& operator=(const ImportPatch&) = delete;
    bool Patched() const { return slot_ != nullptr; }
    void* Original() const { return original_; }

private:
    void** slot_ = nullptr;
    void* original_ = nullptr;
};

template <class T>
ComPtr<T> Create(REFCLSID clsid) {
    ComPtr<T> p;
    CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, __uuidof(T), p.PutVoid());
    return p;
}

// A plain error object with the description (none for null) made this thread's error.
inline void SetThreadError(const wchar_t* description = nullptr) {
    ComPtr<ICreateErrorInfo> create;
    if (FAILED(CreateErrorInfo(create.Put()))) return;
    if (description) create->SetDescription(const_cast<LPOLESTR>(description));
    ComPtr<IErrorInfo> info;
    if (SUCCEEDED(create.As(info))) SetErrorInfo(0, info.Get());
}

// The object's interface I, or null (also for a null object).
template <class I>
ComPtr<I> As(IUnknown* object) {
    ComPtr<I> result;
    if (object) object->QueryInterface(__uuidof(I), result.PutVoid());
    return result;
}

}  // namespace test
