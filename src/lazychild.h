#pragma once
// A child object made by its holder's getter on first use.
#include <comdef.h>

#include "comkit/ComPtr.h"
#include "comkit/Object.h"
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
