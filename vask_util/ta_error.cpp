#include "vask_util/ta_error.h"

#include <cstdlib>
#include <cwchar>
#include <string>

#include "OutsideComponents.h"
#include "comkit/ComPtr.h"
#include "vask_util/tabstrformat.h"

namespace vask {

namespace {

const size_t kTitleSize = 260;

// Error objects name a source file by its bare name: no directory, no extension.
std::wstring BareSourceName(const wchar_t* file) {
    std::wstring name(file);
    size_t slash = name.find_last_of(L"\\/");
    if (slash != std::wstring::npos) name.erase(0, slash + 1);
    size_t dot = name.find_last_of(L'.');
    if (dot != std::wstring::npos && dot > 0) name.erase(dot);
    return name;
}

// Drops one trailing line feed, and a carriage return before it, from a text longer than one character.
void TrimLineEnd(wchar_t* text) {
    size_t n = std::wcslen(text);
    if (n > 1 && text[n - 1] == L'\n') {
        text[--n] = L'\0';
        if (n > 0 && text[n - 1] == L'\r') text[--n] = L'\0';
    }
}

// The standard message text of a code: the system's text in the user's default language, its
// insertion markers left as they stand; else "IDispatch error #n" for the codes of the dispatch
// range, else "Unknown error 0x...".
_bstr_t StandardMessageText(HRESULT hr) {
    const DWORD flags = FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    wchar_t* text = nullptr;
    FormatMessageW(flags, nullptr, static_cast<DWORD>(hr), kUserDefaultLanguage, reinterpret_cast<LPWSTR>(&text), 0,
                   nullptr);
    if (text) {
        TrimLineEnd(text);
        _bstr_t result;
        try {
            result = text;
        } catch (...) {
            LocalFree(text);
            throw;
        }
        LocalFree(text);
        return result;
    }
    wchar_t fallback[32] = {};
    const DWORD code = static_cast<DWORD>(hr);
    if (code > 0x80040200u && code <= 0x8004FFFFu)
        _snwprintf(fallback, 32, L"IDispatch error #%d", static_cast<int>(code - 0x80040200u));
    else
        _snwprintf(fallback, 32, L"Unknown error 0x%0lX", static_cast<unsigned long>(code));
    return _bstr_t(fallback);
}

// A BSTR for an error object's setter; a failed allocation is the plain raise.
_bstr_t Text(const wchar_t* s) { return _bstr_t(s); }

template <class T>
void ReleaseAndClear(T*& p) {
    if (p) p->Release();
    p = nullptr;
}

}  // namespace

void GetModuleFileTitle(wchar_t* buffer, size_t size) {
    if (!buffer || size == 0) return;
    HMODULE self = nullptr;
    GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCWSTR>(&GetModuleFileTitle), &self);
    wchar_t path[MAX_PATH] = {};
    GetModuleFileNameW(self, path, MAX_PATH);
    path[MAX_PATH - 1] = L'\0';
    wchar_t name[MAX_PATH] = {}, extension[MAX_PATH] = {};
    _wsplitpath(path, nullptr, nullptr, name, extension);
    _snwprintf(buffer, size, L"%ls%ls", name, extension);
    buffer[size - 1] = L'\0';
}

BSTR GetSystemErrorText(LANGID language, HRESULT hr) {
    const DWORD flags = FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS;
    wchar_t* text = nullptr;
    FormatMessageW(flags, nullptr, static_cast<DWORD>(hr), language, reinterpret_cast<LPWSTR>(&text), 0, nullptr);
    if (!text && language != kUserDefaultLanguage)
        FormatMessageW(flags, nullptr, static_cast<DWORD>(hr), kUserDefaultLanguage, reinterpret_cast<LPWSTR>(&text), 0,
                       nullptr);
    BSTR result = nullptr;
    if (text) {
        TrimLineEnd(text);
        result = SysAllocString(text);
        LocalFree(text);
    } else {
        wchar_t fallback[32] = {};
        _snwprintf(fallback, 32, L"Unknown error 0x%0lX", static_cast<unsigned long>(hr));
        result = SysAllocString(fallback);
    }
    if (!result) _com_issue_error(E_OUTOFMEMORY);
    return result;
}

