#include "src/xml/XmlUtil.h"

#include <cwchar>
#include <new>
#include <string>

#include "OutsideComponents.h"
#include "src/xml/PasswordCodec.h"
#include "src/xml/TypeNames.h"
#include "vask_util/ta_error.h"
#include "vask_util/variantutil.h"

namespace _xml_util {

namespace {

using comkit::ComPtr;

// Every value text of the format is converted under this locale.
const LCID kValueLocale = 0x0809;

// The layer's names as BSTRs, each made once on first use.
#define XML_NAME(function, text)        \
    const _bstr_t& function() {         \
        static const _bstr_t name(text); \
        return name;                    \
    }
XML_NAME(XsiNil, L"xsi:nil")
XML_NAME(XsiType, L"xsi:type")
XML_NAME(IdName, L"id")
XML_NAME(ContentIdName, L"content-id")
XML_NAME(VersionName, L"version")
XML_NAME(DefaultVersion, L"1")
XML_NAME(VariantTypeAttribute, L"VariantType")
XML_NAME(DateTimeType, L"dateTime")
XML_NAME(TrueText, L"true")
XML_NAME(FalseText, L"false")
XML_NAME(Xmlns, L"xmlns")
XML_NAME(XmlnsXsi, L"xmlns:xsi")
XML_NAME(XmlnsXsd, L"xmlns:xsd")
XML_NAME(DefaultNamespace, L"urn:marrowind:schemas:report")
XML_NAME(XsiNamespace, L"http://www.w3.org/2001/XMLSchema-instance")
XML_NAME(XsdNamespace, L"http://www.w3.org/2001/XMLSchema")
XML_NAME(ElementTypeAttribute, L"ElementType")
XML_NAME(LowerBoundAttribute, L"LowerBound")
#undef XML_NAME

#define XML_NAME_FUNCTION(function, constant) \
    const _bstr_t& function() {                \
        static const _bstr_t name(constant);   \
        return name;                           \
    }

const wchar_t kDatePattern[] = L"%d-%u-%uT%u:%u:%u.%u";

// A failed call raised with the error information its interface published.
void Check(HRESULT hr, IUnknown* source, REFIID iid) {
    if (FAILED(hr)) _com_issue_errorex(hr, source, iid);
}
void Check(HRESULT hr) {
    if (FAILED(hr)) _com_issue_error(hr);
}

// A failure of this layer's own with a text that says what was wrong.
[[noreturn]] void Fail(HRESULT hr, const std::wstring& text) {
    vask::ThrowComError(vask::kUserDefaultLanguage, hr, text.c_str(), nullptr, 0, nullptr);
}

_bstr_t Text(const wchar_t* s) { return _bstr_t(s); }

struct Variant {
    VARIANT v;
    Variant() { VariantInit(&v); }
    Variant(const Variant&) = delete;
    ~Variant() { VariantClear(&v); }
};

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

// The attribute's value; VT_NULL when it is absent.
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

// The context's flags; a failure of GetFlags is raised.
ULONG Flags(ITPersistXmlContextEx* extended) {
    ULONG flags = 0;
    if (extended) Check(extended->GetFlags(&flags), extended, IID_ITPersistXmlContextEx);
    return flags;
}

void ConvertInPlace(VARIANT* v, VARTYPE type) {
    if (V_VT(v) == type) return;
    Check(VariantChangeTypeEx(v, v, kValueLocale, 0, type));
}

// The child's value converted to type; a missing child gives the type's empty value.
void ReadTyped(IXMLDOMElement* element, const wchar_t* name, VARTYPE type, VARIANT* out) {
    ComPtr<IXMLDOMElement> child;
    FindChildElement(element, name, child.Put());
    if (child) GetElementValue(child.Get(), out);
    ConvertInPlace(out, type);
}

void WriteTyped(IXMLDOMElement* element, const wchar_t* name, VARTYPE type, const void* value) {
    VARIANT v;
    VariantInit(&v);
    V_VT(&v) = type;
    switch (type) {
    case VT_I4: V_I4(&v) = *static_cast<const LONG*>(value); break;
    case VT_I2: V_I2(&v) = *static_cast<const SHORT*>(value); break;
    case VT_R8: V_R8(&v) = *static_cast<const double*>(value); break;
    case VT_I1: V_I1(&v) = *static_cast<const char*>(value); break;
    default: _com_issue_error(E_INVALIDARG);
    }
    WriteValueElement(element, name, &v);
}

// A null string is left out when the context skips null values.
void WriteNullableString(IXMLDOMElement* element, const wchar_t* name, BSTR value, ITPersistXmlContext* context) {
    if (!value && (Flags(Extended(context).Get()) & TPXML_SKIP_NULL_VALUES)) return;
    VARIANT v = StringVariant(_bstr_t());
    V_BSTR(&v) = value;
    WriteValueElement(element, name, &v);
}

DOMNodeType NodeType(IXMLDOMNode* node) {
    DOMNodeType type = NODE_INVALID;
    if (node) node->get_nodeType(&type);
    return type;
}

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
bool FirstChildText(IXMLDOMNode* node, BSTR* data) {
    ComPtr<IXMLDOMNode> first;
    Check(node->get_firstChild(first.Put()), node, IID_IXMLDOMNode);
    if (NodeType(first.Get()) != NODE_TEXT) return false;
    ComPtr<IXMLDOMText> text;
    Check(first->QueryInterface(IID_IXMLDOMText, text.PutVoid()));
    Check(text->get_data(data), text.Get(), IID_IXMLDOMText);
    return true;
}

}  // namespace

// ---- child elements ----

void FindChildElement(IXMLDOMElement* element, const wchar_t* name, IXMLDOMElement** out) {
    *out = nullptr;
    if (!name) return;
    ComPtr<IXMLDOMNode> child = FindChildNode(element, [&](IXMLDOMNode* node) {
        if (NodeType(node) != NODE_ELEMENT) return false;
        comkit::Bstr tag;
        Check(node->get_nodeName(tag.Put()), node, IID_IXMLDOMNode);
        return std::wcscmp(tag.CStr(), name) == 0;
    });
    if (child) Check(child->QueryInterface(IID_IXMLDOMElement, reinterpret_cast<void**>(out)));
}

bool HasChildElement(IXMLDOMElement* element, const wchar_t* name) {
    ComPtr<IXMLDOMElement> child;
    FindChildElement(element, name, child.Put());
    return static_cast<bool>(child);
}

void GetFirstTextChild(IXMLDOMNode* node, IXMLDOMText** out) {
    *out = nullptr;
    ComPtr<IXMLDOMNode> child = FindChildNode(node, [](IXMLDOMNode* n) { return NodeType(n) == NODE_TEXT; });
    if (child) Check(child->QueryInterface(IID_IXMLDOMText, reinterpret_cast<void**>(out)));
}

// ---- the element's own value ----

void SetElementValue(IXMLDOMElement* element, VARIANT* value) {
    if (V_VT(value) == VT_BSTR && !V_BSTR(value)) SetAttribute(element, XsiNil(), TrueText());
    Variant text;
    Check(VariantChangeTypeEx(&text.v, value, kValueLocale, 0, VT_BSTR));
    AppendText(element, V_BSTR(&text.v));
}

void GetElementValue(IXMLDOMElement* element, VARIANT* out) {
    VariantClear(out);
    BSTR data = nullptr;
    if (FirstChildText(element, &data)) {
        V_VT(out) = VT_BSTR;
        V_BSTR(out) = data;
        return;
    }
    Variant nil;
    GetAttribute(element, XsiNil(), &nil.v);
    if (IsString(nil.v) && _wcsicmp(V_BSTR(&nil.v), L"true") == 0) {
        V_VT(out) = VT_BSTR;
        V_BSTR(out) = nullptr;
    }
}

void SetElementStringValue(IXMLDOMElement* element, _bstr_t* value) {
    VARIANT v = StringVariant(value ? *value : _bstr_t());
    SetElementValue(element, &v);
}
void SetElementBSTRValue(IXMLDOMElement* element, BSTR* value) {
    VARIANT v = StringVariant(_bstr_t());
    V_BSTR(&v) = value ? *value : nullptr;
    SetElementValue(element, &v);
}
void SetElementTextValue(IXMLDOMElement* element, const wchar_t* value) {
    _bstr_t copy(value);
    SetElementStringValue(element, &copy);
}
void SetElementIntValue(IXMLDOMElement* element, int value) { SetElementLongValue(element, value); }
void SetElementLongValue(IXMLDOMElement* element, LONG value) {
    VARIANT v;
    V_VT(&v) = VT_I4;
    V_I4(&v) = value;
    SetElementValue(element, &v);
}

void GetElementStringValue(IXMLDOMElement* element, _bstr_t* out) {
    Variant v;
    GetElementValue(element, &v.v);
    ConvertInPlace(&v.v, VT_BSTR);
    out->Attach(V_BSTR(&v.v));
    V_VT(&v.v) = VT_EMPTY;
}
void GetElementBSTRValue(IXMLDOMElement* element, BSTR* out) {
    Variant v;
    GetElementValue(element, &v.v);
    ConvertInPlace(&v.v, VT_BSTR);
    SysFreeString(*out);
    *out = V_BSTR(&v.v);
    V_VT(&v.v) = VT_EMPTY;
}
void GetElementIntValue(IXMLDOMElement* element, int* out) {
    LONG value = 0;
    GetElementLongValue(element, &value);
    *out = value;
}
void GetElementLongValue(IXMLDOMElement* element, LONG* out) {
    Variant v;
    GetElementValue(element, &v.v);
    ConvertInPlace(&v.v, VT_I4);
    *out = V_I4(&v.v);
}

// ---- child values ----

void WriteValueElement(IXMLDOMElement* element, const wchar_t* name, VARIANT* value) {
    ComPtr<IXMLDOMElement> child = NewElement(OwnerDocument(element).Get(), name);
    SetElementValue(child.Get(), value);
    Append(element, child.Get());
}

void ReadValueElement(IXMLDOMElement* element, const wchar_t* name, VARIANT* out) {
    VariantClear(out);
    ComPtr<IXMLDOMElement> child;
    FindChildElement(element, name, child.Put());
    if (child) GetElementValue(child.Get(), out);
}

void WriteLongElement(IXMLDOMElement* element, const wchar_t* name, LONG value) {
    WriteTyped(element, name, VT_I4, &value);
}
void ReadLongElement(IXMLDOMElement* element, const wchar_t* name, LONG* out) {
    Variant v;
    ReadTyped(element, name, VT_I4, &v.v);
    *out = V_I4(&v.v);
}
void WriteIntElement(IXMLDOMElement* element, const wchar_t* name, int value) { WriteLongElement(element, name, value); }
void ReadIntElement(IXMLDOMElement* element, const wchar_t* name, int* out) {
    LONG value = 0;
    ReadLongElement(element, name, &value);
    *out = value;
}
void WriteShortElement(IXMLDOMElement* element, const wchar_t* name, SHORT value) {
    WriteTyped(element, name, VT_I2, &value);
}
void ReadShortElement(IXMLDOMElement* element, const wchar_t* name, SHORT* out) {
    Variant v;
    ReadTyped(element, name, VT_I2, &v.v);
    *out = V_I2(&v.v);
}
void WriteDoubleElement(IXMLDOMElement* element, const wchar_t* name, double value) {
    WriteTyped(element, name, VT_R8, &value);
}
void ReadDoubleElement(IXMLDOMElement* element, const wchar_t* name, double* out) {
    Variant v;
    ReadTyped(element, name, VT_R8, &v.v);
    *out = V_R8(&v.v);
}
void WriteByteElement(IXMLDOMElement* element, const wchar_t* name, char value) {
    WriteTyped(element, name, VT_I1, &value);
}
void ReadByteElement(IXMLDOMElement* element, const wchar_t* name, char* out) {
    Variant v;
    ReadTyped(element, name, VT_I1, &v.v);
    *out = V_I1(&v.v);
}
void WriteBoolElement(IXMLDOMElement* element, const wchar_t* name, bool value) {
    VARIANT v = StringVariant(value ? TrueText() : FalseText());
    WriteValueElement(element, name, &v);
}
void ReadBoolElement(IXMLDOMElement* element, const wchar_t* name, bool* out) {
    *out = false;
    _bstr_t text;
    ReadStringElement(element, name, &text);
    *out = text.length() > 0 && _wcsicmp(text, L"true") == 0;
}

void WriteBSTRElement(IXMLDOMElement* element, const wchar_t* name, BSTR* value, ITPersistXmlContext* context) {
    WriteNullableString(element, name, value ? *value : nullptr, context);
}
void ReadBSTRElement(IXMLDOMElement* element, const wchar_t* name, BSTR* inout) {
    Variant v;
    ReadTyped(element, name, VT_BSTR, &v.v);
    SysFreeString(*inout);
    *inout = V_BSTR(&v.v);
    V_VT(&v.v) = VT_EMPTY;
}
void WriteStringElement(IXMLDOMElement* element, const wchar_t* name, _bstr_t* value, ITPersistXmlContext* context) {
    WriteNullableString(element, name, value ? static_cast<BSTR>(value->GetBSTR()) : nullptr, context);
}
void ReadStringElement(IXMLDOMElement* element, const wchar_t* name, _bstr_t* inout) {
    Variant v;
    ReadTyped(element, name, VT_BSTR, &v.v);
    inout->Attach(V_BSTR(&v.v));
    V_VT(&v.v) = VT_EMPTY;
}
void WriteWideStringElement(IXMLDOMElement* element, const wchar_t* name, const wchar_t* value,
                            ITPersistXmlContext* context) {
    _bstr_t copy(value);
    WriteNullableString(element, name, value ? static_cast<BSTR>(copy.GetBSTR()) : nullptr, context);
}
void WriteAnsiStringElement(IXMLDOMElement* element, const wchar_t* name, const char* value,
                            ITPersistXmlContext* context) {
    _bstr_t copy(AnsiToBSTR(value), false);
    if (value && !copy.GetBSTR()) _com_issue_error(E_OUTOFMEMORY);
    WriteNullableString(element, name, copy.GetBSTR(), context);
}

// ---- character data ----

void WriteCDATAText(IXMLDOMElement* element, const wchar_t* text) {
    if (!text) return;
    ComPtr<IXMLDOMDocument> document = OwnerDocument(element);
    ComPtr<IXMLDOMCDATASection> section;
    Check(document->createCDATASection(Text(text), section.Put()), document.Get(), IID_IXMLDOMDocument);
    Append(element, section.Get());
}

void WriteCDATAElement(IXMLDOMElement* element, const wchar_t* name, const wchar_t* text) {
    if (!name) {
        WriteCDATAText(element, text);
        return;
    }
    ComPtr<IXMLDOMElement> child = NewElement(OwnerDocument(element).Get(), name);
    WriteCDATAText(child.Get(), text);
    Append(element, child.Get());
}

void ReadCDATAText(IXMLDOMNode* node, BSTR* out) {
    ComPtr<IXMLDOMNode> child =
        FindChildNode(node, [](IXMLDOMNode* n) { return NodeType(n) == NODE_CDATA_SECTION; });
    if (!child) return;
    ComPtr<IXMLDOMCDATASection> section;
    Check(child->QueryInterface(IID_IXMLDOMCDATASection, section.PutVoid()));
    SysFreeString(*out);
    *out = nullptr;
    Check(section->get_data(out), section.Get(), IID_IXMLDOMCDATASection);
}

void ReadCDATAElement(IXMLDOMElement* element, const wchar_t* name, BSTR* out) {
    *out = nullptr;
    if (!name) {
        ReadCDATAText(element, out);
        return;
    }
    ComPtr<IXMLDOMNode> child = FindChildNode(element, [&](IXMLDOMNode* node) {
        if (NodeType(node) != NODE_ELEMENT) return false;
        comkit::Bstr local;
        Check(node->get_baseName(local.Put()), node, IID_IXMLDOMNode);
        return std::wcscmp(local.CStr(), name) == 0;
    });
    if (child) ReadCDATAText(child.Get(), out);
}

// ---- obscured passwords ----

namespace {

XML_NAME_FUNCTION(EncryptionAttribute, kEncryptedPasswordAttribute)
XML_NAME_FUNCTION(EncryptionAlgorithm, kEncryptedPasswordAlgorithm)

UINT ThreadAnsiCodePage() {
    UINT codePage = CP_ACP;
    GetLocaleInfoW(GetThreadLocale(), LOCALE_IDEFAULTANSICODEPAGE | LOCALE_RETURN_NUMBER,
                   reinterpret_cast<LPWSTR>(&codePage), sizeof codePage / sizeof(wchar_t));
    return codePage;
}

std::string ToAnsi(const wchar_t* text, UINT codePage) {
    int n = text ? WideCharToMultiByte(codePage, 0, text, -1, nullptr, 0, nullptr, nullptr) : 0;
    if (n <= 0) _com_issue_error(E_OUTOFMEMORY);
    std::string out(static_cast<size_t>(n), '\0');
    WideCharToMultiByte(codePage, 0, text, -1, out.data(), n, nullptr, nullptr);
    out.resize(static_cast<size_t>(n - 1));
    return out;
}

_bstr_t FromAnsi(const char* text, UINT codePage) {
    int n = MultiByteToWideChar(codePage, 0, text, -1, nullptr, 0);
    if (n <= 0) _com_issue_error(E_OUTOFMEMORY);
    BSTR result = SysAllocStringLen(nullptr, static_cast<UINT>(n - 1));
    if (!result) _com_issue_error(E_OUTOFMEMORY);
    MultiByteToWideChar(codePage, 0, text, -1, result, n);
    return _bstr_t(result, false);
}

}  // namespace

void WriteEncryptedPasswordAttribute(IXMLDOMElement* element, BSTR password) {
    SetAttribute(element, EncryptionAttribute(), EncryptionAlgorithm());
    if (!password) {
        AppendText(element, nullptr);
        return;
    }
    UINT codePage = ThreadAnsiCodePage();
    std::string bytes = ToAnsi(password, codePage);
    char probe[1] = {};
    uint32_t need = 1;
    if (EncodePassword(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int32_t>(bytes.size()), probe,
                       &need))
        return;  // an empty password: the attribute alone
    std::string text(need + 1, '\0');
    uint32_t capacity = need;
    if (!EncodePassword(reinterpret_cast<const uint8_t*>(bytes.data()), static_cast<int32_t>(bytes.size()),
                        text.data(), &capacity))
        _com_issue_error(E_OUTOFMEMORY);
    _bstr_t wide = FromAnsi(text.c_str(), codePage);
    AppendText(element, wide);
}

void WriteEncryptedPasswordElement(IXMLDOMElement* element, const wchar_t* name, BSTR password,
                                   ITPersistXmlContext* context) {
    if (!password && (Flags(Extended(context).Get()) & TPXML_SKIP_NULL_VALUES)) return;
    ComPtr<IXMLDOMElement> child = NewElement(OwnerDocument(element).Get(), name);
    WriteEncryptedPasswordAttribute(child.Get(), password);
    Append(element, child.Get());
}

void ReadEncryptedPassword(IXMLDOMElement* element, BSTR* out) {
    comkit::Bstr text;
    if (!FirstChildText(element, text.Put())) return;
    UINT codePage = ThreadAnsiCodePage();
    std::string encoded = ToAnsi(text.CStr(), codePage);
    uint8_t probe[1] = {};
    uint32_t need = 1;
    std::string decoded;
    if (!DecodePassword(encoded.data(), static_cast<uint32_t>(encoded.size()), probe, &need)) {
        if (need == 0) Fail(DISP_E_TYPEMISMATCH, L"The obscured password text is not valid.");
        decoded.assign(need + 1, '\0');
        uint32_t capacity = need;
        if (!DecodePassword(encoded.data(), static_cast<uint32_t>(encoded.size()),
                            reinterpret_cast<uint8_t*>(decoded.data()), &capacity))
            Fail(DISP_E_TYPEMISMATCH, L"The obscured password text is not valid.");
    } else if (need == 1) {
        decoded.assign(1, static_cast<char>(probe[0]));
    }
    _bstr_t password = FromAnsi(decoded.c_str(), codePage);
    SysFreeString(*out);
    *out = password.Detach();
}

void ReadEncryptedPasswordElement(IXMLDOMElement* element, const wchar_t* name, BSTR* out) {
    ComPtr<IXMLDOMElement> child;
    FindChildElement(element, name, child.Put());
    if (child) ReadEncryptedPassword(child.Get(), out);
}

void ReadEncryptedBSTRElement(IXMLDOMElement* element, const wchar_t* name, BSTR* inout) {
    BSTR result = nullptr;
    ReadEncryptedPasswordElement(element, name, &result);
    if (result != *inout) {
        SysFreeString(*inout);
        *inout = result;
    }
}

void ReadEncryptedStringElement(IXMLDOMElement* element, const wchar_t* name, _bstr_t* inout) {
    BSTR result = nullptr;
    ReadEncryptedPasswordElement(element, name, &result);
    inout->Attach(result);
}

// ---- context and strings ----

bool SkipsNullValues(ITPersistXmlContext* context) {
    return (Flags(Extended(context).Get()) & TPXML_SKIP_NULL_VALUES) != 0;
}

bool IsNullOrEmpty(const wchar_t* text) { return !text || !text[0]; }

BSTR AnsiToBSTR(const char* text) {
    if (!text) return nullptr;
    int length = MultiByteToWideChar(CP_ACP, 0, text, -1, nullptr, 0);
    if (length <= 0) return nullptr;
    BSTR result = SysAllocStringLen(nullptr, static_cast<UINT>(length - 1));
    if (!result) return nullptr;
    if (MultiByteToWideChar(CP_ACP, 0, text, -1, result, length) != length) {
        SysFreeString(result);
        return nullptr;
    }
    return result;
}

// ---- versions ----

void WriteVersion(IXMLDOMElement* element, ITPersistXmlContext* context, const wchar_t* version) {
    if (!element) _com_issue_error(E_INVALIDARG);
    if (IsNullOrEmpty(version)) return;
    _bstr_t text(version);
    ComPtr<ITPersistXmlContextEx> extended = Extended(context);
    if (!extended) {
        SetAttribute(element, VersionName(), text);
        return;
    }
    if (!(Flags(extended.Get()) & TPXML_OMIT_INHERITED_VERSION)) {
        SetAttribute(element, VersionName(), text);
        extended->SetVersion(text);
        return;
    }
    comkit::Bstr current;
    HRESULT hr = extended->GetVersion(current.Put());
    if (FAILED(hr) || IsNullOrEmpty(current.Get())) {
        SetAttribute(element, VersionName(), text);
        extended->SetVersion(text);
    } else if (_wcsicmp(current.Get(), version) != 0) {
        SetAttribute(element, VersionName(), text);
    }
}

void ReadVersion(IXMLDOMElement* element, ITPersistXmlContext* context, BSTR* out) {
    *out = nullptr;
    Variant attribute;
    if (SUCCEEDED(element->getAttribute(VersionName(), &attribute.v)) && IsString(attribute.v) &&
        V_BSTR(&attribute.v)[0]) {
        *out = V_BSTR(&attribute.v);
        V_VT(&attribute.v) = VT_EMPTY;
    }
    ComPtr<ITPersistXmlContextEx> extended = Extended(context);
    if (!extended) return;
    comkit::Bstr current;
    if (FAILED(extended->GetVersion(current.Put()))) current.Reset();
    if (IsNullOrEmpty(current.Get())) {
        if (!*out) *out = SysAllocString(DefaultVersion());
        if (!*out) _com_issue_error(E_OUTOFMEMORY);
        extended->SetVersion(*out);
    } else if (!*out) {
        *out = SysAllocString(current.Get());
        if (!*out) _com_issue_error(E_OUTOFMEMORY);
    }
}

// ---- nested objects ----

void WriteObjectElement(IXMLDOMElement* element, const wchar_t* name, ITPersistXml* object,
                        ITPersistXmlContext* context) {
    ComPtr<IXMLDOMDocument> document = OwnerDocument(element);
    if (!object && (Flags(Extended(context).Get()) & TPXML_SKIP_NULL_VALUES)) return;
    ComPtr<IXMLDOMElement> child = NewElement(document.Get(), name);
    WriteObjectContent(child.Get(), object, context);
    Append(element, child.Get());
}

void ReadObjectElement(IXMLDOMElement* element, const wchar_t* name, ITPersistXml** out, ITPersistXmlFactory* factory,
                       ITPersistXmlContext* context) {
    *out = nullptr;
    ComPtr<IXMLDOMElement> child;
    FindChildElement(element, name, child.Put());
    if (child) LoadObjectFromElement(child.Get(), out, factory, context);
}

void WriteObjectContent(IXMLDOMElement* element, ITPersistXml* object, ITPersistXmlContext* context) {
    if (!object || !element) return;
    comkit::Bstr typeName;
    object->GetTypeName(typeName.Put());
    SetAttribute(element, XsiType(), _bstr_t(typeName.CStr()));
    if (ComPtr<ITPersistXmlContextEx> extended = Extended(context)) {
        LONG id = 0;
        if (FAILED(extended->GetObjectId(object, &id))) id = 0;
        if (id != 0) {
            SetAttribute(element, IdName(), id);
            ULONG flags = 0;
            extended->GetFlags(&flags);
            if (flags & TPXML_USE_CONTENT_IDS) {
                LONG contentId = 0;
                if (SUCCEEDED(extended->GetContentId(object, &contentId)) && contentId > 0) {
                    SetAttribute(element, ContentIdName(), contentId);
                    return;
                }
                extended->BindObject(id, object);
            }
        }
    }
    Check(object->SaveToXml(element, 1, context), object, IID_ITPersistXml);
}

namespace {

LONG AttributeAsLong(const VARIANT& value) {
    Variant converted;
    Check(VariantChangeTypeEx(&converted.v, const_cast<VARIANT*>(&value), LOCALE_USER_DEFAULT, 0, VT_I4));
    return V_I4(&converted.v);
}

// The library's own classes, found by type name in the class table: no registry needed.
bool CreateOwnObject(const wchar_t* typeName, ITPersistXml** out) {
    size_t prefix = std::wcslen(kOwnTypeNamePrefix);
    if (!typeName || std::wcsncmp(typeName, kOwnTypeNamePrefix, prefix) != 0) return false;
    for (comkit::ClassEntry* e = comkit::ComModule::Current().Classes(); e && e->clsid; ++e) {
        if (!e->name || std::wcscmp(e->name, typeName + prefix) != 0) continue;
        HRESULT hr = e->createInstance(nullptr, IID_ITPersistXml, reinterpret_cast<void**>(out));
        if (hr == E_NOINTERFACE) Fail(hr, std::wstring(L"The class '") + typeName + L"' cannot be loaded from XML.");
        Check(hr);
        return true;
    }
    return false;
}

// Outside components whose objects are saved inside the library's own.
bool IsLoadableOutsideClass(REFCLSID clsid) {
    const CLSID* allowed[] = {&outside::CLSID_ByteArray, &outside::CLSID_FieldFormat,
                              &outside::CLSID_ReportPartBookmark, &outside::CLSID_ReportPartID,
                              &outside::CLSID_StringCollection};
    for (const CLSID* c : allowed)
        if (IsEqualCLSID(*c, clsid)) return true;
    for (comkit::ClassEntry* e = comkit::ComModule::Current().Classes(); e && e->clsid; ++e)
        if (IsEqualCLSID(*e->clsid, clsid)) return true;
    return false;
}

}  // namespace

void CreateObjectFromProgID(const wchar_t* typeName, const wchar_t* version, REFIID riid, void** out) {
    *out = nullptr;
    if (!typeName) _com_issue_error(E_INVALIDARG);
    std::wstring progId(typeName);
    if (!IsNullOrEmpty(version)) progId += std::wstring(L".") + version;
    CLSID clsid;
    HRESULT hr = CLSIDFromProgID(progId.c_str(), &clsid);
    if (FAILED(hr)) Fail(hr, L"No class is registered as '" + progId + L"', the type that the XML names.");
    // A document must not be able to load arbitrary code into the host: other types need the host's factory.
    if (!IsLoadableOutsideClass(clsid))
        Fail(E_ACCESSDENIED, L"The XML names the type '" + progId +
                                 L"', which is neither a class of this library nor one of its components; "
                                 L"a host that stores other classes supplies an object factory.");
    Check(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER |
                                                CLSCTX_REMOTE_SERVER,
                           riid, out));
}

