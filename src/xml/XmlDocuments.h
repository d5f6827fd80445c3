/*
 * Declares two ways to load: LoadObjectFrom functions create an object by the type named on the
 * root element, while LoadObjectStateFrom functions fill an object that the caller already has. An
 * interface or string passed back through out belongs to the caller. Failure is reported by
 * exception, apart from the HRESULT of ErrorInfoFromParseError.
 */
#pragma once
// Documents: the platform's DOM document classes, parse errors as error objects, and an
// object saved to or loaded from a whole document, a stream or a string.
#include <windows.h>
#include <comdef.h>
#include <msxml2.h>

#include "vellumark_internal.h"

namespace _xml_util {

void CreateDOMDocument(IXMLDOMDocument** out);
void CreateFreeThreadedDOMDocument(IXMLDOMDocument** out);
void CreateDOMDocumentForApartment(IXMLDOMDocument** out);
// *code is written only when parseError holds a nonzero error code.
HRESULT ErrorInfoFromParseError(IXMLDOMParseError* parseError, HRESULT* code, IErrorInfo** out);
// Call it only after a load has failed, since it throws whatever the document reports.
[[noreturn]] void ThrowIfParseError(IXMLDOMDocument* document);
void SaveRootElement(ITPersistXml* object, ITPersistXmlContext* context, IXMLDOMDocument* document,
                     const wchar_t* rootName, IXMLDOMElement** out);
void SaveObjectToNewDocument(ITPersistXml* object, ITPersistXmlContext* context, IXMLDOMDocument** out);
void SaveObjectToStream(ITPersistXml* object, ITPersistXmlContext* context, IUnknown* destination);
void SaveObjectToXmlString(ITPersistXml* object, ITPersistXmlContext* context, BSTR* out);
// *out can be null after a normal return, when the root element names no type.
void LoadObjectFromDocument(IXMLDOMDocument* document, ITPersistXmlFactory* factory, ITPersistXmlContext* context,
                            ITPersistXml** out);
void LoadObjectFromStream(IUnknown* source, ITPersistXmlFactory* factory, ITPersistXmlContext* context,
                          ITPersistXml** out);
void LoadObjectFromXmlString(const wchar_t* text, ITPersistXmlFactory* factory, ITPersistXmlContext* context,
                             ITPersistXml** out);
void LoadObjectStateFromDocument(ITPersistXml* object, ITPersistXmlContext* context, IXMLDOMDocument* document);
void LoadObjectStateFromStream(ITPersistXml* object, ITPersistXmlContext* context, IUnknown* source);
void LoadObjectStateFromXmlString(ITPersistXml* object, ITPersistXmlContext* context, const wchar_t* text);
void CreateXmlDeclaration(IXMLDOMDocument* document, IXMLDOMProcessingInstruction** out);

}  // namespace _xml_util
