#include "src/reportobjects/grid/MWGridContent.h"

#include "comkit/Property.h"
#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

const comkit::InterfaceEntry* const CMWGridContent::kInterfaces =
    InterfaceTable<CMWGridContent, IMWGridContent, comkit::Via<IDispatch, IMWGridContent>, ISupportErrorInfo>::kEntries;

namespace {

// Numbers, flags and the host's objects answer a null out pointer with E_INVALIDARG, the
// toolbars and the texts with E_POINTER.
template <class T>
HRESULT GetNumber(T value, T* out) {
    if (!out) return E_INVALIDARG;
    *out = value;
    return S_OK;
}

HRESULT GetFlag(bool value, VARIANT_BOOL* out) {
    if (!out) return E_INVALIDARG;
    *out = comkit::ToVariantBool(value);
    return S_OK;
}

template <class I>
HRESULT GetHeld(const comkit::ComPtr<I>& held, I** out, HRESULT nullOut) {
    if (!out) return nullOut;
    return held.CopyTo(out);
}

template <class I>
HRESULT SetHeld(comkit::ComPtr<I>& held, I* value) {
    held = value;
    return S_OK;
}

// The held text with its full length; a held null gives null.
HRESULT GetText(const comkit::Bstr& held, BSTR* out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    if (!held.Get()) return S_OK;
    *out = SysAllocStringLen(held.Get(), SysStringLen(held.Get()));
    return *out ? S_OK : E_OUTOFMEMORY;
}

// A copy up to the first NUL; the very BSTR held changes nothing.
HRESULT SetText(comkit::Bstr& held, BSTR value) {
    if (value == held.Get()) return S_OK;
    held.Reset();
    if (!value) return S_OK;
    held.Reset(SysAllocString(value));
    return held.Get() ? S_OK : E_OUTOFMEMORY;
}

}  // namespace

STDMETHODIMP CMWGridContent::get_Cursor(DataCursor** pVal) { return GetHeld(cursor_, pVal, E_INVALIDARG); }
STDMETHODIMP CMWGridContent::put_Cursor(DataCursor* newVal) { return SetHeld(cursor_, newVal); }
STDMETHODIMP CMWGridContent::get_Captions(StringCollection** pVal) { return GetHeld(captions_, pVal, E_INVALIDARG); }
STDMETHODIMP CMWGridContent::put_Captions(StringCollection* newVal) { return SetHeld(captions_, newVal); }
STDMETHODIMP CMWGridContent::get_PageSize(LONG* pVal) { return GetNumber(pageSize_, pVal); }
STDMETHODIMP CMWGridContent::put_PageSize(LONG newVal) {
    pageSize_ = newVal;
    return S_OK;
}
STDMETHODIMP CMWGridContent::get_StartRecordNumber(LONG* pVal) { return GetNumber(startRecordNumber_, pVal); }
STDMETHODIMP CMWGridContent::put_StartRecordNumber(LONG newVal) {
    startRecordNumber_ = newVal;
    return S_OK;
}
STDMETHODIMP CMWGridContent::get_CaptionStyle(BSTR* pVal) { return GetText(captionStyle_, pVal); }
STDMETHODIMP CMWGridContent::put_CaptionStyle(BSTR newVal) { return SetText(captionStyle_, newVal); }
STDMETHODIMP CMWGridContent::get_ContentStyle(BSTR* pVal) { return GetText(contentStyle_, pVal); }
STDMETHODIMP CMWGridContent::put_ContentStyle(BSTR newVal) { return SetText(contentStyle_, newVal); }
STDMETHODIMP CMWGridContent::get_Title(BSTR* pVal) { return GetText(title_, pVal); }
STDMETHODIMP CMWGridContent::put_Title(BSTR newVal) { return SetText(title_, newVal); }
STDMETHODIMP CMWGridContent::get_TitleStyle(BSTR* pVal) { return GetText(titleStyle_, pVal); }
STDMETHODIMP CMWGridContent::put_TitleStyle(BSTR newVal) { return SetText(titleStyle_, newVal); }
STDMETHODIMP CMWGridContent::get_TopToolbar(ITMWToolbar** pVal) { return GetHeld(topToolbar_, pVal, E_POINTER); }
STDMETHODIMP CMWGridContent::put_TopToolbar(ITMWToolbar* newVal) { return SetHeld(topToolbar_, newVal); }
STDMETHODIMP CMWGridContent::get_BottomToolbar(ITMWToolbar** pVal) {
    return GetHeld(bottomToolbar_, pVal, E_POINTER);
}
STDMETHODIMP CMWGridContent::put_BottomToolbar(ITMWToolbar* newVal) { return SetHeld(bottomToolbar_, newVal); }
STDMETHODIMP CMWGridContent::get_GridColumnCollection(IGridColumnCollection** pVal) {
    return GetHeld(gridColumnCollection_, pVal, E_INVALIDARG);
}
STDMETHODIMP CMWGridContent::put_GridColumnCollection(IGridColumnCollection* newVal) {
    return SetHeld(gridColumnCollection_, newVal);
}
STDMETHODIMP CMWGridContent::get_Groups(DataGroups** pVal) { return GetHeld(groups_, pVal, E_INVALIDARG); }
STDMETHODIMP CMWGridContent::put_Groups(DataGroups* newVal) { return SetHeld(groups_, newVal); }
STDMETHODIMP CMWGridContent::get_TableStyle(BSTR* pVal) { return GetText(tableStyle_, pVal); }
STDMETHODIMP CMWGridContent::put_TableStyle(BSTR newVal) { return SetText(tableStyle_, newVal); }
STDMETHODIMP CMWGridContent::get_DisplayRecordNumber(VARIANT_BOOL* pVal) { return GetFlag(displayRecordNumber_, pVal); }
STDMETHODIMP CMWGridContent::put_DisplayRecordNumber(VARIANT_BOOL newVal) {
    displayRecordNumber_ = newVal != 0;
    return S_OK;
}
STDMETHODIMP CMWGridContent::get_IsGridAlignedWithToolbar(VARIANT_BOOL* pVal) {
    return GetFlag(isGridAlignedWithToolbar_, pVal);
}
STDMETHODIMP CMWGridContent::put_IsGridAlignedWithToolbar(VARIANT_BOOL newVal) {
    isGridAlignedWithToolbar_ = newVal != 0;
    return S_OK;
}
STDMETHODIMP CMWGridContent::get_RecordNumberStyle(BSTR* pVal) { return GetText(recordNumberStyle_, pVal); }
STDMETHODIMP CMWGridContent::put_RecordNumberStyle(BSTR newVal) { return SetText(recordNumberStyle_, newVal); }
STDMETHODIMP CMWGridContent::get_DisplayHyperlink(VARIANT_BOOL* pVal) { return GetFlag(displayHyperlink_, pVal); }
STDMETHODIMP CMWGridContent::put_DisplayHyperlink(VARIANT_BOOL newVal) {
    displayHyperlink_ = newVal != 0;
    return S_OK;
}
STDMETHODIMP CMWGridContent::get_AlternateContentStyle(BSTR* pVal) { return GetText(alternateContentStyle_, pVal); }
STDMETHODIMP CMWGridContent::put_AlternateContentStyle(BSTR newVal) { return SetText(alternateContentStyle_, newVal); }

VELLUMARK_CLASS_CREATOR(MWGridContent, comkit::NoAggregationCreator<CMWGridContent>)
