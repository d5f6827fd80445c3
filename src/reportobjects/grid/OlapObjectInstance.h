#pragma once
// An OLAP grid: the heading of its section and the cross-tab that draws the grid.
#include <msxml2.h>

#include "comkit/ComPtr.h"
#include "src/reportobjects/itmwnotextobjectinstanceimpl.h"
#include "src/reportobjects/itmwreportobjectinstanceimpl.h"
#include "src/xml/TypeNames.h"

class COlapObjectInstance
    : public ReportObjectInstanceClass<
          COlapObjectInstance,
          ITMWNoTextObjectInstanceImpl<COlapObjectInstance, mwObjectInstanceKindOlapObject, ITMWOlapObjectInstance>,
          ITMWOlapObjectInstance> {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_OlapObjectInstance); }

    // ITMWOlapObjectInstance
    STDMETHODIMP get_SectionHeadingInstance(ITMWOlapSectHeadObjectInstance** pVal) override;
    STDMETHODIMP put_SectionHeadingInstance(ITMWOlapSectHeadObjectInstance* newVal) override;
    STDMETHODIMP get_GridObjectInstance(ITMWCrossTabObjectInstance** pVal) override;
    STDMETHODIMP put_GridObjectInstance(ITMWCrossTabObjectInstance* newVal) override;

    HRESULT CopyOrCompareLayer(ITMWOlapObjectInstance* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                               CopyOrCompareMode mode);
    void SerializeLayer(IXMLDOMElement* element, bool load, ITPersistXmlContext* context);

private:
    template <class V>
    void WalkOlap(V& v);

    comkit::ComPtr<ITMWOlapSectHeadObjectInstance> sectionHeading_;
    comkit::ComPtr<ITMWCrossTabObjectInstance> grid_;
};
