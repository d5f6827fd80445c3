#pragma once
// Print job, process and record ids of the stream a page or group tree came from, and the
// data's date-time stamp: owned after the dispatch setter, borrowed after the raw one.
#include "comkit/Dispatch.h"
#include "comkit/Object.h"
#include "src/base/StringArenaUser.h"
#include "vellumark.h"
#include "vellumark_internal.h"

class CDebugInformation : public comkit::SupportErrorInfoFor<IMWDebugInformation>,
                          public IMWDebugInformationEx,
                          public comkit::DualInterface<IMWDebugInformation>,
                          public StringArenaUser,
                          public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    ~CDebugInformation();

    // IMWDebugInformation
    STDMETHODIMP get_PrintJobID(LONG* pVal) override;
    STDMETHODIMP put_PrintJobID(LONG newVal) override;
    STDMETHODIMP get_ProcessID(LONG* pVal) override;
    STDMETHODIMP put_ProcessID(LONG newVal) override;
    STDMETHODIMP get_DebugRecordID(LONG* pVal) override;
    STDMETHODIMP put_DebugRecordID(LONG newVal) override;
    STDMETHODIMP get_DataDateTimeStamp(BSTR* pVal) override;
    STDMETHODIMP put_DataDateTimeStamp(BSTR newVal) override;

    // IMWDebugInformationEx
    STDMETHODIMP getDataDateTimeStamp(LPWSTR* pVal) override;
    STDMETHODIMP setDataDateTimeStamp(LPWSTR newVal) override;

    // What the stream readers write: the record's values unchanged, the stamp not copied.
    struct Record {
        LONG printJobID;
        LONG processID;
        LONG debugRecordID;
        const wchar_t* dataDateTimeStamp;
    };
    void WriteRecord(const Record& record);

private:
    LONG printJobID_ = 0;
    LONG processID_ = 0;
    LONG debugRecordID_ = 0;
    BSTR ownedStamp_ = nullptr;
    const wchar_t* currentStamp_ = nullptr;
};
