#include "src/page/DebugInformation.h"

#include "comkit/Property.h"
#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

using comkit::GetRawText;
using comkit::GetTextCopy;
using comkit::GetValue;
using comkit::SetValue;

const comkit::InterfaceEntry* const CDebugInformation::kInterfaces =
    InterfaceTable<CDebugInformation, IMWDebugInformation, IMWDebugInformationEx,
                   comkit::Via<IDispatch, IMWDebugInformation>, ISupportErrorInfo>::kEntries;

CDebugInformation::~CDebugInformation() { SysFreeString(ownedStamp_); }

STDMETHODIMP CDebugInformation::get_PrintJobID(LONG* pVal) { return GetValue(printJobID_, pVal); }
STDMETHODIMP CDebugInformation::put_PrintJobID(LONG newVal) { return SetValue(printJobID_, newVal); }
STDMETHODIMP CDebugInformation::get_ProcessID(LONG* pVal) { return GetValue(processID_, pVal); }
STDMETHODIMP CDebugInformation::put_ProcessID(LONG newVal) { return SetValue(processID_, newVal); }
STDMETHODIMP CDebugInformation::get_DebugRecordID(LONG* pVal) { return GetValue(debugRecordID_, pVal); }
STDMETHODIMP CDebugInformation::put_DebugRecordID(LONG newVal) { return SetValue(debugRecordID_, newVal); }

STDMETHODIMP CDebugInformation::get_DataDateTimeStamp(BSTR* pVal) { return GetTextCopy(currentStamp_, pVal); }

STDMETHODIMP CDebugInformation::put_DataDateTimeStamp(BSTR newVal) {
    if (newVal != ownedStamp_) {
        SysFreeString(ownedStamp_);
        ownedStamp_ = newVal ? SysAllocString(newVal) : nullptr;
        if (newVal && !ownedStamp_) {
            currentStamp_ = nullptr;
            return E_OUTOFMEMORY;
        }
    }
    currentStamp_ = ownedStamp_;
    return S_OK;
}

STDMETHODIMP CDebugInformation::getDataDateTimeStamp(LPWSTR* pVal) { return GetRawText(currentStamp_, pVal); }

// Borrows the caller's text; the owned copy is left alone.
STDMETHODIMP CDebugInformation::setDataDateTimeStamp(LPWSTR newVal) { return SetValue(currentStamp_, newVal); }

void CDebugInformation::WriteRecord(const Record& record) {
    printJobID_ = record.printJobID;
    processID_ = record.processID;
    debugRecordID_ = record.debugRecordID;
    currentStamp_ = record.dataDateTimeStamp;
}

VELLUMARK_CLASS_CREATOR(DebugInformation, comkit::Creator<CDebugInformation>)
