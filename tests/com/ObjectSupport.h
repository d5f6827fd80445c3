#pragma once
// Small questions the report-object suites ask of any object: its interfaces, its identity,
// and what Equals answers.
#include <windows.h>

#include <string>

#include "tests/support/TestSupport.h"
#include "vellumark.h"

namespace objtest {

using test::As;

inline bool Supports(IUnknown* object, REFIID iid) {
    test::ComPtr<IUnknown> answer;
    return SUCCEEDED(object->QueryInterface(iid, answer.PutVoid())) && answer;
}

inline bool Same(IUnknown* a, IUnknown* b) {
    test::ComPtr<IUnknown> x, y;
    if (a) a->QueryInterface(IID_IUnknown, x.PutVoid());
    if (b) b->QueryInterface(IID_IUnknown, y.PutVoid());
    return x.Get() == y.Get();
}

// Equals' answer through I; "failed" when it fails.
template <class I>
std::string Compared(I* a, I* b) {
    VARIANT_BOOL equal = VARIANT_FALSE;
    HRESULT hr = a->Equals(b, &equal);
    if (FAILED(hr)) return "failed";
    return equal == VARIANT_TRUE ? "equal" : "unequal";
}

}  // namespace objtest
