// A page of 10,000 sections, each with its node identifier and names, built the way the page
// reader builds one (creation functions, raw setters, texts in an arena), then deep-cloned,
// compared, saved to XML and loaded back. Prints the time per section of each step.
#include <windows.h>
#include <msxml2.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

#include "comkit/ComPtr.h"
#include "src/ClassTable.h"
#include "src/GroupTreeNodeID.h"
#include "src/PageObjectInstance.h"
#include "src/ResComModule.h"
#include "src/SectionInstance.h"
#include "src/StringArena.h"
#include "src/xml/TypeNames.h"
#include "vellumark.h"
#include "vellumark_internal.h"

using comkit::Bstr;
using comkit::ComPtr;

namespace {

CResComModule g_module;
const int kSections = 10000;

class Stopwatch {
public:
    Stopwatch() {
        QueryPerformanceFrequency(&frequency_);
        QueryPerformanceCounter(&start_);
    }
    // Prints the time since the last report, per section, and starts again.
    void Report(const char* step, HRESULT hr) {
        LARGE_INTEGER now;
        QueryPerformanceCounter(&now);
        const double us = 1e6 * static_cast<double>(now.QuadPart - start_.QuadPart) / frequency_.QuadPart;
        std::printf("%-8s %9.3f us per section  (%8.1f ms in all)%s\n", step, us / kSections, us / 1000,
                    SUCCEEDED(hr) ? "" : "  FAILED");
        if (FAILED(hr)) failed_ = true;
        start_ = now;
    }
    bool Failed() const { return failed_; }

private:
    LARGE_INTEGER frequency_, start_;
    bool failed_ = false;
};

wchar_t* ArenaText(StringArena* arena, const std::wstring& text) {
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    void* piece = arena->Allocate(bytes);
    std::memcpy(piece, text.c_str(), bytes);
    return static_cast<wchar_t*>(piece);
}

template <class T, class I>
ComPtr<I> Make(T** object) {
    comkit::ComObject<T>* created = nullptr;
    comkit::ComObject<T>::Create(&created);
    *object = created;
    return ComPtr<I>(static_cast<I*>(created));
}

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

ComPtr<IXMLDOMElement> NewElement(ComPtr<IXMLDOMDocument>& document) {
    CLSID clsid;
    CLSIDFromProgID(L"Msxml2.DOMDocument", &clsid);
    CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument, document.PutVoid());
    Bstr xml(L"<Document xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"><Page/></Document>");
    VARIANT_BOOL ok = VARIANT_FALSE;
    document->loadXML(xml.Get(), &ok);
    ComPtr<IXMLDOMElement> root, element;
    document->get_documentElement(root.Put());
    ComPtr<IXMLDOMNode> first;
    root->get_firstChild(first.Put());
    first->QueryInterface(IID_IXMLDOMElement, element.PutVoid());
    return element;
}

int Run() {
    Stopwatch clock;
    StringArena* arena = StringArena::Create();
    CPageObjectInstance* page = nullptr;
    ComPtr<ITMWPageObjectInstance> pageItf = Make<CPageObjectInstance, ITMWPageObjectInstance>(&page);
    ComPtr<ITMWSectionInstances> sections;
    HRESULT hr = pageItf->get_SectionInstances(sections.Put());
    if (SUCCEEDED(hr)) hr = sections->EnsureCapacity(kSections);
    const wchar_t* style = ArenaText(arena, L"Section Style");
    for (int i = 0; i < kSections && SUCCEEDED(hr); ++i) {
        CSectionInstance* section = nullptr;
        ComPtr<ITMWSectionInstance> sectionItf = Make<CSectionInstance, ITMWSectionInstance>(&section);
        section->setSectionName(ArenaText(arena, L"Section " + std::to_wstring(i)));
        section->setStyleSheetName(const_cast<LPWSTR>(style));
        section->put_Width(9000);
        section->put_Height(100 + i % 50);
        section->put_OffsetInPageY(i * 10);
        section->HoldArena(arena);
        CGroupTreeNodeID* id = nullptr;
        ComPtr<ITMWGroupTreeNodeID> idItf = Make<CGroupTreeNodeID, ITMWGroupTreeNodeID>(&id);
        id->setGroupName(ArenaText(arena, L"Group " + std::to_wstring(i % 100)));
        id->setGroupNamePath(ArenaText(arena, L"All\\Group " + std::to_wstring(i % 100)));
        ULONG* path = static_cast<ULONG*>(arena->Allocate(2 * sizeof(ULONG)));
        path[0] = static_cast<ULONG>(i % 100);
        path[1] = static_cast<ULONG>(i);
        id->setGroupPath(2, path);
        id->HoldArena(arena);
        section->put_GroupTreeNodeID(idItf.Get());
        hr = sections->Add(sectionItf.Get());
    }
    if (SUCCEEDED(hr)) hr = page->HoldArena(arena);
    arena->Release();
    clock.Report("build", hr);

    ComPtr<ITMWPageObjectInstance> clone;
    hr = pageItf->Clone(VARIANT_TRUE, clone.Put());
    clock.Report("clone", hr);

    VARIANT_BOOL equal = VARIANT_FALSE;
    if (clone) hr = pageItf->Equals(clone.Get(), &equal);
    clock.Report("compare", SUCCEEDED(hr) && equal ? S_OK : E_FAIL);

    HostContext context;
    ComPtr<IXMLDOMDocument> document;
    ComPtr<IXMLDOMElement> element = NewElement(document);
    ComPtr<ITPersistXml> persist;
    pageItf.As(persist);
    hr = persist->SaveToXml(element.Get(), 1, &context);
    clock.Report("save", hr);

    ComPtr<ITMWPageObjectInstance> loaded;
    CPageObjectInstance* unused = nullptr;
    loaded = Make<CPageObjectInstance, ITMWPageObjectInstance>(&unused);
    ComPtr<ITPersistXml> loadedPersist;
    loaded.As(loadedPersist);
    hr = loadedPersist->LoadFromXml(element.Get(), &context);
    clock.Report("load", hr);

    hr = loaded->Equals(pageItf.Get(), &equal);
    std::printf("the loaded page %s the built one\n", SUCCEEDED(hr) && equal ? "equals" : "DIFFERS FROM");
    return clock.Failed() || !equal ? 1 : 0;
}

}  // namespace

int main() {
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    g_module.Init(g_classTable, GetModuleHandleW(nullptr), &LIBID_VELLUMARKLib);
    LoadXmlTypeNames();
    int status = Run();
    g_module.Term();
    CoUninitialize();
    return status;
}
