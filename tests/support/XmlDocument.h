#pragma once
// MSXML documents for the XML suites: a new document, and elements parsed under a root that
// declares the namespace of "xsi:", as a saved document's root does.
#include <windows.h>
#include <msxml2.h>

#include <string>

#include "tests/support/TestSupport.h"

namespace test {

// Null when the parser cannot be made.
inline ComPtr<IXMLDOMDocument> NewDocument() {
    ComPtr<IXMLDOMDocument> document;
    CLSID clsid;
    if (SUCCEEDED(CLSIDFromProgID(L"Msxml2.DOMDocument", &clsid)))
        CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument, document.PutVoid());
    return document;
}

// The first element of body, parsed into the document under that root; null when the text
// does not parse, which *parsed tells.
inline ComPtr<IXMLDOMElement> ParsedUnderRoot(IXMLDOMDocument* document, const std::wstring& body,
                                              bool* parsed = nullptr) {
    Bstr xml((L"<Document xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">" + body + L"</Document>").c_str());
    VARIANT_BOOL ok = VARIANT_FALSE;
    document->loadXML(xml.Get(), &ok);
    if (parsed) *parsed = ok == VARIANT_TRUE;
    ComPtr<IXMLDOMElement> root, element;
    document->get_documentElement(root.Put());
    ComPtr<IXMLDOMNode> first;
    if (root) root->get_firstChild(first.Put());
    if (first) first->QueryInterface(IID_IXMLDOMElement, element.PutVoid());
    return element;
}

// An empty <Object> under that root.
inline ComPtr<IXMLDOMElement> NewElement(IXMLDOMDocument* document) {
    return ParsedUnderRoot(document, L"<Object/>");
}

}  // namespace test
