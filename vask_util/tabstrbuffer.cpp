#include "vask_util/tabstrbuffer.h"

#include <comdef.h>

#include <algorithm>
#include <cwchar>

namespace vask {

void BstrBuffer::EnsureCapacity(UINT count) {
    UINT capacity = Capacity();
    if (capacity >= count) return;
    UINT grown = std::max(2 * capacity, count) + 1;
    bool fresh = buffer_ == nullptr;
    if (!SysReAllocStringLen(&buffer_, nullptr, grown)) _com_issue_error(E_OUTOFMEMORY);
    if (fresh) {
        buffer_[0] = L'\0';
        end_ = 0;
    }
}

void BstrBuffer::Append(const wchar_t* text, UINT count) {
    if (count == 0) return;
    EnsureCapacity(end_ + count);
    std::wmemcpy(buffer_ + end_, text, count);
    end_ += count;
    buffer_[end_] = L'\0';
}

void BstrBuffer::Append(const wchar_t* text) {
    if (!text || !text[0]) return;
    Append(text, static_cast<UINT>(std::wcslen(text)));
}

}  // namespace vask
