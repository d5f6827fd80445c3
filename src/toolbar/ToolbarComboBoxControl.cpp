#include "src/toolbar/ToolbarComboBoxControl.h"

#include "src/base/ActivationScope.h"
#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

const comkit::InterfaceEntry* const CToolbarComboBoxControl::kInterfaces =
    InterfaceTable<CToolbarComboBoxControl, ITMWToolbarComboBoxControl,
                   comkit::Via<ITMWToolbarControlBase, ITMWToolbarComboBoxControl>, ITMWToolbarControlBaseEx,
                   comkit::Via<IDispatch, ITMWToolbarComboBoxControl>, ISupportErrorInfo, ITMWObject>::kEntries;

namespace {

// The getters whose null out pointer is an invalid argument.
template <class V>
HRESULT GetOrInvalid(V value, V* out) {
    if (!out) return E_INVALIDARG;
    *out = value;
    return S_OK;
}

}  // namespace

HRESULT CToolbarComboBoxControl::FinalConstruct() {
    ActivationScope::CreateInstance(
        CLSID_ToolbarListItemCollection,
        CLSCTX_INPROC_SERVER | CLSCTX_INPROC_HANDLER | CLSCTX_LOCAL_SERVER | CLSCTX_REMOTE_SERVER,
        IID_ITMWToolbarListItemCollection, listItems_.PutVoid());
    return S_OK;
}

STDMETHODIMP CToolbarComboBoxControl::get_ListItems(ITMWToolbarListItemCollection** pVal) {
    return listItems_.CopyTo(pVal);
}
STDMETHODIMP CToolbarComboBoxControl::put_ListItems(ITMWToolbarListItemCollection* newVal) {
    listItems_ = newVal;
    return S_OK;
}
STDMETHODIMP CToolbarComboBoxControl::get_SelectedIndex(LONG* pVal) { return Get(selectedIndex_, pVal); }
STDMETHODIMP CToolbarComboBoxControl::put_SelectedIndex(LONG newVal) { return selectedIndex_ = newVal, S_OK; }
STDMETHODIMP CToolbarComboBoxControl::get_ClientSidePrefix(BSTR* pVal) { return clientSidePrefix_.Copy(pVal); }
STDMETHODIMP CToolbarComboBoxControl::put_ClientSidePrefix(LPWSTR newVal) { return clientSidePrefix_.Set(newVal); }
STDMETHODIMP CToolbarComboBoxControl::get_ClientSideSuffix(BSTR* pVal) { return clientSideSuffix_.Copy(pVal); }
STDMETHODIMP CToolbarComboBoxControl::put_ClientSideSuffix(LPWSTR newVal) { return clientSideSuffix_.Set(newVal); }
STDMETHODIMP CToolbarComboBoxControl::get_MaxItemsPerMenu(LONG* pVal) { return GetOrInvalid(maxItemsPerMenu_, pVal); }
STDMETHODIMP CToolbarComboBoxControl::put_MaxItemsPerMenu(LONG newVal) { return maxItemsPerMenu_ = newVal, S_OK; }
STDMETHODIMP CToolbarComboBoxControl::get_MenuNumber(LONG* pVal) { return GetOrInvalid(menuNumber_, pVal); }
STDMETHODIMP CToolbarComboBoxControl::put_MenuNumber(LONG newVal) { return menuNumber_ = newVal, S_OK; }
STDMETHODIMP CToolbarComboBoxControl::get_Left(double* pVal) { return GetOrInvalid(left_, pVal); }
STDMETHODIMP CToolbarComboBoxControl::put_Left(double newVal) { return left_ = newVal, S_OK; }
STDMETHODIMP CToolbarComboBoxControl::get_Top(double* pVal) { return GetOrInvalid(top_, pVal); }
STDMETHODIMP CToolbarComboBoxControl::put_Top(double newVal) { return top_ = newVal, S_OK; }

// SelectedIndex and the list items are compared; the rest is only copied. SelectedIndex is
// not checked against the number of items.
HRESULT CToolbarComboBoxControl::CopyOrCompareOwn(ITMWToolbarComboBoxControl*,
                                                  CopyCompare<ITMWToolbarComboBoxControl>& step, VARIANT_BOOL,
                                                  VARIANT_BOOL*, CopyOrCompareMode mode) {
    using I = ITMWToolbarComboBoxControl;
    step.Value(selectedIndex_, &I::get_SelectedIndex, &I::put_SelectedIndex)
        .Object(listItems_.Get(), &I::get_ListItems, &I::put_ListItems);
    if (mode != kCopy) return step.Result();
    step.String(clientSidePrefix_.Get(), &I::get_ClientSidePrefix, &I::put_ClientSidePrefix)
        .String(clientSideSuffix_.Get(), &I::get_ClientSideSuffix, &I::put_ClientSideSuffix)
        .Value(maxItemsPerMenu_, &I::get_MaxItemsPerMenu, &I::put_MaxItemsPerMenu)
        .Value(menuNumber_, &I::get_MenuNumber, &I::put_MenuNumber)
        .Value(left_, &I::get_Left, &I::put_Left)
        .Value(top_, &I::get_Top, &I::put_Top);
    return step.Result();
}

VELLUMARK_CLASS_CREATOR(ToolbarComboBoxControl, comkit::Creator<CToolbarComboBoxControl>)
