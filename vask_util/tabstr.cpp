#include "vask_util/tabstr.h"

#include <cwchar>

namespace vask {

bool StrEqual(const wchar_t* a, const wchar_t* b, bool ignoreCase) {
    if (a == b) return true;
    if (!a) return b[0] == L'\0';
    if (!b) return a[0] == L'\0';
    if (!ignoreCase) return std::wcscmp(a, b) == 0;
    return CompareStringOrdinal(a, -1, b, -1, TRUE) == CSTR_EQUAL;
}

}  // namespace vask
