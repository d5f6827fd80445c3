#pragma once
// What the benchmarks share: a stopwatch that prints each step's time per unit, a host's
// serialisation context that makes the library's classes through the class table, and a
// fresh XML element to save into.
#include <windows.h>
#include <msxml2.h>

#include <cstdio>
#include <cwchar>

#include "comkit/ComPtr.h"
#include "src/base/ClassTable.h"
#include "src/xml/TypeNames.h"
#include "vellumark.h"
#include "vellumark_internal.h"

namespace bench {

class Stopwatch {
public:
    Stopwatch(const char* unit, int units) : unit_(unit), units_(units) {
        QueryPerformanceFrequency(&frequency_);
        QueryPerformanceCounter(&start_);
    }
    // Prints the time since the last report, per unit, and starts again; returns it in microseconds.
    double Report(const char* step, HRESULT hr) {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        const double us = 1e6 * static_cast<double>(now.QuadPart - start_.QuadPart) / frequency_.QuadPart;
        std::printf("%-8s %9.3f us per %s  (%8.1f ms in all)%s\n", step, us / units_, unit_, us / 1000,
                    SUCCEEDED(hr) ? "" : "  FAILED");
        if (FAILED(hr)) failed_ = true;
        QueryPerformanceCounter(&start_);
        return us;
    }
    void Restart() { QueryPerformanceCounter(&start_); }
    bool Failed() const { return failed_; }

private:
    const char* unit_;
    int units_;
    LARGE_INTEGER frequency_, start_;
    bool failed_ = false;
};

// A host's serialisation context whose factory makes the library's classes through the class
// table, so that a load measures the library rather than the registry look-ups of activation.
class HostContext : public ITPersistXmlContext, public ITPersistXmlContextEx, public ITPersistXmlFactory {
public:
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override {
        if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_ITPersistXmlContext))
            *out = static_cast<ITPersistXmlContext*>(this);
        else if (IsEqualIID(riid, IID_ITPersistXmlContextEx))
            *out = static_cast<ITPersistXmlContextEx*>(this);
        else if (IsEqualIID(riid, IID_ITPersistXmlFactory))
            *out = static_cast<ITPersistXmlFactory*>(this);
        else
            return *out = nullptr, E_NOINTERFACE;
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return 2; }
    STDMETHODIMP_(ULONG) Release() override { return 1; }
    STDMETHODIMP FindObject(LONG, IUnknown** object) override { return *object = nullptr, S_FALSE; }
    STDMETHODIMP RegisterObject(LONG, IUnknown*) override { return S_OK; }
    STDMETHODIMP GetObjectId(IUnknown*, LONG* id) override { return *id = 0, S_OK; }
    STDMETHODIMP GetFlags(ULONG* flags) override { return *flags = 0, S_OK; }
    STDMETHODIMP GetObjectFactory(ITPersistXmlFactory** factory) override {
        *factory = this;
        return S_OK;
    }
    STDMETHODIMP GetContentId(IUnknown*, LONG* id) override { return *id = 0, S_OK; }
    STDMETHODIMP GetObjectByContentId(LONG, IUnknown** object) override { return *object = nullptr, S_FALSE; }
    STDMETHODIMP BindObject(LONG, IUnknown*) override { return S_OK; }
    STDMETHODIMP GetVersion(BSTR* version) override { return *version = nullptr, S_OK; }
    STDMETHODIMP SetVersion(BSTR) override { return S_OK; }
    STDMETHODIMP CreateObject(LPCWSTR type, LPCWSTR, REFIID riid, void** out) override {
        *out = nullptr;
        for (const comkit::ClassEntry* e = g_classTable; e->clsid; ++e) {
            const wchar_t* name = XmlTypeNameOf(*e->clsid);
            if (name && std::wcscmp(name, type) == 0) return e->createInstance(nullptr, riid, out);
        }
        return CLASS_E_CLASSNOTAVAILABLE;
    }
};

// An empty element of a new document, to save a page into.
inline comkit::ComPtr<IXMLDOMElement> NewElement(comkit::ComPtr<IXMLDOMDocument>& document) {
    CLSID clsid;
    CLSIDFromProgID(L"Msxml2.DOMDocument", &clsid);
    CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument, document.PutVoid());
    comkit::Bstr xml(L"<Document xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><Page/></Document>");
    VARIANT_BOOL ok = VARIANT_FALSE;
    document->loadXML(xml.Get(), &ok);
    comkit::ComPtr<IXMLDOMElement> root, element;
    document->get_documentElement(root.Put());
    comkit::ComPtr<IXMLDOMNode> first;
    root->get_firstChild(first.Put());
    first->QueryInterface(IID_IXMLDOMElement, element.PutVoid());
    return element;
}

}  // namespace bench
