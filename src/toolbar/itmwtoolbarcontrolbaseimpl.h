#pragma once
// The part that the five toolbar control kinds share: the common properties behind
// ITMWToolbarControlBase and its companion, the cached size texts, and the copy-or-compare
// routine of the common part. A kind T derives from ToolbarControl<T, kind, I> and supplies
// ClassNameText and CopyOrCompareOwn, the step of its own properties.
#include <windows.h>
#include <oleauto.h>

#include <memory>
#include <vector>

#include "comkit/ComPtr.h"
#include "comkit/Dispatch.h"
#include "comkit/Property.h"
#include "src/base/cloneable.h"
#include "src/base/textbuffer.h"
#include "src/toolbar/toolbartext.h"
#include "vellumark.h"

// The "<number><unit>" text of a control's width or height, built on first use and again
// after the value or the unit changed. A text lent to a companion caller stays valid as long as
// the control lives: when it is replaced it is kept aside, not freed.
class SizeText {
public:
    void Invalidate() noexcept {
        if (!current_) return;
        if (lent_) {
            try {
                retired_.push_back(std::move(current_));
            } catch (...) {
                current_.release();  // no room to keep it: it must still not move
            }
            lent_ = false;
        }
        current_.reset();
    }

    // The text, built when there is none; E_OUTOFMEMORY leaves none, so that a later call
    // builds it again.
    HRESULT Get(double value, const ToolbarText& unit, bool lend, const wchar_t** text) noexcept {
        *text = nullptr;
        try {
            if (!current_) {
                auto fresh = std::make_unique<TextBuffer>();
                wchar_t number[kSizeNumberChars];
                fresh->Append(number, static_cast<uint32_t>(FormatSizeNumber(value, number)));
                fresh->Append(unit.Get());
                current_ = std::move(fresh);
            }
        } catch (...) {
            return E_OUTOFMEMORY;
        }
        lent_ = lent_ || lend;
        *text = current_->Terminate();
        return S_OK;
    }

private:
    std::unique_ptr<TextBuffer> current_;
    bool lent_ = false;
    std::vector<std::unique_ptr<TextBuffer>> retired_;
};

// Both the dual interface and the companion have a GetWidthAndUnit and a GetHeightAndUnit of
// the same C++ signature; these two layers keep them apart.
template <class I>
class ToolbarControlDispatch : public comkit::DualInterface<I> {
public:
    STDMETHODIMP GetWidthAndUnit(BSTR* pVal) final { return CopySizeText(false, pVal); }
    STDMETHODIMP GetHeightAndUnit(BSTR* pVal) final { return CopySizeText(true, pVal); }

protected:
    virtual HRESULT CopySizeText(bool height, BSTR* out) = 0;
};

class ToolbarControlCompanion : public ITMWToolbarControlBaseEx {
public:
    STDMETHODIMP GetWidthAndUnit(LPWSTR* pVal) final { return LendSizeText(false, pVal); }
    STDMETHODIMP GetHeightAndUnit(LPWSTR* pVal) final { return LendSizeText(true, pVal); }

protected:
    virtual HRESULT LendSizeText(bool height, LPWSTR* out) = 0;
};

template <class T, MwToolbarControlKindEnum kKind, class I>
class ITMWToolbarControlBaseImpl : public ToolbarControlDispatch<I>, public ToolbarControlCompanion {
public:
    // ITMWToolbarControlBase
    STDMETHODIMP get_Name(BSTR* pVal) override { return name_.Copy(pVal); }
    STDMETHODIMP put_Name(LPWSTR newVal) override { return name_.Set(newVal); }
    STDMETHODIMP get_Width(double* pVal) override { return Get(width_, pVal); }
    STDMETHODIMP put_Width(double newVal) override { return SetSize(width_, widthText_, newVal); }
    STDMETHODIMP get_Height(double* pVal) override { return Get(height_, pVal); }
    STDMETHODIMP put_Height(double newVal) override { return SetSize(height_, heightText_, newVal); }
    STDMETHODIMP get_WidthUnit(BSTR* pVal) override { return widthUnit_.Copy(pVal); }
    STDMETHODIMP put_WidthUnit(LPWSTR newVal) override { return SetUnit(widthUnit_, widthText_, newVal); }
    STDMETHODIMP get_HeightUnit(BSTR* pVal) override { return heightUnit_.Copy(pVal); }
    STDMETHODIMP put_HeightUnit(LPWSTR newVal) override { return SetUnit(heightUnit_, heightText_, newVal); }
    // Any value is kept, so a control's Kind need not match its class.
    STDMETHODIMP get_Kind(MwToolbarControlKindEnum* pVal) override { return Get(kind_, pVal); }
    STDMETHODIMP put_Kind(MwToolbarControlKindEnum newVal) override { return kind_ = newVal, S_OK; }
    // Kept as given: a put of 1 reads back as 1.
    STDMETHODIMP get_Enabled(VARIANT_BOOL* pVal) override { return Get(enabled_, pVal); }
    STDMETHODIMP put_Enabled(VARIANT_BOOL newVal) override { return enabled_ = newVal, S_OK; }
    STDMETHODIMP get_Action(BSTR* pVal) override { return action_.Copy(pVal); }
    STDMETHODIMP put_Action(LPWSTR newVal) override { return action_.Set(newVal); }
    STDMETHODIMP get_DisplayName(BSTR* pVal) override { return displayName_.Copy(pVal); }
    STDMETHODIMP put_DisplayName(LPWSTR newVal) override { return displayName_.Set(newVal); }
    STDMETHODIMP get_ImageName(BSTR* pVal) override { return imageName_.Copy(pVal); }
    STDMETHODIMP put_ImageName(LPWSTR newVal) override { return imageName_.Set(newVal); }
    STDMETHODIMP get_IsClientSide(VARIANT_BOOL* pVal) override { return GetFlag(isClientSide_, pVal); }
    STDMETHODIMP put_IsClientSide(VARIANT_BOOL newVal) override { return isClientSide_ = newVal != 0, S_OK; }
    STDMETHODIMP get_StyleClassName(BSTR* pVal) override { return styleClassName_.Copy(pVal); }
    STDMETHODIMP put_StyleClassName(LPWSTR newVal) override { return styleClassName_.Set(newVal); }

