#pragma once
// What the benchmarks share: a stopwatch that prints each step's time per unit, the best of
// a step's runs beside its first, a host's serialisation context that makes the library's
// classes through the class table, a fresh XML element to save into, and the floors of save
// and load: the DOM's own cost of building, parsing and walking the same document.
#include <windows.h>
#include <msxml2.h>

#include <algorithm>
#include <cstdio>
#include <cwchar>
#include <utility>
#include <vector>

#include "comkit/ComPtr.h"
#include "src/base/ClassTable.h"
#include "src/xml/TypeNames.h"
#include "tests/support/FakeObject.h"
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

inline double NowUs() {
    static const double frequency = [] {
        LARGE_INTEGER f;
        QueryPerformanceFrequency(&f);
        return static_cast<double>(f.QuadPart);
    }();
    LARGE_INTEGER t;
    QueryPerformanceCounter(&t);
    return 1e6 * static_cast<double>(t.QuadPart) / frequency;
}

// A step run a few times: the first run (cold caches, first look-ups) and the best one (the
// machine is shared, so the best is the figure that least depends on other load). Each run
// gives its HRESULT; the first failure is kept and the step counts as failed.
struct StepTimes {
    double first = 0, best = 0;  // microseconds for the whole step
    HRESULT hr = S_OK;
    int runs = 0;
    void Add(double us, HRESULT result) {
        if (runs++ == 0 || us < best) best = us;
        if (runs == 1) first = us;
        if (FAILED(result) && SUCCEEDED(hr)) hr = result;
    }
};

template <class Run>
StepTimes TimeRuns(int runs, Run&& run) {
    StepTimes t;
    for (int i = 0; i < runs; ++i) {
        const double start = NowUs();
        const HRESULT hr = run();
        t.Add(NowUs() - start, hr);
        if (FAILED(hr)) break;
    }
    return t;
}

// One line per step: first and best per unit; a failure names its HRESULT.
inline void PrintStep(const char* step, const StepTimes& t, int units, const char* unit) {
    std::printf("%-22s first %10.3f  best of %d %10.3f us per %s", step, t.first / units, t.runs, t.best / units,
                unit);
    if (FAILED(t.hr))
        std::printf("  FAILED 0x%08lX", static_cast<unsigned long>(t.hr));
    std::printf("\n");
}

// A ratio of best times beside its goal.
inline bool PrintRatio(const char* what, double ratio, double goal) {
    const bool met = ratio <= goal;
    std::printf("  ratio %-36s %7.2f  goal: within %.1f  %s\n", what, ratio, goal, met ? "met" : "NOT MET");
    return met;
}

// The element, attribute and text nodes of a document, as plain data: what a DOM build of
// the same document starts from.
struct DomNode {
    comkit::Bstr name;  // an element's name; null for a text node
    comkit::Bstr text;  // a text node's value
    std::vector<std::pair<comkit::Bstr, comkit::Bstr>> attributes;
    std::vector<DomNode> children;
};

struct DomCounts {
    long elements = 0, attributes = 0, texts = 0;
};

// Attribute maps and child lists are walked with nextNode and nextSibling: their indexers
// walk from the start on every call.
inline void ForEachAttribute(IXMLDOMNode* node, void (*visit)(IXMLDOMNode*, void*), void* state) {
    comkit::ComPtr<IXMLDOMNamedNodeMap> map;
    if (FAILED(node->get_attributes(map.Put())) || !map) return;
    for (;;) {
        comkit::ComPtr<IXMLDOMNode> attribute;
        if (map->nextNode(attribute.Put()) != S_OK || !attribute) return;
        visit(attribute.Get(), state);
    }
}

// Reads every element name, attribute and text below node, as a loader at least must.
inline void WalkDom(IXMLDOMNode* node, DomCounts& counts) {
    DOMNodeType type = NODE_INVALID;
    node->get_nodeType(&type);
    if (type == NODE_TEXT) {
        comkit::Bstr text;
        node->get_text(text.Put());
        ++counts.texts;
        return;
    }
    if (type != NODE_ELEMENT) return;
    ++counts.elements;
    comkit::Bstr name;
    node->get_nodeName(name.Put());
    ForEachAttribute(node, [](IXMLDOMNode* attribute, void* state) {
        comkit::Bstr value;
        attribute->get_text(value.Put());
        ++static_cast<DomCounts*>(state)->attributes;
    }, &counts);
    comkit::ComPtr<IXMLDOMNode> child;
    node->get_firstChild(child.Put());
    while (child) {
        WalkDom(child.Get(), counts);
        comkit::ComPtr<IXMLDOMNode> next;
        child->get_nextSibling(next.Put());
        child = std::move(next);
    }
}

