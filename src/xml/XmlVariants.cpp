#include "src/xml/XmlVariants.h"

#include <climits>
#include <iterator>
#include <cwchar>
#include <string>
#include <vector>

#include "comkit/Property.h"
#include "src/xml/XmlNodes.h"
#include "src/xml/XmlObjects.h"
#include "src/xml/XmlValues.h"
#include "vask_util/variantutil.h"

namespace _xml_util {

using namespace detail;

namespace {

const _bstr_t& VariantTypeAttribute() {
    static const _bstr_t name(L"VariantType");
    return name;
}
const _bstr_t& DateTimeType() {
    static const _bstr_t name(L"dateTime");
    return name;
}
const _bstr_t& ElementTypeAttribute() {
    static const _bstr_t name(L"ElementType");
    return name;
}
const _bstr_t& LowerBoundAttribute() {
    static const _bstr_t name(L"LowerBound");
    return name;
}

const wchar_t kDatePattern[] = L"%d-%u-%uT%u:%u:%u.%u";
// The same pattern read field by field, each field with the separator before it.
const wchar_t kDateYearField[] = L"%d%n";
const wchar_t* const kDateFields[] = {L"-%u%n", L"-%u%n", L"T%u%n", L":%u%n", L":%u%n", L".%u%n"};

unsigned DaysInMonth(int year, unsigned month) {
    static const unsigned kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : kDays[month - 1];
}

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
    else XML_FAIL(E_UNEXPECTED, ElementNamed(element) + L" is an array of " +
                                 Quoted(IsString(elementType.v) ? V_BSTR(&elementType.v) : L"") +
                                 L" elements; this library reads arrays of Boolean or Byte.");
    LONG lower = V_VT(&lowerText.v) == VT_NULL ? 0 : AttributeAsLong(lowerText.v, L"LowerBound");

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
            XML_FAIL(DISP_E_TYPEMISMATCH, ElementNamed(element) + L" holds an array element that is not a " +
                                              (booleans ? L"boolean (0 or 1)." : L"byte (0 to 255)."));
        values.push_back(n);
        p = end;
    }
    // The last index must fit as well as the first.
    if (!values.empty() && static_cast<LONGLONG>(lower) + static_cast<LONGLONG>(values.size() - 1) > LONG_MAX)
        XML_FAIL(DISP_E_OVERFLOW, ElementNamed(element) + L" starts its " + std::to_wstring(values.size()) +
                                      L" array elements at the LowerBound " + std::to_wstring(lower) +
                                      L", so that the last index does not fit.");
    SAFEARRAYBOUND bound = {static_cast<ULONG>(values.size()), lower};
    SAFEARRAY* array = SafeArrayCreate(booleans ? VT_BOOL : VT_UI1, 1, &bound);
    if (!array) _com_issue_error(E_OUTOFMEMORY);
    void* data = nullptr;
    SafeArrayAccessData(array, &data);
    for (size_t i = 0; i < values.size(); ++i) {
        if (booleans) static_cast<VARIANT_BOOL*>(data)[i] = comkit::ToVariantBool(values[i]);
        else static_cast<BYTE*>(data)[i] = static_cast<BYTE>(values[i]);
    }
    SafeArrayUnaccessData(array);
    V_VT(out) = static_cast<VARTYPE>(VT_ARRAY | (booleans ? VT_BOOL : VT_UI1));
    V_ARRAY(out) = array;
}

void WriteDate(IXMLDOMElement* element, DATE date) {
    SYSTEMTIME t = {};
    if (!VariantTimeToSystemTime(date, &t)) {
        wchar_t number[64] = {};
        _snwprintf(number, 63, L"%g", date);
        XML_FAIL(DISP_E_OVERFLOW, std::wstring(L"The date ") + number + L" lies outside the dates that can be saved.");
    }
    wchar_t text[64] = {};
    _snwprintf(text, 64, kDatePattern, t.wYear, t.wMonth, t.wDay, t.wHour, t.wMinute, t.wSecond, t.wMilliseconds);
    SetAttribute(element, XsiType(), DateTimeType());
    _bstr_t bstr(text);
    AppendText(element, bstr);
}