void CreateErrorObject(IErrorInfo** out, HRESULT hr, const wchar_t* description, const wchar_t* source,
                       const wchar_t* sourceFile, int line, REFGUID iid, const wchar_t* helpFile, DWORD helpContext,
                       HRESULT innerHr, IErrorInfo* inner) {
    *out = nullptr;
    IRichErrorObject* rich = nullptr;
    ICreateErrorInfo* create = nullptr;
    CoCreateInstance(outside::CLSID_RichErrorObject, nullptr, CLSCTX_ALL, IID_IRichErrorObject,
                     reinterpret_cast<void**>(&rich));
    if (rich) {
        rich->QueryInterface(IID_ICreateErrorInfo, reinterpret_cast<void**>(&create));
        rich->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(out));
    } else if (SUCCEEDED(CreateErrorInfo(&create))) {
        create->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(out));
    }
    if (!*out || !create) {
        ReleaseAndClear(*out);
        ReleaseAndClear(create);
        ReleaseAndClear(rich);
        return;
    }
    try {
        if (rich) {
            IRichErrorObject* innerRich = nullptr;
            if (inner && FAILED(inner->QueryInterface(IID_IRichErrorObject, reinterpret_cast<void**>(&innerRich)))) {
                // A plain platform error object becomes a rich copy, so that the chain stays one kind.
                comkit::Bstr innerDescription, innerHelpFile, innerSource;
                GUID innerIid = GUID_NULL;
                DWORD innerHelpContext = 0;
                inner->GetDescription(innerDescription.Put());
                inner->GetGUID(&innerIid);
                inner->GetHelpContext(&innerHelpContext);
                inner->GetHelpFile(innerHelpFile.Put());
                inner->GetSource(innerSource.Put());
                IErrorInfo* copy = nullptr;
                CreateErrorObject(&copy, innerHr, innerDescription.Get(), innerSource.Get(), nullptr, -1, innerIid,
                                  innerHelpFile.Get(), innerHelpContext, 0, nullptr);
                if (copy) copy->QueryInterface(IID_IRichErrorObject, reinterpret_cast<void**>(&innerRich));
                ReleaseAndClear(copy);
            }
            std::wstring bareFile = sourceFile ? BareSourceName(sourceFile) : std::wstring();
            rich->put_HResult(hr);
            rich->put_Source(Text(source));
            rich->put_Description(Text(description));
            rich->put_SourceFile(sourceFile ? Text(bareFile.c_str()) : _bstr_t());
            rich->put_Line(line);
            rich->put_InnerError(innerRich);
            ReleaseAndClear(innerRich);
        }
        create->SetDescription(const_cast<LPOLESTR>(description));
        create->SetSource(const_cast<LPOLESTR>(source));
        create->SetGUID(iid);
        create->SetHelpContext(helpContext);
        create->SetHelpFile(const_cast<LPOLESTR>(helpFile));
    } catch (...) {
        ReleaseAndClear(*out);
        ReleaseAndClear(create);
        ReleaseAndClear(rich);
        throw;
    }
    ReleaseAndClear(create);
    ReleaseAndClear(rich);
}

_com_error MakeComError(HRESULT hr, REFGUID) {
    IErrorInfo* info = nullptr;
    if (FAILED(hr) && GetErrorInfo(0, &info) == S_OK && info) return _com_error(hr, info);
    return _com_error(hr);
}

void ThrowFailure(const wchar_t* file, int line, HRESULT hr) {
    ThrowWithLocation(file, line, MakeComError(hr, GUID_NULL));
}

void ThrowWithLocation(const wchar_t* file, int line, const _com_error& cause) {
    if (!file) throw cause;
    IErrorInfo* causeInfo = cause.ErrorInfo();
    _bstr_t description;
    IErrorInfo* made = nullptr;
    try {
        if (causeInfo) {
            BSTR text = nullptr;
            causeInfo->GetDescription(&text);
            description.Attach(text);
        } else {
            description = StandardMessageText(cause.Error());
        }
        wchar_t source[kTitleSize] = {};
        GetModuleFileTitle(source, kTitleSize);
        CreateErrorObject(&made, cause.Error(), description, source, file, line, GUID_NULL, nullptr, 0, cause.Error(),
                          causeInfo);
    } catch (...) {
        ReleaseAndClear(causeInfo);
        throw;
    }
    ReleaseAndClear(causeInfo);
    if (made) throw _com_error(cause.Error(), made);
    throw cause;
}

void ThrowComError(LANGID language, HRESULT hr, const wchar_t* description, const wchar_t* file, int line,
                   IRichErrorObject* inner) {
    _bstr_t systemText;
    if (!description) {
        systemText.Attach(GetSystemErrorText(language, hr));
        description = systemText;
    }
    long innerHr = 0;
    IErrorInfo* innerInfo = nullptr;
    if (inner) {
        inner->get_HResult(&innerHr);
        inner->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(&innerInfo));
    }
    wchar_t source[kTitleSize] = {};
    GetModuleFileTitle(source, kTitleSize);
    IErrorInfo* made = nullptr;
    try {
        CreateErrorObject(&made, hr, description, source, file, line, GUID_NULL, nullptr, 0, innerHr, innerInfo);
    } catch (...) {
        ReleaseAndClear(innerInfo);
        throw;
    }
    ReleaseAndClear(innerInfo);
    throw _com_error(hr, made);
}

void CheckHr(const wchar_t* file, int line, HRESULT hr, const wchar_t* word) {
    if (SUCCEEDED(hr)) return;
    _com_error e = MakeComError(hr, GUID_NULL);
    _bstr_t text;
    try {
        text = BstrFormat(L"%1 - %2").AddArgument(StandardMessageText(hr)).AddArgument(word).FormatText();
    } catch (...) {
        throw e;
    }
    ThrowComError(kUserDefaultLanguage, hr, text, file, line, nullptr);
}

HRESULT ReturnComError(const _com_error& e) {
    IErrorInfo* info = e.ErrorInfo();
    SetErrorInfo(0, info);
    if (info) info->Release();
    return e.Error();
}

HRESULT SetComError(LANGID, HRESULT hr, const wchar_t* description, const wchar_t* file, int line,
                    const _com_error* cause) {
    IErrorInfo* causeInfo = cause ? cause->ErrorInfo() : nullptr;
    IErrorInfo* made = nullptr;
    try {
        wchar_t source[kTitleSize] = {};
        GetModuleFileTitle(source, kTitleSize);
        CreateErrorObject(&made, hr, description, source, file, line, GUID_NULL, nullptr, 0,
                          cause ? cause->Error() : 0, causeInfo);
    } catch (...) {
        made = nullptr;
    }
    ReleaseAndClear(causeInfo);
    SetErrorInfo(0, made);
    ReleaseAndClear(made);
    return hr;
}

HRESULT ReportError(LANGID language, HRESULT hr, const wchar_t* file, int line) {
    try {
        _bstr_t description(GetSystemErrorText(language, hr), false);
        return SetComError(language, hr, description, file, line, nullptr);
    } catch (...) {
        SetErrorInfo(0, nullptr);
        return hr;
    }
}

}  // namespace vask