void CreateObjectWithFactory(ITPersistXmlFactory* factory, const wchar_t* typeName, const wchar_t* version,
                             ITPersistXml** out) {
    *out = nullptr;
    if (factory) {
        HRESULT hr = factory->CreateObject(typeName, version, IID_ITPersistXml, reinterpret_cast<void**>(out));
        if (FAILED(hr) && hr != CLASS_E_CLASSNOTAVAILABLE) _com_issue_errorex(hr, factory, IID_ITPersistXmlFactory);
        if (SUCCEEDED(hr) && *out) return;
        if (*out) (*out)->Release();
        *out = nullptr;
    }
    if (CreateOwnObject(typeName, out)) return;
    CreateObjectFromProgID(typeName, version, IID_ITPersistXml, reinterpret_cast<void**>(out));
}

namespace {

ComPtr<ITPersistXmlFactory> FactoryFor(ITPersistXmlFactory* given, ITPersistXmlContextEx* extended) {
    ComPtr<ITPersistXmlFactory> factory(given);
    if (!factory && extended && FAILED(extended->GetObjectFactory(factory.Put()))) factory.Reset();
    return factory;
}

// "xsi:type" as a string, or false when the element names no type.
bool TypeOf(IXMLDOMElement* element, comkit::Bstr* typeName) {
    Variant type;
    GetAttribute(element, XsiType(), &type.v);
    if (!IsString(type.v)) return false;
    typeName->Reset(V_BSTR(&type.v));
    V_VT(&type.v) = VT_EMPTY;
    return true;
}

ComPtr<ITPersistXml> AsPersist(IUnknown* object) {
    ComPtr<ITPersistXml> persist;
    if (object) object->QueryInterface(IID_ITPersistXml, persist.PutVoid());
    return persist;
}

}  // namespace

