#include "comkit/Dispatch.h"

#include <vector>

#include "comkit/ComPtr.h"

namespace comkit {

namespace {

// The two forms of one interface's type information: the description a type library registers
// (for a dual interface its dispatch form), handed to clients, and the form Invoke goes through.
struct CachedInfo {
    IID iid;
    ITypeInfo* description;
    ITypeInfo* invoke;
};

HRESULT InvokeForm(ITypeInfo* description, ITypeInfo** invoke);

class TypeInfoCache {
public:
    TypeInfoCache() { InitializeCriticalSection(&lock_); }
    ~TypeInfoCache() { DeleteCriticalSection(&lock_); }

    HRESULT Get(REFIID iid, CachedInfo* out) {
        EnterCriticalSection(&lock_);
        HRESULT hr = Find(iid, out);
        LeaveCriticalSection(&lock_);
        return hr;
    }

    void Clear() {
        EnterCriticalSection(&lock_);
        for (auto& e : entries_) {
            e.invoke->Release();
            e.description->Release();
        }
        entries_.clear();
        if (lib_) lib_->Release();
        lib_ = nullptr;
        LeaveCriticalSection(&lock_);
    }

    TypeLibVersion version{1, 0};

private:
    HRESULT Find(REFIID iid, CachedInfo* out) {
        for (auto& e : entries_) {
            if (IsEqualIID(e.iid, iid)) {
                *out = e;
                return S_OK;
            }
        }
        if (!lib_) {
            HRESULT hr = LoadRegTypeLib(ComModule::Current().LibId(), version.major, version.minor, 0, &lib_);
            if (FAILED(hr)) return hr;
        }
        CachedInfo entry{iid, nullptr, nullptr};
        HRESULT hr = lib_->GetTypeInfoOfGuid(iid, &entry.description);
        if (FAILED(hr)) return hr;
        hr = InvokeForm(entry.description, &entry.invoke);
        if (FAILED(hr)) {
            entry.description->Release();
            return hr;
        }
        try {
            entries_.push_back(entry);
        } catch (...) {
            entry.invoke->Release();
            entry.description->Release();
            return E_OUTOFMEMORY;
        }
        *out = entry;
        return S_OK;
    }

