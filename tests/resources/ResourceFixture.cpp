// A resource library as the suites place it beside a copy of the module. Its entry point
// counts the loads in the process environment, so that a suite sees attempts whose library
// was rejected and freed again. FIXTURE_VERSION, when defined, is what GetResDllVersion gives.
#include <windows.h>

#include <cwchar>

extern "C" BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID) {
    if (reason == DLL_PROCESS_ATTACH) {
        wchar_t text[16] = {};
        DWORD length = GetEnvironmentVariableW(L"VELLUMARK_TEST_RESOURCE_LOADS", text, 16);
        unsigned long count = length && length < 16 ? std::wcstoul(text, nullptr, 10) : 0;
        swprintf(text, 16, L"%lu", count + 1);
        SetEnvironmentVariableW(L"VELLUMARK_TEST_RESOURCE_LOADS", text);
    }
    return TRUE;
}

#ifdef FIXTURE_VERSION
extern "C" __declspec(dllexport) DWORD WINAPI GetResDllVersion() { return FIXTURE_VERSION; }
#endif