inline DomNode CaptureDom(IXMLDOMNode* node) {
    DomNode captured;
    DOMNodeType type = NODE_INVALID;
    node->get_nodeType(&type);
    if (type == NODE_TEXT) {
        node->get_text(captured.text.Put());
        return captured;
    }
    node->get_nodeName(captured.name.Put());
    ForEachAttribute(node, [](IXMLDOMNode* attribute, void* state) {
        std::pair<comkit::Bstr, comkit::Bstr> entry;
        attribute->get_nodeName(entry.first.Put());
        attribute->get_text(entry.second.Put());
        static_cast<DomNode*>(state)->attributes.push_back(std::move(entry));
    }, &captured);
    comkit::ComPtr<IXMLDOMNode> child;
    node->get_firstChild(child.Put());
    while (child) {
        DOMNodeType childType = NODE_INVALID;
        child->get_nodeType(&childType);
        if (childType == NODE_ELEMENT || childType == NODE_TEXT) captured.children.push_back(CaptureDom(child.Get()));
        comkit::ComPtr<IXMLDOMNode> next;
        child->get_nextSibling(next.Put());
        child = std::move(next);
    }
    return captured;
}

inline HRESULT BuildDom(IXMLDOMDocument* document, IXMLDOMNode* parent, const DomNode& node);

// The DOM's own build of a captured element's attributes and children into element.
inline HRESULT BuildDomInto(IXMLDOMDocument* document, IXMLDOMElement* element, const DomNode& node) {
    HRESULT hr = S_OK;
    for (const auto& attribute : node.attributes) {
        VARIANT value;
        V_VT(&value) = VT_BSTR;
        V_BSTR(&value) = attribute.second.Get();
        hr = element->setAttribute(attribute.first.Get(), value);
        if (FAILED(hr)) return hr;
    }
    for (const DomNode& child : node.children) {
        hr = BuildDom(document, element, child);
        if (FAILED(hr)) return hr;
    }
    return hr;
}

// The DOM's own build of a captured node below parent: create, set attributes, append.
inline HRESULT BuildDom(IXMLDOMDocument* document, IXMLDOMNode* parent, const DomNode& node) {
    comkit::ComPtr<IXMLDOMNode> made, appended;
    if (!node.name.Get()) {
        comkit::ComPtr<IXMLDOMText> text;
        HRESULT hr = document->createTextNode(node.text.Get(), text.Put());
        if (SUCCEEDED(hr)) hr = text->QueryInterface(IID_IXMLDOMNode, made.PutVoid());
        return SUCCEEDED(hr) ? parent->appendChild(made.Get(), appended.Put()) : hr;
    }
    comkit::ComPtr<IXMLDOMElement> element;
    HRESULT hr = document->createElement(node.name.Get(), element.Put());
    if (SUCCEEDED(hr)) hr = BuildDomInto(document, element.Get(), node);
    if (SUCCEEDED(hr)) hr = element->QueryInterface(IID_IXMLDOMNode, made.PutVoid());
    return SUCCEEDED(hr) ? parent->appendChild(made.Get(), appended.Put()) : hr;
}

inline comkit::ComPtr<IXMLDOMDocument> NewDocument() {
    comkit::ComPtr<IXMLDOMDocument> document;
    CLSID clsid;
    if (SUCCEEDED(CLSIDFromProgID(L"Msxml2.DOMDocument", &clsid)))
        CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument, document.PutVoid());
    return document;
}

// A host's serialisation context whose factory makes the library's classes through the class
// table, so that a load measures the library rather than the registry look-ups of activation.
class HostContext : public test::FakeObject<ITPersistXmlContext, ITPersistXmlContextEx, ITPersistXmlFactory> {
public:
    STDMETHODIMP FindObject(LONG, IUnknown** object) override { return *object = nullptr, S_FALSE; }
    STDMETHODIMP RegisterObject(LONG, IUnknown*) override { return S_OK; }
    STDMETHODIMP GetObjectId(IUnknown*, LONG* id) override { return *id = 0, S_OK; }
    STDMETHODIMP GetFlags(ULONG* flags) override { return *flags = 0, S_OK; }
    STDMETHODIMP GetObjectFactory(ITPersistXmlFactory** factory) override {
        *factory = this;
        AddRef();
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
    document = NewDocument();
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
