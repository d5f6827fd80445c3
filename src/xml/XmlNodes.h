#pragma once
// What the element layer's files share underneath: its names, raising failures, attributes,
// child nodes and the persistence context. Only src/xml/*.cpp include this.
#include <windows.h>
#include <comdef.h>
#include <msxml2.h>

#include <string>

#include "comkit/ComPtr.h"
#include "vask_util/ta_error.h"
#include "vellumark_internal.h"

// A failure of this layer's own, located where it is raised, with a text that says what was wrong.
#define XML_FAIL(hr, text) ::_xml_util::detail::FailAt(VASK_FILE, __LINE__, (hr), (text))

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

[[noreturn]] void FailAt(const wchar_t* file, int line, HRESULT hr, const std::wstring& text);

// Text from a document quoted for a description, cut to a sane length.
std::wstring Quoted(const wchar_t* text);
// "The element 'tag'", naming an element in a description.
std::wstring ElementNamed(const wchar_t* tag);
std::wstring ElementNamed(IXMLDOMElement* element);
// A VARIANT type word as hexadecimal text, for a description.
std::wstring TypeNumber(VARTYPE type);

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
[[noreturn]] void FailConversion(HRESULT hr, const VARIANT& value, VARTYPE type, const std::wstring& holder);
// v converted to type in place; a failure answers its HRESULT and leaves v as it was.
HRESULT ChangeTypeInPlace(VARIANT* v, VARTYPE type);
// Converts a value read from the document; a failure says that holder() (an element or an
// attribute, named for a description) holds a text that is not of the type. The name is made
// only for a failure: most reads convert nothing or succeed.
template <class Holder>
void ConvertInPlace(VARIANT* v, VARTYPE type, Holder holder) {
    HRESULT hr = ChangeTypeInPlace(v, type);
    if (FAILED(hr)) FailConversion(hr, *v, type, holder());
}
// The text of the attribute named as a 32-bit integer.
LONG AttributeAsLong(const VARIANT& value, const wchar_t* attributeName);

ComPtr<IXMLDOMDocument> OwnerDocument(IXMLDOMNode* node);
ComPtr<IXMLDOMElement> NewElement(IXMLDOMDocument* document, const wchar_t* name);
void Append(IXMLDOMNode* parent, IXMLDOMNode* child);
void AppendText(IXMLDOMElement* element, BSTR text);
// As AppendText, for an element of document.
void AppendText(IXMLDOMDocument* document, IXMLDOMElement* element, BSTR text);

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
// True when the object's ISupportErrorInfo answers S_OK for iid.
bool SupportsErrorInfo(IUnknown* object, REFIID iid);

// A failed SaveToXml or LoadFromXml of object, raised with the error object it published: the
// library's own objects always publish one (also those that answer no ISupportErrorInfo),
// other objects when their ISupportErrorInfo says so for ITPersistXml.
void CheckPersist(HRESULT hr, ITPersistXml* object);

}  // namespace detail
}  // namespace _xml_util
