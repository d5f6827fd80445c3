#pragma once
// One ruled line of a cross-tab's grid; GridLineType says which line of the grid it is.
#include "src/reportobjects/itmwdrawingobjectinstanceimpl.h"

class CGridLineInstance : public DrawingObject<CGridLineInstance, ITMWGridLineInstance> {
public:
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_GridLineInstance); }

    STDMETHODIMP get_GridLineType(MwGridLineEnum* pVal) override;
    STDMETHODIMP put_GridLineType(MwGridLineEnum newVal) override;

    HRESULT CopyOrCompareOwn(ITMWGridLineInstance* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                             CopyOrCompareMode mode);
    void SerializeOwn(IXMLDOMElement* element, bool load, ITPersistXmlContext* context);

private:
    MwGridLineEnum gridLineType_ = mwGridLineUndefined;
};
