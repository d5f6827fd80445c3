// The XML road: documents saved from filled objects of every class that persists itself, with
// elements deleted, duplicated, moved and nested deep, texts and attributes replaced by hostile
// values, ids and content ids pointing at themselves and at each other and type names from
// elsewhere, loaded into a new object of the class. A loaded object is then read through,
// saved, cloned and compared.
#include <msxml2.h>

#include <functional>
#include <map>
#include <set>
#include <sstream>

#include "bench/fuzz/Fuzz.h"
#include "bench/fuzz/ObjectWalk.h"
#include "comkit/ComPtr.h"
#include "tests/internals/TestXmlContext.h"
#include "tests/support/FakeObject.h"
#include "vellumark.h"
#include "vellumark_internal.h"

using comkit::Bstr;
using comkit::ComPtr;

namespace fuzz {

namespace {

// The host's context: ids given on save, every object registered on load kept (the cycles a
// document builds are broken through them afterwards), content ids answered from the ids.
class FuzzContext : public TestXmlContext {
public:
    bool giveIds = false;
    std::vector<ComPtr<IUnknown>> all;

    STDMETHODIMP RegisterObject(LONG id, IUnknown* object) override {
        if (object) all.push_back(ComPtr<IUnknown>(Identity(object)));
        return TestXmlContext::RegisterObject(id, object);
    }
    STDMETHODIMP GetObjectId(IUnknown* object, LONG* id) override {
        *id = 0;
        if (!giveIds) return S_OK;
        auto it = ids.find(Identity(object));
        if (it == ids.end()) it = ids.emplace(Identity(object), static_cast<LONG>(ids.size() + 1)).first;
        *id = it->second;
        return S_OK;
    }
    STDMETHODIMP GetObjectByContentId(LONG contentId, IUnknown** object) override {
        return FindObject(contentId, object);
    }
};

// A host's factory that answers some type names with an object of another of the library's
// classes: what a document can meet in a host whose factory maps names its own way.
class SwappingFactory : public test::FakeObject<ITPersistXmlFactory> {
public:
    SwappingFactory(ObjectWalk& walk, uint64_t seed) : walk_(walk), rng_(seed) {}
    STDMETHODIMP CreateObject(LPCWSTR, LPCWSTR, REFIID riid, void** out) override {
        *out = nullptr;
        if (!rng_.Chance(30)) return CLASS_E_CLASSNOTAVAILABLE;
        const auto& classes = walk_.Classes();
        ComPtr<IDispatch> object = walk_.Create(classes[rng_.Below(classes.size())].clsid);
        return object ? object->QueryInterface(riid, out) : CLASS_E_CLASSNOTAVAILABLE;
    }

private:
    ObjectWalk& walk_;
    Rng rng_;
};

ComPtr<IXMLDOMElement> AsElement(IXMLDOMNode* node) {
    ComPtr<IXMLDOMElement> element;
    if (node) node->QueryInterface(IID_IXMLDOMElement, element.PutVoid());
    return element;
}

std::vector<ComPtr<IXMLDOMElement>> ChildElements(IXMLDOMNode* parent) {
    std::vector<ComPtr<IXMLDOMElement>> children;
    ComPtr<IXMLDOMNode> node;
    parent->get_firstChild(node.Put());
    while (node) {
        if (ComPtr<IXMLDOMElement> e = AsElement(node.Get())) children.push_back(e);
        ComPtr<IXMLDOMNode> next;
        node->get_nextSibling(next.Put());
        node = next;
    }
    return children;
}

// Every element below and including top, in document order (no deeper than limit levels).
void Collect(IXMLDOMElement* top, std::vector<ComPtr<IXMLDOMElement>>* out, int limit = 64) {
    out->push_back(ComPtr<IXMLDOMElement>(top));
    if (limit <= 0) return;
    for (auto& child : ChildElements(top)) Collect(child.Get(), out, limit - 1);
}

std::wstring AttributeText(IXMLDOMElement* element, const wchar_t* name) {
    VARIANT v;
    VariantInit(&v);
    Bstr attribute(name);
    std::wstring text;
    if (element->getAttribute(attribute.Get(), &v) == S_OK && V_VT(&v) == VT_BSTR && V_BSTR(&v)) text = V_BSTR(&v);
    VariantClear(&v);
    return text;
}

bool HasAttribute(IXMLDOMElement* element, const wchar_t* name) {
    VARIANT v;
    VariantInit(&v);
    Bstr attribute(name);
    bool has = element->getAttribute(attribute.Get(), &v) == S_OK && V_VT(&v) == VT_BSTR;
    VariantClear(&v);
    return has;
}

void SetAttribute(IXMLDOMElement* element, const wchar_t* name, const std::wstring& value) {
    VARIANT v;
    V_VT(&v) = VT_BSTR;
    V_BSTR(&v) = SysAllocString(value.c_str());
    Bstr attribute(name);
    element->setAttribute(attribute.Get(), v);
    VariantClear(&v);
}

void RemoveAttribute(IXMLDOMElement* element, const wchar_t* name) {
    Bstr attribute(name);
    element->removeAttribute(attribute.Get());
}

std::wstring NodeName(IXMLDOMNode* node) {
    Bstr name;
    node->get_nodeName(name.Put());
    return name.CStr();
}

bool Contains(IXMLDOMNode* outer, IXMLDOMNode* inner) {
    ComPtr<IXMLDOMNode> node(inner);
    while (node) {
        if (comkit::IsSameObject(node.Get(), outer)) return true;
        ComPtr<IXMLDOMNode> parent;
        node->get_parentNode(parent.Put());
        node = parent;
    }
    return false;
}

std::string Narrow(const std::wstring& w) {
    std::string s;
    for (wchar_t c : w) s += c < 128 ? static_cast<char>(c) : '?';
    return s;
}

std::wstring Shortened(const std::wstring& text) {
    return text.size() > 40 ? text.substr(0, 20) + L"...(" + std::to_wstring(text.size()) + L" characters)" : text;
}

std::vector<std::wstring> HostileTexts() {
    return {L"99999999999999999999", L"-1", L"-2147483649", L"2147483648", L"4294967296", L"1e308", L"-1e309",
            L"NaN", L"abc", L"", L" 12 ", L"0x10", L"1.5", L"true", L"-0", L"2", L"\uFFFF", std::wstring(1, static_cast<wchar_t>(0xD800)),
            std::wstring(100000, L'A'), L"-32769", L"65536", L"1.#INF"};
}

std::vector<std::wstring> HostileIds() {
    return {L"0", L"-1", L"2147483647", L"-2147483648", L"abc", L"", L"99999999999", L"1.5", L"1", L"2", L"3"};
}

std::vector<std::wstring> ForeignTypes() {
    return {L"Marrowind13.NoSuchClass", L"Msxml2.DOMDocument", L"Scripting.Dictionary", L"WScript.Shell", L"",
            L"Marrowind13.", L"x.y.z", std::wstring(5000, L'T'), L"Marrowind.GroupTreeNode",
            L"Marrowind13.PageObjectFactory", L"Marrowind13.QLDFactory", L"Marrowind13.ViewContext"};
}

class XmlRoad : public Road {
public:
    const char* Name() const override { return "xml"; }

