#pragma once
// Group paths: the child indices that lead from a tree's root to a group. Hosts hand them in as
// VARIANT arrays; nodes and identifiers keep them raw, as a pointer beside the number of entries
// it really holds, which may be fewer than the group's level.
#include <windows.h>
#include <oleauto.h>

#include <vector>

// The entries of a path VARIANT: a one-dimensional array of 32-bit integers (VT_I4, VT_UI4,
// VT_INT, VT_UINT), or of VARIANTs that convert to them, as script clients make; a reference to
// such a VARIANT is followed once. Anything else is raised as E_FAIL with a description, and so
// are failures of the array's bounds and lock. An empty array gives no entries.
void ReadPathArray(const VARIANT& path, std::vector<ULONG>* entries);

// A raw path of `level` entries compared with n entries: equal when n is the level, the raw
// path really holds that many and they agree one by one. Level 0 equals an empty path.
bool RawPathEquals(const ULONG* path, ULONG held, ULONG level, const ULONG* other, ULONG n);

// How many entries of a raw path a caller may read: its level, or fewer when the path holds fewer.
inline ULONG ReadableEntries(const ULONG* path, ULONG held, ULONG level) {
    if (!path) return 0;
    return level < held ? level : held;
}
