/*
 * Presents one set of navigation values through two interfaces. The dispatch side gives out texts
 * with GetTextCopy, refuses to set them and checks the level and the page number. The raw side
 * works on the same text fields but exchanges plain pointers, so a text set there shows up in the
 * dispatch getters. WriteRecord fills all the fields in one step and bypasses the checks of the
 * setters.
 */
#include "src/page/ViewContext.h"

#include "comkit/Property.h"
#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

using comkit::GetRawText;
using comkit::GetTextCopy;
using comkit::GetValue;
using comkit::SetValue;

// IDispatch is answered through IMWViewContext, so automation callers meet its properties and not
// the raw pointer methods. There is no XML persistence entry here.
const comkit::InterfaceEntry* const CViewContext::kInterfaces =
    InterfaceTable<CViewContext, IMWViewContext, IMWViewContextEx, comkit::Via<IDispatch, IMWViewContext>,
                   ISupportErrorInfo>::kEntries;

// Through the dispatch interface the texts are read-only.
STDMETHODIMP CViewContext::get_GroupPath(BSTR* pVal) { return GetTextCopy(groupPath_, pVal); }
// A text set here would have to be owned by someone, and this class keeps only pointers. The
// refusal leaves the stored text as it was.
STDMETHODIMP CViewContext::put_GroupPath(BSTR) { return E_NOTIMPL; }
STDMETHODIMP CViewContext::get_GroupName(BSTR* pVal) { return GetTextCopy(groupName_, pVal); }
STDMETHODIMP CViewContext::put_GroupName(BSTR) { return E_NOTIMPL; }

STDMETHODIMP CViewContext::get_DrillDownLevel(LONG* pVal) { return GetValue(drillDownLevel_, pVal); }
STDMETHODIMP CViewContext::put_DrillDownLevel(LONG newVal) {
    // Zero is the lowest level allowed. A call with -1 fails and the earlier level stays.
    if (newVal < 0) return E_INVALIDARG;
    drillDownLevel_ = newVal;
    return S_OK;
}

STDMETHODIMP CViewContext::get_ReportName(BSTR* pVal) { return GetTextCopy(reportName_, pVal); }
STDMETHODIMP CViewContext::put_ReportName(BSTR) { return E_NOTIMPL; }

STDMETHODIMP CViewContext::get_ContainingPageNumber(LONG* pVal) { return GetValue(containingPageNumber_, pVal); }
STDMETHODIMP CViewContext::put_ContainingPageNumber(LONG newVal) {
    // Pages count from 1 here, so 0 is refused, although a new object reports 0 until a page is
    // set.
    if (newVal < 1) return E_INVALIDARG;
    containingPageNumber_ = newVal;
    return S_OK;
}

STDMETHODIMP CViewContext::get_ContainingGroupPath(BSTR* pVal) { return GetTextCopy(containingGroupPath_, pVal); }
STDMETHODIMP CViewContext::put_ContainingGroupPath(BSTR) { return E_NOTIMPL; }
STDMETHODIMP CViewContext::get_ContainingGroupName(BSTR* pVal) { return GetTextCopy(containingGroupName_, pVal); }
STDMETHODIMP CViewContext::put_ContainingGroupName(BSTR) { return E_NOTIMPL; }

STDMETHODIMP CViewContext::get_XOffset(LONG* pVal) { return GetValue(xOffset_, pVal); }
// Offsets have no range check in this method, unlike the level and the page number, so negative
// ones reach the field too.
STDMETHODIMP CViewContext::put_XOffset(LONG newVal) { return SetValue(xOffset_, newVal); }
STDMETHODIMP CViewContext::get_YOffset(LONG* pVal) { return GetValue(yOffset_, pVal); }
STDMETHODIMP CViewContext::put_YOffset(LONG newVal) { return SetValue(yOffset_, newVal); }

// The raw setters store the caller's pointer; the caller keeps the text alive.
STDMETHODIMP CViewContext::getGroupPath(LPWSTR* pVal) { return GetRawText(groupPath_, pVal); }
// Only the pointer changes hands: if the caller later alters the buffer, the getters show the
// altered text.
STDMETHODIMP CViewContext::setGroupPath(LPWSTR newVal) { return SetValue(groupPath_, newVal); }
STDMETHODIMP CViewContext::getGroupName(LPWSTR* pVal) { return GetRawText(groupName_, pVal); }
STDMETHODIMP CViewContext::setGroupName(LPWSTR newVal) { return SetValue(groupName_, newVal); }
STDMETHODIMP CViewContext::getReportName(LPWSTR* pVal) { return GetRawText(reportName_, pVal); }
STDMETHODIMP CViewContext::setReportName(LPWSTR newVal) { return SetValue(reportName_, newVal); }
STDMETHODIMP CViewContext::getContainingGroupPath(LPWSTR* pVal) { return GetRawText(containingGroupPath_, pVal); }
STDMETHODIMP CViewContext::setContainingGroupPath(LPWSTR newVal) { return SetValue(containingGroupPath_, newVal); }
STDMETHODIMP CViewContext::getContainingGroupName(LPWSTR* pVal) { return GetRawText(containingGroupName_, pVal); }
STDMETHODIMP CViewContext::setContainingGroupName(LPWSTR newVal) { return SetValue(containingGroupName_, newVal); }

// Every field is overwritten, so the record must be filled completely; a null text in it replaces
// an earlier one. Numbers are taken as they come: a page number of 0, which
// put_ContainingPageNumber refuses, is stored here.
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
