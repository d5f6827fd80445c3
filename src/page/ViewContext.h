/*
 * Declares an object with two faces over the same nine fields: automation properties that work
 * with BSTR, and raw methods that work with plain wide-character pointers. Stream readers use
 * neither and hand over a whole Record. Since the texts are only pointed to, whoever supplies them
 * must keep them in place for as long as the object may be asked for them.
 */
#pragma once
// Where a page or group tree sits in the report's navigation. It owns none of its texts:
// they live in the stream's arena or with the caller of the raw setters.
#include "comkit/Dispatch.h"
#include "comkit/Object.h"
#include "src/base/StringArenaUser.h"
#include "vellumark.h"
#include "vellumark_internal.h"

class CViewContext : public comkit::SupportErrorInfoFor<IMWViewContext>,
                     public IMWViewContextEx,
                     public comkit::DualInterface<IMWViewContext>,
                     public StringArenaUser,
                     public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry* const kInterfaces;

    // IMWViewContext
    STDMETHODIMP get_GroupPath(BSTR* pVal) override;
    // Like the other text setters of this interface, it answers E_NOTIMPL; texts arrive through
    // the raw setters or WriteRecord.
    STDMETHODIMP put_GroupPath(BSTR newVal) override;
    STDMETHODIMP get_GroupName(BSTR* pVal) override;
    STDMETHODIMP put_GroupName(BSTR newVal) override;
    STDMETHODIMP get_DrillDownLevel(LONG* pVal) override;
    // Accepts 0 and above, and fails with E_INVALIDARG otherwise.
    STDMETHODIMP put_DrillDownLevel(LONG newVal) override;
    STDMETHODIMP get_ReportName(BSTR* pVal) override;
    STDMETHODIMP put_ReportName(BSTR newVal) override;
    STDMETHODIMP get_ContainingPageNumber(LONG* pVal) override;
    // Accepts 1 and above, and fails with E_INVALIDARG otherwise.
    STDMETHODIMP put_ContainingPageNumber(LONG newVal) override;
    STDMETHODIMP get_ContainingGroupPath(BSTR* pVal) override;
    STDMETHODIMP put_ContainingGroupPath(BSTR newVal) override;
    STDMETHODIMP get_ContainingGroupName(BSTR* pVal) override;
    STDMETHODIMP put_ContainingGroupName(BSTR newVal) override;
    STDMETHODIMP get_XOffset(LONG* pVal) override;
    STDMETHODIMP put_XOffset(LONG newVal) override;
    STDMETHODIMP get_YOffset(LONG* pVal) override;
    STDMETHODIMP put_YOffset(LONG newVal) override;

    // IMWViewContextEx
    STDMETHODIMP getGroupPath(LPWSTR* pVal) override;
    STDMETHODIMP setGroupPath(LPWSTR newVal) override;
    STDMETHODIMP getGroupName(LPWSTR* pVal) override;
    STDMETHODIMP setGroupName(LPWSTR newVal) override;
    STDMETHODIMP getReportName(LPWSTR* pVal) override;
    STDMETHODIMP setReportName(LPWSTR newVal) override;
    STDMETHODIMP getContainingGroupPath(LPWSTR* pVal) override;
    STDMETHODIMP setContainingGroupPath(LPWSTR newVal) override;
    STDMETHODIMP getContainingGroupName(LPWSTR* pVal) override;
    STDMETHODIMP setContainingGroupName(LPWSTR newVal) override;

    // What the stream readers write: the record's values unchanged, texts not copied.
    struct Record {
        // The record itself may be temporary, since its members are copied one by one, but the
        // texts behind these pointers must outlive the view context.
        const wchar_t* groupPath;
        const wchar_t* groupName;
        const wchar_t* reportName;
        const wchar_t* containingGroupPath;
        const wchar_t* containingGroupName;
        LONG drillDownLevel;
        LONG containingPageNumber;
        LONG xOffset;
        LONG yOffset;
    };
    // Replaces the whole state, with no range checks and no return value to test.
    void WriteRecord(const Record& record);

private:
    // Null means that no text was given. The destructor has nothing to free, and freeing one of
    // these pointers would release memory that belongs to someone else.
    const wchar_t* groupPath_ = nullptr;
    const wchar_t* groupName_ = nullptr;
    const wchar_t* reportName_ = nullptr;
    const wchar_t* containingGroupPath_ = nullptr;
    const wchar_t* containingGroupName_ = nullptr;
    LONG drillDownLevel_ = 0;
    // Starts at 0, below the least value the setter takes, so 0 can tell a page that was never
    // set.
    LONG containingPageNumber_ = 0;
    LONG xOffset_ = 0;
    LONG yOffset_ = 0;
};
