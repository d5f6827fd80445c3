#pragma once
// A child object made by its holder's getter on first use.
#include <comdef.h>

#include "comkit/ComPtr.h"
#include "comkit/Object.h"
#include "src/base/cloneable.h"
#include "vask_util/ta_error.h"

// Makes held through C's creation function when it is empty; a failure is raised with the
// getter's location, a creation that gives no object as E_FAIL.
template <class C, class I>
void EnsureChild(comkit::ComPtr<I>& held, const wchar_t* file, int line) {
    if (held) return;
    comkit::ComObject<C>* created = nullptr;
    HRESULT hr = comkit::ComObject<C>::Create(&created);
    if (FAILED(hr)) vask::ThrowWithLocation(file, line, vask::MakeComError(hr, __uuidof(I)));
    if (!created) vask::ThrowWithLocation(file, line, _com_error(E_FAIL));
    held = static_cast<I*>(created);
}

#define ENSURE_CHILD(Class, held) EnsureChild<Class>((held), VASK_FILE, __LINE__)

// A lazily made child in a holder's CopyOrCompare (self and other through their interface I):
// a compare reads both children through the getters, which make them when missing; a copy
// hands the target what is held (a null drops the target's), shared when shallow, a clone
// when deep. S_OK with *result VARIANT_FALSE is a difference.
template <class I, class C, class Getter, class Setter>
HRESULT CopyOrCompareLazyChild(I* self, I* other, C* held, Getter get, Setter put, VARIANT_BOOL deep,
                               VARIANT_BOOL* result, CopyOrCompareMode mode) {
    if (mode == kCopy) {
        comkit::ComPtr<C> given(held);
        if (deep && held) {
            HRESULT hr = held->Clone(deep, given.Put());
            if (FAILED(hr)) return hr;
        }
        return (other->*put)(given.Get());
    }
    comkit::ComPtr<C> mine, theirs;
    HRESULT hr = (self->*get)(mine.Put());
    if (SUCCEEDED(hr)) hr = (other->*get)(theirs.Put());
    if (FAILED(hr)) return hr;
    if (!AreObjectsEqual<C>(mine.Get(), theirs.Get())) *result = VARIANT_FALSE;
    return S_OK;
}
