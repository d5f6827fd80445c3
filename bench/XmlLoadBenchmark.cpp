// bench_xml_load: loads a collection of N items from an XML element for growing N through the registered
// library and prints the time per thousand items: a load linear in the document's size keeps
// that figure flat as N doubles.
#include <windows.h>
#include <msxml2.h>

#include <cstdio>
#include <string>

#include "comkit/ComPtr.h"
#include "vellumark.h"
#include "vellumark_internal.h"

using comkit::ComPtr;

namespace {

// The returned name goes into the xsi:type of the generated items. A class that cannot be created
// gives an empty string, which main takes as "not registered" and ends with exit code 1.
std::wstring TypeNameOf(REFCLSID clsid) {
    ComPtr<ITPersistXml> persist;
    if (FAILED(CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_ITPersistXml, persist.PutVoid())))
        return L"";
    comkit::Bstr name;
    persist->GetTypeName(name.Put());
    return name.CStr();
}

}  // namespace

int main() {
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    std::wstring itemType = TypeNameOf(CLSID_LineObjectInstance);
    CLSID domClass;
    if (itemType.empty() || FAILED(CLSIDFromProgID(L"Msxml2.DOMDocument.3.0", &domClass))) {
        std::printf("the library and the XML library must be registered\n");
        return 1;
    }
    LARGE_INTEGER frequency;
    QueryPerformanceFrequency(&frequency);
    // Five sizes: 20000, 40000, 80000, 160000 and 320000 items.
    for (int count = 20000; count <= 320000; count *= 2) {
        std::wstring xml = L"<Items xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" version=\"2\">";
        const std::wstring item = L"<LineObjectInstance xsi:type=\"" + itemType + L"\" version=\"2\"/>";
        for (int i = 0; i < count; ++i) xml += item;
        xml += L"</Items>";
        ComPtr<IXMLDOMDocument> document;
        CoCreateInstance(domClass, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument, document.PutVoid());
        comkit::Bstr text(xml.c_str());
        VARIANT_BOOL ok = VARIANT_FALSE;
        document->loadXML(text.Get(), &ok);
        ComPtr<IXMLDOMElement> root;
        document->get_documentElement(root.Put());
        ComPtr<ITPersistXml> collection;
        CoCreateInstance(CLSID_LineObjectInstances, nullptr, CLSCTX_INPROC_SERVER, IID_ITPersistXml,
                         collection.PutVoid());
        // ok stays VARIANT_FALSE unless the parse succeeds, so this one test covers the document,
        // its root and the collection.
        if (!ok || !root || !collection) {
            std::printf("could not set up %d items\n", count);
            return 1;
        }
        LARGE_INTEGER start, end;
        QueryPerformanceCounter(&start);
        // Only this call lies between the two counter readings; building the string and parsing it
        // into the DOM are not counted.
        HRESULT hr = collection->LoadFromXml(root.Get(), nullptr);
        QueryPerformanceCounter(&end);
        double ms = 1000.0 * static_cast<double>(end.QuadPart - start.QuadPart) / static_cast<double>(frequency.QuadPart);
        // 40000 items in 80.0 ms print as 2.00 ms per 1000. A failed load is timed and printed
        // too, so read the figure together with its HRESULT.
        std::printf("%7d items: %9.1f ms, %6.2f ms per 1000 (0x%08lX)\n", count, ms, ms * 1000.0 / count,
                    static_cast<unsigned long>(hr));
    }
    // The interface pointers live inside the loop body or in TypeNameOf, so they are released
    // before this call.
    CoUninitialize();
    return 0;
}
