#include "src/xml/ElementScope.h"

#include "src/xml/XmlNodes.h"

namespace _xml_util {

using namespace detail;

namespace {

thread_local ElementScope* t_innermost = nullptr;

}  // namespace

ElementScope::ElementScope(IXMLDOMElement* element, bool reading)
    : element_(element), reading_(reading), outer_(t_innermost) {
    t_innermost = this;
}

ElementScope::~ElementScope() { t_innermost = outer_; }

ElementScope* ElementScope::For(IXMLDOMNode* node) {
    return node && t_innermost && static_cast<IXMLDOMNode*>(t_innermost->element_) == node ? t_innermost : nullptr;
}

ComPtr<IXMLDOMNode> ElementScope::FindChild(const wchar_t* name) {
    auto known = firstByName_.find(name);
    if (known != firstByName_.end()) return known->second;
    // The walk advances past a child only once it has been indexed, so a DOM call that fails
    // fails again on the next look-up that reaches it, as a walk from the first child would.
    while (!ended_) {
        ComPtr<IXMLDOMNode> child;
        if (!walked_) Check(element_->get_firstChild(child.Put()), element_, IID_IXMLDOMNode);
        else Check(walked_->get_nextSibling(child.Put()), walked_.Get(), IID_IXMLDOMNode);
        if (!child) {
            ended_ = true;
            walked_.Reset();
            break;
        }
        bool found = false;
        if (NodeType(child.Get()) == NODE_ELEMENT) {
            comkit::Bstr tag;
            Check(child->get_nodeName(tag.Put()), child.Get(), IID_IXMLDOMNode);
            std::wstring_view key(tag.CStr());
            found = key == name;
            if (!firstByName_.count(key)) {
                names_.push_back(std::move(tag));
                firstByName_.emplace(key, child);
            }
        }
        walked_ = child;
        if (found) return child;
    }
    return nullptr;
}

}  // namespace _xml_util
