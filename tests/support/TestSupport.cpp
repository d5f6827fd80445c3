#include "tests/support/TestSupport.h"

#include <cstdio>
#include <cstring>

#include "src/base/ClassList.h"
#include "vellumark.h"

namespace test {

std::wstring BinDir() {
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    std::wstring dir(path);
    return dir.substr(0, dir.find_last_of(L"\\/") + 1);
}

std::wstring LibraryPath() { return BinDir() + L"vellumark.dll"; }

HMODULE Library() {
    static HMODULE module = LoadLibraryExW(LibraryPath().c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    return module;
}

HRESULT CallDllGetClassObject(REFCLSID clsid, REFIID riid, void** out) {
    using Fn = HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**);
    auto fn = reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(Library(), "DllGetClassObject")));
    return fn ? fn(clsid, riid, out) : E_FAIL;
}

HRESULT CallDllCanUnloadNow() {
    using Fn = HRESULT(STDAPICALLTYPE*)();
    auto fn = reinterpret_cast<Fn>(reinterpret_cast<void*>(GetProcAddress(Library(), "DllCanUnloadNow")));
    return fn ? fn() : E_FAIL;
}

namespace {
bool LibraryUnloadable() { return CallDllCanUnloadNow() == S_OK; }
bool (*g_unlockedCheck)() = &LibraryUnloadable;
}  // namespace

bool ModuleIsUnlocked() { return g_unlockedCheck(); }
void SetModuleUnlockedCheck(bool (*check)()) { g_unlockedCheck = check ? check : &LibraryUnloadable; }

#define VELLUMARK_WIDE2(s) L##s
#define VELLUMARK_WIDE(s) VELLUMARK_WIDE2(s)

const std::vector<ClassInfo>& ClassTable() {
    static const std::vector<ClassInfo> classes = {
#define X(name, script) {&CLSID_##name, VELLUMARK_WIDE(#name), script},
        VELLUMARK_CLASSES(X)
#undef X
    };
    return classes;
}

std::wstring GuidText(REFGUID guid) {
    wchar_t text[40] = {};
    StringFromGUID2(guid, text, 40);
    return text;
}

namespace {

bool ReadRegistryValue(HKEY root, const std::wstring& key, const wchar_t* valueName, DWORD flags, void* data,
                       DWORD* size, REGSAM view) {
    HKEY k = nullptr;
    if (RegOpenKeyExW(root, key.c_str(), 0, KEY_READ | view, &k) != ERROR_SUCCESS) return false;
    LONG rc = RegGetValueW(k, nullptr, valueName, flags, nullptr, data, size);
    RegCloseKey(k);
    return rc == ERROR_SUCCESS;
}

}  // namespace

bool ReadRegistryString(HKEY root, const std::wstring& key, const wchar_t* valueName, std::wstring* out,
                        REGSAM view) {
    wchar_t buffer[1024] = {};
    DWORD size = sizeof buffer;
    if (!ReadRegistryValue(root, key, valueName, RRF_RT_REG_SZ, buffer, &size, view)) return false;
    *out = buffer;
    return true;
}

bool ReadRegistryDword(HKEY root, const std::wstring& key, const wchar_t* valueName, DWORD* out, REGSAM view) {
    DWORD size = sizeof *out;
    return ReadRegistryValue(root, key, valueName, RRF_RT_REG_DWORD, out, &size, view);
}

bool RegistryKeyExists(HKEY root, const std::wstring& key, REGSAM view) {
    HKEY k = nullptr;
    if (RegOpenKeyExW(root, key.c_str(), 0, KEY_READ | view, &k) != ERROR_SUCCESS) return false;
    RegCloseKey(k);
    return true;
}

