#pragma once
// Property shapes of the Serialize routines: flags, owned texts (held twice, see
// comkit::OwnedText), and child objects saved as nested objects.
#include <comdef.h>
#include <msxml2.h>

#include <utility>

#include "comkit/ComPtr.h"
#include "comkit/Property.h"
#include "src/xml/XmlUtil.h"
#include "vask_util/ta_error.h"
#include "vellumark_internal.h"

namespace formatting_xml {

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

// The dispatch setter of the report objects: a failed allocation keeps the old value and
// comes back with error information.
inline HRESULT SetReported(comkit::OwnedText& text, BSTR value) {
    HRESULT hr = text.Set(value);
    return FAILED(hr) ? vask::ReportError(vask::kUserDefaultLanguage, hr, VASK_FILE, __LINE__) : S_OK;
}

// Before a save: the owned copy made equal to the current value; a failed allocation is raised.
inline void RefreshOwned(comkit::OwnedText& text) {
    HRESULT hr = text.SyncOwned();
    if (FAILED(hr)) _com_issue_error(hr);
}

// The owned copy as it stands: the caller has refreshed it.
inline void WriteOwned(IXMLDOMElement* element, const wchar_t* name, const comkit::OwnedText& text,
                       ITPersistXmlContext* context) {
    BSTR owned = text.Owned();
    _xml_util::WriteBSTRElement(element, name, &owned, context);
}

// The current value, made the owned copy first, since the current one may be borrowed.
inline void WriteOwnedText(IXMLDOMElement* element, const wchar_t* name, comkit::OwnedText& text,
                           ITPersistXmlContext* context) {
    THROW_IF_FAILED(text.SyncOwned());
    WriteOwned(element, name, text, context);
}

// What was read becomes the owned copy and the current value; a missing element gives null.
inline void ReadOwnedText(IXMLDOMElement* element, const wchar_t* name, comkit::OwnedText& text) {
    comkit::Bstr read;
    _xml_util::ReadBSTRElement(element, name, read.Put());
    text.Adopt(std::move(read));
}

}  // namespace formatting_xml
