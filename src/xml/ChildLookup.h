#pragma once
// Property look-ups while an object reads its element. Each property is the first child element
// of its name; looking every one up from the first child costs a walk per property. While a
// ChildLookupScope is open for an element, look-ups on it resume the one walk where the last
// stopped and find names already passed in an index, so the children are walked at most once.
#include <windows.h>
#include <msxml2.h>

#include <string_view>
#include <unordered_map>
#include <vector>

#include "comkit/ComPtr.h"

namespace _xml_util {

class ChildLookupScope {
public:
    // Opens the scope for element on this thread until it is destroyed; scopes nest.
    explicit ChildLookupScope(IXMLDOMElement* element);
    ~ChildLookupScope();
    ChildLookupScope(const ChildLookupScope&) = delete;
    ChildLookupScope& operator=(const ChildLookupScope&) = delete;

    // The innermost scope of this thread when it is open for element; null otherwise.
    static ChildLookupScope* For(IXMLDOMElement* element);

    // The first child element named name; null when there is none.
    comkit::ComPtr<IXMLDOMNode> Find(const wchar_t* name);

private:
    IXMLDOMElement* element_;
    ChildLookupScope* outer_;
    // The last child walked; null before the walk starts and after it has passed the last child.
    comkit::ComPtr<IXMLDOMNode> walked_;
    bool ended_ = false;
    std::vector<comkit::Bstr> names_;  // the index's keys point into these
    std::unordered_map<std::wstring_view, comkit::ComPtr<IXMLDOMNode>> firstByName_;
};

}  // namespace _xml_util
