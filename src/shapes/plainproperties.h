#pragma once
// Property and XML shapes of the plain graphic classes (drawing objects, grid areas, the
// placeholder): owned strings, one-byte flags and numbers read by element name.
#include <comdef.h>
#include <msxml2.h>


#include "comkit/Property.h"
#include "src/xml/XmlUtil.h"
#include "vask_util/ta_error.h"
#include "vellumark_internal.h"

namespace plain {

// A copy of the held string with its full length, inner null characters included.
inline HRESULT GetOwnedString(BSTR held, BSTR* out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!held) return S_OK;
    *out = SysAllocStringByteLen(reinterpret_cast<const char*>(held), SysStringByteLen(held));
    return *out ? S_OK : E_OUTOFMEMORY;
}

// The held string replaced by a copy of the argument up to its first null character.
inline HRESULT PutOwnedString(BSTR& held, BSTR value) {
    if (value == held) return S_OK;
    SysFreeString(held);
    held = nullptr;
    if (!value) return S_OK;
    held = SysAllocString(value);
    return held ? S_OK : E_OUTOFMEMORY;
}

// Flags are kept as one byte: any non-zero argument sets them.
template <class Flag>
HRESULT GetFlag(Flag flag, VARIANT_BOOL* out) {
    return comkit::GetFlag(flag != 0, out);
}
template <class Flag>
HRESULT PutFlag(Flag& flag, VARIANT_BOOL value) {
    flag = value != 0;
    return S_OK;
}

// A number element; text that does not convert fails the load with the conversion's code and
// the element's name.
inline void ReadNumberElement(IXMLDOMElement* element, const wchar_t* name, LONG* out) {
    try {
        _xml_util::ReadLongElement(element, name, out);
    } catch (const _com_error& e) {
        CHECK_HR(e.Error(), name);
        throw;
    }
}
inline void ReadNumberElement(IXMLDOMElement* element, const wchar_t* name, OLE_COLOR* out) {
    ReadNumberElement(element, name, reinterpret_cast<LONG*>(out));
}
// Colours are written as signed numbers; their 32 bits come back unchanged.
inline void WriteNumberElement(IXMLDOMElement* element, const wchar_t* name, LONG value) {
    _xml_util::WriteLongElement(element, name, value);
}
inline void WriteNumberElement(IXMLDOMElement* element, const wchar_t* name, OLE_COLOR value) {
    _xml_util::WriteLongElement(element, name, static_cast<LONG>(value));
}

inline void ReadFlagElement(IXMLDOMElement* element, const wchar_t* name, bool* out) {
    _xml_util::ReadBoolElement(element, name, out);
}
inline void ReadFlagElement(IXMLDOMElement* element, const wchar_t* name, unsigned char* out) {
    bool flag = false;
    _xml_util::ReadBoolElement(element, name, &flag);
    *out = flag;
}

}  // namespace plain
