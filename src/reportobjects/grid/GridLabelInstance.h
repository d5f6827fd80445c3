#pragma once
// A label of a cross-tab's grid: a range of rows and columns that may carry text.
#include "src/reportobjects/grid/itmwgridareainstanceimpl.h"

class CGridLabelInstance : public GridArea<CGridLabelInstance, ITMWGridLabelInstance> {
public:
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_GridLabelInstance); }

    STDMETHODIMP get_StartRowNumber(LONG* pVal) override;
    STDMETHODIMP put_StartRowNumber(LONG newVal) override;
    STDMETHODIMP get_EndRowNumber(LONG* pVal) override;
    STDMETHODIMP put_EndRowNumber(LONG newVal) override;
    STDMETHODIMP get_StartColumnNumber(LONG* pVal) override;
    STDMETHODIMP put_StartColumnNumber(LONG newVal) override;
    STDMETHODIMP get_EndColumnNumber(LONG* pVal) override;
    STDMETHODIMP put_EndColumnNumber(LONG newVal) override;
    STDMETHODIMP get_HasText(VARIANT_BOOL* pVal) override;
    STDMETHODIMP put_HasText(VARIANT_BOOL newVal) override;

    HRESULT CopyOrCompareOwn(ITMWGridLabelInstance* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                             CopyOrCompareMode mode);
    void SerializeOwn(IXMLDOMElement* element, bool load, ITPersistXmlContext* context);

private:
    LONG startRowNumber_ = 0;
    LONG endRowNumber_ = 0;
    LONG startColumnNumber_ = 0;
    LONG endColumnNumber_ = 0;
    bool hasText_ = true;
};
