#pragma once
// What the element layer's files share underneath: its names, raising failures, attributes,
// child nodes and the persistence context. Only src/xml/*.cpp include this.
#include <windows.h>
#include <comdef.h>
#include <msxml2.h>

#include <string>

#include "comkit/ComPtr.h"
#include "vellumark_internal.h"

namespace _xml_util {
namespace detail {

using comkit::ComPtr;

// Every value text of the format is converted under this locale.
const LCID kValueLocale = 0x0809;

// The layer's names as BSTRs, each made once on first use.
#define XML_NAME(function, text)         \
    inline const _bstr_t& function() {   \
        static const _bstr_t name(text); \
        return name;                     \
    }
XML_NAME(XsiNil, L"xsi:nil")
XML_NAME(XsiType, L"xsi:type")
XML_NAME(TrueText, L"true")
XML_NAME(FalseText, L"false")
#undef XML_NAME

// A failed call raised with the error information its interface published.
void Check(HRESULT hr, IUnknown* source, REFIID iid);
void Check(HRESULT hr);

// A failure of this layer's own with a text that says what was wrong.
[[noreturn]] void Fail(HRESULT hr, const std::wstring& text);

inline _bstr_t Text(const wchar_t* s) { return _bstr_t(s); }

struct Variant {
    VARIANT v;
    Variant() { VariantInit(&v); }
    Variant(const Variant&) = delete;
    ~Variant() { VariantClear(&v); }
};

// A VT_BSTR that borrows s.
VARIANT StringVariant(const _bstr_t& s);
bool IsString(const VARIANT& v);
void ConvertInPlace(VARIANT* v, VARTYPE type);
// An attribute's text as a number.
LONG AttributeAsLong(const VARIANT& value);

ComPtr<IXMLDOMDocument> OwnerDocument(IXMLDOMNode* node);
ComPtr<IXMLDOMElement> NewElement(IXMLDOMDocument* document, const wchar_t* name);
void Append(IXMLDOMNode* parent, IXMLDOMNode* child);
void AppendText(IXMLDOMElement* element, BSTR text);

void SetAttribute(IXMLDOMElement* element, const _bstr_t& name, const VARIANT& value);
void SetAttribute(IXMLDOMElement* element, const _bstr_t& name, const _bstr_t& value);
void SetAttribute(IXMLDOMElement* element, const _bstr_t& name, LONG value);
// The attribute's value; VT_NULL when it is absent.
void GetAttribute(IXMLDOMElement* element, const _bstr_t& name, VARIANT* out);

DOMNodeType NodeType(IXMLDOMNode* node);

// The first child of node, in document order, for which match is true; null when none is.
template <class Match>
ComPtr<IXMLDOMNode> FindChildNode(IXMLDOMNode* node, Match match) {
    ComPtr<IXMLDOMNode> child;
    Check(node->get_firstChild(child.Put()), node, IID_IXMLDOMNode);
    while (child && !match(child.Get())) {
        ComPtr<IXMLDOMNode> next;
        Check(child->get_nextSibling(next.Put()), child.Get(), IID_IXMLDOMNode);
        child = next;
    }
    return child;
}

// The data of node's first child when that child is a text node; false otherwise.
bool FirstChildText(IXMLDOMNode* node, BSTR* data);

// The context's extended form, or null when it has none.
ComPtr<ITPersistXmlContextEx> Extended(ITPersistXmlContext* context);
// The context's flags; a failure of GetFlags is raised.
ULONG Flags(ITPersistXmlContextEx* extended);

ComPtr<ITPersistXml> AsPersist(IUnknown* object);

}  // namespace detail
}  // namespace _xml_util
