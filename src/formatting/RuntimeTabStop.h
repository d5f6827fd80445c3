/*
 * Declares a small COM object with two values, an offset and an alignment, and gets cloning and
 * XML support from base classes that take the class as a template argument. The CopyOrCompare and
 * Serialize overrides supply the property-specific part through the private Walk.
 */
#pragma once
// A tab position of a paragraph with its alignment. It offers no error information.
#include "comkit/Dispatch.h"
#include "comkit/Object.h"
#include "src/base/cloneable.h"
#include "src/base/itmwobjectimpl.h"
#include "src/xml/TypeNames.h"
#include "src/xml/itxmlserializableimpl.h"
#include "vellumark.h"
#include "vellumark_internal.h"

class CRuntimeTabStop : public Cloneable<CRuntimeTabStop, comkit::DualInterface<ITMWTabStop>, ITMWTabStop>,
                        public ITMWObjectImpl<CRuntimeTabStop, ITMWTabStop>,
                        public ITXmlSerializableImpl<CRuntimeTabStop>,
                        public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_RuntimeTabStop); }

    STDMETHODIMP get_XOffset(LONG* pVal) override;
    STDMETHODIMP put_XOffset(LONG newVal) override;
    STDMETHODIMP get_Alignment(QvAlignmentEnum* pVal) override;
    STDMETHODIMP put_Alignment(QvAlignmentEnum newVal) override;

    HRESULT CopyOrCompare(ITMWTabStop* other, VARIANT_BOOL deep, VARIANT_BOOL* result, CopyOrCompareMode mode) override;
    void Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) override;

private:
    // Instantiated only in the .cpp file that defines it, by CopyOrCompare and Serialize.
    template <class V>
    void Walk(V& v);

    // A new tab stop starts at offset 0 with the default alignment.
    LONG xOffset_ = 0;
    QvAlignmentEnum alignment_ = qvAlignmentDefault;
};
