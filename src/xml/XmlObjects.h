#pragma once
// Nested objects: an object element names its type ("xsi:type"), may carry an "id" (and a
// "content-id" for shared content) and a "version", and holds the object's properties. Objects
// are created through the host's factory, then the library's own classes, then a short list of
// registered components.
#include <windows.h>
#include <comdef.h>
#include <msxml2.h>

#include <string>

#include "comkit/Object.h"
#include "vellumark_internal.h"

namespace _xml_util {

// The bounds on how deeply objects nest in one load and in one save (NestingGuard): far
// beyond any real report, and far below what a thread's stack can hold.
struct XmlLoadNesting {
    static constexpr int kMaxDepth = 256;
    static constexpr const wchar_t* kWhat = L"The XML being loaded";
};
struct XmlSaveNesting {
    static constexpr int kMaxDepth = 256;
    static constexpr const wchar_t* kWhat = L"The object being saved";
};

// Versions: every class writes "2"; see WriteVersion for when it is left out.
void WriteVersion(IXMLDOMElement* element, ITPersistXmlContext* context, const wchar_t* version);
void ReadVersion(IXMLDOMElement* element, ITPersistXmlContext* context, BSTR* out);

// Nested objects.
void WriteObjectElement(IXMLDOMElement* element, const wchar_t* name, ITPersistXml* object,
                        ITPersistXmlContext* context);
void ReadObjectElement(IXMLDOMElement* element, const wchar_t* name, ITPersistXml** out, ITPersistXmlFactory* factory,
                       ITPersistXmlContext* context);
void WriteObjectContent(IXMLDOMElement* element, ITPersistXml* object, ITPersistXmlContext* context);
void LoadObjectFromElement(IXMLDOMElement* element, ITPersistXml** out, ITPersistXmlFactory* factory,
                           ITPersistXmlContext* context);
// As LoadObjectFromElement, for a place that holds only objects with the interface required: an
// element whose new object lacks it fails with E_NOINTERFACE before that object reads its content.
void LoadObjectFromElementAs(IXMLDOMElement* element, REFIID required, ITPersistXml** out,
                             ITPersistXmlFactory* factory, ITPersistXmlContext* context);
void CreateObjectFromElement(IXMLDOMElement* element, ITPersistXmlFactory* factory, ITPersistXmlContext* context,
                             ITPersistXml** out);
void CreateObjectWithFactory(ITPersistXmlFactory* factory, const wchar_t* typeName, const wchar_t* version,
                             ITPersistXml** out);
void CreateObjectFromProgID(const wchar_t* typeName, const wchar_t* version, REFIID riid, void** out);

// The interface IDs of a class's interface map that it lists, in map order, in task memory.
HRESULT GetInterfaceIIDs(const comkit::InterfaceEntry* map, ULONG* count, IID** iids);
// The ProgID registered for the class, cut before its second ".".
HRESULT GetTypeNameFromCLSID(REFCLSID clsid, std::wstring* typeName);

}  // namespace _xml_util