void ReadDate(IXMLDOMElement* element, VARIANT* out) {
    comkit::Bstr text;
    if (!FirstChildText(element, text.Put())) return;
    // The pattern's fields one at a time: a text may end after any of them, and the fields it
    // leaves out stay 0.
    int year = 0, consumed = -1;
    unsigned rest[6] = {};  // month, day, hour, minute, second, milliseconds
    const wchar_t* p = text.CStr();
    bool read = swscanf(p, kDateYearField, &year, &consumed) == 1 && consumed > 0;
    if (read) p += consumed;
    for (size_t i = 0; read && *p && i < std::size(kDateFields); ++i) {
        consumed = -1;
        read = swscanf(p, kDateFields[i], &rest[i], &consumed) == 1 && consumed > 0;
        if (read) p += consumed;
    }
    unsigned month = rest[0], day = rest[1], hour = rest[2], minute = rest[3], second = rest[4],
             milliseconds = rest[5];
    // Every field in range: the platform's conversion would roll "2016-2-30" over into March.
    bool valid = read && *p == L'\0' && year >= 100 && year <= 9999 && month >= 1 && month <= 12 && day >= 1 &&
                 day <= DaysInMonth(year, month) && hour < 24 && minute < 60 && second < 60 && milliseconds < 1000;
    SYSTEMTIME t = {};
    t.wYear = static_cast<WORD>(year);
    t.wMonth = static_cast<WORD>(month);
    t.wDay = static_cast<WORD>(day);
    t.wHour = static_cast<WORD>(hour);
    t.wMinute = static_cast<WORD>(minute);
    t.wSecond = static_cast<WORD>(second);
    t.wMilliseconds = static_cast<WORD>(milliseconds);
    DATE date = 0;
    if (!valid || !SystemTimeToVariantTime(&t, &date))
        XML_FAIL(DISP_E_TYPEMISMATCH, ElementNamed(element) + L" holds " + Quoted(text.CStr()) +
                                          L", which is not a valid date and time.");
    V_VT(out) = VT_DATE;
    V_DATE(out) = date;
}

// The value a VARIANT is saved as: a by-reference value as the value it refers to. What cannot
// be followed (a null reference, a reference to a reference, a referred type that has no saved
// form) fails the save rather than saving as "Nothing".
VARIANT SavedValue(const VARIANT& value) {
    if (!(V_VT(&value) & VT_BYREF)) return value;
    std::wstring type = TypeNumber(V_VT(&value));
    if (!V_BYREF(&value)) XML_FAIL(E_INVALIDARG, L"A by-reference VARIANT of type " + type + L" points nowhere.");
    const VARIANT* referred = &value;
    if (V_VT(&value) == (VT_BYREF | VT_VARIANT)) {
        referred = V_VARIANTREF(&value);
        if (!(V_VT(referred) & VT_BYREF)) return *referred;
        XML_FAIL(E_INVALIDARG, L"A VARIANT that refers to a by-reference VARIANT cannot be saved.");
    }
    VARIANT v = vask::DerefVariant(*referred);
    if (V_VT(&v) == VT_EMPTY && (V_VT(referred) & ~VT_BYREF) != VT_EMPTY)
        XML_FAIL(E_UNEXPECTED, L"A by-reference VARIANT of type " + type + L" cannot be saved.");
    return v;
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
    default:
        XML_FAIL(E_UNEXPECTED, L"A VARIANT of type " + TypeNumber(V_VT(value)) + L" cannot be saved.");
    }
}

VARTYPE VariantTypeFromName(const wchar_t* name) {
    if (name)
        for (const VariantTypeNameEntry& e : kVariantTypeNames)
            if (_wcsicmp(e.name, name) == 0) return e.type;
    XML_FAIL(E_UNEXPECTED, L"The VariantType " + Quoted(name) + L" is not one this library reads.");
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
    VARIANT v = SavedValue(*value);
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
    if (V_VT(&v) == VT_R8) {
        V_VT(&text.v) = VT_BSTR;
        V_BSTR(&text.v) = DoubleText(V_R8(&v), ElementNamed(element)).Detach();
    } else if (V_VT(&v) != VT_EMPTY && V_VT(&v) != VT_NULL) {
        HRESULT hr = VariantChangeTypeEx(&text.v, &v, kValueLocale, 0, VT_BSTR);
        if (FAILED(hr))
            XML_FAIL(hr, L"A VARIANT of type " + TypeNumber(V_VT(&v)) + L" has no text form and cannot be saved.");
    }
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
        XML_FAIL(E_UNEXPECTED, ElementNamed(element) + L" carries a VariantType that is no text.");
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
    if (FAILED(hr)) FailConversion(hr, *out, target, ElementNamed(element));
}

}  // namespace _xml_util