void LoadObjectFromElement(IXMLDOMElement* element, ITPersistXml** out, ITPersistXmlFactory* factory,
                           ITPersistXmlContext* context) {
    *out = nullptr;
    if (!element) return;
    ComPtr<ITPersistXmlContextEx> extended = Extended(context);
    LONG id = 0;
    if (context) {
        Variant idText;
        GetAttribute(element, IdName(), &idText.v);
        if (V_VT(&idText.v) != VT_NULL && V_VT(&idText.v) != VT_EMPTY) {
            id = AttributeAsLong(idText.v);
            ComPtr<IUnknown> known;
            if (FAILED(context->FindObject(id, known.Put()))) known.Reset();
            if (ComPtr<ITPersistXml> found = AsPersist(known.Get())) {
                *out = found.Detach();
                return;
            }
        }
        if (extended) {
            Variant contentText;
            if (SUCCEEDED(element->getAttribute(ContentIdName(), &contentText.v)) &&
                V_VT(&contentText.v) != VT_NULL && V_VT(&contentText.v) != VT_EMPTY) {
                ComPtr<IUnknown> shared;
                if (FAILED(extended->GetObjectByContentId(AttributeAsLong(contentText.v), shared.Put())))
                    shared.Reset();
                if (ComPtr<ITPersistXml> found = AsPersist(shared.Get())) {
                    *out = found.Detach();
                    return;
                }
            }
        }
    }
    comkit::Bstr typeName;
    if (!TypeOf(element, &typeName)) return;
    comkit::Bstr version;
    ReadVersion(element, context, version.Put());
    ComPtr<ITPersistXml> object;
    CreateObjectWithFactory(FactoryFor(factory, extended.Get()).Get(), typeName.Get(), version.Get(), object.Put());
    if (context) {
        context->RegisterObject(id, object.Get());
        if (extended) extended->BindObject(id, object.Get());
    }
    if (!object) _com_issue_error(E_POINTER);
    Check(object->LoadFromXml(element, context), object.Get(), IID_ITPersistXml);
    *out = object.Detach();
}

