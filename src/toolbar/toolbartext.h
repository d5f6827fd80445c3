#pragma once
// Texts of the toolbar model: each one owned copy up to the first NUL, empty rather than null
// (unlike comkit::OwnedText, which is held twice and may be null), and the one-decimal number
// text of a size.
#include <windows.h>
#include <oleauto.h>

#include <cwchar>
#include <string>

class ToolbarText {
public:
    // Null empties the text. The argument may point into this text.
    HRESULT Set(const wchar_t* text) noexcept {
        try {
            text_.assign(text ? text : L"");
            return S_OK;
        } catch (...) {
            return E_OUTOFMEMORY;
        }
    }

    const wchar_t* Get() const { return text_.c_str(); }
    bool Empty() const { return text_.empty(); }

    // A new BSTR; one that cannot be allocated comes back as null with S_OK.
    HRESULT Copy(BSTR* out) const {
        if (!out) return E_POINTER;
        *out = SysAllocStringLen(text_.data(), static_cast<UINT>(text_.size()));
        return S_OK;
    }

    // The text itself, valid until the next Set, for companion callers.
    HRESULT Lend(LPWSTR* out) const {
        if (!out) return E_POINTER;
        *out = const_cast<LPWSTR>(text_.c_str());
        return S_OK;
    }

private:
    std::wstring text_;
};

// Room for "%.1f" of any double: up to 309 integer digits, sign, point, decimal, NUL.
constexpr int kSizeNumberChars = 320;

// The value in fixed notation with one decimal; the count of characters written.
inline int FormatSizeNumber(double value, wchar_t (&buffer)[kSizeNumberChars]) {
    int n = std::swprintf(buffer, kSizeNumberChars, L"%.1f", value);
    if (n < 0) n = 0;
    buffer[n] = L'\0';
    return n;
}
