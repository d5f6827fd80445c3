/*
 * Writes nested persistable objects into XML elements and recreates them, keeping type, version
 * and ids as attributes. A save goes through WriteObjectElement and WriteObjectContent to the
 * object's SaveToXml. A load goes through LoadObject, which first asks the context for an object
 * already known by id or content id, and otherwise reads type and version, creates the object and
 * calls its LoadFromXml. Creation asks the host's factory, then the class tables, then the
 * registry. The context carries the state between elements: the objects, the current version and a
 * factory. The last two functions stand apart and answer questions about classes.
 */
#include "src/xml/XmlObjects.h"

#include <cwchar>
#include <new>
#include <string>

#include "OutsideComponents.h"
#include "src/base/ActivationScope.h"
#include "src/base/ClassTable.h"
#include "src/base/nestingguard.h"
#include "src/xml/TypeNames.h"
#include "src/xml/XmlNodes.h"
#include "src/xml/XmlValues.h"
#include "vask_util/ta_error.h"

namespace _xml_util {

using namespace detail;

namespace {

const _bstr_t& IdName() {
    static const _bstr_t name(L"id");
    return name;
}
const _bstr_t& ContentIdName() {
    static const _bstr_t name(L"content-id");
    return name;
}
const _bstr_t& VersionName() {
    static const _bstr_t name(L"version");
    return name;
}
// Stands in for a version that neither the element nor the context gives.
const _bstr_t& DefaultVersion() {
    static const _bstr_t name(L"1");
    return name;
}

}  // namespace

// ---- versions ----

void WriteVersion(IXMLDOMElement* element, ITPersistXmlContext* context, const wchar_t* version) {
    if (!element) XML_FAIL(E_INVALIDARG, L"No element was given to write the version into.");
    // No version leaves both the element and the context as they were.
    if (IsNullOrEmpty(version)) return;
    _bstr_t text(version);
    ComPtr<ITPersistXmlContextEx> extended = Extended(context);
    // A basic context cannot carry a version from one element to the next, so the attribute is
    // always written.
    if (!extended) {
        SetAttribute(element, VersionName(), text);
        return;
    }
    // Without the flag each version is written and also becomes the context's current one.
    if (!(Flags(extended.Get()) & TPXML_OMIT_INHERITED_VERSION)) {
        SetAttribute(element, VersionName(), text);
        extended->SetVersion(text);
        return;
    }
    // With the flag, an attribute appears only where it differs from the current version. If the
    // current version is 2, an element of version 2 gets none and an element of version 3 gets
    // one.
    comkit::Bstr current;
    HRESULT hr = extended->GetVersion(current.Put());
    if (FAILED(hr) || IsNullOrEmpty(current.Get())) {
        SetAttribute(element, VersionName(), text);
        extended->SetVersion(text);
    } else if (_wcsicmp(current.Get(), version) != 0) {
        // The context keeps its version here. ReadVersion does likewise, so an attribute left out
        // later still stands for the same inherited version.
        SetAttribute(element, VersionName(), text);
    }
}

// Takes the version from the attribute, else from the context, else the default. With no current
// version, a root without the attribute gives 1 and sets the context to 1; a child marked 3 gives
// 3 but leaves the context at 1; a following child without the attribute gives 1 again. Without an
// extended context a missing attribute leaves *out null.
void ReadVersion(IXMLDOMElement* element, ITPersistXmlContext* context, BSTR* out) {
    *out = nullptr;
    Variant attribute;
    // An attribute that is present but holds no characters counts as missing.
    if (SUCCEEDED(element->getAttribute(VersionName(), &attribute.v)) && IsString(attribute.v) &&
        V_BSTR(&attribute.v)[0]) {
        *out = V_BSTR(&attribute.v);
        // The string now belongs to *out; emptying the VARIANT stops its destructor from freeing
        // it.
        V_VT(&attribute.v) = VT_EMPTY;
    }
    ComPtr<ITPersistXmlContextEx> extended = Extended(context);
    if (!extended) return;
    comkit::Bstr current;
    // A context that cannot tell its version is treated as one that has none yet.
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
    // With the flag a null object leaves no trace. Otherwise an element without xsi:type is
    // written, which LoadObject reads back as null.
    if (!object && (Flags(Extended(context).Get()) & TPXML_SKIP_NULL_VALUES)) return;
    ComPtr<IXMLDOMElement> child = NewElement(document.Get(), name);
    WriteObjectContent(child.Get(), object, context);
    // Appended last, so an exception while the content is written leaves the parent without a
    // half-filled child.
    Append(element, child.Get());
}

void ReadObjectElement(IXMLDOMElement* element, const wchar_t* name, ITPersistXml** out, ITPersistXmlFactory* factory,
                       ITPersistXmlContext* context) {
    *out = nullptr;
    ComPtr<IXMLDOMElement> child;
    FindChildElement(element, name, child.Put());
    // A missing child element is no failure: *out simply stays null.
    if (child) LoadObjectFromElement(child.Get(), out, factory, context);
}

// Writes the type, then the ids that the context gives, then the content. A null object leaves the
// element as it is, without a type.
void WriteObjectContent(IXMLDOMElement* element, ITPersistXml* object, ITPersistXmlContext* context) {
    if (!object || !element) return;
    // level stays in scope during SaveToXml, from which an object can come back here for its own
    // children; this is how the depth of nesting is bounded.
    NestingGuard<XmlSaveNesting> level;
    level.ThrowIfTooDeep();
    comkit::Bstr typeName;
    object->GetTypeName(typeName.Put());
    SetAttribute(element, XsiType(), _bstr_t(typeName.CStr()));
    if (ComPtr<ITPersistXmlContextEx> extended = Extended(context)) {
        LONG id = 0;
        // A failed lookup is treated like 0: the object is written in full and without an id.
        if (FAILED(extended->GetObjectId(object, &id))) id = 0;
        if (id != 0) {
            SetAttribute(element, IdName(), id);
            ULONG flags = 0;
            extended->GetFlags(&flags);
            if (flags & TPXML_USE_CONTENT_IDS) {
                LONG contentId = 0;
                // A positive content id replaces the content: the element gets type, id and
                // content-id, and SaveToXml is not called. With 0, a negative number or a failure
                // the object is bound to its id and written in full.
                if (SUCCEEDED(extended->GetContentId(object, &contentId)) && contentId > 0) {
                    SetAttribute(element, ContentIdName(), contentId);
                    return;
                }
                extended->BindObject(id, object);
            }
        }
    }
    CheckPersist(object->SaveToXml(element, 1, context), object);
}

namespace {

// Returns true or throws, never false, so a class that was found but cannot be created is not
// looked for elsewhere.
bool CreateOwnObjectWith(comkit::CreatorFn create, const wchar_t* typeName, ITPersistXml** out) {
    HRESULT hr = create(nullptr, IID_ITPersistXml, reinterpret_cast<void**>(out));
    // The class exists but has no ITPersistXml; a message of its own names the class, which the
    // plain HRESULT would not.
    if (hr == E_NOINTERFACE) XML_FAIL(hr, std::wstring(L"The class '") + typeName + L"' cannot be loaded from XML.");
    Check(hr);
    return true;
}

// The library's own classes, found by type name in the class table, or among those it makes
// without a class factory: no registry needed.
bool CreateOwnObject(const wchar_t* typeName, ITPersistXml** out) {
    // False means only that the name is not known here, and the caller may go on to the registry.
    // The prefix is skipped by moving the pointer, and the rest must match an entry's name
    // exactly.
    size_t prefix = std::wcslen(kOwnTypeNamePrefix);
    if (!typeName || std::wcsncmp(typeName, kOwnTypeNamePrefix, prefix) != 0) return false;
    for (comkit::ClassEntry* e = comkit::ComModule::Current().Classes(); e && e->clsid; ++e) {
        if (e->name && std::wcscmp(e->name, typeName + prefix) == 0)
            return CreateOwnObjectWith(e->createInstance, typeName, out);
    }
    for (const InternalClassEntry* e = g_internalClasses; e->name; ++e) {
        if (std::wcscmp(e->name, typeName + prefix) == 0) return CreateOwnObjectWith(e->createInstance, typeName, out);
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
    // The library's own classes are accepted as well, for a ProgID that the registry resolves to
    // one of them although its text matched no entry by name.
    for (comkit::ClassEntry* e = comkit::ComModule::Current().Classes(); e && e->clsid; ++e)
        if (IsEqualCLSID(*e->clsid, clsid)) return true;
    return false;
}

}  // namespace

void CreateObjectFromProgID(const wchar_t* typeName, const wchar_t* version, REFIID riid, void** out) {
    *out = nullptr;
    if (!typeName) XML_FAIL(E_INVALIDARG, L"No type name was given to create an object from.");
    std::wstring progId(typeName);
    // A type Lib.Thing with version 2 is looked up as Lib.Thing.2; without a version the type name
    // is used alone.
    if (!IsNullOrEmpty(version)) progId += std::wstring(L".") + version;
    CLSID clsid;
    // The name is resolved to a CLSID first, so that the check below judges the class itself and
    // not the text in the XML, and a refused class is never instantiated.
    HRESULT hr = ActivationScope::ClassIdFromProgId(progId.c_str(), &clsid);
    if (FAILED(hr)) XML_FAIL(hr, L"No class is registered as '" + progId + L"', the type that the XML names.");
    // A document must not be able to load arbitrary code into the host: other types need the host's factory.
    if (!IsLoadableOutsideClass(clsid))
        XML_FAIL(E_ACCESSDENIED, L"The XML names the type '" + progId +
                                 L"', which is neither a class of this library nor one of its components; "
                                 L"a host that stores other classes supplies an object factory.");
    Check(ActivationScope::CreateInstance(
        clsid, CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER, riid, out));
}

// Asks in a fixed order: the factory, the class tables, then the registry. A factory can therefore
// replace even the library's own classes.
void CreateObjectWithFactory(ITPersistXmlFactory* factory, const wchar_t* typeName, const wchar_t* version,
                             ITPersistXml** out) {
    *out = nullptr;
    if (factory) {
        HRESULT hr = factory->CreateObject(typeName, version, IID_ITPersistXml, reinterpret_cast<void**>(out));
        // CLASS_E_CLASSNOTAVAILABLE is the factory's way to pass, as is success with a null
        // object; both lead on to the next source. Any other failure ends the load.
        if (FAILED(hr) && hr != CLASS_E_CLASSNOTAVAILABLE) _com_issue_errorex(hr, factory, IID_ITPersistXmlFactory);
        if (SUCCEEDED(hr) && *out) return;
        // A factory that passes may still have left a pointer; it is released before out is used
        // again.
        if (*out) (*out)->Release();
        *out = nullptr;
    }
    if (CreateOwnObject(typeName, out)) return;
    CreateObjectFromProgID(typeName, version, IID_ITPersistXml, reinterpret_cast<void**>(out));
}

namespace {

// A factory given by the caller wins over the one in the context. The result may be null, which
// CreateObjectWithFactory accepts.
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
    // typeName has taken over the string, so the VARIANT must not free it.
    V_VT(&type.v) = VT_EMPTY;
    return true;
}

// The objects loaded from one document nest no deeper than XmlLoadNesting allows; an object
// that must have the interface required is checked before it reads its content.
void LoadObject(IXMLDOMElement* element, const IID* required, ITPersistXml** out, ITPersistXmlFactory* factory,
                ITPersistXmlContext* context) {
    *out = nullptr;
    if (!element) return;
    NestingGuard<XmlLoadNesting> level;
    level.ThrowIfTooDeep();
    ComPtr<ITPersistXmlContextEx> extended = Extended(context);
    LONG id = 0;
    // Ids have meaning only together with a context that can look them up; without one the
    // attribute is not even read.
    if (context) {
        Variant idText;
        GetAttribute(element, IdName(), &idText.v);
        if (V_VT(&idText.v) != VT_NULL && V_VT(&idText.v) != VT_EMPTY) {
            // An id that is present but is not a number raises a failure instead of being taken as
            // absent.
            id = AttributeAsLong(idText.v, L"id");
            ComPtr<IUnknown> known;
            if (FAILED(context->FindObject(id, known.Put()))) known.Reset();
            // An object already known is returned as it is and the element's content is not read,
            // so a second reference to the same id yields the same object. A known object without
            // ITPersistXml is passed over and the element is loaded anew.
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
                // A failed lookup falls through to normal loading, whereas a content-id that is
                // not a number raises.
                if (FAILED(extended->GetObjectByContentId(AttributeAsLong(contentText.v, L"content-id"), shared.Put())))
                    shared.Reset();
                if (ComPtr<ITPersistXml> found = AsPersist(shared.Get())) {
                    *out = found.Detach();
                    return;
                }
            }
        }
    }
    comkit::Bstr typeName;
    // No type is the form in which a null object is saved, so null is returned without a failure.
    if (!TypeOf(element, &typeName)) return;
    comkit::Bstr version;
    ReadVersion(element, context, version.Put());
    ComPtr<ITPersistXml> object;
    CreateObjectWithFactory(FactoryFor(factory, extended.Get()).Get(), typeName.Get(), version.Get(), object.Put());
    if (object && required) {
        ComPtr<IUnknown> answer;
        // Tested ahead of registration, so an unsuitable object neither enters the context nor
        // reads any XML.
        if (FAILED(object->QueryInterface(*required, answer.PutVoid())))
            XML_FAIL(E_NOINTERFACE, ElementNamed(element) + L" holds a " + Quoted(typeName.Get()) +
                                        L", which cannot stand in that place.");
    }
    // Registration has to come before LoadFromXml: content nested in this element may refer back
    // to the same id while the object is still being read. An element without an id is registered
    // under 0.
    if (context) {
        context->RegisterObject(id, object.Get());
        if (extended) extended->BindObject(id, object.Get());
    }
    if (!object) XML_FAIL(E_POINTER, L"No object was created for the type " + Quoted(typeName.Get()) + L".");
    CheckPersist(object->LoadFromXml(element, context), object.Get());
    *out = object.Detach();
}

}  // namespace

