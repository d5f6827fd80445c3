#include "src/xml/XmlValues.h"

#include <cmath>
#include <cstring>
#include <cwchar>
#include <string>

#include "src/xml/PasswordCodec.h"
#include "src/xml/XmlNodes.h"
#include "vask_util/ta_error.h"

namespace _xml_util {

using namespace detail;

namespace {

// The child's value converted to type; a missing child gives the type's empty value.
void ReadTyped(IXMLDOMElement* element, const wchar_t* name, VARTYPE type, VARIANT* out) {
    ComPtr<IXMLDOMElement> child;
    FindChildElement(element, name, child.Put());
    if (child) GetElementValue(child.Get(), out);
    ConvertInPlace(out, type, ElementNamed(name));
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

// ---- numbers ----

namespace {

// Whether the load's conversion turns text into exactly these bits (so -0 stays -0).
bool ReadsBackAs(BSTR text, double value) {
    VARIANT source = StringVariant(_bstr_t());
    V_BSTR(&source) = text;
    Variant number;
    if (FAILED(VariantChangeTypeEx(&number.v, &source, kValueLocale, 0, VT_R8))) return false;
    return std::memcmp(&V_R8(&number.v), &value, sizeof value) == 0;
}

// The C runtime's text of so many significant digits, written as the platform writes numbers:
// "." whatever the runtime's locale, "E" and an exponent of at least two digits.
_bstr_t DigitsText(double value, int digits) {
    wchar_t text[40] = {};
    _snwprintf(text, 39, L"%.*G", digits, value);
    std::wstring out;
    for (const wchar_t* p = text; *p; ++p) {
        bool kept = (*p >= L'0' && *p <= L'9') || *p == L'-' || *p == L'+' || *p == L'E';
        out += kept ? *p : L'.';
    }
    size_t exponent = out.find(L'E');
    if (exponent != std::wstring::npos) {
        size_t digitsAt = exponent + 2;
        while (out.size() - digitsAt > 2 && out[digitsAt] == L'0') out.erase(digitsAt, 1);
    }
    return _bstr_t(out.c_str());
}

}  // namespace

_bstr_t DoubleText(double value, const std::wstring& holder) {
    if (!std::isfinite(value))
        XML_FAIL(DISP_E_OVERFLOW, holder + L" cannot hold " + (std::isnan(value) ? L"NaN" : L"an infinity") +
                                      L", which no load reads back; the value cannot be saved.");
    VARIANT number;
    V_VT(&number) = VT_R8;
    V_R8(&number) = value;
    Variant text;
    Check(VariantChangeTypeEx(&text.v, &number, kValueLocale, 0, VT_BSTR));
    if (ReadsBackAs(V_BSTR(&text.v), value)) return _bstr_t(V_BSTR(&text.v));
    _bstr_t shorter = DigitsText(value, 16);
    if (ReadsBackAs(shorter, value)) return shorter;
    // Near the ends of the range the platform reads no text back exactly: the closest text then.
    return DigitsText(value, 17);
}

// ---- the element's own value ----

void SetElementValue(IXMLDOMElement* element, VARIANT* value) {
    if (V_VT(value) == VT_BSTR && !V_BSTR(value)) SetAttribute(element, XsiNil(), TrueText());
    if (V_VT(value) == VT_R8) {
        AppendText(element, DoubleText(V_R8(value), ElementNamed(element)));
        return;
    }
    Variant text;
    HRESULT hr = VariantChangeTypeEx(&text.v, value, kValueLocale, 0, VT_BSTR);
    if (FAILED(hr))
        XML_FAIL(hr, ElementNamed(element) + L" cannot hold a value of VARIANT type " + TypeNumber(V_VT(value)) +
                         L", which has no text form.");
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
    ConvertInPlace(&v.v, VT_BSTR, ElementNamed(element));
    out->Attach(V_BSTR(&v.v));
    V_VT(&v.v) = VT_EMPTY;
}
void GetElementBSTRValue(IXMLDOMElement* element, BSTR* out) {
    Variant v;
    GetElementValue(element, &v.v);
    ConvertInPlace(&v.v, VT_BSTR, ElementNamed(element));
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
    ConvertInPlace(&v.v, VT_I4, ElementNamed(element));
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

const _bstr_t& EncryptionAttribute() {
    static const _bstr_t name(kEncryptedPasswordAttribute);
    return name;
}
const _bstr_t& EncryptionAlgorithm() {
    static const _bstr_t name(kEncryptedPasswordAlgorithm);
    return name;
}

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

// Bytes of a known count, which may hold zero bytes of their own.
_bstr_t FromAnsi(const std::string& bytes, UINT codePage) {
    if (bytes.empty()) return _bstr_t(L"");
    int length = static_cast<int>(bytes.size());
    int n = MultiByteToWideChar(codePage, 0, bytes.data(), length, nullptr, 0);
    if (n <= 0) _com_issue_error(E_OUTOFMEMORY);
    BSTR result = SysAllocStringLen(nullptr, static_cast<UINT>(n));
    if (!result) _com_issue_error(E_OUTOFMEMORY);
    MultiByteToWideChar(codePage, 0, bytes.data(), length, result, n);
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
        if (need == 0) XML_FAIL(DISP_E_TYPEMISMATCH, L"The obscured password text is not valid.");
        decoded.assign(need + 1, '\0');
        uint32_t capacity = need;
        if (!DecodePassword(encoded.data(), static_cast<uint32_t>(encoded.size()),
                            reinterpret_cast<uint8_t*>(decoded.data()), &capacity))
            XML_FAIL(DISP_E_TYPEMISMATCH, L"The obscured password text is not valid.");
        // The count, not a zero byte, ends the password: the fill bytes of the last group are no part of it.
        decoded.resize(capacity);
    } else {
        decoded.assign(reinterpret_cast<const char*>(probe), need);
    }
    _bstr_t password = FromAnsi(decoded, codePage);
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

}  // namespace _xml_util
