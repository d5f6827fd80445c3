#include "src/DebugInformation.h"

#include "src/ClassTable.h"

const comkit::InterfaceEntry CDebugInformation::kInterfaces[] = {
    comkit::Expose<CDebugInformation, IMWDebugInformation>(),
    comkit::Expose<CDebugInformation, IMWDebugInformationEx>(),
    comkit::Expose<CDebugInformation, IDispatch, IMWDebugInformation>(),
    comkit::Expose<CDebugInformation, ISupportErrorInfo>(),
    {nullptr, nullptr},
};

CDebugInformation::~CDebugInformation() { SysFreeString(ownedStamp_); }

namespace {

HRESULT GetLong(LONG value, LONG* out) {
    if (!out) return E_POINTER;
    *out = value;
    return S_OK;
}

}  // namespace

STDMETHODIMP CDebugInformation::get_PrintJobID(LONG* pVal) { return GetLong(printJobID_, pVal); }
STDMETHODIMP CDebugInformation::put_PrintJobID(LONG newVal) {
    printJobID_ = newVal;
    return S_OK;
}
STDMETHODIMP CDebugInformation::get_ProcessID(LONG* pVal) { return GetLong(processID_, pVal); }
STDMETHODIMP CDebugInformation::put_ProcessID(LONG newVal) {
    processID_ = newVal;
    return S_OK;
}
STDMETHODIMP CDebugInformation::get_DebugRecordID(LONG* pVal) { return GetLong(debugRecordID_, pVal); }
STDMETHODIMP CDebugInformation::put_DebugRecordID(LONG newVal) {
    debugRecordID_ = newVal;
    return S_OK;
}

STDMETHODIMP CDebugInformation::get_DataDateTimeStamp(BSTR* pVal) {
    if (!pVal) return E_POINTER;
    *pVal = nullptr;
    if (!currentStamp_) return S_OK;
    *pVal = SysAllocString(currentStamp_);
    return *pVal ? S_OK : E_OUTOFMEMORY;
}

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

STDMETHODIMP CDebugInformation::getDataDateTimeStamp(LPWSTR* pVal) {
    if (!pVal) return E_POINTER;
    *pVal = const_cast<LPWSTR>(currentStamp_);
    return S_OK;
}

// Borrows the caller's text; the owned copy is left alone.
STDMETHODIMP CDebugInformation::setDataDateTimeStamp(LPWSTR newVal) {
    currentStamp_ = newVal;
    return S_OK;
}

void CDebugInformation::WriteRecord(const Record& record) {
    printJobID_ = record.printJobID;
    processID_ = record.processID;
    debugRecordID_ = record.debugRecordID;
    currentStamp_ = record.dataDateTimeStamp;
}

VELLUMARK_CLASS_CREATOR(DebugInformation, comkit::Creator<CDebugInformation>)
