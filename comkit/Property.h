#pragma once
// The shapes every property getter and setter repeats.
#include <windows.h>
#include <oleauto.h>

namespace comkit {

// A plain value handed out.
template <class T>
HRESULT GetValue(const T& value, T* out) {
    if (!out) return E_POINTER;
    *out = value;
    return S_OK;
}

// A plain value stored as given.
template <class T, class V>
HRESULT SetValue(T& member, const V& value) {
    member = value;
    return S_OK;
}

// A new BSTR copied from text up to its first terminator, or null for null.
inline HRESULT GetTextCopy(const wchar_t* text, BSTR* out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!text) return S_OK;
    *out = SysAllocString(text);
    return *out ? S_OK : E_OUTOFMEMORY;
}

// The raw pointer itself, for the companion interfaces.
inline HRESULT GetRawText(const wchar_t* text, LPWSTR* out) {
    if (!out) return E_POINTER;
    *out = const_cast<LPWSTR>(text);
    return S_OK;
}

// An owned BSTR replaced by a copy of text up to its first terminator (null for null). The
// copy is made before the old string is freed, so a failed allocation keeps the old value.
inline HRESULT SetOwnedText(BSTR& member, const wchar_t* text) {
    if (text == member) return S_OK;
    BSTR copy = nullptr;
    if (text) {
        copy = SysAllocString(text);
        if (!copy) return E_OUTOFMEMORY;
    }
    SysFreeString(member);
    member = copy;
    return S_OK;
}

// A new BSTR of an owned BSTR's full length, or null for null.
inline HRESULT GetOwnedTextCopy(BSTR text, BSTR* out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!text) return S_OK;
    *out = SysAllocStringLen(text, SysStringLen(text));
    return *out ? S_OK : E_OUTOFMEMORY;
}

}  // namespace comkit
