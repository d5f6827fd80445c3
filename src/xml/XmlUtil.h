#pragma once
// The element layer: how every serialisable object writes its properties into an XML element
// and reads them back. Values are child elements named after the property; nested objects
// and collection items are object elements ("xsi:type", "id", "version", properties).
// Every failure is raised as a _com_error carrying the HRESULT (and the failing interface's
// error information where it has one).
#include <windows.h>
#include <comdef.h>
#include <msxml2.h>

#include <string>
#include <vector>

#include "comkit/ComPtr.h"
#include "comkit/Object.h"
#include "vellumark_internal.h"

namespace _xml_util {

// Child elements.
void FindChildElement(IXMLDOMElement* element, const wchar_t* name, IXMLDOMElement** out);
bool HasChildElement(IXMLDOMElement* element, const wchar_t* name);
void GetFirstTextChild(IXMLDOMNode* node, IXMLDOMText** out);

// The element's own value: VT_BSTR of its first text child, a null VT_BSTR for "xsi:nil", else VT_EMPTY.
void SetElementValue(IXMLDOMElement* element, VARIANT* value);
void GetElementValue(IXMLDOMElement* element, VARIANT* out);
void SetElementStringValue(IXMLDOMElement* element, _bstr_t* value);
void SetElementBSTRValue(IXMLDOMElement* element, BSTR* value);
void SetElementTextValue(IXMLDOMElement* element, const wchar_t* value);
void SetElementIntValue(IXMLDOMElement* element, int value);
void SetElementLongValue(IXMLDOMElement* element, LONG value);
void GetElementStringValue(IXMLDOMElement* element, _bstr_t* out);
void GetElementBSTRValue(IXMLDOMElement* element, BSTR* out);
void GetElementIntValue(IXMLDOMElement* element, int* out);
void GetElementLongValue(IXMLDOMElement* element, LONG* out);

// Child values. A missing child reads as 0, an empty string or false.
void WriteValueElement(IXMLDOMElement* element, const wchar_t* name, VARIANT* value);
void ReadValueElement(IXMLDOMElement* element, const wchar_t* name, VARIANT* out);
void WriteLongElement(IXMLDOMElement* element, const wchar_t* name, LONG value);
void ReadLongElement(IXMLDOMElement* element, const wchar_t* name, LONG* out);
void WriteIntElement(IXMLDOMElement* element, const wchar_t* name, int value);
void ReadIntElement(IXMLDOMElement* element, const wchar_t* name, int* out);
void WriteShortElement(IXMLDOMElement* element, const wchar_t* name, SHORT value);
void ReadShortElement(IXMLDOMElement* element, const wchar_t* name, SHORT* out);
void WriteDoubleElement(IXMLDOMElement* element, const wchar_t* name, double value);
void ReadDoubleElement(IXMLDOMElement* element, const wchar_t* name, double* out);
void WriteByteElement(IXMLDOMElement* element, const wchar_t* name, char value);
void ReadByteElement(IXMLDOMElement* element, const wchar_t* name, char* out);
void WriteBoolElement(IXMLDOMElement* element, const wchar_t* name, bool value);
void ReadBoolElement(IXMLDOMElement* element, const wchar_t* name, bool* out);
// Strings; a null string is written as "xsi:nil" unless the context skips null values.
void WriteBSTRElement(IXMLDOMElement* element, const wchar_t* name, BSTR* value, ITPersistXmlContext* context);
void ReadBSTRElement(IXMLDOMElement* element, const wchar_t* name, BSTR* inout);
void WriteStringElement(IXMLDOMElement* element, const wchar_t* name, _bstr_t* value, ITPersistXmlContext* context);
void ReadStringElement(IXMLDOMElement* element, const wchar_t* name, _bstr_t* inout);
void WriteWideStringElement(IXMLDOMElement* element, const wchar_t* name, const wchar_t* value,
                            ITPersistXmlContext* context);
void WriteAnsiStringElement(IXMLDOMElement* element, const wchar_t* name, const char* value,
                            ITPersistXmlContext* context);

// Character data.
void WriteCDATAText(IXMLDOMElement* element, const wchar_t* text);
void WriteCDATAElement(IXMLDOMElement* element, const wchar_t* name, const wchar_t* text);
void ReadCDATAText(IXMLDOMNode* node, BSTR* out);
void ReadCDATAElement(IXMLDOMElement* element, const wchar_t* name, BSTR* out);

// Database passwords, obscured as the format stores them ("EncrAlgo" and the codec's text).
void WriteEncryptedPasswordAttribute(IXMLDOMElement* element, BSTR password);
void WriteEncryptedPasswordElement(IXMLDOMElement* element, const wchar_t* name, BSTR password,
                                   ITPersistXmlContext* context);
void ReadEncryptedPassword(IXMLDOMElement* element, BSTR* out);
void ReadEncryptedPasswordElement(IXMLDOMElement* element, const wchar_t* name, BSTR* out);
void ReadEncryptedBSTRElement(IXMLDOMElement* element, const wchar_t* name, BSTR* inout);
void ReadEncryptedStringElement(IXMLDOMElement* element, const wchar_t* name, _bstr_t* inout);

// Context and strings.
bool SkipsNullValues(ITPersistXmlContext* context);
bool IsNullOrEmpty(const wchar_t* text);
BSTR AnsiToBSTR(const char* text);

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
void CreateObjectFromElement(IXMLDOMElement* element, ITPersistXmlFactory* factory, ITPersistXmlContext* context,
                             ITPersistXml** out);
void CreateObjectWithFactory(ITPersistXmlFactory* factory, const wchar_t* typeName, const wchar_t* version,
                             ITPersistXml** out);
void CreateObjectFromProgID(const wchar_t* typeName, const wchar_t* version, REFIID riid, void** out);

// Collections: the element layer reaches a collection's items through this adaptor.
class CXmlSerializableContainer {
public:
    virtual ~CXmlSerializableContainer() = default;
    virtual LONG Count() = 0;
    virtual void Clear() = 0;
    virtual void LoadItem(IXMLDOMElement* element, ITPersistXmlContext* context) = 0;
    virtual void SaveItem(IXMLDOMElement* element, ITPersistXmlContext* context, LONG index) = 0;
};

// The adaptor over a collection's vector of counted pointers. Each entry is the item's
// item-interface pointer (held as IUnknown), or null; an item element whose object lacks the
// item interface fails the load with E_NOINTERFACE.
class CXmlSerializableVector : public CXmlSerializableContainer {
public:
    CXmlSerializableVector(std::vector<comkit::ComPtr<IUnknown>>& items, REFIID itemInterface)
        : items_(items), itemInterface_(itemInterface) {}
    LONG Count() override { return static_cast<LONG>(items_.size()); }
    void Clear() override { items_.clear(); }
    void LoadItem(IXMLDOMElement* element, ITPersistXmlContext* context) override;
    void SaveItem(IXMLDOMElement* element, ITPersistXmlContext* context, LONG index) override;

private:
    std::vector<comkit::ComPtr<IUnknown>>& items_;
    const IID& itemInterface_;
};

void WriteCollectionElement(IXMLDOMElement* element, const wchar_t* collectionName, const wchar_t* itemName,
                            CXmlSerializableContainer* items, ITPersistXmlContext* context);
void ReadCollectionElement(IXMLDOMElement* element, const wchar_t* collectionName, const wchar_t* itemName,
                           CXmlSerializableContainer* items, ITPersistXmlContext* context);
void WriteCollectionItems(IXMLDOMElement* listElement, const wchar_t* itemName, CXmlSerializableContainer* items,
                          ITPersistXmlContext* context);
void ReadCollectionItems(IXMLDOMElement* listElement, const wchar_t* itemName, CXmlSerializableContainer* items,
                         ITPersistXmlContext* context);

// VARIANT values, with their type beside the text.
void WriteVariantElement(IXMLDOMElement* element, const wchar_t* name, VARIANT* value, ITPersistXmlContext* context);
void ReadVariantElement(IXMLDOMElement* element, const wchar_t* name, VARIANT* out, ITPersistXmlFactory* factory,
                        ITPersistXmlContext* context);
void WriteVariantValue(IXMLDOMElement* element, VARIANT* value, ITPersistXmlContext* context);
void ReadVariantValue(IXMLDOMElement* element, VARIANT* out, ITPersistXmlFactory* factory,
                      ITPersistXmlContext* context);
const wchar_t* VariantTypeName(VARIANT* value);
VARTYPE VariantTypeFromName(const wchar_t* name);

// Documents.
void CreateDOMDocument(IXMLDOMDocument** out);
void CreateFreeThreadedDOMDocument(IXMLDOMDocument** out);
void CreateDOMDocumentForApartment(IXMLDOMDocument** out);
HRESULT ErrorInfoFromParseError(IXMLDOMParseError* parseError, HRESULT* code, IErrorInfo** out);
[[noreturn]] void ThrowIfParseError(IXMLDOMDocument* document);
void SaveRootElement(ITPersistXml* object, ITPersistXmlContext* context, IXMLDOMDocument* document,
                     const wchar_t* rootName, IXMLDOMElement** out);
void SaveObjectToNewDocument(ITPersistXml* object, ITPersistXmlContext* context, IXMLDOMDocument** out);
void SaveObjectToStream(ITPersistXml* object, ITPersistXmlContext* context, IUnknown* destination);
void SaveObjectToXmlString(ITPersistXml* object, ITPersistXmlContext* context, BSTR* out);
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

// The interface IDs of a class's interface map, in map order, in task memory.
HRESULT GetInterfaceIIDs(const comkit::InterfaceEntry* map, ULONG* count, IID** iids);
// The ProgID registered for the class, cut before its second ".".
HRESULT GetTypeNameFromCLSID(REFCLSID clsid, std::wstring* typeName);

}  // namespace _xml_util