    // ITMWToolbarControlBaseEx
    STDMETHODIMP getName(LPWSTR* pVal) override { return name_.Lend(pVal); }
    STDMETHODIMP getWidthUnit(LPWSTR* pVal) override { return widthUnit_.Lend(pVal); }
    STDMETHODIMP getHeightUnit(LPWSTR* pVal) override { return heightUnit_.Lend(pVal); }
    STDMETHODIMP getAction(LPWSTR* pVal) override { return action_.Lend(pVal); }
    STDMETHODIMP getDisplayName(LPWSTR* pVal) override { return displayName_.Lend(pVal); }
    STDMETHODIMP getImageName(LPWSTR* pVal) override { return imageName_.Lend(pVal); }
    STDMETHODIMP getStyleClassName(LPWSTR* pVal) override { return styleClassName_.Lend(pVal); }

protected:
    template <class V>
    static HRESULT Get(const V& value, V* out) {
        if (!out) return E_POINTER;
        *out = value;
        return S_OK;
    }
    // The flags whose null out pointer is an invalid argument.
    static HRESULT GetFlag(bool value, VARIANT_BOOL* out) {
        if (!out) return E_INVALIDARG;
        *out = comkit::ToVariantBool(value);
        return S_OK;
    }

    // The common part, compared in the order below; Action, DisplayName, ImageName and
    // IsClientSide are copied but never compared.
    void CopyOrCompareCommon(CopyCompare<I>& step, CopyOrCompareMode mode) {
        step.String(widthUnit_.Get(), &I::get_WidthUnit, &I::put_WidthUnit)
            .String(heightUnit_.Get(), &I::get_HeightUnit, &I::put_HeightUnit)
            .Value(width_, &I::get_Width, &I::put_Width)
            .Value(height_, &I::get_Height, &I::put_Height)
            .String(name_.Get(), &I::get_Name, &I::put_Name)
            .Value(kind_, &I::get_Kind, &I::put_Kind)
            .Bool(enabled_ != VARIANT_FALSE, &I::get_Enabled, &I::put_Enabled)
            .String(styleClassName_.Get(), &I::get_StyleClassName, &I::put_StyleClassName);
        if (mode != kCopy) return;
        step.String(action_.Get(), &I::get_Action, &I::put_Action)
            .String(displayName_.Get(), &I::get_DisplayName, &I::put_DisplayName)
            .String(imageName_.Get(), &I::get_ImageName, &I::put_ImageName)
            .Bool(isClientSide_, &I::get_IsClientSide, &I::put_IsClientSide);
    }

private:
    HRESULT SetSize(double& field, SizeText& text, double value) {
        field = value;
        text.Invalidate();
        return S_OK;
    }
    HRESULT SetUnit(ToolbarText& field, SizeText& text, const wchar_t* value) {
        text.Invalidate();
        return field.Set(value);
    }

    HRESULT SizeTextOf(bool height, bool lend, const wchar_t** text) {
        return height ? heightText_.Get(height_, heightUnit_, lend, text) : widthText_.Get(width_, widthUnit_, lend, text);
    }
    HRESULT CopySizeText(bool height, BSTR* out) final {
        if (!out) return E_POINTER;
        const wchar_t* text = nullptr;
        HRESULT hr = SizeTextOf(height, false, &text);
        *out = SUCCEEDED(hr) ? SysAllocString(text) : nullptr;
        return hr;
    }
    HRESULT LendSizeText(bool height, LPWSTR* out) final {
        if (!out) return E_POINTER;
        const wchar_t* text = nullptr;
        HRESULT hr = SizeTextOf(height, true, &text);
        *out = const_cast<LPWSTR>(text);
        return hr;
    }

    MwToolbarControlKindEnum kind_ = kKind;
    double width_ = 0.0;
    double height_ = 0.0;
    ToolbarText widthUnit_;
    ToolbarText heightUnit_;
    ToolbarText name_;
    ToolbarText action_;
    ToolbarText displayName_;
    ToolbarText imageName_;
    ToolbarText styleClassName_;
    bool isClientSide_ = false;
    VARIANT_BOOL enabled_ = VARIANT_TRUE;
    SizeText widthText_;
    SizeText heightText_;
};

// Clone, CopyTo and Equals of a control kind: the other control must be of the same kind
// (a copy into another kind fails with E_NOINTERFACE, a compare is unequal), then the common
// part, then the kind's own.
template <class T, MwToolbarControlKindEnum kKind, class I>
class ToolbarControl : public Cloneable<T, ITMWToolbarControlBaseImpl<T, kKind, I>, ITMWToolbarControlBase> {
public:
    HRESULT CopyOrCompare(ITMWToolbarControlBase* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                          CopyOrCompareMode mode) final {
        comkit::ComPtr<I> theirs;
        HRESULT hr = BeginCopyOrCompare<I>(other, theirs, result, mode);
        if (hr != S_OK) return FAILED(hr) ? hr : S_OK;
        CopyCompare<I> step(theirs.Get(), deep, result, mode);
        this->CopyOrCompareCommon(step, mode);
        if (step.Done()) return step.Result();
        return static_cast<T*>(this)->CopyOrCompareOwn(theirs.Get(), step, deep, result, mode);
    }
};
