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
    // An element of a type that is no item fails before its object loads what it nests.
    LoadObjectFromElementAs(element, itemInterface_, object.Put(), nullptr, context);
    ComPtr<IUnknown> item;
    if (object && FAILED(object->QueryInterface(itemInterface_, item.PutVoid()))) {
        comkit::Bstr typeName;
        object->GetTypeName(typeName.Put());
        XML_FAIL(E_NOINTERFACE, L"An item element holds a " + Quoted(typeName.CStr()) +
                                L", which this collection cannot hold.");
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
    // From sibling to sibling: asking a child list for item i walks from the start each time.
    ComPtr<IXMLDOMNode> node;
    Check(listElement->get_firstChild(node.Put()), listElement, IID_IXMLDOMElement);
    while (node) {
        ComPtr<IXMLDOMElement> child;
        if (NodeType(node.Get()) == NODE_ELEMENT && SUCCEEDED(node->QueryInterface(IID_IXMLDOMElement, child.PutVoid()))) {
            comkit::Bstr tag;
            Check(child->get_tagName(tag.Put()), child.Get(), IID_IXMLDOMElement);
            if (itemName && std::wcscmp(tag.CStr(), itemName) == 0) items->LoadItem(child.Get(), context);
        }
        ComPtr<IXMLDOMNode> next;
        Check(node->get_nextSibling(next.Put()), node.Get(), IID_IXMLDOMNode);
        node = next;
    }
}

}  // namespace _xml_util
