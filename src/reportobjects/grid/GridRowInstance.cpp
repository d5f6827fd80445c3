#include "src/reportobjects/grid/GridRowInstance.h"

#include "src/base/ClassTable.h"

STDMETHODIMP CGridRowInstance::get_RowNumber(LONG* pVal) { return comkit::GetValue(rowNumber_, pVal); }
STDMETHODIMP CGridRowInstance::put_RowNumber(LONG newVal) { return comkit::SetValue(rowNumber_, newVal); }
STDMETHODIMP CGridRowInstance::get_IsGrandTotalRow(VARIANT_BOOL* pVal) { return plain::GetFlag(isGrandTotalRow_, pVal); }
STDMETHODIMP CGridRowInstance::put_IsGrandTotalRow(VARIANT_BOOL newVal) {
    return plain::PutFlag(isGrandTotalRow_, newVal);
}

HRESULT CGridRowInstance::CopyOrCompareOwn(ITMWGridRowInstance* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                                           CopyOrCompareMode mode) {
    using I = ITMWGridRowInstance;
    return CopyCompare<I>(other, deep, result, mode)
        .Value(rowNumber_, &I::get_RowNumber, &I::put_RowNumber)
        .Bool(isGrandTotalRow_, &I::get_IsGrandTotalRow, &I::put_IsGrandTotalRow)
        .Result();
}

void CGridRowInstance::SerializeOwn(IXMLDOMElement* element, bool load, ITPersistXmlContext*) {
    using namespace plain;
    if (load) {
        ReadNumberElement(element, L"RowNumber", &rowNumber_);
        ReadFlagElement(element, L"IsGrandTotalRow", &isGrandTotalRow_);
    } else {
        WriteNumberElement(element, L"RowNumber", rowNumber_);
        _xml_util::WriteBoolElement(element, L"IsGrandTotalRow", isGrandTotalRow_);
    }
}

VELLUMARK_CLASS_CREATOR(GridRowInstance, comkit::Creator<CGridRowInstance>)