    void Prepare() override {
        for (const ObjectWalk::Class& c : walk_.Classes()) {
            ComPtr<IDispatch> probe = walk_.Create(c.clsid);
            ComPtr<ITPersistXml> persist;
            if (!probe || FAILED(probe->QueryInterface(IID_ITPersistXml, persist.PutVoid()))) continue;
            for (int variant = 0; variant < 2; ++variant) {
                ComPtr<IDispatch> object = walk_.Create(c.clsid);
                Rng rng(0xC0FFEE + seeds_.size());
                walk_.Fill(object.Get(), 3, rng);
                FuzzContext context;
                context.giveIds = variant == 1;
                std::wstring xml = Save(object.Get(), variant == 1 ? &context : nullptr);
                walk_.Clear(object.Get());
                if (xml.empty()) continue;
                seeds_.push_back({c.clsid, c.name, xml});
                CollectTypeNames(xml);
            }
        }
    }

    size_t SeedCount() const override { return seeds_.size(); }

    std::vector<std::string> BrokenSeeds() override {
        std::vector<std::string> broken;
        for (const Seed& seed : seeds_) {
            ComPtr<IXMLDOMDocument> document = NewDocument();
            ComPtr<IXMLDOMElement> root = Parse(document.Get(), seed.xml);
            ComPtr<IDispatch> object = walk_.Create(seed.clsid);
            ComPtr<ITPersistXml> persist;
            HRESULT hr = E_UNEXPECTED;
            if (root && object && SUCCEEDED(object->QueryInterface(IID_ITPersistXml, persist.PutVoid())))
                hr = persist->LoadFromXml(root.Get(), nullptr);
            if (FAILED(hr)) broken.push_back("a saved " + Narrow(seed.className) + ": " + Hex(hr));
            if (object) walk_.Clear(object.Get());
        }
        return broken;
    }

private:
    struct Seed {
        CLSID clsid;
        std::wstring className;
        std::wstring xml;
    };

