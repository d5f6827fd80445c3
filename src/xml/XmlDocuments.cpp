/*
 * Creates MSXML DOM documents, parses streams or strings into them, and moves persistable objects
 * to and from whole documents. A save runs through SaveObjectToNewDocument, which has
 * SaveRootElement build the root, and then writes the document to a stream or hands out its text.
 * A load runs through LoadedDocument and DocumentElement, then either creates an object from the
 * root or lets an existing object read it. The state kept between calls is the class version
 * remembered for each of the two kinds of document. Failure is reported by exception, except in
 * ErrorInfoFromParseError, which answers an HRESULT.
 */
#include "src/xml/XmlDocuments.h"

#include <string>

#include "src/xml/XmlNodes.h"
#include "src/xml/XmlObjects.h"
#include "src/xml/XmlValues.h"

namespace _xml_util {

using namespace detail;

namespace {

// These names are function-local statics: each BSTR is built on the first call and then reused, so
// a save does not allocate it again.
const _bstr_t& Xmlns() {
    static const _bstr_t name(L"xmlns");
    return name;
}
const _bstr_t& XmlnsXsi() {
    static const _bstr_t name(L"xmlns:xsi");
    return name;
}
const _bstr_t& XmlnsXsd() {
    static const _bstr_t name(L"xmlns:xsd");
    return name;
}
const _bstr_t& DefaultNamespace() {
    static const _bstr_t name(L"urn:marrowind:schemas:report");
    return name;
}
const _bstr_t& XsiNamespace() {
    static const _bstr_t name(L"http://www.w3.org/2001/XMLSchema-instance");
    return name;
}
const _bstr_t& XsdNamespace() {
    static const _bstr_t name(L"http://www.w3.org/2001/XMLSchema");
    return name;
}

// The platform's document classes, newest first.
const CLSID kDomDocument40 = {0x88d969c0, 0xf192, 0x11d4, {0xa6, 0x5f, 0x00, 0x40, 0x96, 0x32, 0x51, 0xe5}};
const CLSID kDomDocument30 = {0xf5078f32, 0xc551, 0x11d3, {0x89, 0xb9, 0x00, 0x00, 0xf8, 0x1f, 0xe2, 0x21}};
const CLSID kDomDocument26 = {0xf5078f1b, 0xc551, 0x11d3, {0x89, 0xb9, 0x00, 0x00, 0xf8, 0x1f, 0xe2, 0x21}};
const CLSID kFreeThreadedDomDocument40 = {0x88d969c1, 0xf192, 0x11d4, {0xa6, 0x5f, 0x00, 0x40, 0x96, 0x32, 0x51, 0xe5}};
const CLSID kFreeThreadedDomDocument30 = {0xf5078f33, 0xc551, 0x11d3, {0x89, 0xb9, 0x00, 0x00, 0xf8, 0x1f, 0xe2, 0x21}};
const CLSID kFreeThreadedDomDocument = {0xf6d90f12, 0x9c73, 0x11d3, {0xb3, 0x2e, 0x00, 0xc0, 0x4f, 0x99, 0x0b, 0xb4}};

// One family of interchangeable classes. classes[i] belongs to kVersions[i], so the two arrays
// must keep the same order and length.
struct DocumentKind {
    const CLSID* classes[3];
    volatile LONG remembered;  // 4, 3 or 2 once one class could be created; -1 before
};
DocumentKind g_apartmentDocuments = {{&kDomDocument40, &kDomDocument30, &kDomDocument26}, -1};
DocumentKind g_freeThreadedDocuments = {{&kFreeThreadedDomDocument40, &kFreeThreadedDomDocument30,
                                         &kFreeThreadedDomDocument}, -1};
const LONG kVersions[3] = {4, 3, 2};

// Tries the classes in order until one can be created, then stays with that one. If the first
// class is not registered and the second is, the first call fails at i = 0, succeeds at i = 1 and
// stores 3; later calls skip i = 0 and i = 2. When no class can be created, the error of the last
// attempt is raised.
void CreateDocument(DocumentKind& kind, IXMLDOMDocument** out) {
    *out = nullptr;
    HRESULT hr = REGDB_E_CLASSNOTREG;
    for (int i = 0; i < 3; ++i) {
        LONG remembered = kind.remembered;
        if (remembered != -1 && remembered != kVersions[i]) continue;
        hr = CoCreateInstance(*kind.classes[i], nullptr, 0x17, IID_IXMLDOMDocument, reinterpret_cast<void**>(out));
        if (SUCCEEDED(hr)) {
            // Stores the version only over -1, so the first thread to succeed decides and a later
            // success cannot change the choice.
            InterlockedCompareExchange(&kind.remembered, kVersions[i], -1);
            return;
        }
    }
    _com_issue_error(hr);
}

// source is ignored when isText is true, and text when it is false.
void LoadDocument(IXMLDOMDocument* document, const VARIANT& source, bool isText, const wchar_t* text) {
    VARIANT_BOOL ok = VARIANT_FALSE;
    if (isText) Check(document->loadXML(_bstr_t(text), &ok), document, IID_IXMLDOMDocument);
    else Check(document->load(source, &ok), document, IID_IXMLDOMDocument);
    // A text that does not parse can come back with a success HRESULT such as S_FALSE, which Check
    // lets pass; only ok tells that nothing was loaded.
    if (!ok) ThrowIfParseError(document);
}

ComPtr<IXMLDOMElement> DocumentElement(IXMLDOMDocument* document) {
    ComPtr<IXMLDOMElement> root;
    Check(document->get_documentElement(root.Put()), document, IID_IXMLDOMDocument);
    // An empty document answers a success code and a null element, so null has to be tested apart
    // from the HRESULT.
    if (!root) XML_FAIL(E_INVALIDARG, L"The XML document has no root element.");
    return root;
}

// A null source selects the text, so callers with a stream must reject null themselves before they
// call.
ComPtr<IXMLDOMDocument> LoadedDocument(IUnknown* source, const wchar_t* text) {
    ComPtr<IXMLDOMDocument> document;
    CreateDOMDocumentForApartment(document.Put());
    VARIANT v;
    V_VT(&v) = VT_UNKNOWN;
    // The VARIANT borrows source without AddRef and is therefore never cleared; clearing it would
    // release a reference that belongs to the caller.
    V_UNKNOWN(&v) = source;
    LoadDocument(document.Get(), v, source == nullptr, text);
    return document;
}

}  // namespace

void CreateDOMDocument(IXMLDOMDocument** out) { CreateDocument(g_apartmentDocuments, out); }

void CreateFreeThreadedDOMDocument(IXMLDOMDocument** out) { CreateDocument(g_freeThreadedDocuments, out); }

// Picks the class that suits the calling thread's apartment and sets the parse options before the
// document is handed out. They must be in place before a load: preserveWhiteSpace decides whether
// white space between elements survives parsing, and validateOnParse is off so that parsing checks
// only that the XML is well formed.
void CreateDOMDocumentForApartment(IXMLDOMDocument** out) {
    *out = nullptr;
    // Serves as a probe: RPC_E_CHANGED_MODE means that the thread already lives in a
    // single-threaded apartment. That failed call needs no CoUninitialize, whereas S_OK and
    // S_FALSE each need one.
    HRESULT hr = CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    if (hr == RPC_E_CHANGED_MODE) {
        CreateDOMDocument(out);
    } else if (SUCCEEDED(hr)) {
        // The successful CoInitializeEx must be balanced on the way out through an exception too.
        try {
            CreateFreeThreadedDOMDocument(out);
        } catch (...) {
            CoUninitialize();
            throw;
        }
        CoUninitialize();
    } else {
        _com_issue_error(hr);
    }
    (*out)->put_preserveWhiteSpace(VARIANT_TRUE);
    (*out)->put_validateOnParse(VARIANT_FALSE);
}

// Turns a parse error into an error object whose reference the caller owns. An error code of 0
// answers S_OK with *out null and *code untouched, so the caller must give code a value
// beforehand.
HRESULT ErrorInfoFromParseError(IXMLDOMParseError* parseError, HRESULT* code, IErrorInfo** out) {
    *out = nullptr;
    LONG errorCode = 0, line = 0, position = 0;
    comkit::Bstr url, reason;
    parseError->get_errorCode(&errorCode);
    parseError->get_url(url.Put());
    parseError->get_reason(reason.Put());
    parseError->get_line(&line);
    parseError->get_linepos(&position);
    if (errorCode == 0) return S_OK;
    ComPtr<ICreateErrorInfo> create;
    HRESULT hr = CreateErrorInfo(create.Put());
    if (FAILED(hr)) return hr;
    std::wstring text;
    try {
        wchar_t numbers[64] = {};
        _snwprintf(numbers, 64, L" (%ld, %ld): ", static_cast<long>(line), static_cast<long>(position));
        text = std::wstring(url.CStr()) + numbers + reason.CStr();
        while (!text.empty() && (text.back() == L'\n' || text.back() == L'\r')) text.pop_back();
    } catch (...) {
        text = reason.CStr();
    }
    create->SetDescription(const_cast<LPOLESTR>(text.c_str()));
    create->SetSource(const_cast<LPOLESTR>(L"msxmldom"));
    *code = errorCode;
    return create->QueryInterface(IID_IErrorInfo, reinterpret_cast<void**>(out));
}

// Throws in every case, also when the document reports no parse error: code then keeps E_FAIL and
// info stays null.
void ThrowIfParseError(IXMLDOMDocument* document) {
    ComPtr<IXMLDOMParseError> parseError;
    if (FAILED(document->get_parseError(parseError.Put())) || !parseError)
        XML_FAIL(E_FAIL, L"The XML document did not load and gives no parse error.");
    HRESULT code = E_FAIL;
    IErrorInfo* info = nullptr;
    HRESULT hr = ErrorInfoFromParseError(parseError.Get(), &code, &info);
    if (FAILED(hr)) _com_issue_error(hr);
    // _com_error takes over the reference in info, so it is not released here.
    throw _com_error(code, info);
}

// Builds the root without attaching it to the document. xsi:type holds the type name even when
// rootName gives the element another name, because loading finds the class by that attribute and
// not by the tag.
void SaveRootElement(ITPersistXml* object, ITPersistXmlContext* context, IXMLDOMDocument* document,
                     const wchar_t* rootName, IXMLDOMElement** out) {
    *out = nullptr;
    comkit::Bstr typeName;
    object->GetTypeName(typeName.Put());
    ComPtr<IXMLDOMElement> root =
        NewElement(document, IsNullOrEmpty(rootName) ? typeName.CStr() : rootName);
    SetAttribute(root.Get(), Xmlns(), DefaultNamespace());
    SetAttribute(root.Get(), XmlnsXsi(), XsiNamespace());
    SetAttribute(root.Get(), XmlnsXsd(), XsdNamespace());
    SetAttribute(root.Get(), XsiType(), _bstr_t(typeName.CStr()));
    CheckPersist(object->SaveToXml(root.Get(), 1, context), object);
    *out = root.Detach();
}

void SaveObjectToNewDocument(ITPersistXml* object, ITPersistXmlContext* context, IXMLDOMDocument** out) {
    *out = nullptr;
    ComPtr<IXMLDOMDocument> document;
    CreateDOMDocumentForApartment(document.Put());
    ComPtr<IXMLDOMElement> root;
    SaveRootElement(object, context, document.Get(), nullptr, root.Put());
    // The root is attached only after the object has saved itself; if saving throws, *out is still
    // null.
    Check(document->putref_documentElement(root.Get()), document.Get(), IID_IXMLDOMDocument);
    *out = document.Detach();
}

// The document saved holds just the root element. A caller that wants an XML declaration builds
// its own document and inserts the node from CreateXmlDeclaration.
void SaveObjectToStream(ITPersistXml* object, ITPersistXmlContext* context, IUnknown* destination) {
    ComPtr<IXMLDOMDocument> document;
    SaveObjectToNewDocument(object, context, document.Put());
    VARIANT v;
    V_VT(&v) = VT_UNKNOWN;
    V_UNKNOWN(&v) = destination;
    Check(document->save(v), document.Get(), IID_IXMLDOMDocument);
}

void SaveObjectToXmlString(ITPersistXml* object, ITPersistXmlContext* context, BSTR* out) {
    *out = nullptr;
    ComPtr<IXMLDOMDocument> document;
    SaveObjectToNewDocument(object, context, document.Put());
    Check(document->get_xml(out), document.Get(), IID_IXMLDOMDocument);
}

// A root without a string in xsi:type leaves *out null and raises nothing, so callers must test
// the result. The temporary that holds the root lives until the call has returned.
void LoadObjectFromDocument(IXMLDOMDocument* document, ITPersistXmlFactory* factory, ITPersistXmlContext* context,
                            ITPersistXml** out) {
    CreateObjectFromElement(DocumentElement(document).Get(), factory, context, out);
}

void LoadObjectFromStream(IUnknown* source, ITPersistXmlFactory* factory, ITPersistXmlContext* context,
                          ITPersistXml** out) {
    *out = nullptr;
    // Without this test LoadedDocument would take the null source as a request to parse text.
    if (!source) XML_FAIL(E_INVALIDARG, L"No stream was given to load the XML from.");
    LoadObjectFromDocument(LoadedDocument(source, nullptr).Get(), factory, context, out);
}

void LoadObjectFromXmlString(const wchar_t* text, ITPersistXmlFactory* factory, ITPersistXmlContext* context,
                             ITPersistXml** out) {
    *out = nullptr;
    LoadObjectFromDocument(LoadedDocument(nullptr, text ? text : L"").Get(), factory, context, out);
}

// The object given reads the root itself: xsi:type is not compared with the object's type here,
// and no id or version is looked at before LoadFromXml.
void LoadObjectStateFromDocument(ITPersistXml* object, ITPersistXmlContext* context, IXMLDOMDocument* document) {
    CheckPersist(object->LoadFromXml(DocumentElement(document).Get(), context), object);
}

void LoadObjectStateFromStream(ITPersistXml* object, ITPersistXmlContext* context, IUnknown* source) {
    if (!source) XML_FAIL(E_INVALIDARG, L"No stream was given to load the XML from.");
    LoadObjectStateFromDocument(object, context, LoadedDocument(source, nullptr).Get());
}

void LoadObjectStateFromXmlString(ITPersistXml* object, ITPersistXmlContext* context, const wchar_t* text) {
    LoadObjectStateFromDocument(object, context, LoadedDocument(nullptr, text ? text : L"").Get());
}

// The node is only created; the caller has to insert it ahead of the root element.
void CreateXmlDeclaration(IXMLDOMDocument* document, IXMLDOMProcessingInstruction** out) {
    *out = nullptr;
    Check(document->createProcessingInstruction(_bstr_t(L"xml"), _bstr_t(L"version=\"1.0\" encoding=\"UTF-8\""), out),
          document, IID_IXMLDOMDocument);
}

}  // namespace _xml_util
