#pragma once
// A growing wide-character buffer held as a BSTR, for composing texts.
#include <windows.h>
#include <oleauto.h>

namespace vask {

class BstrBuffer {
public:
    BstrBuffer() = default;
    BstrBuffer(const BstrBuffer&) = delete;
    BstrBuffer& operator=(const BstrBuffer&) = delete;
    ~BstrBuffer() { SysFreeString(buffer_); }

    // Grows to max(2 x capacity, count) + 1 characters when the capacity is below count.
    void EnsureCapacity(UINT count);
    void Append(const wchar_t* text, UINT count);
    void Append(const wchar_t* text);
    void AppendChar(wchar_t c) { Append(&c, 1); }

    UINT Capacity() const { return buffer_ ? SysStringLen(buffer_) : 0; }
    const wchar_t* Text() const { return buffer_ ? buffer_ : L""; }

private:
    BSTR buffer_ = nullptr;
    UINT end_ = 0;
};

}  // namespace vask