    std::wstring Save(IUnknown* object, ITPersistXmlContext* context) {
        ComPtr<IXMLDOMDocument> document = NewDocument();
        ComPtr<IXMLDOMElement> root = Parse(document.Get(), EmptyRootXml());
        ComPtr<ITPersistXml> persist;
        if (!root || FAILED(object->QueryInterface(IID_ITPersistXml, persist.PutVoid()))) return L"";
        if (FAILED(persist->SaveToXml(root.Get(), 0, context))) return L"";
        Bstr xml;
        document->get_xml(xml.Put());
        return xml.CStr();
    }

    void CollectTypeNames(const std::wstring& xml) {
        const std::wstring key = L"xsi:type=\"";
        for (size_t at = xml.find(key); at != std::wstring::npos; at = xml.find(key, at + 1)) {
            size_t start = at + key.size(), end = xml.find(L'"', start);
            if (end != std::wstring::npos) typeNames_.insert(xml.substr(start, end - start));
        }
    }

    // One mutation of the document; logs what it did.
    void Mutate(IXMLDOMDocument* document, IXMLDOMElement* root, Rng& rng, std::string* log) {
        std::vector<ComPtr<IXMLDOMElement>> elements, objects, leaves;
        Collect(root, &elements);
        for (auto& e : elements) {
            if (HasAttribute(e.Get(), L"xsi:type")) objects.push_back(e);
            if (e.Get() != root && ChildElements(e.Get()).empty()) leaves.push_back(e);
        }
        std::vector<ComPtr<IXMLDOMElement>> inner(elements.begin() + 1, elements.end());
        auto note = [&](const std::string& text, IXMLDOMElement* e) {
            if (log) *log += "  " + text + (e ? " at <" + Narrow(NodeName(e)) + ">" : std::string()) + "\n";
        };
        switch (rng.Below(12)) {
        case 0:
            if (inner.empty()) break;
            if (ComPtr<IXMLDOMElement> e = rng.Pick(inner)) {
                ComPtr<IXMLDOMNode> parent, removed;
                e->get_parentNode(parent.Put());
                note("delete", e.Get());
                if (parent) parent->removeChild(e.Get(), removed.Put());
            }
            break;
        case 1:
            if (inner.empty()) break;
            if (ComPtr<IXMLDOMElement> e = rng.Pick(inner)) {
                ComPtr<IXMLDOMNode> parent, copy, next, inserted;
                e->get_parentNode(parent.Put());
                e->cloneNode(VARIANT_TRUE, copy.Put());
                e->get_nextSibling(next.Put());
                VARIANT where;
                VariantInit(&where);
                if (next) {
                    V_VT(&where) = VT_UNKNOWN;
                    V_UNKNOWN(&where) = next.Get();
                }
                note("duplicate", e.Get());
                if (parent && copy) parent->insertBefore(copy.Get(), where, inserted.Put());
            }
            break;
        case 2:
        case 3:
            if (leaves.empty()) break;
            if (ComPtr<IXMLDOMElement> e = rng.Pick(leaves)) {
                std::wstring text = rng.Pick(HostileTexts());
                note("text '" + Narrow(Shortened(text)) + "'", e.Get());
                Bstr value(text.c_str());
                e->put_text(value.Get());
            }
            break;
        case 4:
        case 5: {
            if (objects.empty()) break;
            const wchar_t* attribute = rng.Chance(60) ? L"id" : L"content-id";
            ComPtr<IXMLDOMElement> e = rng.Pick(objects);
            std::wstring value;
            switch (rng.Below(3)) {
            case 0: {  // the id of an element around it, or its own: a reference to itself
                ComPtr<IXMLDOMElement> other = rng.Pick(objects);
                if (!Contains(other.Get(), e.Get())) std::swap(other, e);
                value = AttributeText(other.Get(), L"id");
                if (value.empty()) {
                    value = std::to_wstring(1 + rng.Below(5));
                    SetAttribute(other.Get(), L"id", value);
                }
                break;
            }
            case 1: {  // two elements with one id
                ComPtr<IXMLDOMElement> other = rng.Pick(objects);
                value = std::to_wstring(1 + rng.Below(5));
                SetAttribute(other.Get(), attribute, value);
                break;
            }
            default:
                value = rng.Pick(HostileIds());
            }
            note(Narrow(attribute) + " '" + Narrow(value) + "'", e.Get());
            SetAttribute(e.Get(), attribute, value);
            break;
        }
        case 6:
            if (!objects.empty()) Nest(document, rng.Pick(objects).Get(), rng, note);
            break;
        case 7:
            if (objects.empty()) break;
            if (ComPtr<IXMLDOMElement> e = rng.Pick(objects)) {
                if (rng.Chance(15)) {
                    note("no type", e.Get());
                    RemoveAttribute(e.Get(), L"xsi:type");
                    break;
                }
                std::vector<std::wstring> names(typeNames_.begin(), typeNames_.end());
                std::wstring type = rng.Chance(60) && !names.empty() ? rng.Pick(names) : rng.Pick(ForeignTypes());
                note("type '" + Narrow(Shortened(type)) + "'", e.Get());
                SetAttribute(e.Get(), L"xsi:type", type);
            }
            break;
        case 8: {
            std::vector<ComPtr<IXMLDOMElement>> versioned(objects);
            versioned.push_back(ComPtr<IXMLDOMElement>(root));
            ComPtr<IXMLDOMElement> e = rng.Pick(versioned);
            const std::vector<std::wstring> versions = {L"1", L"2", L"0", L"-1", L"999999999999", L"abc", L"", L"3"};
            if (rng.Chance(20)) {
                note("no version", e.Get());
                RemoveAttribute(e.Get(), L"version");
            } else {
                std::wstring v = rng.Pick(versions);
                note("version '" + Narrow(v) + "'", e.Get());
                SetAttribute(e.Get(), L"version", v);
            }
            break;
        }
        case 9: {
            if (inner.empty()) break;
            ComPtr<IXMLDOMElement> e = rng.Pick(inner), target = rng.Pick(elements);
            if (Contains(e.Get(), target.Get())) break;
            ComPtr<IXMLDOMNode> moved;
            note("move into <" + Narrow(NodeName(target.Get())) + ">", e.Get());
            target->appendChild(e.Get(), moved.Put());
            break;
        }
        case 10: {
            if (inner.empty()) break;
            ComPtr<IXMLDOMElement> e = rng.Pick(inner);
            ComPtr<IXMLDOMNode> next, parent, moved;
            e->get_nextSibling(next.Put());
            e->get_parentNode(parent.Put());
            if (!next || !parent) break;
            VARIANT where;
            V_VT(&where) = VT_UNKNOWN;
            V_UNKNOWN(&where) = e.Get();
            note("swap with the next sibling", e.Get());
            parent->insertBefore(next.Get(), where, moved.Put());
            break;
        }
        default:
            if (inner.empty()) break;
            if (ComPtr<IXMLDOMElement> e = rng.Pick(inner)) {
                if (rng.Chance(50)) {
                    note("nil", e.Get());
                    SetAttribute(e.Get(), L"xsi:nil", L"true");
                } else {
                    note("emptied", e.Get());
                    for (;;) {
                        ComPtr<IXMLDOMNode> child, removed;
                        if (e->get_firstChild(child.Put()) != S_OK || !child) break;
                        e->removeChild(child.Get(), removed.Put());
                    }
                }
            }
        }
    }

