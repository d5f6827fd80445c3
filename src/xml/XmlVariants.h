#pragma once
// VARIANT values: the text with its type beside it ("VariantType"), a date as "dateTime",
// an object as an object element, a flag array as "Array".
#include <windows.h>
#include <comdef.h>
#include <msxml2.h>

#include "vellumark_internal.h"

namespace _xml_util {

void WriteVariantElement(IXMLDOMElement* element, const wchar_t* name, VARIANT* value, ITPersistXmlContext* context);
void ReadVariantElement(IXMLDOMElement* element, const wchar_t* name, VARIANT* out, ITPersistXmlFactory* factory,
                        ITPersistXmlContext* context);
void WriteVariantValue(IXMLDOMElement* element, VARIANT* value, ITPersistXmlContext* context);
void ReadVariantValue(IXMLDOMElement* element, VARIANT* out, ITPersistXmlFactory* factory,
                      ITPersistXmlContext* context);
const wchar_t* VariantTypeName(VARIANT* value);
VARTYPE VariantTypeFromName(const wchar_t* name);

}  // namespace _xml_util
