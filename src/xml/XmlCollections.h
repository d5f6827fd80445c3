#pragma once
// Collections: a list element holding one item element (an object element) per item.
#include <windows.h>
#include <comdef.h>
#include <msxml2.h>

#include <vector>

#include "comkit/ComPtr.h"
#include "src/base/tacollectiononstl.h"
#include "vellumark_internal.h"

namespace _xml_util {

// The element layer reaches a collection's items through this adaptor.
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
    void Clear() override { CTACollectionOnSTL::ReleaseItems(items_); }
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

}  // namespace _xml_util
