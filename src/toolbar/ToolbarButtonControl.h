#pragma once
// A toolbar button, with an optional partner control (a label beside it, say) that it holds
// and shares.
#include "comkit/Object.h"
#include "src/base/itmwobjectimpl.h"
#include "src/toolbar/itmwtoolbarcontrolbaseimpl.h"

class CToolbarButtonControl
    : public comkit::SupportErrorInfoFor<ITMWToolbarButtonControl>,
      public ITMWToolbarButtonControlEx,
      public ToolbarControl<CToolbarButtonControl, mwTBButtonControl, ITMWToolbarButtonControl>,
      public ITMWObjectImpl<CToolbarButtonControl, ITMWToolbarControlBase>,
      public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* ClassNameText() { return L"ToolbarButtonControl"; }

    // ITMWToolbarButtonControl
    STDMETHODIMP get_PartnerControl(ITMWToolbarControlBase** pVal) override;
    STDMETHODIMP put_PartnerControl(ITMWToolbarControlBase* newVal) override;
    STDMETHODIMP get_FlyOverImage(BSTR* pVal) override;
    STDMETHODIMP put_FlyOverImage(LPWSTR newVal) override;
    STDMETHODIMP get_Target(BSTR* pVal) override;
    STDMETHODIMP put_Target(LPWSTR newVal) override;
    STDMETHODIMP get_TextValue(BSTR* pVal) override;
    STDMETHODIMP put_TextValue(LPWSTR newVal) override;
    STDMETHODIMP get_Tooltip(BSTR* pVal) override;
    STDMETHODIMP put_Tooltip(LPWSTR newVal) override;
    STDMETHODIMP get_UseButton(VARIANT_BOOL* pVal) override;
    STDMETHODIMP put_UseButton(VARIANT_BOOL newVal) override;

    // ITMWToolbarButtonControlEx
    STDMETHODIMP getFlyOverImage(LPWSTR* pVal) override;
    STDMETHODIMP getTarget(LPWSTR* pVal) override;
    STDMETHODIMP getTextValue(LPWSTR* pVal) override;
    STDMETHODIMP getTooltip(LPWSTR* pVal) override;

    HRESULT CopyOrCompareOwn(ITMWToolbarButtonControl* other, CopyCompare<ITMWToolbarButtonControl>& step,
                             VARIANT_BOOL deep, VARIANT_BOOL* result, CopyOrCompareMode mode);

private:
    HRESULT CopyPartner(ITMWToolbarButtonControl* target, VARIANT_BOOL deep);
    HRESULT ComparePartner(ITMWToolbarButtonControl* other, VARIANT_BOOL* result);

    comkit::ComPtr<ITMWToolbarControlBase> partnerControl_;
    ToolbarText flyOverImage_;
    ToolbarText target_;
    ToolbarText textValue_;
    ToolbarText tooltip_;
    bool useButton_ = false;
};
