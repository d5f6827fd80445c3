#pragma once
// IDispatch of a dual interface over the module's registered type library.
#include <windows.h>
#include <oleauto.h>

#include "comkit/ComModule.h"

namespace comkit {

// The version of the type library that every dispatch layer asks for.
struct TypeLibVersion {
    WORD major;
    WORD minor;
};
void SetDispatchTypeLibVersion(TypeLibVersion version);

// Type information of one interface of the module's library, cached until ReleaseCachedTypeInfo;
// the pointers are borrowed from the cache. GetCachedTypeInfo gives the form to invoke through
// (a dual interface's vtable description), GetCachedTypeDescription the one the library
// registers (a dual interface's dispatch description), for clients.
HRESULT GetCachedTypeInfo(REFIID iid, ITypeInfo** out);
HRESULT GetCachedTypeDescription(REFIID iid, ITypeInfo** out);
void ReleaseCachedTypeInfo();

// ITypeInfo::Invoke with what script clients need: a PUTREF that finds no member is retried
// as PUT, a METHOD-only call that finds no member as PROPERTYGET, and a VT_NULL/VT_EMPTY
// argument for an interface parameter is passed as a null pointer.
HRESULT InvokeWithTypeInfo(ITypeInfo* info, void* instance, DISPID id, WORD flags, DISPPARAMS* params,
                           VARIANT* result, EXCEPINFO* excep, UINT* argErr);

template <class Itf>
class DualInterface : public Itf {
public:
    STDMETHODIMP GetTypeInfoCount(UINT* count) override {
        if (!count) return E_POINTER;
        *count = 1;
        return S_OK;
    }
    STDMETHODIMP GetTypeInfo(UINT index, LCID, ITypeInfo** out) override {
        if (!out) return E_POINTER;
        *out = nullptr;
        if (index != 0) return DISP_E_BADINDEX;
        ITypeInfo* info = nullptr;
        HRESULT hr = GetCachedTypeDescription(__uuidof(Itf), &info);
        if (FAILED(hr)) return hr;
        info->AddRef();
        *out = info;
        return S_OK;
    }
    STDMETHODIMP GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID, DISPID* ids) override {
        if (!names || !ids) return E_POINTER;
        if (!IsEqualIID(riid, IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
        ITypeInfo* info = nullptr;
        HRESULT hr = GetCachedTypeInfo(__uuidof(Itf), &info);
        if (FAILED(hr)) return hr;
        return info->GetIDsOfNames(names, count, ids);
    }
    STDMETHODIMP Invoke(DISPID id, REFIID riid, LCID, WORD flags, DISPPARAMS* params, VARIANT* result,
                        EXCEPINFO* excep, UINT* argErr) override {
        if (!IsEqualIID(riid, IID_NULL)) return DISP_E_UNKNOWNINTERFACE;
        // A method that fails without an error object of its own must not have the platform's
        // Invoke report one that an earlier call left on the thread.
        SetErrorInfo(0, nullptr);
        ITypeInfo* info = nullptr;
        HRESULT hr = GetCachedTypeInfo(__uuidof(Itf), &info);
        if (FAILED(hr)) return hr;
        return InvokeWithTypeInfo(info, static_cast<Itf*>(this), id, flags, params, result, excep, argErr);
    }
};

}  // namespace comkit
