#pragma once
// What an object does that keeps raw pointers into a stream's arena: it holds one reference to
// the arena, so its texts live as long as it does. The stream readers hand it the arena when
// they point the object's texts into it.
#include "comkit/ComPtr.h"
#include "src/base/StringArena.h"

class StringArenaUser {
public:
    // Adds a reference of the object's own; the caller keeps its reference.
    void HoldArena(StringArena* arena) { arena_ = arena; }
    StringArena* HeldArena() const { return arena_.Get(); }

private:
    comkit::ComPtr<StringArena> arena_;
};
