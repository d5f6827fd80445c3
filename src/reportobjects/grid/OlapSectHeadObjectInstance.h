#pragma once
// The heading of an OLAP grid's section: the report objects placed in it, made on first read.
#include <msxml2.h>

#include "comkit/ComPtr.h"
#include "src/reportobjects/itmwnotextobjectinstanceimpl.h"
#include "src/reportobjects/itmwreportobjectinstanceimpl.h"
#include "src/xml/TypeNames.h"

class COlapSectHeadObjectInstance
    : public ReportObjectInstanceClass<
          COlapSectHeadObjectInstance,
          ITMWNoTextObjectInstanceImpl<COlapSectHeadObjectInstance, mwObjectInstanceKindOlapSectionHead,
                                       ITMWOlapSectHeadObjectInstance>,
          ITMWOlapSectHeadObjectInstance> {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_OlapSectHeadObjectInstance); }

    // ITMWOlapSectHeadObjectInstance
    STDMETHODIMP get_InSectHeadObjectInstances(ITMWReportObjectInstances** pVal) override;
    STDMETHODIMP put_InSectHeadObjectInstances(ITMWReportObjectInstances* newVal) override;

    HRESULT CopyOrCompareLayer(ITMWOlapSectHeadObjectInstance* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                               CopyOrCompareMode mode);
    void SerializeLayer(IXMLDOMElement* element, bool load, ITPersistXmlContext* context);

private:
    template <class V>
    void WalkHeading(V& v);

    comkit::ComPtr<ITMWReportObjectInstances> objects_;
};
