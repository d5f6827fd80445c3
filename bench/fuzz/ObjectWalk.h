#pragma once
// Working any object of the library through its type information alone, so that every class,
// also one added later, is reached without code of its own here: filling an object's settable
// properties with values and child objects, reading all its properties back through the tree,
// and clearing the object properties that could hold a cycle.
#include <windows.h>
#include <msxml2.h>
#include <oaidl.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "bench/fuzz/Fuzz.h"
#include "comkit/ComPtr.h"

namespace fuzz {

class ObjectWalk {
public:
    ObjectWalk();

    // The library's creatable classes, by type-library name.
    struct Class {
        CLSID clsid;
        std::wstring name;
    };
    const std::vector<Class>& Classes() const { return classes_; }

    // A new object of the class, or null.
    comkit::ComPtr<IDispatch> Create(REFCLSID clsid) const;

    // Sets every settable property (child objects up to depth levels down) and adds a few items
    // to a collection; failures are ignored: only reaching the setters matters.
    void Fill(IDispatch* object, int depth, Rng& rng);

    // Reads every property without arguments, and the items of collections, down the tree
    // (each object once); what is read is dropped.
    void Read(IDispatch* object, int depth);

    // Empties collections and sets object properties to nothing.
    void Clear(IDispatch* object);

    // What a host does with an object it was handed: reads it through, saves it, deep-clones it
    // and compares the clone; each failure must come with an error object.
    void Exercise(IDispatch* object, Outcome* outcome);

private:
    struct Member {
        DISPID id;
        INVOKEKIND kind;
        std::wstring name;
        std::vector<TYPEDESC> params;     // without pointer levels: the kind, and the referenced type
        comkit::ComPtr<ITypeInfo> owner;  // for referenced types
        VARTYPE result = VT_EMPTY;        // propget: the retval's kind (VT_DISPATCH for objects)
    };
    const std::vector<Member>& MembersOf(IDispatch* object);
    bool MakeValue(ITypeInfo* owner, const TYPEDESC& type, int depth, Rng& rng, VARIANT* out);
    bool ClassFor(ITypeInfo* owner, HREFTYPE ref, Rng& rng, CLSID* clsid, std::vector<long>* enumValues,
                  bool* isEnum);
    void ReadLevel(IDispatch* object, int depth, std::set<IUnknown*>* seen);

    std::vector<Class> classes_;
    std::map<GUID, std::vector<CLSID>, bool (*)(const GUID&, const GUID&)> classForInterface_;
    std::map<GUID, std::vector<Member>, bool (*)(const GUID&, const GUID&)> members_;
};

comkit::ComPtr<IXMLDOMDocument> NewDocument();
comkit::ComPtr<IXMLDOMElement> Parse(IXMLDOMDocument* document, const std::wstring& xml);
// An element to save into: <Object> declaring the "xsi" prefix.
std::wstring EmptyRootXml();

// DISPATCH_PROPERTYGET or another kind of call by DISPID, arguments given last first.
HRESULT Invoke(IDispatch* object, DISPID id, WORD flags, std::vector<VARIANT>& args, VARIANT* result);

}  // namespace fuzz
