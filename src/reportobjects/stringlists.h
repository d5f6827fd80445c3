#pragma once
// The string lists of field and Flash objects: the lists the page reader lends, an object's own
// copy of one, and the string collection clients read, built from a list on first demand.
#include <cwchar>
#include <memory>
#include <vector>

#include "comkit/ComPtr.h"
#include "vask_util/tabstr.h"
#include "vellumark.h"

// Strings of an object's own: a copy of a list, nulls and order kept, in two blocks (the nodes,
// and the texts one after another). An object that never copies a list pays for one pointer.
class OwnedStringList {
public:
    void Assign(const _MWStringListNode* list) {
        size_t count = 0, length = 0;
        for (const _MWStringListNode* node = list; node; node = node->pNext, ++count)
            if (node->pString) length += std::wcslen(node->pString) + 1;
        auto copy = std::make_unique<Blocks>();
        copy->nodes.resize(count);
        copy->texts.resize(length);
        wchar_t* next = copy->texts.data();
        size_t i = 0;
        for (const _MWStringListNode* node = list; node; node = node->pNext, ++i) {
            _MWStringListNode& mine = copy->nodes[i];
            mine.pNext = i + 1 < count ? &copy->nodes[i + 1] : nullptr;
            mine.pString = nullptr;
            if (!node->pString) continue;
            const size_t n = std::wcslen(node->pString) + 1;
            std::wmemcpy(next, node->pString, n);
            mine.pString = next;
            next += n;
        }
        blocks_ = std::move(copy);
    }
    _MWStringListNode* Head() { return blocks_ && !blocks_->nodes.empty() ? blocks_->nodes.data() : nullptr; }
    const _MWStringListNode* Head() const {
        return blocks_ && !blocks_->nodes.empty() ? blocks_->nodes.data() : nullptr;
    }

private:
    struct Blocks {
        std::vector<_MWStringListNode> nodes;
        std::vector<wchar_t> texts;
    };
    std::unique_ptr<Blocks> blocks_;
};

// A list and the collection built from it. A deep copy into an object of this library hands
// over the list of a collection not built yet, and each object builds its own from it on first
// demand, so both show the same strings. Such a collection is pinned: before a new list
// replaces the old one, it is built from the old, as the copy would have built it.
struct StringListCollection {
    _MWStringListNode* list = nullptr;
    OwnedStringList own;
    comkit::ComPtr<StringCollection> collection;
    bool pinned = false;
    bool buildsFromOwn = false;

    // A copy's strings: a list of its own, equal to the source's, in place of the list.
    void TakeCopyOf(const _MWStringListNode* source) {
        own.Assign(source);
        list = own.Head();
        pinned = true;
    }
    // A copy's strings for the collection only: the list stays as it is.
    void TakeCopyToBuildFrom(const _MWStringListNode* source) {
        own.Assign(source);
        buildsFromOwn = true;
    }
    // What the collection is built from.
    const _MWStringListNode* Source() const { return buildsFromOwn ? own.Head() : list; }
    bool BuildsBeforeNewList() const { return pinned && !collection && !buildsFromOwn; }

    // Whether a copy or compare goes by the lists, building no collection: a deep copy into a
    // target that takes lists (takesLists), or a compare with theirs, an object of the same
    // class, with neither collection built. Both sides are then pinned.
    bool GoesByListWith(StringListCollection* theirs, bool takesLists) {
        if (collection || !(takesLists || (theirs && !theirs->collection))) return false;
        pinned = true;
        if (theirs) theirs->pinned = true;
        return true;
    }

    // Collections built from the two lists would compare equal: as many strings, each equal
    // to its partner, a null string equal to an empty one.
    static bool SameStrings(const _MWStringListNode* a, const _MWStringListNode* b) {
        for (; a && b; a = a->pNext, b = b->pNext)
            if (!vask::StrEqual(a->pString, b->pString)) return false;
        return !a && !b;
    }
};