    // Deep nesting: the element is copied into the place of one of its own object elements,
    // again and again.
    template <class Note>
    void Nest(IXMLDOMDocument* document, IXMLDOMElement* top, Rng& rng, Note note) {
        // Only a small element is nested, else the document outgrows what the case can build.
        size_t size = 0;
        std::function<void(IXMLDOMElement*)> count = [&](IXMLDOMElement* e) {
            if (++size > 60) return;
            for (auto& child : ChildElements(e)) count(child.Get());
        };
        count(top);
        if (size > 60) return;
        // The path, by child element index, to the first object element below the top.
        std::vector<size_t> path;
        std::vector<size_t> found;
        std::function<bool(IXMLDOMElement*)> search = [&](IXMLDOMElement* e) {
            auto children = ChildElements(e);
            for (size_t i = 0; i < children.size(); ++i) {
                path.push_back(i);
                if (HasAttribute(children[i].Get(), L"xsi:type")) return found = path, true;
                if (search(children[i].Get())) return true;
                path.pop_back();
            }
            return false;
        };
        if (!search(top)) return;
        const size_t depths[] = {20, 257, 600, 2000};
        size_t depth = depths[rng.Below(4)];
        note("nest " + std::to_string(depth) + " levels", top);
        ComPtr<IXMLDOMNode> pristine;
        top->cloneNode(VARIANT_TRUE, pristine.Put());
        ComPtr<IXMLDOMElement> current(top);
        for (size_t level = 0; level < depth; ++level) {
            ComPtr<IXMLDOMElement> target = current;
            for (size_t i : found) {
                auto children = ChildElements(target.Get());
                if (i >= children.size()) return;
                target = children[i];
            }
            ComPtr<IXMLDOMNode> copy;
            pristine->cloneNode(VARIANT_TRUE, copy.Put());
            ComPtr<IXMLDOMElement> replacement;
            Bstr name(NodeName(target.Get()).c_str());
            if (FAILED(document->createElement(name.Get(), replacement.Put())) || !replacement) return;
            ComPtr<IXMLDOMNamedNodeMap> attributes;
            copy->get_attributes(attributes.Put());
            LONG count = 0;
            if (attributes) attributes->get_length(&count);
            for (LONG a = 0; a < count; ++a) {
                ComPtr<IXMLDOMNode> attribute;
                attributes->get_item(a, attribute.Put());
                Bstr value;
                if (attribute) attribute->get_text(value.Put());
                if (attribute) SetAttribute(replacement.Get(), NodeName(attribute.Get()).c_str(), value.CStr());
            }
            for (;;) {
                ComPtr<IXMLDOMNode> child, moved;
                if (copy->get_firstChild(child.Put()) != S_OK || !child) break;
                replacement->appendChild(child.Get(), moved.Put());
            }
            ComPtr<IXMLDOMNode> parent, old;
            target->get_parentNode(parent.Put());
            if (!parent || FAILED(parent->replaceChild(replacement.Get(), target.Get(), old.Put()))) return;
            current = replacement;
        }
    }

