#pragma once
// Clone, CopyTo, Equals and ClassName of a clone interface I, written once over the class's
// CopyOrCompare routine (mode 0 copies into the other object, mode 1 compares with it).
#include <comdef.h>

#include <cwchar>

#include "comkit/ComPtr.h"
#include "comkit/Object.h"
#include "comkit/Property.h"
#include "src/base/ActivationScope.h"
#include "src/base/nestingguard.h"
#include "vask_util/ta_error.h"
#include "vask_util/tabstr.h"

enum CopyOrCompareMode { kCopy = 0, kCompare = 1 };

// The bounds of one deep copy and of one compare (NestingGuard): an object that contains itself,
// or nests deeper than any real report, fails with an error instead of overflowing the stack.
// A level takes about 300 bytes of stack; a bound of its own (the toolbar's partner chains)
// stays below these, so that its own error is the one raised.
struct CopyNesting {
    static constexpr int kMaxDepth = 512;
    static constexpr const wchar_t* kWhat = L"The object being copied";
};
struct CompareNesting {
    static constexpr int kMaxDepth = 512;
    static constexpr const wchar_t* kWhat = L"The object being compared";
};

using comkit::IsSameObject;

// The other object as the layer L when it is one of this very class: an object shares its
// class's table of virtual functions, and no object of another class has it.
template <class L, class I>
L* OfSameClass(L* self, I* other) {
    const I* mine = self;
    if (!other || *reinterpret_cast<void* const*>(other) != *reinterpret_cast<void* const*>(mine)) return nullptr;
    return static_cast<L*>(other);
}

// Equality of two referenced objects: both null, the same object, or a's Equals says so.
// A failing Equals is raised with the error object it published.
template <class I>
bool AreObjectsEqual(I* a, I* b) {
    if (!a) return !b;
    if (!b) return false;
    if (IsSameObject(a, b)) return true;
    VARIANT_BOOL equal = VARIANT_FALSE;
    HRESULT hr = a->Equals(b, &equal);
    THROW_IF_FAILED_FROM(hr, a, __uuidof(I));
    return equal != VARIANT_FALSE;
}

// The argument checks every CopyOrCompare starts with; S_OK to go on.
inline HRESULT BeginCopyOrCompare(IUnknown* other, VARIANT_BOOL* result, CopyOrCompareMode mode) {
    if (!other) return E_POINTER;
    if (mode == kCompare && !result) return E_POINTER;
    if (mode != kCopy && mode != kCompare) return E_INVALIDARG;
    if (mode == kCompare) *result = VARIANT_TRUE;
    return S_OK;
}

// The same checks for a class whose main interface differs from its clone interface: the
// other object must offer Main too (a copy fails with E_NOINTERFACE, a compare is unequal).
// S_OK to go on; S_FALSE when the routine is done with S_OK.
template <class Main>
HRESULT BeginCopyOrCompare(IUnknown* other, comkit::ComPtr<Main>& main, VARIANT_BOOL* result, CopyOrCompareMode mode) {
    HRESULT hr = BeginCopyOrCompare(other, result, mode);
    if (FAILED(hr)) return hr;
    if (SUCCEEDED(other->QueryInterface(__uuidof(Main), main.PutVoid()))) return S_OK;
    if (mode == kCopy) return E_NOINTERFACE;
    *result = VARIANT_FALSE;
    return S_FALSE;
}

// One step per property of a CopyOrCompare routine, in the class's order: copies through the
// target's setter or compares with the other's getter; stops at the first failure or difference.
template <class I>
class CopyCompare {
public:
    CopyCompare(I* other, VARIANT_BOOL deep, VARIANT_BOOL* result, CopyOrCompareMode mode)
        : other_(other), deep_(deep), result_(result), mode_(mode) {}

    bool Done() const { return FAILED(hr_) || (mode_ == kCompare && *result_ == VARIANT_FALSE); }
    HRESULT Result() const { return hr_; }

    // Numbers, enumeration values and VARIANT_BOOLs compared by value.
    template <class V, class Getter, class Setter>
    CopyCompare& Value(V mine, Getter get, Setter put) {
        if (Done()) return *this;
        if (mode_ == kCopy) {
            hr_ = (other_->*put)(mine);
        } else {
            V theirs{};
            hr_ = (other_->*get)(&theirs);
            if (SUCCEEDED(hr_) && !(theirs == mine)) *result_ = VARIANT_FALSE;
        }
        return *this;
    }

    // Booleans: only zero or non-zero counts.
    template <class Getter, class Setter>
    CopyCompare& Bool(bool mine, Getter get, Setter put) {
        if (Done()) return *this;
        if (mode_ == kCopy) {
            hr_ = (other_->*put)(comkit::ToVariantBool(mine));
        } else {
            VARIANT_BOOL theirs = VARIANT_FALSE;
            hr_ = (other_->*get)(&theirs);
            if (SUCCEEDED(hr_) && (theirs != VARIANT_FALSE) != mine) *result_ = VARIANT_FALSE;
        }
        return *this;
    }

