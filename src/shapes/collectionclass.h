#pragma once
// The shapes of the fourteen collection classes. A class names its item tag, its initial
// capacity (0 for none), its interface map and its class name; the templates do the rest.
#include <windows.h>
#include <msxml2.h>

#include "comkit/Object.h"
#include "src/base/cloneablecollection.h"
#include "src/base/itacomptrcollectionimpl.h"
#include "src/base/itmwobjectimpl.h"
#include "src/xml/TypeNames.h"
#include "src/xml/XmlUtil.h"
#include "src/xml/itxmlserializableimpl.h"
#include "vellumark.h"
#include "vellumark_internal.h"

// The collection interface CollI of items ItemI with Clone, CopyTo, Equals, ClassName and
// FindIndexOf, dual over the type library.
template <class T, class CollI, class ItemI>
using CollectionCore = CloneableCollection<T, ITAComPtrCollectionDispatchImpl<ItemI, CollI>, CollI, ItemI>;

// XML persistence: the version, then one element per item named T::kItemTag, directly under
// the collection's own element.
template <class T, class ItemI>
class CollectionXmlPersistence : public ITXmlSerializableImpl<T> {
public:
    void Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) override {
        _xml_util::CXmlSerializableVector adaptor(static_cast<T*>(this)->Items(), __uuidof(ItemI));
        if (load) {
            _xml_util::ReadCollectionElement(element, L"", T::kItemTag, &adaptor, context);
        } else {
            _xml_util::WriteVersion(element, context, L"2");
            _xml_util::WriteCollectionElement(element, L"", T::kItemTag, &adaptor, context);
        }
    }
};

// The common shape: error information for the collection interface, the generic object
// interface and XML persistence.
template <class T, class CollI, class ItemI>
class PersistentCollection : public comkit::SupportErrorInfoFor<CollI>,
                             public CollectionCore<T, CollI, ItemI>,
                             public ITMWObjectImpl<T, CollI>,
                             public CollectionXmlPersistence<T, ItemI>,
                             public comkit::ObjectRoot {
public:
    // A failed reservation leaves a usable, empty collection.
    PersistentCollection() { this->Reserve(T::kInitialCapacity); }
};

// The toolbar's collections: no XML form; T::ClassNameText gives a fixed name.
template <class T, class CollI, class ItemI>
class TransientCollection : public comkit::SupportErrorInfoFor<CollI>,
                            public CollectionCore<T, CollI, ItemI>,
                            public ITMWObjectImpl<T, CollI>,
                            public comkit::ObjectRoot {
public:
    TransientCollection() { this->Reserve(T::kInitialCapacity); }
};
