#pragma once
// Saving a registered object into an MSXML element and loading a new one from it, as a host
// does: the element is read back from the saved text, under a root that declares "xsi".
#include <windows.h>
#include <msxml2.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/support/ErrorText.h"
#include "tests/support/TestSupport.h"
#include "tests/support/XmlDocument.h"
#include "vellumark_internal.h"

namespace xmltest {

using test::NewDocument;

// The first element of a document parsed from text.
inline test::ComPtr<IXMLDOMElement> Parsed(const std::wstring& xml) {
    test::ComPtr<IXMLDOMDocument> document = NewDocument();
    test::Bstr text(xml.c_str());
    VARIANT_BOOL ok = VARIANT_FALSE;
    if (document) document->loadXML(text.Get(), &ok);
    test::ComPtr<IXMLDOMElement> root;
    if (ok) document->get_documentElement(root.Put());
    return root;
}

inline const wchar_t* XsiDeclaration() { return L"xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\""; }

// The object saved into <Object> (SaveToXml's HRESULT in *hr), read back from the saved text.
inline test::ComPtr<IXMLDOMElement> Saved(IUnknown* object, HRESULT* hr = nullptr) {
    test::ComPtr<IXMLDOMElement> element = Parsed(std::wstring(L"<Object ") + XsiDeclaration() + L"/>");
    test::ComPtr<ITPersistXml> persist;
    HRESULT result = object->QueryInterface(IID_ITPersistXml, persist.PutVoid());
    if (SUCCEEDED(result)) result = persist->SaveToXml(element.Get(), 0, nullptr);
    if (hr) *hr = result;
    test::ComPtr<IXMLDOMDocument> document;
    element->get_ownerDocument(document.Put());
    test::Bstr xml;
    document->get_xml(xml.Put());
    return Parsed(xml.CStr());
}

inline HRESULT LoadInto(IUnknown* object, IXMLDOMElement* element) {
    test::ComPtr<ITPersistXml> persist;
    HRESULT hr = object->QueryInterface(IID_ITPersistXml, persist.PutVoid());
    return FAILED(hr) ? hr : persist->LoadFromXml(element, nullptr);
}

// A new object of the class loaded from the element.
template <class I>
test::ComPtr<I> Loaded(REFCLSID clsid, IXMLDOMElement* element) {
    test::ComPtr<I> object = test::Create<I>(clsid);
    if (object && FAILED(LoadInto(object.Get(), element))) object.Reset();
    return object;
}

// Whether a new object of the class, loaded from what object saved, equals it.
template <class I>
testing::AssertionResult ComesBackEqual(I* object, REFCLSID clsid) {
    HRESULT hr = E_FAIL;
    test::ComPtr<IXMLDOMElement> saved = Saved(object, &hr);
    if (FAILED(hr)) return testing::AssertionFailure() << "the save failed: " << test::LastErrorText();
    test::ComPtr<I> loaded = Loaded<I>(clsid, saved.Get());
    if (!loaded) return testing::AssertionFailure() << "the load failed: " << test::LastErrorText();
    VARIANT_BOOL equal = VARIANT_FALSE;
    hr = loaded->Equals(object, &equal);
    if (FAILED(hr)) return testing::AssertionFailure() << "the compare failed: " << test::LastErrorText();
    if (equal != VARIANT_TRUE) return testing::AssertionFailure() << "the loaded object differs";
    return testing::AssertionSuccess();
}

inline test::ComPtr<IXMLDOMElement> Child(IXMLDOMElement* element, const wchar_t* name) {
    test::ComPtr<IXMLDOMNode> node;
    test::Bstr query(name);
    if (element) element->selectSingleNode(query.Get(), node.Put());
    test::ComPtr<IXMLDOMElement> child;
    if (node) node->QueryInterface(IID_IXMLDOMElement, child.PutVoid());
    return child;
}

// The text of the named child; "<missing>" without one, "<nil>" for an xsi:nil one.
inline std::wstring ChildText(IXMLDOMElement* element, const wchar_t* name) {
    test::ComPtr<IXMLDOMElement> child = Child(element, name);
    if (!child) return L"<missing>";
    test::Bstr nilName(L"xsi:nil");
    VARIANT nil;
    VariantInit(&nil);
    child->getAttribute(nilName.Get(), &nil);
    bool isNil = V_VT(&nil) == VT_BSTR && V_BSTR(&nil) && std::wstring(V_BSTR(&nil)) == L"true";
    VariantClear(&nil);
    if (isNil) return L"<nil>";
    test::Bstr text;
    child->get_text(text.Put());
    return text.CStr();
}

}  // namespace xmltest
