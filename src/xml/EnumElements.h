#pragma once
// Enumerated properties as child elements: saved as their tag words, never as numbers.
#include <wtypes.h>
#include <msxml2.h>

#include <cstdint>

#include "comkit/ComPtr.h"
#include "src/xml/EnumXmlTags.h"
#include "src/xml/XmlValues.h"
#include "vellumark_internal.h"

namespace _xml_util {

// A value without a tag (and no default tag) is written as a null (nil) string.
inline void WriteEnumElement(IXMLDOMElement* element, const wchar_t* name, const CEnumXmlTag* tags, int32_t value,
                             ITPersistXmlContext* context) {
    comkit::Bstr tag;
    tags->EnumToTag(value, tag.Put());
    BSTR text = tag.Get();
    WriteBSTRElement(element, name, &text, context);
}

// A missing, nil or unknown tag word leaves the value as it is.
template <class E>
void ReadEnumElement(IXMLDOMElement* element, const wchar_t* name, const CEnumXmlTag* tags, E* value) {
    comkit::Bstr tag;
    ReadBSTRElement(element, name, tag.Put());
    *value = static_cast<E>(tags->TagToEnum(tag.Get(), static_cast<int32_t>(*value)));
}

}  // namespace _xml_util
