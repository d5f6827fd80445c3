#include "src/toolbar/ToolbarButtonControl.h"

#include <map>
#include <memory>
#include <utility>

#include "comkit/Property.h"
#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"
#include "src/base/nestingguard.h"

const comkit::InterfaceEntry* const CToolbarButtonControl::kInterfaces =
    InterfaceTable<CToolbarButtonControl, ITMWToolbarButtonControl,
                   comkit::Via<ITMWToolbarControlBase, ITMWToolbarButtonControl>, ITMWToolbarControlBaseEx,
                   ITMWToolbarButtonControlEx, comkit::Via<IDispatch, ITMWToolbarButtonControl>, ISupportErrorInfo,
                   ITMWObject>::kEntries;

namespace {

// A long chain of partners must not exhaust the stack.
struct PartnerNesting {
    static constexpr int kMaxDepth = 256;
    static constexpr const wchar_t* kWhat = L"A chain of partner controls";
};

// What one deep copy or compare has met along the partners, on this thread: the control each
// button was copied into, and the pairs of buttons compared, equal while their compare runs.
// Partners may form a cycle.
struct PartnerWalk {
    std::map<IUnknown*, comkit::ComPtr<ITMWToolbarControlBase>> copies;
    std::map<std::pair<IUnknown*, IUnknown*>, bool> compares;
    std::vector<comkit::ComPtr<IUnknown>> seen;  // keeps the keys' objects, so no address is reused
};
thread_local PartnerWalk* t_walk = nullptr;

// The first button of an operation starts the walk; the ones it reaches join it.
class PartnerWalkScope {
public:
    PartnerWalkScope() {
        if (!t_walk) {
            owned_ = std::make_unique<PartnerWalk>();
            t_walk = owned_.get();
        }
    }
    ~PartnerWalkScope() {
        if (owned_) t_walk = nullptr;
    }
    PartnerWalk& Walk() { return *t_walk; }
    void ThrowIfTooDeep() const { level_.ThrowIfTooDeep(); }

    // The object's identity, kept alive until the walk ends.
    IUnknown* Identity(IUnknown* object) {
        comkit::ComPtr<IUnknown> identity;
        object->QueryInterface(IID_IUnknown, identity.PutVoid());
        t_walk->seen.push_back(identity);
        return identity.Get();
    }

private:
    std::unique_ptr<PartnerWalk> owned_;
    NestingGuard<PartnerNesting> level_;
};

}  // namespace

STDMETHODIMP CToolbarButtonControl::get_PartnerControl(ITMWToolbarControlBase** pVal) {
    return partnerControl_.CopyTo(pVal);
}
STDMETHODIMP CToolbarButtonControl::put_PartnerControl(ITMWToolbarControlBase* newVal) {
    partnerControl_ = newVal;
    return S_OK;
}
STDMETHODIMP CToolbarButtonControl::get_FlyOverImage(BSTR* pVal) { return flyOverImage_.Copy(pVal); }
STDMETHODIMP CToolbarButtonControl::put_FlyOverImage(LPWSTR newVal) { return flyOverImage_.Set(newVal); }
STDMETHODIMP CToolbarButtonControl::get_Target(BSTR* pVal) { return target_.Copy(pVal); }
STDMETHODIMP CToolbarButtonControl::put_Target(LPWSTR newVal) { return target_.Set(newVal); }
STDMETHODIMP CToolbarButtonControl::get_TextValue(BSTR* pVal) { return textValue_.Copy(pVal); }
STDMETHODIMP CToolbarButtonControl::put_TextValue(LPWSTR newVal) { return textValue_.Set(newVal); }
STDMETHODIMP CToolbarButtonControl::get_Tooltip(BSTR* pVal) { return tooltip_.Copy(pVal); }
STDMETHODIMP CToolbarButtonControl::put_Tooltip(LPWSTR newVal) { return tooltip_.Set(newVal); }
STDMETHODIMP CToolbarButtonControl::get_UseButton(VARIANT_BOOL* pVal) {
    if (!pVal) return E_POINTER;
    *pVal = comkit::ToVariantBool(useButton_);
    return S_OK;
}
// Only VARIANT_TRUE itself turns it on.
STDMETHODIMP CToolbarButtonControl::put_UseButton(VARIANT_BOOL newVal) {
    useButton_ = newVal == VARIANT_TRUE;
    return S_OK;
}

