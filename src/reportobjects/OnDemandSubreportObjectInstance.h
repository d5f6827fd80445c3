#pragma once
// A subreport shown on demand: in place of a page it carries the subreport's running index
// and the string shown for it.
#include <msxml2.h>

#include "src/reportobjects/itmwreportobjectinstanceimpl.h"
#include "src/reportobjects/itmwsubreportobjectinstancebaseimpl.h"
#include "src/shapes/xmlproperties.h"
#include "src/xml/TypeNames.h"

class COnDemandSubreportObjectInstance
    : public ReportObjectInstanceClass<
          COnDemandSubreportObjectInstance,
          ITMWSubreportObjectInstanceBaseImpl<COnDemandSubreportObjectInstance, mwObjectInstanceKindSubreportObject,
                                              ITMWOnDemandSubreportObjectInstance>,
          ITMWOnDemandSubreportObjectInstance>,
      public ITMWOnDemandSubreportObjectInstanceEx {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_OnDemandSubreportObjectInstance); }

    // ITMWOnDemandSubreportObjectInstance
    STDMETHODIMP get_OnDemandSubreportIndex(LONG* pVal) override;
    STDMETHODIMP put_OnDemandSubreportIndex(LONG newVal) override;
    STDMETHODIMP get_OnDemandSubreportDisplayString(BSTR* pVal) override;
    STDMETHODIMP put_OnDemandSubreportDisplayString(BSTR newVal) override;

    // ITMWOnDemandSubreportObjectInstanceEx
    STDMETHODIMP getOnDemandSubreportDisplayString(LPWSTR* pVal) override;
    STDMETHODIMP setOnDemandSubreportDisplayString(LPWSTR newVal) override;

    HRESULT CopyOrCompareLayer(ITMWOnDemandSubreportObjectInstance* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                               CopyOrCompareMode mode);
    void SerializeLayer(IXMLDOMElement* element, bool load, ITPersistXmlContext* context);

private:
    template <class V>
    void WalkOnDemand(V& v);

    comkit::OwnedText displayString_;
    LONG index_ = 0;
};
