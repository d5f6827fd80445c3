#pragma once
// A string list owned by the test, as the page's string arena owns the lists it hands to
// objects through their companion interfaces.
#include <vector>

#include "vellumark.h"

namespace test {

class StringList {
public:
    explicit StringList(const std::vector<const wchar_t*>& strings) : nodes_(strings.size()) {
        for (size_t i = 0; i < strings.size(); ++i) {
            nodes_[i].pString = const_cast<LPWSTR>(strings[i]);
            nodes_[i].pNext = i + 1 < strings.size() ? &nodes_[i + 1] : nullptr;
        }
    }
    _MWStringListNode* Head() { return nodes_.empty() ? nullptr : &nodes_[0]; }

private:
    std::vector<_MWStringListNode> nodes_;
};

}  // namespace test
