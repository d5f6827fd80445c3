#include "src/xml/XmlNodes.h"

#include <cwchar>

#include "vask_util/ta_error.h"

namespace _xml_util {
namespace detail {

void Check(HRESULT hr, IUnknown* source, REFIID iid) {
    if (FAILED(hr)) _com_issue_errorex(hr, source, iid);
}
void Check(HRESULT hr) {
    if (FAILED(hr)) _com_issue_error(hr);
}

void Fail(HRESULT hr, const std::wstring& text) {
    vask::ThrowComError(vask::kUserDefaultLanguage, hr, text.c_str(), nullptr, 0, nullptr);
}

VARIANT StringVariant(const _bstr_t& s) {
    VARIANT v;
    V_VT(&v) = VT_BSTR;
    V_BSTR(&v) = s;  // borrowed
    return v;
}

ComPtr<IXMLDOMDocument> OwnerDocument(IXMLDOMNode* node) {
    ComPtr<IXMLDOMDocument> document;
    Check(node->get_ownerDocument(document.Put()), node, IID_IXMLDOMNode);
    if (!document) _com_issue_error(E_POINTER);
    return document;
}

ComPtr<IXMLDOMElement> NewElement(IXMLDOMDocument* document, const wchar_t* name) {
    ComPtr<IXMLDOMElement> element;
    Check(document->createElement(Text(name), element.Put()), document, IID_IXMLDOMDocument);
    return element;
}

void Append(IXMLDOMNode* parent, IXMLDOMNode* child) {
    Check(parent->appendChild(child, nullptr), parent, IID_IXMLDOMNode);
}

void AppendText(IXMLDOMElement* element, BSTR text) {
    static const _bstr_t empty(L"");
    ComPtr<IXMLDOMText> node;
    ComPtr<IXMLDOMDocument> document = OwnerDocument(element);
    Check(document->createTextNode(text ? text : const_cast<BSTR>(static_cast<const wchar_t*>(empty)), node.Put()), document.Get(),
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

void GetAttribute(IXMLDOMElement* element, const _bstr_t& name, VARIANT* out) {
    VariantClear(out);
    HRESULT hr = element->getAttribute(name, out);
    Check(hr, element, IID_IXMLDOMElement);
    if (hr == S_OK || !std::wcschr(static_cast<const wchar_t*>(name), L':')) return;
    // Some DOMs do not find a prefixed attribute set on an element of the same, unparsed
    // document by its qualified name; look among the attributes by node name.
    ComPtr<IXMLDOMNamedNodeMap> attributes;
    if (FAILED(element->get_attributes(attributes.Put())) || !attributes) return;
    LONG count = 0;
    attributes->get_length(&count);
    for (LONG i = 0; i < count; ++i) {
        ComPtr<IXMLDOMNode> attribute;
        if (FAILED(attributes->get_item(i, attribute.Put())) || !attribute) continue;
        comkit::Bstr nodeName;
        attribute->get_nodeName(nodeName.Put());
        if (std::wcscmp(nodeName.CStr(), static_cast<const wchar_t*>(name)) == 0) {
            VariantClear(out);
            Check(attribute->get_nodeValue(out), attribute.Get(), IID_IXMLDOMNode);
            return;
        }
    }
}

bool IsString(const VARIANT& v) { return V_VT(&v) == VT_BSTR && V_BSTR(&v); }

ComPtr<ITPersistXmlContextEx> Extended(ITPersistXmlContext* context) {
    ComPtr<ITPersistXmlContextEx> extended;
    if (!context) return extended;
    HRESULT hr = context->QueryInterface(IID_ITPersistXmlContextEx, extended.PutVoid());
    if (FAILED(hr) && hr != E_NOINTERFACE) _com_issue_error(hr);
    return extended;
}

ULONG Flags(ITPersistXmlContextEx* extended) {
    ULONG flags = 0;
    if (extended) Check(extended->GetFlags(&flags), extended, IID_ITPersistXmlContextEx);
    return flags;
}

void ConvertInPlace(VARIANT* v, VARTYPE type) {
    if (V_VT(v) == type) return;
    Check(VariantChangeTypeEx(v, v, kValueLocale, 0, type));
}

DOMNodeType NodeType(IXMLDOMNode* node) {
    DOMNodeType type = NODE_INVALID;
    if (node) node->get_nodeType(&type);
    return type;
}

bool FirstChildText(IXMLDOMNode* node, BSTR* data) {
    ComPtr<IXMLDOMNode> first;
    Check(node->get_firstChild(first.Put()), node, IID_IXMLDOMNode);
    if (NodeType(first.Get()) != NODE_TEXT) return false;
    ComPtr<IXMLDOMText> text;
    Check(first->QueryInterface(IID_IXMLDOMText, text.PutVoid()));
    Check(text->get_data(data), text.Get(), IID_IXMLDOMText);
    return true;
}

LONG AttributeAsLong(const VARIANT& value) {
    Variant converted;
    Check(VariantChangeTypeEx(&converted.v, const_cast<VARIANT*>(&value), LOCALE_USER_DEFAULT, 0, VT_I4));
    return V_I4(&converted.v);
}

ComPtr<ITPersistXml> AsPersist(IUnknown* object) {
    ComPtr<ITPersistXml> persist;
    if (object) object->QueryInterface(IID_ITPersistXml, persist.PutVoid());
    return persist;
}

}  // namespace detail
}  // namespace _xml_util
