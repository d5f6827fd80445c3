#pragma once
// A tab run as an object: only the common kind and font colour.
#include "comkit/Object.h"
#include "src/base/itmwobjectimpl.h"
#include "src/formatting/itmwruntimeparagraphelementimpl.h"
#include "src/xml/TypeNames.h"
#include "src/xml/itxmlserializableimpl.h"
#include "vellumark.h"
#include "vellumark_internal.h"

class CRuntimeParagraphTabElement;
using RuntimeParagraphTabElementBase =
    ITMWRuntimeParagraphElementImpl<CRuntimeParagraphTabElement, mwRuntimeParagraphElementKindTab,
                                    ITMWRuntimeParagraphTabElement>;

class CRuntimeParagraphTabElement
    : public comkit::SupportErrorInfoFor<ITMWRuntimeParagraphTabElement>,
      public Cloneable<CRuntimeParagraphTabElement, RuntimeParagraphTabElementBase, ITMWRuntimeParagraphElement>,
      public ITMWObjectImpl<CRuntimeParagraphTabElement, ITMWRuntimeParagraphElement>,
      public ITXmlSerializableImpl<CRuntimeParagraphTabElement>,
      public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_RuntimeParagraphTabElement); }

    HRESULT CopyOrCompare(ITMWRuntimeParagraphElement* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                          CopyOrCompareMode mode) override;
    void Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) override;
};
