#pragma once
// Group-tree streams in the same framing: record builders for the tree header, group nodes and
// the two option records, with the readers' defaults, and the view-context and debug-information
// records of page streams written under the group-tree tags.
#include <cstring>

#include "StreamEncoder.h"

namespace streamtest {

enum GroupTreeTag : uint16_t {
    kTreeHeader = 400,
    kGroupNode = 401,
    kHierarchyOptions = 402,
    kOptionsReset = 403,
    kGroupTreeViewContext = 404,
    kGroupTreeDebugInformation = 405,
};

struct TreeHeaderRecord {
    uint16_t levelCount = 2;
    uint32_t visibleMask = 0xFFFFFFFF;
    int32_t rootChildren = 0;
    void write(Encoder& e) const { e.begin(kTreeHeader).u16(levelCount).u32(visibleMask).i32(rootChildren).end(); }
};

struct GroupNodeRecord {
    std::vector<int32_t> path = {0};
    Text name = std::wstring(L"Group");
    int32_t children = 0;
    std::optional<uint16_t> levelInHierarchy;  // with the unused value after it
    int32_t unused = 0;
    std::optional<uint16_t> declaredLength;     // a path length that differs from the entries written
    void write(Encoder& e) const {
        e.begin(kGroupNode).u16(declaredLength.value_or(static_cast<uint16_t>(path.size()))).str(name);
        for (int32_t p : path) e.i32(p);
        e.i32(children);
        if (levelInHierarchy) e.u16(*levelInHierarchy).i32(unused);
        e.end();
    }
};

struct HierarchyOptionsRecord {
    uint16_t optionWord = 0;
    std::optional<uint8_t> flags;  // bit 0: no new query for children; bit 1: hierarchical groups
    void write(Encoder& e) const {
        e.begin(kHierarchyOptions).u16(optionWord);
        if (flags) e.u8(*flags);
        e.end();
    }
};

// A page-stream record under another tag: the tag is the first two bytes of the record.
template <class Record>
void WriteRetagged(Encoder& e, uint16_t tag, const Record& record) {
    Encoder one;
    record.write(one);
    std::vector<uint8_t> bytes = one.data();
    std::memcpy(bytes.data(), &tag, sizeof tag);
    e.bytes(bytes.data(), bytes.size());
}
inline void WriteGroupTreeViewContext(Encoder& e, const ViewContextRecord& r) {
    WriteRetagged(e, kGroupTreeViewContext, r);
}
inline void WriteGroupTreeDebugInformation(Encoder& e, const DebugInformationRecord& r) {
    WriteRetagged(e, kGroupTreeDebugInformation, r);
}

}  // namespace streamtest