STDMETHODIMP CToolbarButtonControl::getFlyOverImage(LPWSTR* pVal) { return flyOverImage_.Lend(pVal); }
STDMETHODIMP CToolbarButtonControl::getTarget(LPWSTR* pVal) { return target_.Lend(pVal); }
STDMETHODIMP CToolbarButtonControl::getTextValue(LPWSTR* pVal) { return textValue_.Lend(pVal); }
STDMETHODIMP CToolbarButtonControl::getTooltip(LPWSTR* pVal) { return tooltip_.Lend(pVal); }

// The partner is compared; the texts and UseButton are only copied.
HRESULT CToolbarButtonControl::CopyOrCompareOwn(ITMWToolbarButtonControl* other,
                                                CopyCompare<ITMWToolbarButtonControl>& step, VARIANT_BOOL deep,
                                                VARIANT_BOOL* result, CopyOrCompareMode mode) {
    using I = ITMWToolbarButtonControl;
    HRESULT hr = mode == kCopy ? CopyPartner(other, deep) : ComparePartner(other, result);
    if (FAILED(hr) || mode != kCopy) return hr;
    step.String(flyOverImage_.Get(), &I::get_FlyOverImage, &I::put_FlyOverImage)
        .String(target_.Get(), &I::get_Target, &I::put_Target)
        .String(textValue_.Get(), &I::get_TextValue, &I::put_TextValue)
        .String(tooltip_.Get(), &I::get_Tooltip, &I::put_Tooltip)
        .Bool(useButton_, &I::get_UseButton, &I::put_UseButton);
    return step.Result();
}

// A deep copy clones the partner once per operation: a partner met again (a cycle) becomes
// the copy already made, so the copies form the same cycle.
HRESULT CToolbarButtonControl::CopyPartner(ITMWToolbarButtonControl* target, VARIANT_BOOL deep) {
    if (!deep || !partnerControl_) return target->put_PartnerControl(partnerControl_.Get());
    PartnerWalkScope scope;
    scope.ThrowIfTooDeep();
    scope.Walk().copies[scope.Identity(static_cast<ITMWToolbarButtonControl*>(this))] = target;
    auto made = scope.Walk().copies.find(scope.Identity(partnerControl_.Get()));
    if (made != scope.Walk().copies.end()) return target->put_PartnerControl(made->second.Get());
    comkit::ComPtr<ITMWToolbarControlBase> clone;
    HRESULT hr = partnerControl_->Clone(deep, clone.Put());
    if (FAILED(hr)) return hr;
    return target->put_PartnerControl(clone.Get());
}

// A pair of buttons met again while it is being compared counts as equal; whatever else
// differs decides.
HRESULT CToolbarButtonControl::ComparePartner(ITMWToolbarButtonControl* other, VARIANT_BOOL* result) {
    comkit::ComPtr<ITMWToolbarControlBase> theirs;
    HRESULT hr = other->get_PartnerControl(theirs.Put());
    if (FAILED(hr)) return hr;
    if (!partnerControl_ || !theirs) {
        if (partnerControl_ || theirs) *result = VARIANT_FALSE;
        return S_OK;
    }
    if (comkit::IsSameObject(partnerControl_.Get(), theirs.Get())) return S_OK;

    PartnerWalkScope scope;
    scope.ThrowIfTooDeep();
    const auto pair = std::make_pair(scope.Identity(static_cast<ITMWToolbarButtonControl*>(this)),
                                     scope.Identity(other));
    auto known = scope.Walk().compares.find(pair);
    if (known != scope.Walk().compares.end()) {
        if (!known->second) *result = VARIANT_FALSE;
        return S_OK;
    }
    auto entry = scope.Walk().compares.emplace(pair, true).first;
    VARIANT_BOOL equal = VARIANT_FALSE;
    hr = partnerControl_->Equals(theirs.Get(), &equal);
    if (FAILED(hr)) return hr;
    entry->second = equal != VARIANT_FALSE;
    if (!entry->second) *result = VARIANT_FALSE;
    return S_OK;
}

VELLUMARK_CLASS_CREATOR(ToolbarButtonControl, comkit::Creator<CToolbarButtonControl>)
