#pragma once
// One column of a cross-tab's grid.
#include "src/reportobjects/grid/itmwgridareainstanceimpl.h"

class CGridColumnInstance : public GridArea<CGridColumnInstance, ITMWGridColumnInstance> {
public:
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_GridColumnInstance); }

    STDMETHODIMP get_ColumnNumber(LONG* pVal) override;
    STDMETHODIMP put_ColumnNumber(LONG newVal) override;
    STDMETHODIMP get_IsGrandTotalColumn(VARIANT_BOOL* pVal) override;
    STDMETHODIMP put_IsGrandTotalColumn(VARIANT_BOOL newVal) override;

    HRESULT CopyOrCompareOwn(ITMWGridColumnInstance* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                             CopyOrCompareMode mode);
    void SerializeOwn(IXMLDOMElement* element, bool load, ITPersistXmlContext* context);

private:
    LONG columnNumber_ = 0;
    bool isGrandTotalColumn_ = false;
};
