#pragma once
// A bound on the depth of a recursive operation, so that input nested deeper than any real
// report fails with an error instead of overflowing the stack of the host's thread.
//
// One NestingGuard<Operation> lives on the stack of each level of the recursion; the levels
// are counted per thread and per Operation, a type that gives the bound:
//
//   struct CloneNesting { static constexpr int kMaxDepth = 256; static constexpr const wchar_t* kWhat = L"..."; };
//
//   NestingGuard<CloneNesting> level;
//   if (level.TooDeep()) return ...;   // or level.ThrowIfTooDeep() below a COM boundary
//
// The count goes back down when the guard leaves its scope, also through an exception, so a
// failed operation leaves the thread ready for the next. Operations of different types count
// apart: a deep clone inside a load does not use up the load's levels.
#include <windows.h>
#include <comdef.h>

#include <string>

#include "vask_util/ta_error.h"

template <class Operation>
class NestingGuard {
public:
    NestingGuard() noexcept : depth_(++Depth()) {}
    ~NestingGuard() { --Depth(); }
    NestingGuard(const NestingGuard&) = delete;
    NestingGuard& operator=(const NestingGuard&) = delete;

    // This level lies beyond the bound.
    bool TooDeep() const noexcept { return depth_ > Operation::kMaxDepth; }

    // Raises E_FAIL with an error object that names the operation and the bound.
    void ThrowIfTooDeep() const {
        if (!TooDeep()) return;
        std::wstring text = std::wstring(Operation::kWhat) + L" nests deeper than " +
                            std::to_wstring(Operation::kMaxDepth) + L" levels.";
        vask::ThrowComError(vask::kUserDefaultLanguage, E_FAIL, text.c_str(), VASK_FILE, __LINE__, nullptr);
    }

    // The levels of this operation now open on the calling thread.
    static int Current() noexcept { return Depth(); }

private:
    static int& Depth() noexcept {
        static thread_local int depth = 0;
        return depth;
    }

    int depth_;
};
