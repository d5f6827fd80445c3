#pragma once
// Property shapes of the Serialize routines: enumerations saved as tag words, owned texts and
// child objects saved as nested objects.
#include <comdef.h>
#include <msxml2.h>

#include <cstdint>
#include <utility>

#include "comkit/ComPtr.h"
#include "comkit/Property.h"
#include "src/xml/EnumXmlTags.h"
#include "src/xml/XmlUtil.h"
#include "vask_util/ta_error.h"
#include "vellumark_internal.h"

namespace formatting_xml {

// The value's tag; a value the table lacks is written as a null (nil) string.
template <class Table, class E>
void WriteTag(IXMLDOMElement* element, const wchar_t* name, E value, ITPersistXmlContext* context) {
    comkit::Bstr tag;
    Table::Instance()->EnumToTag(static_cast<int32_t>(value), tag.Put());
    BSTR text = tag.Get();
    _xml_util::WriteBSTRElement(element, name, &text, context);
}

// A missing, nil or unknown tag keeps the current value.
template <class Table, class E>
void ReadTag(IXMLDOMElement* element, const wchar_t* name, E* inout) {
    comkit::Bstr tag;
    _xml_util::ReadBSTRElement(element, name, tag.Put());
    *inout = static_cast<E>(Table::Instance()->TagToEnum(tag.Get(), static_cast<int32_t>(*inout)));
}

// The held child as a nested object; none (or one without persistence) writes a null object.
template <class I>
void WriteChild(IXMLDOMElement* element, const wchar_t* name, I* child, ITPersistXmlContext* context) {
    comkit::ComPtr<ITPersistXml> persist;
    if (child) child->QueryInterface(IID_ITPersistXml, persist.PutVoid());
    _xml_util::WriteObjectElement(element, name, persist.Get(), context);
}

// The held child is released first; the nested object is kept when it offers I.
template <class I>
void ReadChild(IXMLDOMElement* element, const wchar_t* name, comkit::ComPtr<I>& held, ITPersistXmlContext* context) {
    held.Reset();
    comkit::ComPtr<ITPersistXml> object;
    _xml_util::ReadObjectElement(element, name, object.Put(), nullptr, context);
    if (object) object->QueryInterface(__uuidof(I), held.PutVoid());
}

// A VARIANT_BOOL read as a plain flag; a missing element reads as false.
inline void ReadFlag(IXMLDOMElement* element, const wchar_t* name, VARIANT_BOOL* flag) {
    bool value = false;
    _xml_util::ReadBoolElement(element, name, &value);
    *flag = comkit::ToVariantBool(value);
}

// The current value, made the owned copy first, since the current one may be borrowed.
inline void WriteOwnedText(IXMLDOMElement* element, const wchar_t* name, comkit::OwnedText& text,
                           ITPersistXmlContext* context) {
    THROW_IF_FAILED(text.SyncOwned());
    BSTR owned = text.Owned();
    _xml_util::WriteBSTRElement(element, name, &owned, context);
}

// What was read becomes the owned copy and the current value; a missing element gives null.
inline void ReadOwnedText(IXMLDOMElement* element, const wchar_t* name, comkit::OwnedText& text) {
    comkit::Bstr read;
    _xml_util::ReadBSTRElement(element, name, read.Put());
    text.Adopt(std::move(read));
}

}  // namespace formatting_xml