namespace {

// Starts the program suspended, so that a job can take it before it runs.
bool StartSuspended(const std::wstring& commandLine, PROCESS_INFORMATION* pi, const wchar_t* folder = nullptr) {
    std::wstring line = commandLine;
    STARTUPINFOW si = {};
    si.cb = sizeof si;
    *pi = {};
    if (CreateProcessW(nullptr, line.data(), nullptr, nullptr, FALSE, CREATE_SUSPENDED, nullptr, folder, &si, pi))
        return true;
    // The caller sees only that nothing ran; say why on the suite's output.
    std::fprintf(stderr, "could not start %ls: error %lu\n", commandLine.c_str(), GetLastError());
    return false;
}

DWORD Finish(const PROCESS_INFORMATION& pi) {
    WaitForSingleObject(pi.hProcess, INFINITE);
    DWORD code = 0;
    GetExitCodeProcess(pi.hProcess, &code);
    CloseHandle(pi.hThread);
    CloseHandle(pi.hProcess);
    return code;
}

}  // namespace

DWORD RunAndWait(const std::wstring& commandLine, const wchar_t* folder) {
    PROCESS_INFORMATION pi;
    if (!StartSuspended(commandLine, &pi, folder)) return static_cast<DWORD>(-1);
    ResumeThread(pi.hThread);
    return Finish(pi);
}

ProcessRun RunAndCountProcesses(const std::wstring& commandLine) {
    HANDLE job = CreateJobObjectW(nullptr, nullptr);
    if (!job) return {static_cast<DWORD>(-1), 0};
    PROCESS_INFORMATION pi;
    if (!StartSuspended(commandLine, &pi)) {
        CloseHandle(job);
        return {static_cast<DWORD>(-1), 0};
    }
    if (!AssignProcessToJobObject(job, pi.hProcess)) {
        TerminateProcess(pi.hProcess, 1);
        Finish(pi);
        CloseHandle(job);
        return {static_cast<DWORD>(-1), 0};
    }
    ResumeThread(pi.hThread);
    ProcessRun run{Finish(pi), 0};
    // What the program started may still run: wait for the job to empty (bounded), then count.
    JOBOBJECT_BASIC_ACCOUNTING_INFORMATION accounting = {};
    for (DWORD start = GetTickCount();;) {
        if (!QueryInformationJobObject(job, JobObjectBasicAccountingInformation, &accounting, sizeof accounting,
                                       nullptr)) {
            accounting = {};
            break;
        }
        if (accounting.ActiveProcesses == 0 || GetTickCount() - start > 30000) break;
        Sleep(20);
    }
    run.processes = accounting.TotalProcesses;
    CloseHandle(job);
    return run;
}

namespace {

void WriteSlot(void** slot, void* value) {
    DWORD old = 0;
    if (!VirtualProtect(slot, sizeof *slot, PAGE_READWRITE, &old)) return;
    *slot = value;
    VirtualProtect(slot, sizeof *slot, old, &old);
}

}  // namespace

// The import table names each function beside its slot: the slot of the named one is swapped.
ImportPatch::ImportPatch(HMODULE module, const char* dll, const char* function, void* replacement) {
    auto base = reinterpret_cast<BYTE*>(module);
    auto dos = reinterpret_cast<IMAGE_DOS_HEADER*>(base);
    auto nt = reinterpret_cast<IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& imports = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_IMPORT];
    if (!imports.VirtualAddress) return;
    for (auto d = reinterpret_cast<IMAGE_IMPORT_DESCRIPTOR*>(base + imports.VirtualAddress); d->Name; ++d) {
        if (_stricmp(reinterpret_cast<const char*>(base + d->Name), dll) != 0 || !d->OriginalFirstThunk) continue;
        auto names = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->OriginalFirstThunk);
        auto slots = reinterpret_cast<IMAGE_THUNK_DATA*>(base + d->FirstThunk);
        for (; names->u1.AddressOfData; ++names, ++slots) {
            if (IMAGE_SNAP_BY_ORDINAL(names->u1.Ordinal)) continue;
            auto byName = reinterpret_cast<IMAGE_IMPORT_BY_NAME*>(base + names->u1.AddressOfData);
            if (std::strcmp(reinterpret_cast<const char*>(byName->Name), function) != 0) continue;
            slot_ = reinterpret_cast<void**>(&slots->u1.Function);
            original_ = *slot_;
            WriteSlot(slot_, replacement);
            return;
        }
    }
}

ImportPatch::~ImportPatch() {
    if (slot_) WriteSlot(slot_, original_);
}

}  // namespace test
