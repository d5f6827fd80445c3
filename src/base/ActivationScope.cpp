#include "src/base/ActivationScope.h"

#include <new>
#include <string>
#include <utility>
#include <vector>

namespace {

struct HeldFactory {
    CLSID clsid;
    DWORD context;
    IClassFactory* factory;
};

// What the outermost open scope of a thread looked up. Few classes are met in one operation,
// so a linear search is the cheapest.
struct Lookups {
    std::vector<HeldFactory> factories;
    std::vector<std::pair<std::wstring, CLSID>> classIds;

    ~Lookups() {
        for (HeldFactory& held : factories) held.factory->Release();
    }
};

// Plain thread-locals: a thread that ends outside any scope leaves nothing behind.
thread_local int t_depth = 0;
thread_local Lookups* t_lookups = nullptr;

Lookups* OpenLookups() {
    if (!t_lookups) t_lookups = new (std::nothrow) Lookups;
    return t_lookups;
}

// The factory the open scope holds for the class, looked up and held when new; null when it
// cannot be had or held.
IClassFactory* HeldFactoryOf(REFCLSID clsid, DWORD context, bool* held) {
    *held = false;
    if (Lookups* lookups = t_lookups)
        for (const HeldFactory& known : lookups->factories)
            if (known.context == context && IsEqualCLSID(known.clsid, clsid)) return *held = true, known.factory;
    IClassFactory* factory = nullptr;
    HRESULT hr = CoGetClassObject(clsid, context, nullptr, IID_IClassFactory, reinterpret_cast<void**>(&factory));
    if (FAILED(hr) || !factory) {
        if (factory) factory->Release();
        return nullptr;
    }
    if (Lookups* lookups = OpenLookups()) {
        try {
            lookups->factories.push_back({clsid, context, factory});
            *held = true;
        } catch (const std::bad_alloc&) {
        }
    }
    return factory;
}

}  // namespace

ActivationScope::ActivationScope() noexcept { ++t_depth; }

ActivationScope::~ActivationScope() {
    if (--t_depth != 0) return;
    // Taken off the thread first: a factory's release must not find a half-cleared cache.
    Lookups* lookups = t_lookups;
    t_lookups = nullptr;
    delete lookups;
}

HRESULT ActivationScope::CreateInstance(REFCLSID clsid, DWORD context, REFIID riid, void** out) {
    if (t_depth == 0 || !out) return CoCreateInstance(clsid, nullptr, context, riid, out);
    *out = nullptr;
    bool held = false;
    IClassFactory* factory = HeldFactoryOf(clsid, context, &held);
    if (!factory) return CoCreateInstance(clsid, nullptr, context, riid, out);
    HRESULT hr = factory->CreateInstance(nullptr, riid, out);
    if (!held) factory->Release();
    return hr;
}

HRESULT ActivationScope::CheckClass(REFCLSID clsid, DWORD context) {
    bool held = false;
    IClassFactory* factory = t_depth == 0 ? nullptr : HeldFactoryOf(clsid, context, &held);
    if (factory) {
        if (!held) factory->Release();
        return S_OK;
    }
    // What creating it answers, failure and description alike.
    IUnknown* object = nullptr;
    HRESULT hr = CoCreateInstance(clsid, nullptr, context, IID_IUnknown, reinterpret_cast<void**>(&object));
    if (object) object->Release();
    return hr;
}

HRESULT ActivationScope::ClassIdFromProgId(const wchar_t* progId, CLSID* clsid) {
    if (t_depth == 0 || !progId || !clsid) return CLSIDFromProgID(progId, clsid);
    if (Lookups* lookups = t_lookups)
        for (const auto& known : lookups->classIds)
            if (known.first == progId) {
                *clsid = known.second;
                return S_OK;
            }
    HRESULT hr = CLSIDFromProgID(progId, clsid);
    if (hr != S_OK) return hr;
    if (Lookups* lookups = OpenLookups()) {
        try {
            lookups->classIds.emplace_back(progId, *clsid);
        } catch (const std::bad_alloc&) {
        }
    }
    return hr;
}
