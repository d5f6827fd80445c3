#pragma once
// What text lines and tab units built from a stream hold on to for their runs: a plain
// reference-counted object that keeps the stream's arena, where the runs live.
#include <unknwn.h>

#include "comkit/ComPtr.h"

class StringArena;

namespace qld {

// A new owner holding one reference on arena; null when there is no memory.
comkit::ComPtr<IUnknown> NewArenaOwner(StringArena* arena);

}  // namespace qld
