#pragma once
// A stand-in's failure that says what was wrong: the platform's error object for the thread,
// holding the description, and the code returned.
#include <windows.h>
#include <oleauto.h>

#include <string>

namespace standin {

inline HRESULT Fail(HRESULT hr, const std::wstring& description, const wchar_t* source) {
    ICreateErrorInfo* create = nullptr;
    if (FAILED(CreateErrorInfo(&create))) return hr;
    create->SetDescription(const_cast<LPOLESTR>(description.c_str()));
    create->SetSource(const_cast<LPOLESTR>(source));
    IErrorInfo* info = nullptr;
    if (SUCCEEDED(create->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&info)))) {
        SetErrorInfo(0, info);
        info->Release();
    }
    create->Release();
    return hr;
}

// Input quoted in a description, cut to a sane length.
inline std::wstring Quoted(const wchar_t* text, size_t longest = 40) {
    std::wstring s = text ? text : L"";
    if (s.size() > longest) s = s.substr(0, longest) + L"...";
    return L"'" + s + L"'";
}

}  // namespace standin