void CreateObjectFromElement(IXMLDOMElement* element, ITPersistXmlFactory* factory, ITPersistXmlContext* context,
                             ITPersistXml** out) {
    *out = nullptr;
    if (!element) _com_issue_error(E_INVALIDARG);
    comkit::Bstr typeName;
    if (!TypeOf(element, &typeName)) return;
    comkit::Bstr version;
    ReadVersion(element, context, version.Put());
    ComPtr<ITPersistXml> object;
    CreateObjectWithFactory(FactoryFor(factory, Extended(context).Get()).Get(), typeName.Get(), version.Get(),
                            object.Put());
    if (!object) _com_issue_error(E_POINTER);
    Check(object->LoadFromXml(element, context), object.Get(), IID_ITPersistXml);
    *out = object.Detach();
}

// ---- collections ----

void CXmlSerializableVector::LoadItem(IXMLDOMElement* element, ITPersistXmlContext* context) {
    ComPtr<ITPersistXml> object;
    LoadObjectFromElement(element, object.Put(), nullptr, context);
    ComPtr<IUnknown> item;
    if (object && FAILED(object->QueryInterface(itemInterface_, item.PutVoid()))) {
        comkit::Bstr typeName;
        object->GetTypeName(typeName.Put());
        Fail(E_NOINTERFACE, std::wstring(L"An item element holds a '") + typeName.CStr() +
                                L"', which this collection cannot hold.");
    }
    items_.push_back(item);
}

