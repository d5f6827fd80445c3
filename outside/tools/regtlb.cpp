// Registers (or with /u unregisters) type libraries: regtlb [/u] file.tlb ...
#include <windows.h>
#include <oleauto.h>

#include <cstdio>
#include <cwchar>

int wmain(int argc, wchar_t** argv) {
    bool unregister = argc > 1 && _wcsicmp(argv[1], L"/u") == 0;
    int failures = 0;
    for (int i = unregister ? 2 : 1; i < argc; ++i) {
        ITypeLib* lib = nullptr;
        HRESULT hr = LoadTypeLibEx(argv[i], unregister ? REGKIND_NONE : REGKIND_REGISTER, &lib);
        if (SUCCEEDED(hr) && unregister) {
            TLIBATTR* attr = nullptr;
            hr = lib->GetLibAttr(&attr);
            if (SUCCEEDED(hr)) {
                hr = UnRegisterTypeLib(attr->guid, attr->wMajorVerNum, attr->wMinorVerNum, attr->lcid, attr->syskind);
                lib->ReleaseTLibAttr(attr);
            }
        }
        if (lib) lib->Release();
        if (FAILED(hr)) {
            fwprintf(stderr, L"regtlb: %ls: 0x%08lX\n", argv[i], static_cast<unsigned long>(hr));
            ++failures;
        }
    }
    return failures ? 1 : 0;
}
