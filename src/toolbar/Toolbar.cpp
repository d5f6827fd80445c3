#include "src/toolbar/Toolbar.h"

#include "comkit/Property.h"
#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"
#include "vask_util/ta_error.h"

using comkit::GetValue;
using comkit::SetValue;

const comkit::InterfaceEntry* const CToolbar::kInterfaces =
    InterfaceTable<CToolbar, ITMWToolbar, comkit::Via<IDispatch, ITMWToolbar>, ISupportErrorInfo>::kEntries;

namespace {

// The value with one decimal, then the unit unless it is empty; built afresh on every call.
HRESULT ValueAndUnit(double value, const ToolbarText& unit, BSTR* out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    wchar_t number[kSizeNumberChars];
    const UINT numberLength = static_cast<UINT>(FormatSizeNumber(value, number));
    const UINT unitLength = static_cast<UINT>(wcslen(unit.Get()));
    BSTR text = SysAllocStringLen(nullptr, numberLength + unitLength);
    if (!text) return E_OUTOFMEMORY;
    wmemcpy(text, number, numberLength);
    wmemcpy(text + numberLength, unit.Get(), unitLength);
    *out = text;
    return S_OK;
}

}  // namespace

HRESULT CToolbar::FinalConstruct() {
    for (ToolbarText* unit : {&widthUnit_, &heightUnit_, &leftUnit_, &topUnit_})
        if (FAILED(unit->Set(L"px"))) return E_OUTOFMEMORY;
    return styleClassName_.Set(L"mwtoolbar");
}

STDMETHODIMP CToolbar::get_Left(double* pVal) { return GetValue(left_, pVal); }
STDMETHODIMP CToolbar::put_Left(double newVal) { return SetValue(left_, newVal); }
STDMETHODIMP CToolbar::get_Top(double* pVal) { return GetValue(top_, pVal); }
STDMETHODIMP CToolbar::put_Top(double newVal) { return SetValue(top_, newVal); }
STDMETHODIMP CToolbar::get_Width(double* pVal) { return GetValue(width_, pVal); }
STDMETHODIMP CToolbar::put_Width(double newVal) { return SetValue(width_, newVal); }
STDMETHODIMP CToolbar::get_Height(double* pVal) { return GetValue(height_, pVal); }
STDMETHODIMP CToolbar::put_Height(double newVal) { return SetValue(height_, newVal); }

STDMETHODIMP CToolbar::get_LeftUnit(BSTR* pVal) { return leftUnit_.Copy(pVal); }
STDMETHODIMP CToolbar::put_LeftUnit(LPWSTR newVal) { return leftUnit_.Set(newVal); }
STDMETHODIMP CToolbar::get_TopUnit(BSTR* pVal) { return topUnit_.Copy(pVal); }
STDMETHODIMP CToolbar::put_TopUnit(LPWSTR newVal) { return topUnit_.Set(newVal); }
STDMETHODIMP CToolbar::get_WidthUnit(BSTR* pVal) { return widthUnit_.Copy(pVal); }
STDMETHODIMP CToolbar::put_WidthUnit(LPWSTR newVal) { return widthUnit_.Set(newVal); }
STDMETHODIMP CToolbar::get_HeightUnit(BSTR* pVal) { return heightUnit_.Copy(pVal); }
STDMETHODIMP CToolbar::put_HeightUnit(LPWSTR newVal) { return heightUnit_.Set(newVal); }

STDMETHODIMP CToolbar::get_Controls(ITMWToolbarControls** pVal) { return controls_.CopyTo(pVal); }
STDMETHODIMP CToolbar::put_Controls(ITMWToolbarControls* newVal) {
    controls_ = newVal;
    return S_OK;
}

STDMETHODIMP CToolbar::get_StyleClassName(BSTR* pVal) { return styleClassName_.Copy(pVal); }
STDMETHODIMP CToolbar::put_StyleClassName(BSTR newVal) { return styleClassName_.Set(newVal); }

STDMETHODIMP CToolbar::GetLeftAndUnit(BSTR* pVal) { return ValueAndUnit(left_, leftUnit_, pVal); }
STDMETHODIMP CToolbar::GetTopAndUnit(BSTR* pVal) { return ValueAndUnit(top_, topUnit_, pVal); }
STDMETHODIMP CToolbar::GetWidthAndUnit(BSTR* pVal) { return ValueAndUnit(width_, widthUnit_, pVal); }
STDMETHODIMP CToolbar::GetHeightAndUnit(BSTR* pVal) { return ValueAndUnit(height_, heightUnit_, pVal); }

// The very controls of the argument join this collection; the ones inserted before a failure
// stay.
STDMETHODIMP CToolbar::InsertToolbarAt(LONG nIndex, ITMWToolbarControls* pToolbarControls) {
    if (!pToolbarControls || nIndex < 0) return E_INVALIDARG;
    if (!controls_) return E_FAIL;
    return COM_BOUNDARY([&]() -> HRESULT {
        LONG ownCount = 0;
        THROW_IF_FAILED(controls_->get_Count(&ownCount));
        if (nIndex > ownCount) return E_INVALIDARG;
        LONG count = 0;
        THROW_IF_FAILED(pToolbarControls->get_Count(&count));
        for (LONG i = 0; i < count; ++i) {
            comkit::ComPtr<ITMWToolbarControlBase> control;
            THROW_IF_FAILED(pToolbarControls->get_Item(i, control.Put()));
            THROW_IF_FAILED(controls_->Insert(nIndex + i, control.Get()));
        }
        return S_OK;
    });
}

STDMETHODIMP CToolbar::get_VerticalAlignment(BSTR* pVal) { return verticalAlignment_.Copy(pVal); }
STDMETHODIMP CToolbar::put_VerticalAlignment(BSTR newVal) { return verticalAlignment_.Set(newVal); }

// -1 when nothing matches, so that a script never reads a valid index by mistake.
STDMETHODIMP CToolbar::FindElementWithName(BSTR bstrNameToFind, LONG* nElementIndex) {
    if (!nElementIndex) return E_POINTER;
    *nElementIndex = -1;
    if (!controls_ || !bstrNameToFind) return S_OK;
    comkit::Bstr wanted(bstrNameToFind);
    if (!wanted.Get()) {
        SetErrorInfo(0, nullptr);
        return E_OUTOFMEMORY;
    }
    return COM_BOUNDARY([&]() -> HRESULT {
        LONG count = 0;
        THROW_IF_FAILED(controls_->get_Count(&count));
        for (LONG i = 0; i < count; ++i) {
            comkit::ComPtr<ITMWToolbarControlBase> control;
            THROW_IF_FAILED(controls_->get_Item(i, control.Put()));
            if (!control) continue;
            comkit::Bstr name;
            THROW_IF_FAILED(control->get_Name(name.Put()));
            if (SysStringLen(name.Get()) == 0) continue;
            // Locale-aware but case-sensitive.
            if (VarBstrCmp(name.Get(), wanted.Get(), LOCALE_USER_DEFAULT, 0) == static_cast<HRESULT>(VARCMP_EQ)) {
                *nElementIndex = i;
                return S_OK;
            }
        }
        return S_OK;
    });
}

STDMETHODIMP CToolbar::get_Name(BSTR* pVal) { return name_.Copy(pVal); }
STDMETHODIMP CToolbar::put_Name(BSTR newVal) { return name_.Set(newVal); }

VELLUMARK_CLASS_CREATOR(Toolbar, comkit::Creator<CToolbar>)
