#pragma once
// A host's serialisation context for the XML suites: flags, object ids, content ids, the
// version slot and an optional factory; with extended = false it offers only the basic
// interface, and with a failing extendedResult or flagsResult it fails those calls.
#include <map>
#include <string>

#include "comkit/ComPtr.h"
#include "vellumark_internal.h"
#include "tests/support/FakeObject.h"

class TestXmlContext : public test::FakeObject<ITPersistXmlContext, ITPersistXmlContextEx> {
public:
    bool extended = true;
    HRESULT extendedResult = S_OK;
    ULONG flags = 0;
    HRESULT flagsResult = S_OK;
    std::map<IUnknown*, LONG> ids;            // identity -> id given on save
    std::map<IUnknown*, LONG> contentIds;     // identity -> content id given on save
    std::map<LONG, comkit::ComPtr<IUnknown>> registered;  // what loading registered
    std::map<LONG, comkit::ComPtr<IUnknown>> contents;    // content id -> object on load
    std::wstring version;
    comkit::ComPtr<ITPersistXmlFactory> factory;
    int binds = 0;

    static IUnknown* Identity(IUnknown* p) {
        comkit::ComPtr<IUnknown> identity;
        if (p) p->QueryInterface(IID_IUnknown, identity.PutVoid());
        return identity.Get();
    }

    // ITPersistXmlContext
    STDMETHODIMP FindObject(LONG id, IUnknown** object) override {
        auto it = registered.find(id);
        return it == registered.end() ? (*object = nullptr, S_FALSE) : it->second.CopyTo(object);
    }
    STDMETHODIMP RegisterObject(LONG id, IUnknown* object) override {
        if (id) registered[id] = object;
        return S_OK;
    }

    // ITPersistXmlContextEx
    STDMETHODIMP GetObjectId(IUnknown* object, LONG* id) override {
        auto it = ids.find(Identity(object));
        *id = it == ids.end() ? 0 : it->second;
        return S_OK;
    }
    STDMETHODIMP GetFlags(ULONG* out) override { return *out = flags, flagsResult; }
    STDMETHODIMP GetObjectFactory(ITPersistXmlFactory** out) override { return factory.CopyTo(out); }
    STDMETHODIMP GetContentId(IUnknown* object, LONG* contentId) override {
        auto it = contentIds.find(Identity(object));
        *contentId = it == contentIds.end() ? 0 : it->second;
        return S_OK;
    }
    STDMETHODIMP GetObjectByContentId(LONG contentId, IUnknown** object) override {
        auto it = contents.find(contentId);
        return it == contents.end() ? (*object = nullptr, S_FALSE) : it->second.CopyTo(object);
    }
    STDMETHODIMP BindObject(LONG, IUnknown*) override { return ++binds, S_OK; }
    STDMETHODIMP GetVersion(BSTR* out) override {
        *out = version.empty() ? nullptr : SysAllocString(version.c_str());
        return S_OK;
    }
    STDMETHODIMP SetVersion(BSTR v) override { return version = v ? v : L"", S_OK; }

protected:
    HRESULT Offer(REFIID riid) override {
        if (!IsEqualIID(riid, IID_ITPersistXmlContextEx)) return S_OK;
        return !extended ? E_NOINTERFACE : extendedResult;
    }
};

// A host factory: answers "class unavailable" for everything, so that the library's own road runs.
class UnavailableFactory : public test::FakeObject<ITPersistXmlFactory> {
public:
    int calls = 0;
    STDMETHODIMP CreateObject(LPCWSTR, LPCWSTR, REFIID, void** out) override {
        ++calls;
        *out = nullptr;
        return CLASS_E_CLASSNOTAVAILABLE;
    }
};

// A host factory that makes a square for every type it is asked for.
class SquareFactory : public test::FakeObject<ITPersistXmlFactory> {
public:
    int calls = 0;
    std::wstring lastType, lastVersion;
    STDMETHODIMP CreateObject(LPCWSTR type, LPCWSTR version, REFIID riid, void** out) override;
};