void CXmlSerializableVector::SaveItem(IXMLDOMElement* element, ITPersistXmlContext* context, LONG index) {
    if (index < 0 || index >= Count()) _com_issue_error(E_UNEXPECTED);
    ComPtr<ITPersistXml> persist = AsPersist(items_[index].Get());
    WriteObjectContent(element, persist.Get(), context);
}

void WriteCollectionElement(IXMLDOMElement* element, const wchar_t* collectionName, const wchar_t* itemName,
                            CXmlSerializableContainer* items, ITPersistXmlContext* context) {
    ComPtr<IXMLDOMDocument> document = OwnerDocument(element);
    if (IsNullOrEmpty(collectionName)) {
        WriteCollectionItems(element, itemName, items, context);
        return;
    }
    ComPtr<IXMLDOMElement> list = NewElement(document.Get(), collectionName);
    Append(element, list.Get());
    WriteCollectionItems(list.Get(), itemName, items, context);
}

void ReadCollectionElement(IXMLDOMElement* element, const wchar_t* collectionName, const wchar_t* itemName,
                           CXmlSerializableContainer* items, ITPersistXmlContext* context) {
    items->Clear();
    if (!element) return;
    if (IsNullOrEmpty(collectionName)) {
        ReadCollectionItems(element, itemName, items, context);
        return;
    }
    ComPtr<IXMLDOMElement> list;
    FindChildElement(element, collectionName, list.Put());
    if (list) ReadCollectionItems(list.Get(), itemName, items, context);
}

void WriteCollectionItems(IXMLDOMElement* listElement, const wchar_t* itemName, CXmlSerializableContainer* items,
                          ITPersistXmlContext* context) {
    ComPtr<IXMLDOMDocument> document = OwnerDocument(listElement);
    LONG count = items->Count();
    for (LONG i = 0; i < count; ++i) {
        ComPtr<IXMLDOMElement> item = NewElement(document.Get(), itemName);
        items->SaveItem(item.Get(), context, i);
        Append(listElement, item.Get());
    }
}

void ReadCollectionItems(IXMLDOMElement* listElement, const wchar_t* itemName, CXmlSerializableContainer* items,
                         ITPersistXmlContext* context) {
    items->Clear();
    ComPtr<IXMLDOMNodeList> children;
    Check(listElement->get_childNodes(children.Put()), listElement, IID_IXMLDOMElement);
    LONG length = 0;
    Check(children->get_length(&length), children.Get(), IID_IXMLDOMNodeList);
    for (LONG i = 0; i < length; ++i) {
        ComPtr<IXMLDOMNode> node;
        Check(children->get_item(i, node.Put()), children.Get(), IID_IXMLDOMNodeList);
        ComPtr<IXMLDOMElement> child;
        if (!node || FAILED(node->QueryInterface(IID_IXMLDOMElement, child.PutVoid()))) continue;
        comkit::Bstr tag;
        Check(child->get_tagName(tag.Put()), child.Get(), IID_IXMLDOMElement);
        if (itemName && std::wcscmp(tag.CStr(), itemName) == 0) items->LoadItem(child.Get(), context);
    }
}


// ---- VARIANT values ----

