#pragma once
// A drop-down list on a toolbar; its choices are list items in a collection it holds.
#include "comkit/Object.h"
#include "src/base/itmwobjectimpl.h"
#include "src/toolbar/itmwtoolbarcontrolbaseimpl.h"

class CToolbarComboBoxControl : public comkit::SupportErrorInfoFor<ITMWToolbarComboBoxControl>,
                               public ToolbarControl<CToolbarComboBoxControl, mwTBComboBoxControl, ITMWToolbarComboBoxControl>,
                               public ITMWObjectImpl<CToolbarComboBoxControl, ITMWToolbarControlBase>,
                               public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* ClassNameText() { return L"ToolbarComboBoxControl"; }

    // Asks COM for the list-item collection; without one (the library not registered, say)
    // ListItems stays null.
    HRESULT FinalConstruct();

    // ITMWToolbarComboBoxControl
    STDMETHODIMP get_ListItems(ITMWToolbarListItemCollection** pVal) override;
    STDMETHODIMP put_ListItems(ITMWToolbarListItemCollection* newVal) override;
    STDMETHODIMP get_SelectedIndex(LONG* pVal) override;
    STDMETHODIMP put_SelectedIndex(LONG newVal) override;
    STDMETHODIMP get_ClientSidePrefix(BSTR* pVal) override;
    STDMETHODIMP put_ClientSidePrefix(LPWSTR newVal) override;
    STDMETHODIMP get_ClientSideSuffix(BSTR* pVal) override;
    STDMETHODIMP put_ClientSideSuffix(LPWSTR newVal) override;
    STDMETHODIMP get_MaxItemsPerMenu(LONG* pVal) override;
    STDMETHODIMP put_MaxItemsPerMenu(LONG newVal) override;
    STDMETHODIMP get_MenuNumber(LONG* pVal) override;
    STDMETHODIMP put_MenuNumber(LONG newVal) override;
    STDMETHODIMP get_Left(double* pVal) override;
    STDMETHODIMP put_Left(double newVal) override;
    STDMETHODIMP get_Top(double* pVal) override;
    STDMETHODIMP put_Top(double newVal) override;

    HRESULT CopyOrCompareOwn(ITMWToolbarComboBoxControl* other, CopyCompare<ITMWToolbarComboBoxControl>& step,
                             VARIANT_BOOL deep, VARIANT_BOOL* result, CopyOrCompareMode mode);

private:
    LONG selectedIndex_ = 0;
    LONG maxItemsPerMenu_ = 0;
    LONG menuNumber_ = 0;
    double left_ = 0.0;
    double top_ = 0.0;
    comkit::ComPtr<ITMWToolbarListItemCollection> listItems_;
    ToolbarText clientSidePrefix_;
    ToolbarText clientSideSuffix_;
};
