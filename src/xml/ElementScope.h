#pragma once
// What the element layer asks of the element an object is reading or writing is asked once.
// Each property is the first child element of its name; looking every one up from the first
// child costs a walk per property. While an ElementScope is open for an element, look-ups on it
// resume the one walk where the last stopped and find names already passed in an index, so the
// children are walked at most once; and the element's document is asked for once.
#include <windows.h>
#include <msxml2.h>

#include <string_view>
#include <unordered_map>
#include <vector>

#include "comkit/ComPtr.h"

namespace _xml_util {

class ElementScope {
public:
    // Opens the scope for element on this thread until it is destroyed; scopes nest. Children
    // are looked up through the scope only while reading: a save changes them.
    ElementScope(IXMLDOMElement* element, bool reading);
    ~ElementScope();
    ElementScope(const ElementScope&) = delete;
    ElementScope& operator=(const ElementScope&) = delete;

    // The innermost scope of this thread when it is open for node; null otherwise.
    static ElementScope* For(IXMLDOMNode* node);

    bool Reading() const { return reading_; }
    // The element's document once OwnerDocument has kept it; null before.
    IXMLDOMDocument* Document() const { return document_.Get(); }
    void KeepDocument(IXMLDOMDocument* document) { document_ = document; }
    // The first child element named name; null when there is none.
    comkit::ComPtr<IXMLDOMNode> FindChild(const wchar_t* name);

private:
    IXMLDOMElement* element_;
    bool reading_;
    ElementScope* outer_;
    comkit::ComPtr<IXMLDOMDocument> document_;
    // The last child walked; null before the walk starts and after it has passed the last child.
    comkit::ComPtr<IXMLDOMNode> walked_;
    bool ended_ = false;
    std::vector<comkit::Bstr> names_;  // the index's keys point into these
    std::unordered_map<std::wstring_view, comkit::ComPtr<IXMLDOMNode>> firstByName_;
};

}  // namespace _xml_util
