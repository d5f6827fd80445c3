#pragma once
// Typed values: a property is a child element named after it, holding its value as text
// (numbers under one fixed locale, "true"/"false", "xsi:nil" for a null string), character
// data, or an obscured password.
#include <windows.h>
#include <comdef.h>
#include <msxml2.h>

#include <string>

#include "vellumark_internal.h"

namespace _xml_util {

// Child elements.
void FindChildElement(IXMLDOMElement* element, const wchar_t* name, IXMLDOMElement** out);
bool HasChildElement(IXMLDOMElement* element, const wchar_t* name);
void GetFirstTextChild(IXMLDOMNode* node, IXMLDOMText** out);

// A double as the text that the load reads back as the same value; NaN and infinities,
// which no text gives back, fail naming the holder (an element).
_bstr_t DoubleText(double value, const std::wstring& holder);

// The element's own value: VT_BSTR of its first text child, a null VT_BSTR for "xsi:nil", else VT_EMPTY.
void SetElementValue(IXMLDOMElement* element, VARIANT* value);
void GetElementValue(IXMLDOMElement* element, VARIANT* out);
void SetElementStringValue(IXMLDOMElement* element, _bstr_t* value);
void SetElementBSTRValue(IXMLDOMElement* element, BSTR* value);
void SetElementTextValue(IXMLDOMElement* element, const wchar_t* value);
void SetElementIntValue(IXMLDOMElement* element, int value);
void SetElementLongValue(IXMLDOMElement* element, LONG value);
void GetElementStringValue(IXMLDOMElement* element, _bstr_t* out);
void GetElementBSTRValue(IXMLDOMElement* element, BSTR* out);
void GetElementIntValue(IXMLDOMElement* element, int* out);
void GetElementLongValue(IXMLDOMElement* element, LONG* out);

// Child values. A missing child reads as 0, an empty string or false.
void WriteValueElement(IXMLDOMElement* element, const wchar_t* name, VARIANT* value);
void ReadValueElement(IXMLDOMElement* element, const wchar_t* name, VARIANT* out);
void WriteLongElement(IXMLDOMElement* element, const wchar_t* name, LONG value);
void ReadLongElement(IXMLDOMElement* element, const wchar_t* name, LONG* out);
void WriteIntElement(IXMLDOMElement* element, const wchar_t* name, int value);
void ReadIntElement(IXMLDOMElement* element, const wchar_t* name, int* out);
void WriteShortElement(IXMLDOMElement* element, const wchar_t* name, SHORT value);
void ReadShortElement(IXMLDOMElement* element, const wchar_t* name, SHORT* out);
void WriteDoubleElement(IXMLDOMElement* element, const wchar_t* name, double value);
void ReadDoubleElement(IXMLDOMElement* element, const wchar_t* name, double* out);
void WriteByteElement(IXMLDOMElement* element, const wchar_t* name, char value);
void ReadByteElement(IXMLDOMElement* element, const wchar_t* name, char* out);
void WriteBoolElement(IXMLDOMElement* element, const wchar_t* name, bool value);
void ReadBoolElement(IXMLDOMElement* element, const wchar_t* name, bool* out);
// Strings; a null string is written as "xsi:nil" unless the context skips null values.
void WriteBSTRElement(IXMLDOMElement* element, const wchar_t* name, BSTR* value, ITPersistXmlContext* context);
void ReadBSTRElement(IXMLDOMElement* element, const wchar_t* name, BSTR* inout);
void WriteStringElement(IXMLDOMElement* element, const wchar_t* name, _bstr_t* value, ITPersistXmlContext* context);
void ReadStringElement(IXMLDOMElement* element, const wchar_t* name, _bstr_t* inout);
void WriteWideStringElement(IXMLDOMElement* element, const wchar_t* name, const wchar_t* value,
                            ITPersistXmlContext* context);
void WriteAnsiStringElement(IXMLDOMElement* element, const wchar_t* name, const char* value,
                            ITPersistXmlContext* context);

// Character data.
void WriteCDATAText(IXMLDOMElement* element, const wchar_t* text);
void WriteCDATAElement(IXMLDOMElement* element, const wchar_t* name, const wchar_t* text);
void ReadCDATAText(IXMLDOMNode* node, BSTR* out);
void ReadCDATAElement(IXMLDOMElement* element, const wchar_t* name, BSTR* out);

// Database passwords, obscured as the format stores them ("EncrAlgo" and the codec's text).
void WriteEncryptedPasswordAttribute(IXMLDOMElement* element, BSTR password);
void WriteEncryptedPasswordElement(IXMLDOMElement* element, const wchar_t* name, BSTR password,
                                   ITPersistXmlContext* context);
void ReadEncryptedPassword(IXMLDOMElement* element, BSTR* out);
void ReadEncryptedPasswordElement(IXMLDOMElement* element, const wchar_t* name, BSTR* out);
void ReadEncryptedBSTRElement(IXMLDOMElement* element, const wchar_t* name, BSTR* inout);
void ReadEncryptedStringElement(IXMLDOMElement* element, const wchar_t* name, _bstr_t* inout);

// Context and strings.
bool SkipsNullValues(ITPersistXmlContext* context);
bool IsNullOrEmpty(const wchar_t* text);
BSTR AnsiToBSTR(const char* text);

}  // namespace _xml_util
