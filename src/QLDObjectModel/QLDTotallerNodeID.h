#pragma once
// The group-tree node a group section belongs to (tag 76): its path of child indexes, group
// name and name path, all in the stream's arena.
#include <windows.h>

#include "tslv.h"
#include "vellumark.h"

class StringArena;

class CQLDTotallerNodeID {
public:
    virtual ~CQLDTotallerNodeID() = default;

    BOOL Read(ITSLVReader* reader, StringArena* arena);
    BOOL CreateObject(ITMWGroupTreeNodeID** out) const;
    // The path as "4-0-12" in the record's arena (a new copy per call); null without an arena.
    const wchar_t* GetDataContextText() const;

    USHORT PathLength() const { return pathLength_; }
    const ULONG* Path() const { return path_; }
    const wchar_t* GroupName() const { return groupName_; }
    const wchar_t* GroupNamePath() const { return groupNamePath_; }

private:
    ULONG* path_ = nullptr;
    const wchar_t* groupName_ = nullptr;
    const wchar_t* groupNamePath_ = nullptr;
    StringArena* arena_ = nullptr;
    USHORT pathLength_ = 0;
};
