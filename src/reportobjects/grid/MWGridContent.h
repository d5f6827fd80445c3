#pragma once
// The model of a paged record grid in a browser viewer: paging, display flags, style names,
// a title, two toolbars and the host's cursor, captions, groups and columns, all only held.
#include "comkit/ComPtr.h"
#include "comkit/Dispatch.h"
#include "comkit/Object.h"
#include "vellumark.h"

class CMWGridContent : public comkit::SupportErrorInfoFor<IMWGridContent>,
                       public comkit::DualInterface<IMWGridContent>,
                       public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry* const kInterfaces;

    // IMWGridContent
    STDMETHODIMP get_Cursor(DataCursor** pVal) override;
    STDMETHODIMP put_Cursor(DataCursor* newVal) override;
    STDMETHODIMP get_Captions(StringCollection** pVal) override;
    STDMETHODIMP put_Captions(StringCollection* newVal) override;
    STDMETHODIMP get_PageSize(LONG* pVal) override;
    STDMETHODIMP put_PageSize(LONG newVal) override;
    STDMETHODIMP get_StartRecordNumber(LONG* pVal) override;
    STDMETHODIMP put_StartRecordNumber(LONG newVal) override;
    STDMETHODIMP get_CaptionStyle(BSTR* pVal) override;
    STDMETHODIMP put_CaptionStyle(BSTR newVal) override;
    STDMETHODIMP get_ContentStyle(BSTR* pVal) override;
    STDMETHODIMP put_ContentStyle(BSTR newVal) override;
    STDMETHODIMP get_Title(BSTR* pVal) override;
    STDMETHODIMP put_Title(BSTR newVal) override;
    STDMETHODIMP get_TitleStyle(BSTR* pVal) override;
    STDMETHODIMP put_TitleStyle(BSTR newVal) override;
    STDMETHODIMP get_TopToolbar(ITMWToolbar** pVal) override;
    STDMETHODIMP put_TopToolbar(ITMWToolbar* newVal) override;
    STDMETHODIMP get_BottomToolbar(ITMWToolbar** pVal) override;
    STDMETHODIMP put_BottomToolbar(ITMWToolbar* newVal) override;
    STDMETHODIMP get_GridColumnCollection(IGridColumnCollection** pVal) override;
    STDMETHODIMP put_GridColumnCollection(IGridColumnCollection* newVal) override;
    STDMETHODIMP get_Groups(DataGroups** pVal) override;
    STDMETHODIMP put_Groups(DataGroups* newVal) override;
    STDMETHODIMP get_TableStyle(BSTR* pVal) override;
    STDMETHODIMP put_TableStyle(BSTR newVal) override;
    STDMETHODIMP get_DisplayRecordNumber(VARIANT_BOOL* pVal) override;
    STDMETHODIMP put_DisplayRecordNumber(VARIANT_BOOL newVal) override;
    STDMETHODIMP get_IsGridAlignedWithToolbar(VARIANT_BOOL* pVal) override;
    STDMETHODIMP put_IsGridAlignedWithToolbar(VARIANT_BOOL newVal) override;
    STDMETHODIMP get_RecordNumberStyle(BSTR* pVal) override;
    STDMETHODIMP put_RecordNumberStyle(BSTR newVal) override;
    STDMETHODIMP get_DisplayHyperlink(VARIANT_BOOL* pVal) override;
    STDMETHODIMP put_DisplayHyperlink(VARIANT_BOOL newVal) override;
    STDMETHODIMP get_AlternateContentStyle(BSTR* pVal) override;
    STDMETHODIMP put_AlternateContentStyle(BSTR newVal) override;

private:
    LONG startRecordNumber_ = 0;
    LONG pageSize_ = 10;
    comkit::ComPtr<DataCursor> cursor_;
    comkit::ComPtr<ITMWToolbar> bottomToolbar_;
    comkit::ComPtr<ITMWToolbar> topToolbar_;
    comkit::ComPtr<StringCollection> captions_;
    comkit::Bstr captionStyle_;
    comkit::Bstr contentStyle_;
    comkit::Bstr title_;
    comkit::Bstr titleStyle_;
    comkit::Bstr alternateContentStyle_;
    comkit::ComPtr<IGridColumnCollection> gridColumnCollection_;
    comkit::ComPtr<DataGroups> groups_;
    comkit::Bstr tableStyle_;
    bool isGridAlignedWithToolbar_ = false;
    bool displayRecordNumber_ = true;
    bool displayHyperlink_ = true;
    comkit::Bstr recordNumberStyle_;
};
