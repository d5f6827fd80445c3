#include "src/reportobjects/grid/GridColumnInstance.h"

#include "src/base/ClassTable.h"

STDMETHODIMP CGridColumnInstance::get_ColumnNumber(LONG* pVal) { return comkit::GetValue(columnNumber_, pVal); }
STDMETHODIMP CGridColumnInstance::put_ColumnNumber(LONG newVal) { return comkit::SetValue(columnNumber_, newVal); }
STDMETHODIMP CGridColumnInstance::get_IsGrandTotalColumn(VARIANT_BOOL* pVal) { return plain::GetFlag(isGrandTotalColumn_, pVal); }
STDMETHODIMP CGridColumnInstance::put_IsGrandTotalColumn(VARIANT_BOOL newVal) {
    return plain::PutFlag(isGrandTotalColumn_, newVal);
}

HRESULT CGridColumnInstance::CopyOrCompareOwn(ITMWGridColumnInstance* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                                           CopyOrCompareMode mode) {
    using I = ITMWGridColumnInstance;
    return CopyCompare<I>(other, deep, result, mode)
        .Value(columnNumber_, &I::get_ColumnNumber, &I::put_ColumnNumber)
        .Bool(isGrandTotalColumn_, &I::get_IsGrandTotalColumn, &I::put_IsGrandTotalColumn)
        .Result();
}

void CGridColumnInstance::SerializeOwn(IXMLDOMElement* element, bool load, ITPersistXmlContext*) {
    using namespace plain;
    if (load) {
        ReadNumberElement(element, L"ColumnNumber", &columnNumber_);
        ReadFlagElement(element, L"IsGrandTotalColumn", &isGrandTotalColumn_);
    } else {
        WriteNumberElement(element, L"ColumnNumber", columnNumber_);
        _xml_util::WriteBoolElement(element, L"IsGrandTotalColumn", isGrandTotalColumn_);
    }
}

VELLUMARK_CLASS_CREATOR(GridColumnInstance, comkit::Creator<CGridColumnInstance>)
