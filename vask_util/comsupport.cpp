// The compiler's COM support functions that its headers declare but no library supplies.
#include <comdef.h>

#include <cstring>

void WINAPI _com_issue_errorex(HRESULT hr, IUnknown* object, REFIID riid) {
    IErrorInfo* info = nullptr;
    if (object) {
        ISupportErrorInfo* support = nullptr;
        if (SUCCEEDED(object->QueryInterface(IID_ISupportErrorInfo, reinterpret_cast<void**>(&support)))) {
            if (support->InterfaceSupportsErrorInfo(riid) == S_OK && GetErrorInfo(0, &info) != S_OK) info = nullptr;
            support->Release();
        }
    }
    _com_raise_error(hr, info);
}

namespace _com_util {

BSTR WINAPI ConvertStringToBSTR(const char* source) {
    if (!source) return nullptr;
    int n = MultiByteToWideChar(CP_ACP, 0, source, -1, nullptr, 0);
    BSTR result = n > 0 ? SysAllocStringLen(nullptr, static_cast<UINT>(n - 1)) : nullptr;
    if (!result) _com_issue_error(E_OUTOFMEMORY);
    MultiByteToWideChar(CP_ACP, 0, source, -1, result, n);
    return result;
}

char* WINAPI ConvertBSTRToString(BSTR source) {
    int n = WideCharToMultiByte(CP_ACP, 0, source ? source : L"", -1, nullptr, 0, nullptr, nullptr);
    char* result = new (std::nothrow) char[n > 0 ? n : 1];
    if (!result) _com_issue_error(E_OUTOFMEMORY);
    result[0] = '\0';
    WideCharToMultiByte(CP_ACP, 0, source ? source : L"", -1, result, n, nullptr, nullptr);
    return result;
}

}  // namespace _com_util
