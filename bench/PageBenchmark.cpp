// A page of 10,000 sections, each with its node identifier and names, built the way the page
// reader builds one (creation functions, raw setters, texts in an arena), then deep-cloned,
// compared, saved to XML and loaded back. Prints the time per section of each step.
#include <windows.h>
#include <msxml2.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>

#include "BenchSupport.h"
#include "comkit/ComPtr.h"
#include "src/base/ClassTable.h"
#include "src/grouptree/GroupTreeNodeID.h"
#include "src/page/PageObjectInstance.h"
#include "src/module/ResComModule.h"
#include "src/page/SectionInstance.h"
#include "src/base/StringArena.h"
#include "src/xml/TypeNames.h"
#include "vellumark.h"
#include "vellumark_internal.h"

using comkit::Bstr;
using comkit::ComPtr;

namespace {

CResComModule g_module;
const int kSections = 10000;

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

int Run() {
    bench::Stopwatch clock("section", kSections);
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

    bench::HostContext context;
    ComPtr<IXMLDOMDocument> document;
    ComPtr<IXMLDOMElement> element = bench::NewElement(document);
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
