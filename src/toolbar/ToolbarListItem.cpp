#include "src/toolbar/ToolbarListItem.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

const comkit::InterfaceEntry* const CToolbarListItem::kInterfaces =
    InterfaceTable<CToolbarListItem, ITMWToolbarListItem, ITMWToolbarListItemEx,
                   comkit::Via<IDispatch, ITMWToolbarListItem>, ISupportErrorInfo, ITMWObject>::kEntries;

STDMETHODIMP CToolbarListItem::get_DisplayName(BSTR* pVal) { return displayName_.Copy(pVal); }
STDMETHODIMP CToolbarListItem::put_DisplayName(LPWSTR newVal) { return displayName_.Set(newVal); }
STDMETHODIMP CToolbarListItem::get_Value(BSTR* pVal) { return value_.Copy(pVal); }
STDMETHODIMP CToolbarListItem::put_Value(LPWSTR newVal) { return value_.Set(newVal); }

STDMETHODIMP CToolbarListItem::getDisplayName(LPWSTR* pVal) { return displayName_.Lend(pVal); }
STDMETHODIMP CToolbarListItem::getValue(LPWSTR* pVal) { return value_.Lend(pVal); }

// A list item holds no objects, so a deep copy is a shallow one.
HRESULT CToolbarListItem::CopyOrCompare(ITMWToolbarListItem* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                                        CopyOrCompareMode mode) {
    HRESULT hr = BeginCopyOrCompare(other, result, mode);
    if (FAILED(hr)) return hr;
    CopyCompare<ITMWToolbarListItem> step(other, deep, result, mode);
    step.String(displayName_.Get(), &ITMWToolbarListItem::get_DisplayName, &ITMWToolbarListItem::put_DisplayName)
        .String(value_.Get(), &ITMWToolbarListItem::get_Value, &ITMWToolbarListItem::put_Value);
    return step.Result();
}

VELLUMARK_CLASS_CREATOR(ToolbarListItem, comkit::Creator<CToolbarListItem>)
