#pragma once
// What both factories do with the VARIANT a host hands them: take the byte array out of it and
// open the outside byte array's stream over those bytes.
#include <windows.h>
#include <oleauto.h>

#include "comkit/ComPtr.h"

namespace qld {

// The caller's bytes: a one-dimensional VT_UI1 SAFEARRAY, directly or by reference (script
// clients pass a variable as a reference to a VARIANT). Anything else is raised as E_INVALIDARG
// with a description that names `what` ("page", "group-tree").
SAFEARRAY* StreamBytesOf(const VARIANT& data, const wchar_t* what);

// A stream over the bytes, through the outside byte array. Each failure is raised at its
// place, the stream query included: a reader is never attached to a null stream.
comkit::ComPtr<IStream> OpenByteStream(SAFEARRAY* bytes);

}  // namespace qld
