/*
 * Adds a default text and a multi-line flag to the properties that all toolbar controls share;
 * ToolbarControl handles the shared part of a copy or compare and then calls CopyOrCompareOwn
 * here.
 */
#pragma once
// A field on a toolbar that the user types into.
#include "comkit/Object.h"
#include "src/base/itmwobjectimpl.h"
#include "src/toolbar/itmwtoolbarcontrolbaseimpl.h"

class CToolbarTextBoxControl : public comkit::SupportErrorInfoFor<ITMWToolbarTextBoxControl>,
                              public ToolbarControl<CToolbarTextBoxControl, mwTBTextBoxControl, ITMWToolbarTextBoxControl>,
                              public ITMWObjectImpl<CToolbarTextBoxControl, ITMWToolbarControlBase>,
                              public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* ClassNameText() { return L"ToolbarTextBoxControl"; }

    // ITMWToolbarTextBoxControl
    STDMETHODIMP get_DefaultText(BSTR* pVal) override { return defaultText_.Copy(pVal); }
    // Null empties the text. When memory runs out the call gives E_OUTOFMEMORY and the earlier
    // text stays.
    STDMETHODIMP put_DefaultText(LPWSTR newVal) override { return defaultText_.Set(newVal); }
    STDMETHODIMP get_IsMultiLine(VARIANT_BOOL* pVal) override { return GetFlag(isMultiLine_, pVal); }
    STDMETHODIMP put_IsMultiLine(VARIANT_BOOL newVal) override { return isMultiLine_ = newVal != 0, S_OK; }

    // IsMultiLine is copied but not compared.
    HRESULT CopyOrCompareOwn(ITMWToolbarTextBoxControl*, CopyCompare<ITMWToolbarTextBoxControl>& step, VARIANT_BOOL,
                             VARIANT_BOOL*, CopyOrCompareMode mode) {
        using I = ITMWToolbarTextBoxControl;
        // Runs in both modes, so a differing default text makes two text boxes unequal.
        step.String(defaultText_.Get(), &I::get_DefaultText, &I::put_DefaultText);
        // Skipped in a compare, where a differing flag must not change the result.
        if (mode == kCopy) step.Bool(isMultiLine_, &I::get_IsMultiLine, &I::put_IsMultiLine);
        return step.Result();
    }

private:
    ToolbarText defaultText_;
    bool isMultiLine_ = false;
};