namespace {

struct VariantTypeNameEntry {
    const wchar_t* name;
    VARTYPE type;
};

// Names in the order that VariantTypeFromName reads them back.
const VariantTypeNameEntry kVariantTypeNames[] = {
    {L"String", VT_BSTR},       {L"Integer", VT_I4},       {L"Boolean", VT_BOOL}, {L"Double", VT_R8},
    {L"Currency", VT_CY},       {L"Decimal", VT_DECIMAL},  {L"DateTime", VT_DATE}, {L"Object", VT_UNKNOWN},
    {L"Nothing", VT_EMPTY},     {L"Null", VT_NULL},
};

// One-dimensional arrays of booleans or bytes (the paragraph text element's flags) are written
// as "Array" with their element type, lower bound and elements separated by blanks.
const wchar_t kArrayTypeName[] = L"Array";

bool IsFlagArray(const VARIANT& v) {
    return (V_VT(&v) == (VT_ARRAY | VT_BOOL) || V_VT(&v) == (VT_ARRAY | VT_UI1)) && V_ARRAY(&v) &&
           SafeArrayGetDim(V_ARRAY(&v)) == 1;
}

void WriteFlagArray(IXMLDOMElement* element, const VARIANT& value) {
    SAFEARRAY* array = V_ARRAY(&value);
    bool booleans = V_VT(&value) == (VT_ARRAY | VT_BOOL);
    LONG lower = array->rgsabound[0].lLbound;
    ULONG count = array->rgsabound[0].cElements;
    std::wstring text;
    void* data = nullptr;
    Check(SafeArrayAccessData(array, &data));
    try {
        for (ULONG i = 0; i < count; ++i) {
            int element = booleans ? (static_cast<VARIANT_BOOL*>(data)[i] ? 1 : 0) : static_cast<BYTE*>(data)[i];
            if (i) text += L' ';
            text += std::to_wstring(element);
        }
    } catch (...) {
        SafeArrayUnaccessData(array);
        throw;
    }
    SafeArrayUnaccessData(array);
    SetAttribute(element, VariantTypeAttribute(), _bstr_t(kArrayTypeName));
    SetAttribute(element, ElementTypeAttribute(), _bstr_t(booleans ? L"Boolean" : L"Byte"));
    SetAttribute(element, LowerBoundAttribute(), lower);
    _bstr_t bstr(text.c_str());
    AppendText(element, bstr);
}

void ReadFlagArray(IXMLDOMElement* element, VARIANT* out) {
    Variant elementType, lowerText;
    GetAttribute(element, ElementTypeAttribute(), &elementType.v);
    GetAttribute(element, LowerBoundAttribute(), &lowerText.v);
    bool booleans;
    if (IsString(elementType.v) && _wcsicmp(V_BSTR(&elementType.v), L"Boolean") == 0) booleans = true;
    else if (IsString(elementType.v) && _wcsicmp(V_BSTR(&elementType.v), L"Byte") == 0) booleans = false;
    else Fail(E_UNEXPECTED, L"An array element names no element type this library reads (Boolean or Byte).");
    LONG lower = V_VT(&lowerText.v) == VT_NULL ? 0 : AttributeAsLong(lowerText.v);

    Variant text;
    GetElementValue(element, &text.v);
    std::vector<LONG> values;
    const wchar_t* p = IsString(text.v) ? V_BSTR(&text.v) : L"";
    while (*p) {
        while (*p == L' ') ++p;
        if (!*p) break;
        wchar_t* end = nullptr;
        long n = std::wcstol(p, &end, 10);
        if (end == p || n < 0 || n > (booleans ? 1 : 255) || (*end && *end != L' '))
            Fail(DISP_E_TYPEMISMATCH, L"An array element holds a value that is not a " +
                                          std::wstring(booleans ? L"boolean (0 or 1)." : L"byte (0 to 255)."));
        values.push_back(n);
        p = end;
    }
    SAFEARRAYBOUND bound = {static_cast<ULONG>(values.size()), lower};
    SAFEARRAY* array = SafeArrayCreate(booleans ? VT_BOOL : VT_UI1, 1, &bound);
    if (!array) _com_issue_error(E_OUTOFMEMORY);
    void* data = nullptr;
    SafeArrayAccessData(array, &data);
    for (size_t i = 0; i < values.size(); ++i) {
        if (booleans) static_cast<VARIANT_BOOL*>(data)[i] = values[i] ? VARIANT_TRUE : VARIANT_FALSE;
        else static_cast<BYTE*>(data)[i] = static_cast<BYTE>(values[i]);
    }
    SafeArrayUnaccessData(array);
    V_VT(out) = static_cast<VARTYPE>(VT_ARRAY | (booleans ? VT_BOOL : VT_UI1));
    V_ARRAY(out) = array;
}

void WriteDate(IXMLDOMElement* element, DATE date) {
    SYSTEMTIME t = {};
    VariantTimeToSystemTime(date, &t);
    wchar_t text[64] = {};
    _snwprintf(text, 64, kDatePattern, t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds);
    SetAttribute(element, XsiType(), DateTimeType());
    _bstr_t bstr(text);
    AppendText(element, bstr);
}

void ReadDate(IXMLDOMElement* element, VARIANT* out) {
    comkit::Bstr text;
    if (!FirstChildText(element, text.Put())) return;
    int year = 0;
    unsigned month = 0, day = 0, hour = 0, minute = 0, second = 0, milliseconds = 0;
    swscanf(text.CStr(), kDatePattern, &year, &month, &day, &hour, &minute, &second, &milliseconds);
    SYSTEMTIME t = {};
    t.wYear = static_cast<WORD>(year);
    t.wMonth = static_cast<WORD>(month);
    t.wDay = static_cast<WORD>(day);
    t.wHour = static_cast<WORD>(hour);
    t.wMinute = static_cast<WORD>(minute);
    t.wSecond = static_cast<WORD>(second);
    t.wMilliseconds = static_cast<WORD>(milliseconds);
    DATE date = 0;
    bool valid = year > 0 && year <= 9999 && month <= 12 && day <= 31 && hour < 24 && minute < 60 && second < 60 &&
                 milliseconds < 1000;
    if (!valid || !SystemTimeToVariantTime(&t, &date))
        Fail(DISP_E_TYPEMISMATCH, std::wstring(L"'") + text.CStr() + L"' is not a valid date and time.");
    V_VT(out) = VT_DATE;
    V_DATE(out) = date;
}

}  // namespace

const wchar_t* VariantTypeName(VARIANT* value) {
    switch (V_VT(value)) {
    case VT_EMPTY: return L"Nothing";
    case VT_NULL: return L"Null";
    case VT_I2: case VT_I4: case VT_I1: case VT_UI1: case VT_UI2: case VT_UI4: return L"Integer";
    case VT_R4: case VT_R8: return L"Double";
    case VT_CY: return L"Currency";
    case VT_DATE: return L"DateTime";
    case VT_BSTR: return L"String";
    case VT_DISPATCH: case VT_UNKNOWN: return L"Object";
    case VT_BOOL: return L"Boolean";
    case VT_DECIMAL: return L"Decimal";
    default: _com_issue_error(E_UNEXPECTED);
    }
    return nullptr;
}

VARTYPE VariantTypeFromName(const wchar_t* name) {
    if (name)
        for (const VariantTypeNameEntry& e : kVariantTypeNames)
            if (_wcsicmp(e.name, name) == 0) return e.type;
    _com_issue_error(E_UNEXPECTED);
    return VT_EMPTY;
}

void WriteVariantElement(IXMLDOMElement* element, const wchar_t* name, VARIANT* value, ITPersistXmlContext* context) {
    ComPtr<IXMLDOMElement> child = NewElement(OwnerDocument(element).Get(), name);
    WriteVariantValue(child.Get(), value, context);
    Append(element, child.Get());
}

void ReadVariantElement(IXMLDOMElement* element, const wchar_t* name, VARIANT* out, ITPersistXmlFactory* factory,
                        ITPersistXmlContext* context) {
    VariantClear(out);
    ComPtr<IXMLDOMElement> child;
    FindChildElement(element, name, child.Put());
    if (child) ReadVariantValue(child.Get(), out, factory, context);
}

