/*
 * Declares a COM object that keeps two texts and hands each out in two forms, as a BSTR through
 * the dual interface and as a plain LPWSTR through the companion.
 */
#pragma once
// One choice of a combo box: the text shown and the value sent.
#include "comkit/Dispatch.h"
#include "comkit/Object.h"
#include "src/base/cloneable.h"
#include "src/base/itmwobjectimpl.h"
#include "src/toolbar/toolbartext.h"
#include "vellumark.h"

class CToolbarListItem
    : public comkit::SupportErrorInfoFor<ITMWToolbarListItem>,
      public ITMWToolbarListItemEx,
      public Cloneable<CToolbarListItem, comkit::DualInterface<ITMWToolbarListItem>, ITMWToolbarListItem>,
      public ITMWObjectImpl<CToolbarListItem, ITMWToolbarListItem>,
      public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* ClassNameText() { return L"ToolbarListItem"; }

    // ITMWToolbarListItem
    STDMETHODIMP get_DisplayName(BSTR* pVal) override;
    STDMETHODIMP put_DisplayName(LPWSTR newVal) override;
    STDMETHODIMP get_Value(BSTR* pVal) override;
    STDMETHODIMP put_Value(LPWSTR newVal) override;

    // ITMWToolbarListItemEx
    STDMETHODIMP getDisplayName(LPWSTR* pVal) override;
    STDMETHODIMP getValue(LPWSTR* pVal) override;

    // One override answers for both copying and comparing, told apart by mode, so a property added
    // to this class has to be handled in it too.
    HRESULT CopyOrCompare(ITMWToolbarListItem* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                          CopyOrCompareMode mode) override;

private:
    // Empty rather than null until set, as is value_.
    ToolbarText displayName_;
    ToolbarText value_;
};
