#include "src/xml/XmlCollections.h"

#include <cwchar>
#include <string>

#include "src/xml/XmlNodes.h"
#include "src/xml/XmlObjects.h"
#include "src/xml/XmlValues.h"

namespace _xml_util {

using namespace detail;

void CXmlSerializableVector::LoadItem(IXMLDOMElement* element, ITPersistXmlContext* context) {
    ComPtr<ITPersistXml> object;
    LoadObjectFromElement(element, object.Put(), nullptr, context);
    ComPtr<IUnknown> item;
    if (object && FAILED(object->QueryInterface(itemInterface_, item.PutVoid()))) {
        comkit::Bstr typeName;
        object->GetTypeName(typeName.Put());
        Fail(E_NOINTERFACE, std::wstring(L"An item element holds a '") + typeName.CStr() +
                                L"', which this collection cannot hold.");
    }
    items_.push_back(item);
}

void CXmlSerializableVector::SaveItem(IXMLDOMElement* element, ITPersistXmlContext* context, LONG index) {
    if (index < 0 || index >= Count()) _com_issue_error(E_UNEXPECTED);
    ComPtr<ITPersistXml> persist = AsPersist(items_[index].Get());
    WriteObjectContent(element, persist.Get(), context);
}

void WriteCollectionElement(IXMLDOMElement* element, const wchar_t* collectionName, const wchar_t* itemName,
                            CXmlSerializableContainer* items, ITPersistXmlContext* context) {
    ComPtr<IXMLDOMDocument> document = OwnerDocument(element);
    if (IsNullOrEmpty(collectionName)) {
        WriteCollectionItems(element, itemName, items, context);
        return;
    }
    ComPtr<IXMLDOMElement> list = NewElement(document.Get(), collectionName);
    Append(element, list.Get());
    WriteCollectionItems(list.Get(), itemName, items, context);
}

void ReadCollectionElement(IXMLDOMElement* element, const wchar_t* collectionName, const wchar_t* itemName,
                           CXmlSerializableContainer* items, ITPersistXmlContext* context) {
    items->Clear();
    if (!element) return;
    if (IsNullOrEmpty(collectionName)) {
        ReadCollectionItems(element, itemName, items, context);
        return;
    }
    ComPtr<IXMLDOMElement> list;
    FindChildElement(element, collectionName, list.Put());
    if (list) ReadCollectionItems(list.Get(), itemName, items, context);
}

void WriteCollectionItems(IXMLDOMElement* listElement, const wchar_t* itemName, CXmlSerializableContainer* items,
                          ITPersistXmlContext* context) {
    ComPtr<IXMLDOMDocument> document = OwnerDocument(listElement);
    LONG count = items->Count();
    for (LONG i = 0; i < count; ++i) {
        ComPtr<IXMLDOMElement> item = NewElement(document.Get(), itemName);
        items->SaveItem(item.Get(), context, i);
        Append(listElement, item.Get());
    }
}

void ReadCollectionItems(IXMLDOMElement* listElement, const wchar_t* itemName, CXmlSerializableContainer* items,
                         ITPersistXmlContext* context) {
    items->Clear();
    ComPtr<IXMLDOMNodeList> children;
    Check(listElement->get_childNodes(children.Put()), listElement, IID_IXMLDOMElement);
    LONG length = 0;
    Check(children->get_length(&length), children.Get(), IID_IXMLDOMNodeList);
    for (LONG i = 0; i < length; ++i) {
        ComPtr<IXMLDOMNode> node;
        Check(children->get_item(i, node.Put()), children.Get(), IID_IXMLDOMNodeList);
        ComPtr<IXMLDOMElement> child;
        if (!node || FAILED(node->QueryInterface(IID_IXMLDOMElement, child.PutVoid()))) continue;
        comkit::Bstr tag;
        Check(child->get_tagName(tag.Put()), child.Get(), IID_IXMLDOMElement);
        if (itemName && std::wcscmp(tag.CStr(), itemName) == 0) items->LoadItem(child.Get(), context);
    }
}

}  // namespace _xml_util
