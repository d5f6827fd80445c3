/*
 * Holds the values of one view context behind two kinds of access: property methods that give out
 * BSTR copies, and raw methods that pass the stored pointers through. Numbers are stored by value,
 * but texts are only pointed to, whether they arrive through the raw setters or through
 * WriteRecord. The memory behind the texts therefore has to outlive their use here.
 */
#include "src/ViewContext.h"

#include "src/ClassTable.h"

namespace {

// The caller owns the BSTR and frees it with SysFreeString. A text that was never set gives S_OK
// with a null BSTR, which by convention reads as an empty string, so a null *out after
// SysAllocString can only mean lack of memory.
HRESULT CopyText(const wchar_t* text, BSTR* out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!text) return S_OK;
    *out = SysAllocString(text);
    return *out ? S_OK : E_OUTOFMEMORY;
}

// Hands out the stored pointer itself, null included. The caller must not free it, and the cast
// only fits the interface's type; it gives no right to write to the text.
HRESULT GetRaw(const wchar_t* text, LPWSTR* out) {
    if (!out) return E_POINTER;
    *out = const_cast<LPWSTR>(text);
    return S_OK;
}

HRESULT GetLong(LONG value, LONG* out) {
    if (!out) return E_POINTER;
    *out = value;
    return S_OK;
}

}  // namespace

// The pair of nulls ends the table, so new interfaces go before it. IDispatch is answered through
// IMWViewContext.
const comkit::InterfaceEntry CViewContext::kInterfaces[] = {
    comkit::Expose<CViewContext, IMWViewContext>(),
    comkit::Expose<CViewContext, IMWViewContextEx>(),
    comkit::Expose<CViewContext, IDispatch, IMWViewContext>(),
    comkit::Expose<CViewContext, ISupportErrorInfo>(),
    {nullptr, nullptr},
};

// Through the dispatch interface the texts are read-only.
STDMETHODIMP CViewContext::get_GroupPath(BSTR* pVal) { return CopyText(groupPath_, pVal); }
STDMETHODIMP CViewContext::put_GroupPath(BSTR) { return E_NOTIMPL; }
STDMETHODIMP CViewContext::get_GroupName(BSTR* pVal) { return CopyText(groupName_, pVal); }
STDMETHODIMP CViewContext::put_GroupName(BSTR) { return E_NOTIMPL; }

STDMETHODIMP CViewContext::get_DrillDownLevel(LONG* pVal) { return GetLong(drillDownLevel_, pVal); }
STDMETHODIMP CViewContext::put_DrillDownLevel(LONG newVal) {
    // Level 0 is accepted; a refused value leaves the old one in place.
    if (newVal < 0) return E_INVALIDARG;
    drillDownLevel_ = newVal;
    return S_OK;
}

STDMETHODIMP CViewContext::get_ReportName(BSTR* pVal) { return CopyText(reportName_, pVal); }
STDMETHODIMP CViewContext::put_ReportName(BSTR) { return E_NOTIMPL; }

STDMETHODIMP CViewContext::get_ContainingPageNumber(LONG* pVal) { return GetLong(containingPageNumber_, pVal); }
STDMETHODIMP CViewContext::put_ContainingPageNumber(LONG newVal) {
    // Page numbers start at 1, so 0 is refused here although it is a valid drill-down level.
    if (newVal < 1) return E_INVALIDARG;
    containingPageNumber_ = newVal;
    return S_OK;
}

STDMETHODIMP CViewContext::get_ContainingGroupPath(BSTR* pVal) { return CopyText(containingGroupPath_, pVal); }
STDMETHODIMP CViewContext::put_ContainingGroupPath(BSTR) { return E_NOTIMPL; }
STDMETHODIMP CViewContext::get_ContainingGroupName(BSTR* pVal) { return CopyText(containingGroupName_, pVal); }
STDMETHODIMP CViewContext::put_ContainingGroupName(BSTR) { return E_NOTIMPL; }

STDMETHODIMP CViewContext::get_XOffset(LONG* pVal) { return GetLong(xOffset_, pVal); }
STDMETHODIMP CViewContext::put_XOffset(LONG newVal) {
    // Offsets have no range: negative values are stored as they are.
    xOffset_ = newVal;
    return S_OK;
}
STDMETHODIMP CViewContext::get_YOffset(LONG* pVal) { return GetLong(yOffset_, pVal); }
STDMETHODIMP CViewContext::put_YOffset(LONG newVal) {
    yOffset_ = newVal;
    return S_OK;
}

// The raw setters store the caller's pointer; the caller keeps the text alive.
STDMETHODIMP CViewContext::getGroupPath(LPWSTR* pVal) { return GetRaw(groupPath_, pVal); }
STDMETHODIMP CViewContext::setGroupPath(LPWSTR newVal) {
    groupPath_ = newVal;
    return S_OK;
}
STDMETHODIMP CViewContext::getGroupName(LPWSTR* pVal) { return GetRaw(groupName_, pVal); }
STDMETHODIMP CViewContext::setGroupName(LPWSTR newVal) {
    groupName_ = newVal;
    return S_OK;
}
STDMETHODIMP CViewContext::getReportName(LPWSTR* pVal) { return GetRaw(reportName_, pVal); }
STDMETHODIMP CViewContext::setReportName(LPWSTR newVal) {
    reportName_ = newVal;
    return S_OK;
}
STDMETHODIMP CViewContext::getContainingGroupPath(LPWSTR* pVal) { return GetRaw(containingGroupPath_, pVal); }
STDMETHODIMP CViewContext::setContainingGroupPath(LPWSTR newVal) {
    containingGroupPath_ = newVal;
    return S_OK;
}
STDMETHODIMP CViewContext::getContainingGroupName(LPWSTR* pVal) { return GetRaw(containingGroupName_, pVal); }
STDMETHODIMP CViewContext::setContainingGroupName(LPWSTR newVal) {
    containingGroupName_ = newVal;
    return S_OK;
}

// Replaces all nine values at once. The record itself may go away afterwards, but not the texts it
// points to. The numbers are taken over directly, without passing through the range checks of
// put_DrillDownLevel and put_ContainingPageNumber.
void CViewContext::WriteRecord(const Record& record) {
    groupPath_ = record.groupPath;
    groupName_ = record.groupName;
    reportName_ = record.reportName;
    containingGroupPath_ = record.containingGroupPath;
    containingGroupName_ = record.containingGroupName;
    drillDownLevel_ = record.drillDownLevel;
    containingPageNumber_ = record.containingPageNumber;
    xOffset_ = record.xOffset;
    yOffset_ = record.yOffset;
}

VELLUMARK_CLASS_CREATOR(ViewContext, comkit::Creator<CViewContext>)