    Outcome Case(uint64_t caseSeed, std::string* log) override {
        Outcome outcome;
        Rng rng(caseSeed);
        const Seed& seed = seeds_[rng.Below(seeds_.size())];
        if (log) *log += "seed: a saved " + Narrow(seed.className) + "\n";
        ComPtr<IXMLDOMDocument> document = NewDocument();
        ComPtr<IXMLDOMElement> root = Parse(document.Get(), seed.xml);
        if (!root) {
            outcome.hr = E_UNEXPECTED;
            outcome.detail = "the seed does not parse";
            return outcome;
        }
        for (size_t i = 0, n = 1 + rng.Below(4); i < n; ++i) Mutate(document.Get(), root.Get(), rng, log);

        SwappingFactory factory(walk_, rng.Next());  // outlives the context that holds it
        FuzzContext context;
        size_t contextKind = rng.Below(5);
        context.extended = contextKind >= 2;
        context.flags = contextKind == 3 ? TPXML_USE_CONTENT_IDS : 0;
        if (contextKind == 4) context.factory = &factory;
        ITPersistXmlContext* given = contextKind == 0 ? nullptr : &context;
        if (log) {
            const char* kinds[] = {"no context", "a basic context", "an extended context",
                                   "an extended context with content ids",
                                   "an extended context whose factory swaps classes"};
            *log += std::string("loaded with ") + kinds[contextKind] + "\n";
            Bstr xml;
            document->get_xml(xml.Put());
            std::wstring text = xml.CStr();
            *log += "document (" + std::to_string(text.size()) + " characters): " +
                    Narrow(text.size() > 4000 ? text.substr(0, 4000) + L"..." : text) + "\n";
        }

        if (log) return outcome;  // told, not run
        ComPtr<IDispatch> object = walk_.Create(seed.clsid);
        ComPtr<ITPersistXml> persist;
        if (!object || FAILED(object->QueryInterface(IID_ITPersistXml, persist.PutVoid()))) {
            outcome.hr = E_UNEXPECTED;
            outcome.detail = "no object of the seed's class";
            return outcome;
        }
        SetErrorInfo(0, nullptr);
        {
            LibraryClock clock(&outcome);
            outcome.hr = persist->LoadFromXml(root.Get(), given);
        }
        if (FAILED(outcome.hr)) {
            TakeErrorInfo(outcome.hr, "LoadFromXml", &outcome);
        } else {
            walk_.Exercise(object.Get(), &outcome);
        }
        // The cycles the document made are broken, so that a leak is the library's.
        for (auto& registered : context.all) {
            ComPtr<IDispatch> d;
            if (SUCCEEDED(registered->QueryInterface(IID_IDispatch, d.PutVoid()))) walk_.Clear(d.Get());
        }
        walk_.Clear(object.Get());
        return outcome;
    }

    ObjectWalk walk_;
    std::vector<Seed> seeds_;
    std::set<std::wstring> typeNames_;
};

}  // namespace

std::unique_ptr<Road> MakeXmlRoad() { return std::make_unique<XmlRoad>(); }

}  // namespace fuzz
