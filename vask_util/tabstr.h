#pragma once
// String equality of the object model: a null string equals an empty one.
#include <windows.h>

namespace vask {

// Case-sensitive, locale-free comparison of UTF-16 code units; ignoreCase folds with the
// invariant locale.
bool StrEqual(const wchar_t* a, const wchar_t* b, bool ignoreCase = false);

}  // namespace vask
