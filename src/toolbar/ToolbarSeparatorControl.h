/*
 * Adds one flag to the properties that all toolbar controls share; ToolbarControl copies or
 * compares the shared part first and then calls CopyOrCompareOwn here.
 */
#pragma once
// A gap or a line between the controls of a toolbar.
#include "comkit/Object.h"
#include "src/base/itmwobjectimpl.h"
#include "src/toolbar/itmwtoolbarcontrolbaseimpl.h"

class CToolbarSeparatorControl : public comkit::SupportErrorInfoFor<ITMWToolbarSeparatorControl>,
                                public ToolbarControl<CToolbarSeparatorControl, mwTBSeparatorControl, ITMWToolbarSeparatorControl>,
                                public ITMWObjectImpl<CToolbarSeparatorControl, ITMWToolbarControlBase>,
                                public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* ClassNameText() { return L"ToolbarSeparatorControl"; }

    // ITMWToolbarSeparatorControl
    STDMETHODIMP get_IsLineSeparator(VARIANT_BOOL* pVal) override { return GetFlag(isLineSeparator_, pVal); }
    // Any nonzero value is stored as true, so a put of 1 reads back as VARIANT_TRUE (-1), unlike
    // Enabled.
    STDMETHODIMP put_IsLineSeparator(VARIANT_BOOL newVal) override { return isLineSeparator_ = newVal != 0, S_OK; }

    // IsLineSeparator is copied but not compared.
    HRESULT CopyOrCompareOwn(ITMWToolbarSeparatorControl*, CopyCompare<ITMWToolbarSeparatorControl>& step,
                             VARIANT_BOOL, VARIANT_BOOL*, CopyOrCompareMode mode) {
        using I = ITMWToolbarSeparatorControl;
        // Two separators that differ in this flag alone therefore still compare as equal.
        if (mode == kCopy) step.Bool(isLineSeparator_, &I::get_IsLineSeparator, &I::put_IsLineSeparator);
        // The same step object went through the common part, so its result covers both.
        return step.Result();
    }

private:
    bool isLineSeparator_ = false;
};