void WriteVariantValue(IXMLDOMElement* element, VARIANT* value, ITPersistXmlContext* context) {
    // A by-reference value is saved as the value it refers to.
    VARIANT v = vask::DerefVariant(*value);
    if (V_VT(&v) == VT_UNKNOWN || V_VT(&v) == VT_DISPATCH) {
        SetAttribute(element, VariantTypeAttribute(), _bstr_t(L"Object"));
        if (IUnknown* object = V_UNKNOWN(&v)) {
            ComPtr<ITPersistXml> persist;
            HRESULT hr = object->QueryInterface(IID_ITPersistXml, persist.PutVoid());
            if (FAILED(hr) && hr != E_NOINTERFACE) _com_issue_error(hr);
            if (persist) WriteObjectContent(element, persist.Get(), context);
        }
        return;
    }
    if (V_VT(&v) == VT_DATE) {
        WriteDate(element, V_DATE(&v));
        return;
    }
    if (IsFlagArray(v)) {
        WriteFlagArray(element, v);
        return;
    }
    Variant text;
    if (V_VT(&v) != VT_EMPTY && V_VT(&v) != VT_NULL) Check(VariantChangeTypeEx(&text.v, &v, kValueLocale, 0, VT_BSTR));
    SetAttribute(element, VariantTypeAttribute(), _bstr_t(VariantTypeName(&v)));
    AppendText(element, V_VT(&text.v) == VT_BSTR ? V_BSTR(&text.v) : nullptr);
}

void ReadVariantValue(IXMLDOMElement* element, VARIANT* out, ITPersistXmlFactory* factory,
                      ITPersistXmlContext* context) {
    VariantClear(out);
    Variant typeName;
    GetAttribute(element, VariantTypeAttribute(), &typeName.v);
    VARTYPE target = VT_NULL;
    if (IsString(typeName.v)) {
        if (_wcsicmp(V_BSTR(&typeName.v), kArrayTypeName) == 0) {
            ReadFlagArray(element, out);
            return;
        }
        target = VariantTypeFromName(V_BSTR(&typeName.v));
        if (target == VT_UNKNOWN) {
            ComPtr<ITPersistXml> object;
            LoadObjectFromElement(element, object.Put(), factory, context);
            if (object) {
                V_VT(out) = VT_UNKNOWN;
                object->QueryInterface(IID_IUnknown, reinterpret_cast<void**>(&V_UNKNOWN(out)));
            }
            return;
        }
        if (target == VT_DATE) {
            ReadDate(element, out);
            return;
        }
    } else if (V_VT(&typeName.v) != VT_NULL) {
        _com_issue_error(E_UNEXPECTED);
    } else {
        Variant xsiType;
        GetAttribute(element, XsiType(), &xsiType.v);
        if (IsString(xsiType.v) && _wcsicmp(V_BSTR(&xsiType.v), L"dateTime") == 0) {
            ReadDate(element, out);
            return;
        }
    }
    GetElementValue(element, out);
    if (V_VT(out) == VT_BSTR && !V_BSTR(out)) V_VT(out) = VT_EMPTY;  // "xsi:nil" is no part of a VARIANT element
    if (V_VT(out) == target) return;
    HRESULT hr = VariantChangeTypeEx(out, out, kValueLocale, 0, target);
    // An unsigned 32-bit value above the signed range reads back as what was written.
    if (hr == DISP_E_OVERFLOW && target == VT_I4) hr = VariantChangeTypeEx(out, out, kValueLocale, 0, VT_UI4);
    Check(hr);
}

// ---- documents ----

namespace {

// The platform's document classes, newest first.
const CLSID kDomDocument40 = {0x88d969c0, 0xf192, 0x11d4, {0xa6, 0x5f, 0x00, 0x40, 0x96, 0x32, 0x51, 0xe5}};
const CLSID kDomDocument30 = {0xf5078f32, 0xc551, 0x11d3, {0x89, 0xb9, 0x00, 0x00, 0xf8, 0x1f, 0xe2, 0x21}};
const CLSID kDomDocument26 = {0xf5078f1b, 0xc551, 0x11d3, {0x89, 0xb9, 0x00, 0x00, 0xf8, 0x1f, 0xe2, 0x21}};
const CLSID kFreeThreadedDomDocument40 = {0x88d969c1, 0xf192, 0x11d4, {0xa6, 0x5f, 0x00, 0x40, 0x96, 0x32, 0x51, 0xe5}};
const CLSID kFreeThreadedDomDocument30 = {0xf5078f33, 0xc551, 0x11d3, {0x89, 0xb9, 0x00, 0x00, 0xf8, 0x1f, 0xe2, 0x21}};
const CLSID kFreeThreadedDomDocument = {0xf6d90f12, 0x9c73, 0x11d3, {0xb3, 0x2e, 0x00, 0xc0, 0x4f, 0x99, 0x0b, 0xb4}};

struct DocumentKind {
    const CLSID* classes[3];
    volatile LONG remembered;  // 4, 3 or 2 once one class could be created; -1 before
};
DocumentKind g_apartmentDocuments = {{&kDomDocument40, &kDomDocument30, &kDomDocument26}, -1};
DocumentKind g_freeThreadedDocuments = {{&kFreeThreadedDomDocument40, &kFreeThreadedDomDocument30,
                                         &kFreeThreadedDomDocument}, -1};
const LONG kVersions[3] = {4, 3, 2};

void CreateDocument(DocumentKind& kind, IXMLDOMDocument** out) {
    *out = nullptr;
    HRESULT hr = REGDB_E_CLASSNOTREG;
    for (int i = 0; i < 3; ++i) {
        LONG remembered = kind.remembered;
        if (remembered != -1 && remembered != kVersions[i]) continue;
        hr = CoCreateInstance(*kind.classes[i], nullptr, 0x17, IID_IXMLDOMDocument, reinterpret_cast<void**>(out));
        if (SUCCEEDED(hr)) {
            InterlockedCompareExchange(&kind.remembered, kVersions[i], -1);
            return;
        }
    }
    _com_issue_error(hr);
}

void LoadDocument(IXMLDOMDocument* document, const VARIANT& source, bool isText, const wchar_t* text) {
    VARIANT_BOOL ok = VARIANT_FALSE;
    if (isText) Check(document->loadXML(_bstr_t(text), &ok), document, IID_IXMLDOMDocument);
    else Check(document->load(source, &ok), document, IID_IXMLDOMDocument);
    if (!ok) ThrowIfParseError(document);
}

ComPtr<IXMLDOMElement> DocumentElement(IXMLDOMDocument* document) {
    ComPtr<IXMLDOMElement> root;
    Check(document->get_documentElement(root.Put()), document, IID_IXMLDOMDocument);
    if (!root) Fail(E_INVALIDARG, L"The XML document has no root element.");
    return root;
}

ComPtr<IXMLDOMDocument> LoadedDocument(IUnknown* source, const wchar_t* text) {
    ComPtr<IXMLDOMDocument> document;
    CreateDOMDocumentForApartment(document.Put());
    VARIANT v;
    V_VT(&v) = VT_UNKNOWN;
    V_UNKNOWN(&v) = source;
    LoadDocument(document.Get(), v, source == nullptr, text);
    return document;
}

}  // namespace

void CreateDOMDocument(IXMLDOMDocument** out) { CreateDocument(g_apartmentDocuments, out); }

void CreateFreeThreadedDOMDocument(IXMLDOMDocument** out) { CreateDocument(g_freeThreadedDocuments, out); }

void CreateDOMDocumentForApartment(IXMLDOMDocument** out) {
    *out = nullptr;
    HRESULT hr = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    if (hr == RPC_E_CHANGED_MODE) {
        CreateDOMDocument(out);
    } else if (SUCCEEDED(hr)) {
        try {
            CreateFreeThreadedDOMDocument(out);
        } catch (...) {
            CoUninitialize();
            throw;
        }
        CoUninitialize();
    } else {
        _com_issue_error(hr);
    }
    (*out)->put_preserveWhiteSpace(VARIANT_TRUE);
    (*out)->put_validateOnParse(VARIANT_FALSE);
}