    // The target's string setters copy up to the terminator (the caller knows its class), so
    // they are given the text itself, not a BSTR copy of it.
    void SetTextsCopiedToTerminator() { textsCopiedToTerminator_ = true; }

    // Strings: the target stores a copy of the current value; compared case-sensitively,
    // a null string equal to an empty one.
    template <class Getter, class Setter>
    CopyCompare& String(const wchar_t* mine, Getter get, Setter put) {
        if (Done()) return *this;
        if (mode_ == kCopy && textsCopiedToTerminator_) {
            hr_ = (other_->*put)(const_cast<BSTR>(mine));
        } else if (mode_ == kCopy) {
            comkit::Bstr copy(mine);
            if (mine && !copy.Get()) return hr_ = E_OUTOFMEMORY, *this;
            hr_ = (other_->*put)(copy.Get());
        } else {
            comkit::Bstr theirs;
            hr_ = (other_->*get)(theirs.Put());
            if (SUCCEEDED(hr_) && !vask::StrEqual(mine, theirs.Get())) *result_ = VARIANT_FALSE;
        }
        return *this;
    }

    // Child objects: a deep copy hands the target a clone, a shallow one shares the child.
    template <class C, class Getter, class Setter>
    CopyCompare& Object(C* mine, Getter get, Setter put) {
        if (Done()) return *this;
        if (mode_ == kCopy) {
            if (deep_ && mine) {
                comkit::ComPtr<C> clone;
                hr_ = mine->Clone(deep_, clone.Put());
                if (SUCCEEDED(hr_)) hr_ = (other_->*put)(clone.Get());
            } else {
                hr_ = (other_->*put)(mine);
            }
        } else {
            comkit::ComPtr<C> theirs;
            hr_ = (other_->*get)(theirs.Put());
            if (SUCCEEDED(hr_) && !AreObjectsEqual<C>(mine, theirs.Get())) *result_ = VARIANT_FALSE;
        }
        return *this;
    }

private:
    I* other_;
    VARIANT_BOOL deep_;
    VARIANT_BOOL* result_;
    CopyOrCompareMode mode_;
    HRESULT hr_ = S_OK;
    bool textsCopiedToTerminator_ = false;
};

// T supplies: a creation function (comkit::ComObject<T>::Create), CopyOrCompare and ClassNameText.
template <class T, class Base, class I>
class Cloneable : public Base {
public:
    virtual HRESULT CopyOrCompare(I* other, VARIANT_BOOL deep, VARIANT_BOOL* result, CopyOrCompareMode mode) = 0;

    STDMETHODIMP Clone(VARIANT_BOOL DeepClone, I** ppVal) override {
        if (!ppVal) return E_POINTER;
        comkit::ComObject<T>* created = nullptr;
        HRESULT hr = comkit::ComObject<T>::Create(&created);
        if (FAILED(hr)) return hr;
        comkit::ComPtr<I> clone(static_cast<I*>(created));
        hr = Self()->CopyTo(clone.Get(), DeepClone);
        if (FAILED(hr)) return hr;
        *ppVal = clone.Detach();
        return hr;
    }

    // A child's failing Equals is raised inside the routine; it leaves here as its HRESULT.
    STDMETHODIMP CopyTo(I* target, VARIANT_BOOL DeepCopy) override {
        if (IsSameObject(Self(), target)) return S_OK;
        return COM_BOUNDARY([&]() -> HRESULT {
            NestingGuard<CopyNesting> level;
            level.ThrowIfTooDeep();
            ActivationScope activations;
            return CopyOrCompare(target, DeepCopy, nullptr, kCopy);
        });
    }

    STDMETHODIMP Equals(I* other, VARIANT_BOOL* pvbEquals) override {
        if (!pvbEquals) return E_POINTER;
        if (IsSameObject(Self(), other)) {
            *pvbEquals = VARIANT_TRUE;
            return S_OK;
        }
        return COM_BOUNDARY([&]() -> HRESULT {
            NestingGuard<CompareNesting> level;
            level.ThrowIfTooDeep();
            ActivationScope activations;
            return CopyOrCompare(other, VARIANT_TRUE, pvbEquals, kCompare);
        });
    }

    STDMETHODIMP get_ClassName(BSTR* pbsClassName) override {
        if (!pbsClassName) return E_POINTER;
        *pbsClassName = SysAllocString(static_cast<T*>(this)->ClassNameText());
        return *pbsClassName ? S_OK : E_OUTOFMEMORY;
    }

private:
    I* Self() { return static_cast<I*>(static_cast<T*>(this)); }
};
