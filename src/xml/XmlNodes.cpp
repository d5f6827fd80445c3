/*
 * Supplies the helpers that the document and object code is built on: raising failed calls,
 * wording descriptions, creating nodes, reading attributes and converting values. Check turns a
 * failed HRESULT into an exception, so callers write DOM calls one after another without testing
 * each. Failures found by this layer itself go through XML_FAIL to FailAt with a full sentence,
 * often put together by Quoted and ElementNamed. CheckPersist does the same for SaveToXml and
 * LoadFromXml, where it first has to decide whether the thread's error object belongs to the
 * failure.
 */
#include "src/xml/XmlNodes.h"

#include <cwchar>

#include "comkit/ComModule.h"
#include "src/xml/ElementScope.h"
#include "src/xml/TypeNames.h"

namespace _xml_util {
namespace detail {

void Check(HRESULT hr, IUnknown* source, REFIID iid) {
    THROW_IF_FAILED_FROM(hr, source, iid);
}
// For calls whose error object is not wanted: only the HRESULT is raised.
void Check(HRESULT hr) {
    if (FAILED(hr)) _com_issue_error(hr);
}

void FailAt(const wchar_t* file, int line, HRESULT hr, const std::wstring& text) {
    vask::ThrowComError(vask::kUserDefaultLanguage, hr, text.c_str(), file, line, nullptr);
}

// Null gives a pair of quotes with nothing between them. A text of 64 characters is kept whole;
// one of 70 becomes its first 64 and three dots, 69 characters with the quotes.
std::wstring Quoted(const wchar_t* text) {
    const size_t kLongest = 64;
    std::wstring quoted = L"'";
    if (text) {
        size_t length = std::wcslen(text);
        quoted.append(text, length > kLongest ? kLongest : length);
        if (length > kLongest) quoted += L"...";
    }
    return quoted + L"'";
}

// Pads to four digits: VT_BSTR, which is 8, gives 0x0008.
std::wstring TypeNumber(VARTYPE type) {
    wchar_t text[16] = {};
    _snwprintf(text, 15, L"0x%04X", static_cast<unsigned>(type));
    return text;
}

std::wstring ElementNamed(const wchar_t* tag) { return L"The element " + Quoted(tag); }

std::wstring ElementNamed(IXMLDOMElement* element) {
    comkit::Bstr tag;
    // A failure to read the tag is ignored, because this text is already part of describing
    // another failure.
    if (element) element->get_tagName(tag.Put());
    return ElementNamed(tag.CStr());
}

// The result must not outlive s and must never be passed to VariantClear, which would free the
// string that s still owns.
VARIANT StringVariant(const _bstr_t& s) {
    VARIANT v;
    V_VT(&v) = VT_BSTR;
    V_BSTR(&v) = s;  // borrowed
    return v;
}

// Asks the node's ElementScope first, when there is one, and leaves the document there after a
// lookup, so that further calls under the same scope need no DOM call. A document node has no
// owner and so ends in the E_POINTER failure.
ComPtr<IXMLDOMDocument> OwnerDocument(IXMLDOMNode* node) {
    ElementScope* scope = ElementScope::For(node);
    if (scope && scope->Document()) return scope->Document();
    ComPtr<IXMLDOMDocument> document;
    Check(node->get_ownerDocument(document.Put()), node, IID_IXMLDOMNode);
    if (!document) XML_FAIL(E_POINTER, L"The XML node belongs to no document.");
    if (scope) scope->KeepDocument(document.Get());
    return document;
}

// The element belongs to the document but has no parent yet; Append puts it in place.
ComPtr<IXMLDOMElement> NewElement(IXMLDOMDocument* document, const wchar_t* name) {
    ComPtr<IXMLDOMElement> element;
    Check(document->createElement(Text(name), element.Put()), document, IID_IXMLDOMDocument);
    return element;
}

void Append(IXMLDOMNode* parent, IXMLDOMNode* child) {
    Check(parent->appendChild(child, nullptr), parent, IID_IXMLDOMNode);
}

// Looks up the document on each call; code that already holds the document can use the other
// overload.
void AppendText(IXMLDOMElement* element, BSTR text) { AppendText(OwnerDocument(element).Get(), element, text); }

void AppendText(IXMLDOMDocument* document, IXMLDOMElement* element, BSTR text) {
    static const _bstr_t empty(L"");
    ComPtr<IXMLDOMText> node;
    // A null BSTR is replaced by a real string, so createTextNode is never given null.
    Check(document->createTextNode(text ? text : const_cast<BSTR>(static_cast<const wchar_t*>(empty)), node.Put()), document,
          IID_IXMLDOMDocument);
    Append(element, node.Get());
}

void SetAttribute(IXMLDOMElement* element, const _bstr_t& name, const VARIANT& value) {
    Check(element->setAttribute(name, value), element, IID_IXMLDOMElement);
}
void SetAttribute(IXMLDOMElement* element, const _bstr_t& name, const _bstr_t& value) {
    SetAttribute(element, name, StringVariant(value));
}
void SetAttribute(IXMLDOMElement* element, const _bstr_t& name, LONG value) {
    VARIANT v;
    V_VT(&v) = VT_I4;
    V_I4(&v) = value;
    SetAttribute(element, name, v);
}

// out must be an initialised VARIANT, because it is cleared first. A plain name such as id is
// settled by the first lookup; only a missing name with a colon, such as xsi:type, goes on to the
// search by node name.
void GetAttribute(IXMLDOMElement* element, const _bstr_t& name, VARIANT* out) {
    VariantClear(out);
    HRESULT hr = element->getAttribute(name, out);
    Check(hr, element, IID_IXMLDOMElement);
    if (hr == S_OK || !std::wcschr(static_cast<const wchar_t*>(name), L':')) return;
    // Some DOMs do not find a prefixed attribute set on an element of the same, unparsed
    // document by its qualified name; look among the attributes by node name.
    // One pass over a selection of the attributes: the attribute map of some DOMs walks from
    // its start for item i, and for its next node too.
    // An element without attributes has none to look among; a selection costs many lookups by name.
    ComPtr<IXMLDOMNamedNodeMap> map;
    // Starts at -1 so that a failure to read the length is not taken for an element without
    // attributes; the search then goes ahead.
    LONG count = -1;
    if (SUCCEEDED(element->get_attributes(map.Put())) && map && SUCCEEDED(map->get_length(&count)) && count == 0) return;
    static const _bstr_t allAttributes(L"@*");
    ComPtr<IXMLDOMNodeList> attributes;
    // From here on a failed search counts as an absent attribute, and out keeps what the first
    // lookup gave.
    if (FAILED(element->selectNodes(allAttributes, attributes.Put())) || !attributes) return;
    for (;;) {
        ComPtr<IXMLDOMNode> attribute;
        if (attributes->nextNode(attribute.Put()) != S_OK || !attribute) return;
        comkit::Bstr nodeName;
        attribute->get_nodeName(nodeName.Put());
        if (std::wcscmp(nodeName.CStr(), static_cast<const wchar_t*>(name)) == 0) {
            VariantClear(out);
            Check(attribute->get_nodeValue(out), attribute.Get(), IID_IXMLDOMNode);
            return;
        }
    }
}

// A VT_BSTR with a null pointer is not counted as a string, so callers may read the characters
// after a true answer.
bool IsString(const VARIANT& v) { return V_VT(&v) == VT_BSTR && V_BSTR(&v); }

// A null context and E_NOINTERFACE both give null, which callers take as a basic context. Any
// other failure is raised, so that a broken context is not mistaken for a basic one.
ComPtr<ITPersistXmlContextEx> Extended(ITPersistXmlContext* context) {
    ComPtr<ITPersistXmlContextEx> extended;
    if (!context) return extended;
    HRESULT hr = context->QueryInterface(IID_ITPersistXmlContextEx, extended.PutVoid());
    if (FAILED(hr) && hr != E_NOINTERFACE)
        XML_FAIL(hr, L"The serialisation context failed when asked for its extended interface.");
    return extended;
}

// A null context answers 0, which makes each option read as switched off.
ULONG Flags(ITPersistXmlContextEx* extended) {
    ULONG flags = 0;
    if (!extended) return flags;
    HRESULT hr = extended->GetFlags(&flags);
    if (FAILED(hr)) {
        ComPtr<IErrorInfo> info;
        // The thread's error object is used only if the context says that it publishes one;
        // otherwise it could be left over from an earlier call. Detach hands its reference to
        // _com_error.
        if (SupportsErrorInfo(extended, IID_ITPersistXmlContextEx) && GetErrorInfo(0, info.Put()) == S_OK && info)
            throw _com_error(hr, info.Detach());
        XML_FAIL(hr, L"The serialisation context failed to give its flags (GetFlags).");
    }
    return flags;
}

namespace {

// The words complete the sentence of FailConversion after "which is not", so the default has to
// read on from there too.
const wchar_t* TypeWord(VARTYPE type) {
    switch (type) {
    case VT_I1: return L"an 8-bit integer";
    case VT_I2: return L"a 16-bit integer";
    case VT_I4: return L"a 32-bit integer";
    case VT_R4: case VT_R8: return L"a number";
    case VT_CY: return L"a currency amount";
    case VT_DECIMAL: return L"a decimal number";
    case VT_BOOL: return L"a boolean";
    case VT_DATE: return L"a date";
    case VT_BSTR: return L"a string";
    case VT_NULL: return L"Null";
    default: return L"of the type it names";
    }
}

}  // namespace

// With the holder "The attribute 'id'", the text 'abc' and VT_I4 the description reads: The
// attribute 'id' holds 'abc', which is not a 32-bit integer. A null BSTR reads "is nil" instead.
void FailConversion(HRESULT hr, const VARIANT& value, VARTYPE type, const std::wstring& holder) {
    std::wstring text = holder;
    if (V_VT(&value) == VT_BSTR && !V_BSTR(&value)) text += L" is nil";
    else if (V_VT(&value) == VT_BSTR) text += L" holds " + Quoted(V_BSTR(&value));
    else text += L" holds a value";
    XML_FAIL(hr, text + L", which is not " + TypeWord(type) + L".");
}

HRESULT ChangeTypeInPlace(VARIANT* v, VARTYPE type) {
    if (V_VT(v) == type) return S_OK;
    // Converting into a second VARIANT is what keeps v intact when the conversion fails.
    Variant converted;
    HRESULT hr = VariantChangeTypeEx(&converted.v, v, kValueLocale, 0, type);
    if (FAILED(hr)) return hr;
    VariantClear(v);
    *v = converted.v;
    // v now owns whatever the bitwise copy points to; without this the destructor of converted
    // would free the same string.
    V_VT(&converted.v) = VT_EMPTY;
    return S_OK;
}

// Null gives NODE_INVALID, which lets FirstChildText test the first child of an empty node without
// a null check.
DOMNodeType NodeType(IXMLDOMNode* node) {
    DOMNodeType type = NODE_INVALID;
    if (node) node->get_nodeType(&type);
    return type;
}

// Only the first child counts: text further on is not joined to it, and a CDATA section as first
// child gives false. data is not written when the answer is false.
bool FirstChildText(IXMLDOMNode* node, BSTR* data) {
    ComPtr<IXMLDOMNode> first;
    Check(node->get_firstChild(first.Put()), node, IID_IXMLDOMNode);
    if (NodeType(first.Get()) != NODE_TEXT) return false;
    ComPtr<IXMLDOMText> text;
    Check(first->QueryInterface(IID_IXMLDOMText, text.PutVoid()));
    Check(text->get_data(data), text.Get(), IID_IXMLDOMText);
    return true;
}

LONG AttributeAsLong(const VARIANT& value, const wchar_t* attributeName) {
    // The conversion leaves value alone, so a failure can still quote the original text.
    Variant converted;
    HRESULT hr = VariantChangeTypeEx(&converted.v, const_cast<VARIANT*>(&value), LOCALE_USER_DEFAULT, 0, VT_I4);
    if (FAILED(hr)) FailConversion(hr, value, VT_I4, L"The attribute " + Quoted(attributeName));
    return V_I4(&converted.v);
}

bool SupportsErrorInfo(IUnknown* object, REFIID iid) {
    ComPtr<ISupportErrorInfo> support;
    if (!object || FAILED(object->QueryInterface(IID_ISupportErrorInfo, support.PutVoid())) || !support) return false;
    return support->InterfaceSupportsErrorInfo(iid) == S_OK;
}

namespace {

// An object whose type name names a class of the class table: its persistence template
// publishes an error object with every failure.
bool IsOwnObject(ITPersistXml* object) {
    comkit::Bstr typeName;
    if (FAILED(object->GetTypeName(typeName.Put())) || !typeName.Get()) return false;
    size_t prefix = std::wcslen(kOwnTypeNamePrefix);
    if (std::wcsncmp(typeName.CStr(), kOwnTypeNamePrefix, prefix) != 0) return false;
    // The entry without a clsid ends the table. The name after the prefix must match as a whole,
    // including case.
    for (comkit::ClassEntry* e = comkit::ComModule::Current().Classes(); e && e->clsid; ++e)
        if (e->name && std::wcscmp(e->name, typeName.CStr() + prefix) == 0) return true;
    return false;
}

}  // namespace

void CheckPersist(HRESULT hr, ITPersistXml* object) {
    if (SUCCEEDED(hr)) return;
    // Asked before the thread's error object is taken: these calls could disturb it.
    bool published = object && (SupportsErrorInfo(object, IID_ITPersistXml) || IsOwnObject(object));
    if (published) throw vask::MakeComError(hr, GUID_NULL);
    // The object does not claim to publish errors, so the bare HRESULT is raised rather than a
    // description that may belong to an earlier call.
    _com_issue_error(hr);
}

// Null in and an object without the interface both give null; LoadObject treats either as an
// object not found.
ComPtr<ITPersistXml> AsPersist(IUnknown* object) {
    ComPtr<ITPersistXml> persist;
    if (object) object->QueryInterface(IID_ITPersistXml, persist.PutVoid());
    return persist;
}

}  // namespace detail
}  // namespace _xml_util