    CRITICAL_SECTION lock_;
    ITypeLib* lib_ = nullptr;
    std::vector<CachedInfo> entries_;
};

// Invoking through a dual interface's dispatch description would come back to IDispatch::Invoke;
// its vtable description calls the methods themselves.
HRESULT InvokeForm(ITypeInfo* description, ITypeInfo** invoke) {
    *invoke = nullptr;
    TYPEATTR* attr = nullptr;
    HRESULT hr = description->GetTypeAttr(&attr);
    if (FAILED(hr)) return hr;
    bool dualDispatch = attr->typekind == TKIND_DISPATCH && (attr->wTypeFlags & TYPEFLAG_FDUAL);
    description->ReleaseTypeAttr(attr);
    if (!dualDispatch) {
        description->AddRef();
        *invoke = description;
        return S_OK;
    }
    HREFTYPE ref = 0;
    hr = description->GetRefTypeOfImplType(static_cast<UINT>(-1), &ref);
    if (SUCCEEDED(hr)) hr = description->GetRefTypeInfo(ref, invoke);
    return hr;
}

TypeInfoCache& Cache() {
    static TypeInfoCache cache;
    return cache;
}

bool IsInterfaceType(ITypeInfo* info, const TYPEDESC& t) {
    if (t.vt == VT_UNKNOWN || t.vt == VT_DISPATCH) return true;
    if (t.vt != VT_PTR || !t.lptdesc) return false;
    const TYPEDESC& pointee = *t.lptdesc;
    if (pointee.vt == VT_UNKNOWN || pointee.vt == VT_DISPATCH) return false;  // a pointer to a pointer: an out parameter
    if (pointee.vt != VT_USERDEFINED) return false;
    ComPtr<ITypeInfo> ref;
    if (FAILED(info->GetRefTypeInfo(pointee.hreftype, ref.Put()))) return false;
    TYPEATTR* attr = nullptr;
    if (FAILED(ref->GetTypeAttr(&attr))) return false;
    bool isInterface = attr->typekind == TKIND_INTERFACE || attr->typekind == TKIND_DISPATCH;
    ref->ReleaseTypeAttr(attr);
    return isInterface;
}

// Rewrites VT_NULL/VT_EMPTY arguments of interface parameters of the member declared in info
// as null VT_DISPATCH; true when any was.
bool MapNullObjectArgumentsOf(ITypeInfo* info, DISPID id, WORD flags, const DISPPARAMS& params,
                              std::vector<VARIANTARG>& args) {
    TYPEATTR* attr = nullptr;
    if (FAILED(info->GetTypeAttr(&attr))) return false;
    WORD funcCount = attr->cFuncs;
    info->ReleaseTypeAttr(attr);

    bool changed = false;
    for (WORD f = 0; f < funcCount && !changed; ++f) {
        FUNCDESC* desc = nullptr;
        if (FAILED(info->GetFuncDesc(f, &desc))) continue;
        if (desc->memid == id && (desc->invkind & flags)) {
            for (UINT j = 0; j < params.cArgs; ++j) {
                VARTYPE vt = V_VT(&args[j]);
                if (vt != VT_NULL && vt != VT_EMPTY) continue;
                LONG param;
                if (j < params.cNamedArgs) {
                    DISPID named = params.rgdispidNamedArgs[j];
                    param = named == DISPID_PROPERTYPUT ? desc->cParams - 1 : named;
                } else {
                    param = static_cast<LONG>(params.cArgs - 1 - j);
                }
                if (param < 0 || param >= desc->cParams) continue;
                if (!IsInterfaceType(info, desc->lprgelemdescParam[param].tdesc)) continue;
                V_VT(&args[j]) = VT_DISPATCH;
                V_DISPATCH(&args[j]) = nullptr;
                changed = true;
            }
        }
        info->ReleaseFuncDesc(desc);
    }
    return changed;
}

// The same over the interface and every interface it inherits from: the member may be declared
// in a base.
bool MapNullObjectArguments(ITypeInfo* info, DISPID id, WORD flags, const DISPPARAMS& params,
                            std::vector<VARIANTARG>& args) {
    ComPtr<ITypeInfo> level(info);
    for (int depth = 0; level && depth < 64; ++depth) {
        if (MapNullObjectArgumentsOf(level.Get(), id, flags, params, args)) return true;
        TYPEATTR* attr = nullptr;
        if (FAILED(level->GetTypeAttr(&attr))) return false;
        bool hasBase = attr->cImplTypes > 0;
        level->ReleaseTypeAttr(attr);
        HREFTYPE ref = 0;
        ComPtr<ITypeInfo> base;
        if (!hasBase || FAILED(level->GetRefTypeOfImplType(0, &ref)) || FAILED(level->GetRefTypeInfo(ref, base.Put())))
            return false;
        level = std::move(base);
    }
    return false;
}

}  // namespace

void SetDispatchTypeLibVersion(TypeLibVersion version) { Cache().version = version; }

HRESULT GetCachedTypeInfo(REFIID iid, ITypeInfo** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    CachedInfo entry{};
    HRESULT hr = Cache().Get(iid, &entry);
    if (SUCCEEDED(hr)) *out = entry.invoke;
    return hr;
}

HRESULT GetCachedTypeDescription(REFIID iid, ITypeInfo** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    CachedInfo entry{};
    HRESULT hr = Cache().Get(iid, &entry);
    if (SUCCEEDED(hr)) *out = entry.description;
    return hr;
}

void ReleaseCachedTypeInfo() { Cache().Clear(); }

HRESULT InvokeWithTypeInfo(ITypeInfo* info, void* instance, DISPID id, WORD flags, DISPPARAMS* params,
                           VARIANT* result, EXCEPINFO* excep, UINT* argErr) {
    HRESULT hr = info->Invoke(instance, id, flags, params, result, excep, argErr);
    if (hr == DISP_E_MEMBERNOTFOUND) {
        if ((flags & DISPATCH_PROPERTYPUTREF) && !(flags & DISPATCH_PROPERTYPUT))
            hr = info->Invoke(instance, id, DISPATCH_PROPERTYPUT, params, result, excep, argErr);
        else if (flags == DISPATCH_METHOD)
            hr = info->Invoke(instance, id, DISPATCH_PROPERTYGET, params, result, excep, argErr);
    }
    if (hr == DISP_E_TYPEMISMATCH && params && params->cArgs) try {
        WORD retryFlags = flags;
        if ((flags & DISPATCH_PROPERTYPUTREF) && !(flags & DISPATCH_PROPERTYPUT)) retryFlags = DISPATCH_PROPERTYPUT;
        std::vector<VARIANTARG> args(params->rgvarg, params->rgvarg + params->cArgs);
        if (MapNullObjectArguments(info, id, static_cast<WORD>(flags | retryFlags), *params, args)) {
            DISPPARAMS mapped = *params;
            mapped.rgvarg = args.data();
            hr = info->Invoke(instance, id, flags, &mapped, result, excep, argErr);
            if (hr == DISP_E_MEMBERNOTFOUND && retryFlags != flags)
                hr = info->Invoke(instance, id, retryFlags, &mapped, result, excep, argErr);
        }
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    return hr;
}

}  // namespace comkit