HRESULT ErrorInfoFromParseError(IXMLDOMParseError* parseError, HRESULT* code, IErrorInfo** out) {
    *out = nullptr;
    LONG errorCode = 0, line = 0, position = 0;
    comkit::Bstr url, reason;
    parseError->get_errorCode(&errorCode);
    parseError->get_url(url.Put());
    parseError->get_reason(reason.Put());
    parseError->get_line(&line);
    parseError->get_linepos(&position);
    if (errorCode == 0) return S_OK;
    ComPtr<ICreateErrorInfo> create;
    HRESULT hr = CreateErrorInfo(create.Put());
    if (FAILED(hr)) return hr;
    std::wstring text;
    try {
        wchar_t numbers[64] = {};
        _snwprintf(numbers, 64, L" (%ld, %ld): ", static_cast<long>(line), static_cast<long>(position));
        text = std::wstring(url.CStr()) + numbers + reason.CStr();
        while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r')) text.pop_back();
    } catch (...) {
        text = reason.CStr();
    }
    create->SetDescription(const_cast<LPOLESTR>(text.c_str()));
    create->SetSource(const_cast<LPOLESTR>(L"msxmldom"));
    *code = errorCode;
    return create->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(out));
}

void ThrowIfParseError(IXMLDOMDocument* document) {
    ComPtr<IXMLDOMParseError> parseError;
    if (FAILED(document->get_parseError(parseError.Put())) || !parseError) _com_issue_error(E_FAIL);
    HRESULT code = E_FAIL;
    IErrorInfo* info = nullptr;
    HRESULT hr = ErrorInfoFromParseError(parseError.Get(), &code, &info);
    if (FAILED(hr)) _com_issue_error(hr);
    throw _com_error(code, info);
}

void SaveRootElement(ITPersistXml* object, ITPersistXmlContext* context, IXMLDOMDocument* document,
                     const wchar_t* rootName, IXMLDOMElement** out) {
    *out = nullptr;
    comkit::Bstr typeName;
    object->GetTypeName(typeName.Put());
    ComPtr<IXMLDOMElement> root =
        NewElement(document, IsNullOrEmpty(rootName) ? typeName.CStr() : rootName);
    SetAttribute(root.Get(), Xmlns(), DefaultNamespace());
    SetAttribute(root.Get(), XmlnsXsi(), XsiNamespace());
    SetAttribute(root.Get(), XmlnsXsd(), XsdNamespace());
    SetAttribute(root.Get(), XsiType(), _bstr_t(typeName.CStr()));
    Check(object->SaveToXml(root.Get(), 1, context), object, IID_ITPersistXml);
    *out = root.Detach();
}

void SaveObjectToNewDocument(ITPersistXml* object, ITPersistXmlContext* context, IXMLDOMDocument** out) {
    *out = nullptr;
    ComPtr<IXMLDOMDocument> document;
    CreateDOMDocumentForApartment(document.Put());
    ComPtr<IXMLDOMElement> root;
    SaveRootElement(object, context, document.Get(), nullptr, root.Put());
    Check(document->putref_documentElement(root.Get()), document.Get(), IID_IXMLDOMDocument);
    *out = document.Detach();
}

void SaveObjectToStream(ITPersistXml* object, ITPersistXmlContext* context, IUnknown* destination) {
    ComPtr<IXMLDOMDocument> document;
    SaveObjectToNewDocument(object, context, document.Put());
    VARIANT v;
    V_VT(&v) = VT_UNKNOWN;
    V_UNKNOWN(&v) = destination;
    Check(document->save(v), document.Get(), IID_IXMLDOMDocument);
}

void SaveObjectToXmlString(ITPersistXml* object, ITPersistXmlContext* context, BSTR* out) {
    *out = nullptr;
    ComPtr<IXMLDOMDocument> document;
    SaveObjectToNewDocument(object, context, document.Put());
    Check(document->get_xml(out), document.Get(), IID_IXMLDOMDocument);
}

void LoadObjectFromDocument(IXMLDOMDocument* document, ITPersistXmlFactory* factory, ITPersistXmlContext* context,
                            ITPersistXml** out) {
    CreateObjectFromElement(DocumentElement(document).Get(), factory, context, out);
}

void LoadObjectFromStream(IUnknown* source, ITPersistXmlFactory* factory, ITPersistXmlContext* context,
                          ITPersistXml** out) {
    *out = nullptr;
    if (!source) _com_issue_error(E_INVALIDARG);
    LoadObjectFromDocument(LoadedDocument(source, nullptr).Get(), factory, context, out);
}

void LoadObjectFromXmlString(const wchar_t* text, ITPersistXmlFactory* factory, ITPersistXmlContext* context,
                             ITPersistXml** out) {
    *out = nullptr;
    LoadObjectFromDocument(LoadedDocument(nullptr, text ? text : L"").Get(), factory, context, out);
}

void LoadObjectStateFromDocument(ITPersistXml* object, ITPersistXmlContext* context, IXMLDOMDocument* document) {
    Check(object->LoadFromXml(DocumentElement(document).Get(), context), object, IID_ITPersistXml);
}

void LoadObjectStateFromStream(ITPersistXml* object, ITPersistXmlContext* context, IUnknown* source) {
    if (!source) _com_issue_error(E_INVALIDARG);
    LoadObjectStateFromDocument(object, context, LoadedDocument(source, nullptr).Get());
}

void LoadObjectStateFromXmlString(ITPersistXml* object, ITPersistXmlContext* context, const wchar_t* text) {
    LoadObjectStateFromDocument(object, context, LoadedDocument(nullptr, text ? text : L"").Get());
}

void CreateXmlDeclaration(IXMLDOMDocument* document, IXMLDOMProcessingInstruction** out) {
    *out = nullptr;
    Check(document->createProcessingInstruction(_bstr_t(L"xml"), _bstr_t(L"version=\"1.0\" encoding=\"UTF-8\""), out),
          document, IID_IXMLDOMDocument);
}

// ---- persistence template services ----

HRESULT GetInterfaceIIDs(const comkit::InterfaceEntry* map, ULONG* count, IID** iids) {
    if (!count || !iids) return E_POINTER;
    *count = 0;
    *iids = nullptr;
    if (!map) return S_OK;
    ULONG n = 0;
    for (const comkit::InterfaceEntry* e = map; e->cast; ++e)
        if (e->iid) ++n;
    if (n == 0) return S_OK;
    IID* array = static_cast<IID*>(CoTaskMemAlloc(n * sizeof(IID)));
    if (!array) return E_OUTOFMEMORY;
    ULONG i = 0;
    for (const comkit::InterfaceEntry* e = map; e->cast; ++e)
        if (e->iid) array[i++] = *e->iid;
    *count = n;
    *iids = array;
    return S_OK;
}

HRESULT GetTypeNameFromCLSID(REFCLSID clsid, std::wstring* typeName) {
    LPOLESTR progId = nullptr;
    HRESULT hr = ProgIDFromCLSID(clsid, &progId);
    if (FAILED(hr)) return hr;
    try {
        std::wstring name(progId);
        size_t first = name.find(L'.');
        size_t second = first == std::wstring::npos ? first : name.find(L'.', first + 1);
        if (second != std::wstring::npos) name.erase(second);
        *typeName = name;
        hr = S_OK;
    } catch (const std::bad_alloc&) {
        hr = E_OUTOFMEMORY;
    }
    CoTaskMemFree(progId);
    return hr;
}

}  // namespace _xml_util
