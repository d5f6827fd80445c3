#pragma once
// One row of a cross-tab's grid.
#include "src/reportobjects/grid/itmwgridareainstanceimpl.h"

class CGridRowInstance : public GridArea<CGridRowInstance, ITMWGridRowInstance> {
public:
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_GridRowInstance); }

    STDMETHODIMP get_RowNumber(LONG* pVal) override;
    STDMETHODIMP put_RowNumber(LONG newVal) override;
    STDMETHODIMP get_IsGrandTotalRow(VARIANT_BOOL* pVal) override;
    STDMETHODIMP put_IsGrandTotalRow(VARIANT_BOOL newVal) override;

    HRESULT CopyOrCompareOwn(ITMWGridRowInstance* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                             CopyOrCompareMode mode);
    void SerializeOwn(IXMLDOMElement* element, bool load, ITPersistXmlContext* context);

private:
    LONG rowNumber_ = 0;
    bool isGrandTotalRow_ = false;
};
