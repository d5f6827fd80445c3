#pragma once
// The error object that the last failed call published on this thread.
#include <windows.h>
#include <oleauto.h>

#include <string>

#include "tests/support/TestSupport.h"

namespace test {

// Its description, taking it off the thread; empty when there is none.
inline std::wstring LastErrorText() {
    ComPtr<IErrorInfo> info;
    if (GetErrorInfo(0, info.Put()) != S_OK || !info) return L"";
    Bstr text;
    info->GetDescription(text.Put());
    return text.CStr();
}

}  // namespace test
