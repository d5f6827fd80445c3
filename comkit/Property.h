#pragma once
// The shapes every property getter and setter repeats.
#include <windows.h>
#include <oleauto.h>

#include <utility>

#include "comkit/ComPtr.h"

namespace comkit {

// A plain value handed out.
template <class T>
HRESULT GetValue(const T& value, T* out) {
    if (!out) return E_POINTER;
    *out = value;
    return S_OK;
}

// The automation truth values: true is VARIANT_TRUE (-1), never 1.
inline VARIANT_BOOL ToVariantBool(bool value) { return value ? VARIANT_TRUE : VARIANT_FALSE; }

// A flag handed out as a VARIANT_BOOL.
inline HRESULT GetFlag(bool value, VARIANT_BOOL* out) { return GetValue(ToVariantBool(value), out); }

// A plain value stored as given.
template <class T, class V>
HRESULT SetValue(T& member, const V& value) {
    member = value;
    return S_OK;
}

// An object stored: it is shared, not copied; null releases the held one.
template <class I>
HRESULT SetObject(ComPtr<I>& member, I* object) {
    if (member.Get() != object) member = object;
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

// An owned string replaced by a copy of text up to its first terminator (null for null). The
// copy is made before the old value is freed, so a failed allocation keeps the old value; the
// very BSTR already owned is kept as it is.
inline HRESULT ReplaceOwnedText(Bstr& owned, const wchar_t* text) {
    if (text == owned.Get()) return S_OK;
    Bstr copy(text);
    if (text && !copy.Get()) return E_OUTOFMEMORY;
    owned = std::move(copy);
    return S_OK;
}

// A text held twice: an owned copy, and the current value that the getters read. The current
// value points at the owned copy or at a text that someone else keeps alive (a stream's arena,
// the caller of a raw setter); it is never freed.
class OwnedText {
public:
    const wchar_t* Current() const { return current_; }
    BSTR Owned() const { return owned_.Get(); }

    // The dispatch getter: a new copy of the current value (null stays null).
    HRESULT Copy(BSTR* out) const { return GetTextCopy(current_, out); }
    // The raw getter: the current value itself.
    HRESULT Lend(LPWSTR* out) const { return GetRawText(current_, out); }

    // The dispatch setter: the owned copy replaced (see ReplaceOwnedText), then current.
    HRESULT Set(const wchar_t* text) {
        HRESULT hr = ReplaceOwnedText(owned_, text);
        if (SUCCEEDED(hr)) current_ = owned_.Get();
        return hr;
    }
    // The raw setter: the caller's text itself; the owned copy is left alone.
    HRESULT Borrow(const wchar_t* text) {
        current_ = text;
        return S_OK;
    }
    // Both null.
    void Clear() {
        current_ = nullptr;
        owned_.Reset();
    }
    // Before a save: the owned copy made equal to the current value, which keeps pointing
    // where it pointed.
    HRESULT SyncOwned() { return ReplaceOwnedText(owned_, current_); }
    // A new owned copy (an XML load read it): current points at it at once, so it never
    // points at the copy this replaces.
    void Adopt(Bstr&& text) {
        owned_ = std::move(text);
        current_ = owned_.Get();
        text.Reset();
    }
    void PointAtOwned() { current_ = owned_.Get(); }

private:
    Bstr owned_;
    const wchar_t* current_ = nullptr;
};

// A plain BSTR member replaced as ReplaceOwnedText replaces an owned one.
inline HRESULT SetOwnedText(BSTR& member, const wchar_t* text) {
    Bstr owned;
    owned.Reset(member);
    HRESULT hr = ReplaceOwnedText(owned, text);
    member = owned.Detach();
    return hr;
}

// A new BSTR of an owned BSTR's full length, or null for null.
inline HRESULT GetOwnedTextCopy(BSTR text, BSTR* out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!text) return S_OK;
    *out = SysAllocStringLen(text, SysStringLen(text));
    return *out ? S_OK : E_OUTOFMEMORY;
}

// A copy of a held VARIANT. A vtable caller's out VARIANT may be uninitialised memory: it is
// initialised, not cleared.
inline HRESULT GetVariantCopy(const VARIANT& held, VARIANT* out) {
    if (!out) return E_POINTER;
    VariantInit(out);
    return VariantCopy(out, const_cast<VARIANT*>(&held));
}

// A held VARIANT replaced by the value the argument holds or refers to: a reference would
// outlive what it refers to. The copy is made before the held value is cleared, since the
// argument may share its contents; a failed copy leaves an error value carrying the failure.
inline HRESULT StoreVariantValue(VARIANT& held, const VARIANT& value) {
    VARIANT copy;
    VariantInit(&copy);
    HRESULT hr = VariantCopyInd(&copy, const_cast<VARIANT*>(&value));
    VariantClear(&held);
    if (FAILED(hr)) {
        V_VT(&held) = VT_ERROR;
        V_ERROR(&held) = hr;
        return hr;
    }
    held = copy;
    return S_OK;
}

}  // namespace comkit
