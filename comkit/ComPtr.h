#pragma once
// Counted interface pointer and owned BSTR: the two resources every class holds.
#include <windows.h>
#include <oleauto.h>
#include <utility>

namespace comkit {

template <class T>
class ComPtr {
public:
    ComPtr() = default;
    ComPtr(T* p) : p_(p) { if (p_) p_->AddRef(); }
    ComPtr(const ComPtr& o) : ComPtr(o.p_) {}
    ComPtr(ComPtr&& o) noexcept : p_(o.p_) { o.p_ = nullptr; }
    ~ComPtr() { Reset(); }
    ComPtr& operator=(T* p) { ComPtr(p).Swap(*this); return *this; }
    ComPtr& operator=(const ComPtr& o) { ComPtr(o).Swap(*this); return *this; }
    ComPtr& operator=(ComPtr&& o) noexcept { ComPtr(std::move(o)).Swap(*this); return *this; }

    void Reset() { if (p_) { T* p = p_; p_ = nullptr; p->Release(); } }
    void Swap(ComPtr& o) noexcept { std::swap(p_, o.p_); }
    T* Get() const { return p_; }
    T* operator->() const { return p_; }
    explicit operator bool() const { return p_ != nullptr; }
    // For out parameters: releases what is held first.
    T** Put() { Reset(); return &p_; }
    void** PutVoid() { return reinterpret_cast<void**>(Put()); }
    // Hands the reference to the caller.
    T* Detach() { T* p = p_; p_ = nullptr; return p; }
    void Attach(T* p) { Reset(); p_ = p; }
    // Copies the pointer to an out parameter with a reference of its own.
    HRESULT CopyTo(T** out) const {
        if (!out) return E_POINTER;
        *out = p_;
        if (p_) p_->AddRef();
        return S_OK;
    }
    template <class Q>
    HRESULT As(ComPtr<Q>& out) const {
        return p_ ? p_->QueryInterface(__uuidof(Q), out.PutVoid()) : E_POINTER;
    }

private:
    T* p_ = nullptr;
};

// A BSTR owned by its holder; null is a valid (empty) value.
class Bstr {
public:
    Bstr() = default;
    explicit Bstr(const wchar_t* s) : s_(s ? SysAllocString(s) : nullptr) {}
    Bstr(const Bstr&) = delete;
    Bstr& operator=(const Bstr&) = delete;
    Bstr(Bstr&& o) noexcept : s_(o.s_) { o.s_ = nullptr; }
    Bstr& operator=(Bstr&& o) noexcept { std::swap(s_, o.s_); return *this; }
    ~Bstr() { SysFreeString(s_); }

    BSTR Get() const { return s_; }
    BSTR* Put() { Reset(); return &s_; }
    void Reset(BSTR s = nullptr) { if (s_ != s) SysFreeString(s_); s_ = s; }
    BSTR Detach() { BSTR s = s_; s_ = nullptr; return s; }
    const wchar_t* CStr() const { return s_ ? s_ : L""; }

private:
    BSTR s_ = nullptr;
};

// True when both point at one COM object (compared through their controlling IUnknown); a
// null pointer is never the same object.
inline bool IsSameObject(IUnknown* a, IUnknown* b) {
    if (!a || !b) return false;
    ComPtr<IUnknown> ia, ib;
    a->QueryInterface(IID_IUnknown, ia.PutVoid());
    b->QueryInterface(IID_IUnknown, ib.PutVoid());
    return ia.Get() == ib.Get();
}

}  // namespace comkit
