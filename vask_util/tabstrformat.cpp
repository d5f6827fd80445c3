#include "vask_util/tabstrformat.h"

#include <comdef.h>

#include <cwchar>
#include <new>

#include "vask_util/tabstrbuffer.h"

namespace vask {

BstrFormat::BstrFormat(const wchar_t* pattern) : pattern_(pattern) {}

BstrFormat& BstrFormat::AddArgument(const wchar_t* text) {
    try {
        if (arguments_.empty()) arguments_.reserve(5);
        arguments_.emplace_back(text);
    } catch (const std::bad_alloc&) {
        _com_issue_error(E_OUTOFMEMORY);
    }
    return *this;
}

BSTR BstrFormat::Format() const {
    const wchar_t* pattern = pattern_;
    if (!pattern || !pattern[0]) {
        BSTR empty = SysAllocString(L"");
        if (!empty) _com_issue_error(E_OUTOFMEMORY);
        return empty;
    }
    UINT reserve = pattern_.length();
    for (const _bstr_t& a : arguments_) reserve += a.length();
    BstrBuffer buffer;
    buffer.EnsureCapacity(reserve);

    const wchar_t* pending = pattern;
    const wchar_t* p = pattern;
    while (*p) {
        if (*p != L'%') {
            ++p;
            continue;
        }
        if (p[1] == L'%') {
            buffer.Append(pending, static_cast<UINT>(p - pending));
            buffer.AppendChar(L'%');
            p += 2;
            pending = p;
            continue;
        }
        const wchar_t* digits = p + 1;
        const wchar_t* end = digits;
        unsigned long long n = 0;
        while (*end >= L'0' && *end <= L'9') {  // only ASCII digits: other scripts' digits are text
            if (n <= arguments_.size()) n = n * 10 + static_cast<unsigned>(*end - L'0');
            ++end;
        }
        if (end == digits || n == 0 || n > arguments_.size()) {
            ++p;  // an ordinary percent sign
            continue;
        }
        buffer.Append(pending, static_cast<UINT>(p - pending));
        const wchar_t* argument = arguments_[n - 1];
        buffer.Append(argument);
        p = end;
        pending = p;
    }
    buffer.Append(pending, static_cast<UINT>(p - pending));
    if (buffer.Capacity() == 0) buffer.EnsureCapacity(0);

    BSTR result = SysAllocString(buffer.Text());
    if (!result) _com_issue_error(E_OUTOFMEMORY);
    return result;
}

_bstr_t BstrFormat::FormatText() const { return _bstr_t(Format(), false); }

}  // namespace vask
