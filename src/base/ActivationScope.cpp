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
    IClassFactory* factory = nullptr;
    if (Lookups* lookups = t_lookups)
        for (const HeldFactory& held : lookups->factories)
            if (held.context == context && IsEqualCLSID(held.clsid, clsid)) {
                factory = held.factory;
                break;
            }
    if (!factory) {
        HRESULT hr = CoGetClassObject(clsid, context, nullptr, IID_IClassFactory, reinterpret_cast<void**>(&factory));
        if (FAILED(hr) || !factory) {
            if (factory) factory->Release();
            return CoCreateInstance(clsid, nullptr, context, riid, out);
        }
        Lookups* lookups = OpenLookups();
        bool held = false;
        if (lookups) {
            try {
                lookups->factories.push_back({clsid, context, factory});
                held = true;
            } catch (const std::bad_alloc&) {
            }
        }
        if (!held) {
            HRESULT created = factory->CreateInstance(nullptr, riid, out);
            factory->Release();
            return created;
        }
    }
    return factory->CreateInstance(nullptr, riid, out);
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