void LoadObjectFromElement(IXMLDOMElement* element, ITPersistXml** out, ITPersistXmlFactory* factory,
                           ITPersistXmlContext* context) {
    LoadObject(element, nullptr, out, factory, context);
}

// Takes the interface that the place in the parent needs; a newly created object without it raises
// E_NOINTERFACE, with the element and the type named.
void LoadObjectFromElementAs(IXMLDOMElement* element, REFIID required, ITPersistXml** out,
                             ITPersistXmlFactory* factory, ITPersistXmlContext* context) {
    LoadObject(element, &required, out, factory, context);
}

void CreateObjectFromElement(IXMLDOMElement* element, ITPersistXmlFactory* factory, ITPersistXmlContext* context,
                             ITPersistXml** out) {
    *out = nullptr;
    // Unlike LoadObject, a null element is an error here, and ids are neither looked up nor
    // registered: each call creates a new object.
    if (!element) XML_FAIL(E_INVALIDARG, L"No element was given to create an object from.");
    NestingGuard<XmlLoadNesting> level;
    level.ThrowIfTooDeep();
    comkit::Bstr typeName;
    // As in LoadObject, an element without a type gives null and no failure.
    if (!TypeOf(element, &typeName)) return;
    comkit::Bstr version;
    ReadVersion(element, context, version.Put());
    ComPtr<ITPersistXml> object;
    CreateObjectWithFactory(FactoryFor(factory, Extended(context).Get()).Get(), typeName.Get(), version.Get(),
                            object.Put());
    if (!object) XML_FAIL(E_POINTER, L"No object was created for the type " + Quoted(typeName.Get()) + L".");
    CheckPersist(object->LoadFromXml(element, context), object.Get());
    *out = object.Detach();
}

// ---- persistence template services ----

HRESULT GetInterfaceIIDs(const comkit::InterfaceEntry* map, ULONG* count, IID** iids) {
    if (!count || !iids) return E_POINTER;
    *count = 0;
    *iids = nullptr;
    if (!map) return S_OK;
    ULONG n = 0;
    // An entry with a null cast ends the map. This test must stay the same as in the copying loop
    // below, because n fixes the size of the array: of four entries, one without an iid and one
    // not listed, two are counted and two copied.
    for (const comkit::InterfaceEntry* e = map; e->cast; ++e)
        if (e->iid && e->listed) ++n;
    // Nothing to list is a success with a count of 0 and a null array.
    if (n == 0) return S_OK;
    // The array passes to the caller, who frees it with CoTaskMemFree.
    IID* array = static_cast<IID*>(CoTaskMemAlloc(n * sizeof(IID)));
    if (!array) return E_OUTOFMEMORY;
    ULONG i = 0;
    for (const comkit::InterfaceEntry* e = map; e->cast; ++e)
        if (e->iid && e->listed) array[i++] = *e->iid;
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
        // Cuts the name at its second dot, which removes a version: Lib.Thing.2 becomes Lib.Thing,
        // while Lib.Thing has no second dot and stays whole.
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
