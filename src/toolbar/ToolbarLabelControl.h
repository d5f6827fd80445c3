#pragma once
// A text shown on a toolbar, often as a button's partner.
#include "comkit/Object.h"
#include "src/base/itmwobjectimpl.h"
#include "src/toolbar/itmwtoolbarcontrolbaseimpl.h"

class CToolbarLabelControl : public comkit::SupportErrorInfoFor<ITMWToolbarLabelControl>,
                            public ToolbarControl<CToolbarLabelControl, mwTBLabelControl, ITMWToolbarLabelControl>,
                            public ITMWObjectImpl<CToolbarLabelControl, ITMWToolbarControlBase>,
                            public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* ClassNameText() { return L"ToolbarLabelControl"; }

    // ITMWToolbarLabelControl
    STDMETHODIMP get_LabelText(BSTR* pVal) override { return labelText_.Copy(pVal); }
    STDMETHODIMP put_LabelText(LPWSTR newVal) override { return labelText_.Set(newVal); }

    HRESULT CopyOrCompareOwn(ITMWToolbarLabelControl*, CopyCompare<ITMWToolbarLabelControl>& step, VARIANT_BOOL,
                             VARIANT_BOOL*, int) {
        step.String(labelText_.Get(), &ITMWToolbarLabelControl::get_LabelText,
                    &ITMWToolbarLabelControl::put_LabelText);
        return step.Result();
    }

private:
    ToolbarText labelText_;
};
