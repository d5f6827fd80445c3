/*
 * Drives COM objects by what their type library says of them. The constructor records which
 * classes implement an interface, and MembersOf turns an object's type information into a member
 * list; both results stay in maps for the life of the walk. Fill, Read and Clear go through that
 * list and make their calls by Invoke. Fill gets its arguments from MakeValue, which for an object
 * argument asks ClassFor for a class, creates it and calls Fill again one level lower. Exercise
 * starts with Read, then saves, clones and compares the object, noting failures in the Outcome.
 */
#include "bench/fuzz/ObjectWalk.h"

#include <cstring>

#include "outside/include/OutsideComponents.h"
#include "src/base/ClassList.h"
#include "vellumark.h"
#include "vellumark_internal.h"

using comkit::Bstr;
using comkit::ComPtr;

namespace fuzz {

namespace {

// A GUID is 16 bytes without padding, so comparing the bytes gives the strict order that the two
// maps need; the order has no other meaning.
bool GuidLess(const GUID& a, const GUID& b) { return std::memcmp(&a, &b, sizeof(GUID)) < 0; }

const wchar_t* const kTexts[] = {L"", L"Text", L"0", L"-1", L"Gr\u00fc\u00dfe \u65e5\u672c", L"a b\tc\r\nd",
                                 L"<&>\"'"};

struct TypeAttr {
    ITypeInfo* info;
    TYPEATTR* attr = nullptr;
    explicit TypeAttr(ITypeInfo* i) : info(i) {
        if (FAILED(info->GetTypeAttr(&attr))) attr = nullptr;
    }
    ~TypeAttr() {
        if (attr) info->ReleaseTypeAttr(attr);
    }
};

}  // namespace

ComPtr<IXMLDOMDocument> NewDocument() {
    ComPtr<IXMLDOMDocument> document;
    CLSID clsid;
    if (SUCCEEDED(CLSIDFromProgID(L"Msxml2.DOMDocument", &clsid)))
        CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument, document.PutVoid());
    return document;
}

ComPtr<IXMLDOMElement> Parse(IXMLDOMDocument* document, const std::wstring& xml) {
    Bstr text(xml.c_str());
    VARIANT_BOOL ok = VARIANT_FALSE;
    ComPtr<IXMLDOMElement> root;
    // loadXML answers malformed text with S_FALSE, which SUCCEEDED accepts, so ok has to be tested
    // as well; otherwise root stays null.
    if (SUCCEEDED(document->loadXML(text.Get(), &ok)) && ok) document->get_documentElement(root.Put());
    return root;
}

std::wstring EmptyRootXml() { return L"<Object xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"/>"; }

HRESULT Invoke(IDispatch* object, DISPID id, WORD flags, std::vector<VARIANT>& args, VARIANT* result) {
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params = {args.empty() ? nullptr : args.data(), nullptr, static_cast<UINT>(args.size()), 0};
    // Automation expects the new value of a property put as a named argument with the id
    // DISPID_PROPERTYPUT. named has to live until the call is over, as params only points to it.
    if (flags & (DISPATCH_PROPERTYPUT | DISPATCH_PROPERTYPUTREF)) {
        params.rgdispidNamedArgs = &named;
        params.cNamedArgs = 1;
    }
    EXCEPINFO excep = {};
    UINT argError = 0;
    HRESULT hr = object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params, result, &excep, &argError);
    // The caller of Invoke owns the three strings of EXCEPINFO. excep starts zeroed and
    // SysFreeString ignores null, so this also holds after a call that filled in nothing.
    SysFreeString(excep.bstrSource);
    SysFreeString(excep.bstrDescription);
    SysFreeString(excep.bstrHelpFile);
    return hr;
}

ObjectWalk::ObjectWalk() : classForInterface_(GuidLess), members_(GuidLess) {
#define X(name, script) classes_.push_back({CLSID_##name, L## #name});
    VELLUMARK_CLASSES(X)
#undef X
    ComPtr<ITypeLib> library;
    // Without a registered library of this version the map stays empty, and ClassFor then finds
    // classes by asking objects for the interface.
    if (FAILED(LoadRegTypeLib(LIBID_VELLUMARKLib, 14, 0, LOCALE_NEUTRAL, library.Put()))) return;
    for (UINT i = 0, n = library->GetTypeInfoCount(); i < n; ++i) {
        ComPtr<ITypeInfo> info;
        if (FAILED(library->GetTypeInfo(i, info.Put()))) continue;
        TypeAttr attr(info.Get());
        if (!attr.attr || attr.attr->typekind != TKIND_COCLASS) continue;
        bool creatable = false;
        for (const Class& c : classes_) creatable |= IsEqualCLSID(c.clsid, attr.attr->guid) != FALSE;
        if (!creatable) continue;
        // Every interface a class implements maps to it, and so does each interface that one
        // derives from: a place typed by a base interface takes any class below it.
        for (UINT k = 0; k < attr.attr->cImplTypes; ++k) {
            HREFTYPE ref;
            ComPtr<ITypeInfo> implemented;
            if (FAILED(info->GetRefTypeOfImplType(k, &ref)) || FAILED(info->GetRefTypeInfo(ref, implemented.Put())))
                continue;
            for (int level = 0; implemented && level < 8; ++level) {
                TypeAttr implAttr(implemented.Get());
                // The climb ends at IDispatch: automation interfaces share it as a base, so
                // mapping it would make nearly every class a candidate for it.
                if (!implAttr.attr || IsEqualIID(implAttr.attr->guid, IID_IDispatch)) break;
                std::vector<CLSID>& candidates = classForInterface_[implAttr.attr->guid];
                bool known = false;
                // Two interfaces of one class can share a base; without this test the class would
                // enter that base's list twice and be drawn more often.
                for (const CLSID& c : candidates) known |= IsEqualCLSID(c, attr.attr->guid) != FALSE;
                if (!known) candidates.push_back(attr.attr->guid);
                ComPtr<ITypeInfo> base;
                // A reference handle has meaning only for the type information that gave it, so
                // ref is read from implemented and resolved there too. An interface without a base
                // ends the climb.
                if (implAttr.attr->cImplTypes < 1 || FAILED(implemented->GetRefTypeOfImplType(0, &ref)) ||
                    FAILED(implemented->GetRefTypeInfo(ref, base.Put())))
                    break;
                implemented = base;
            }
        }
    }
}

ComPtr<IDispatch> ObjectWalk::Create(REFCLSID clsid) const {
    ComPtr<IDispatch> object;
    CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, object.PutVoid());
    return object;
}

// Returns a reference into members_, which stays valid when later types are added, since std::map
// does not move its elements. The list is built once for each type GUID, so objects of one type
// share it; without type information the result is a shared empty list.
const std::vector<ObjectWalk::Member>& ObjectWalk::MembersOf(IDispatch* object) {
    static const std::vector<Member> none;
    ComPtr<ITypeInfo> info;
    if (FAILED(object->GetTypeInfo(0, LOCALE_USER_DEFAULT, info.Put())) || !info) return none;
    TypeAttr attr(info.Get());
    if (!attr.attr) return none;
    auto found = members_.find(attr.attr->guid);
    if (found != members_.end()) return found->second;
    std::vector<Member>& members = members_[attr.attr->guid];
    for (UINT i = 0; i < attr.attr->cFuncs; ++i) {
        FUNCDESC* fd = nullptr;
        if (FAILED(info->GetFuncDesc(i, &fd))) continue;
        if (!(fd->wFuncFlags & (FUNCFLAG_FRESTRICTED | FUNCFLAG_FHIDDEN))) {
            Member m;
            m.id = fd->memid;
            m.kind = fd->invkind;
            m.owner = info;
            Bstr name;
            UINT got = 0;
            info->GetNames(fd->memid, name.Put(), 1, &got);
            m.name = name.CStr();
            for (SHORT p = 0; p < fd->cParams; ++p) {
                // The retval parameter goes to result and not to params, so params.size() counts
                // what a caller passes: 0 for a plain getter, 1 for a getter by index. Fill, Read
                // and Clear choose members by that count.
                if (fd->lprgelemdescParam[p].paramdesc.wParamFlags & PARAMFLAG_FRETVAL) {
                    const TYPEDESC* t = &fd->lprgelemdescParam[p].tdesc;
                    while (t->vt == VT_PTR) t = t->lptdesc;
                    m.result = t->vt == VT_USERDEFINED ? static_cast<VARTYPE>(VT_DISPATCH) : t->vt;
                    continue;
                }
                const TYPEDESC* t = &fd->lprgelemdescParam[p].tdesc;
                while (t->vt == VT_PTR) t = t->lptdesc;
                // The descriptor belongs to fd and is released below, so no pointer into it may be
                // kept. The kind and the reference handle are plain numbers and outlive it.
                TYPEDESC plain = {};
                plain.vt = t->vt;
                if (t->vt == VT_USERDEFINED) plain.hreftype = t->hreftype;
                m.params.push_back(plain);
            }
            if (fd->invkind == INVOKE_PROPERTYGET && m.result == VT_EMPTY)
                m.result = static_cast<VARTYPE>(fd->elemdescFunc.tdesc.vt);
            members.push_back(m);
        }
        info->ReleaseFuncDesc(fd);
    }
    return members;
}

// Resolves a referenced type in one of two ways: for an enum it collects the constants in
// enumValues, for an interface it puts a class in clsid. isEnum tells which, and clsid is not
// written for an enum. False means that the type could not be read or that no class fits.
bool ObjectWalk::ClassFor(ITypeInfo* owner, HREFTYPE ref, Rng& rng, CLSID* clsid, std::vector<long>* enumValues,
                          bool* isEnum) {
    *isEnum = false;
    ComPtr<ITypeInfo> info;
    if (FAILED(owner->GetRefTypeInfo(ref, info.Put()))) return false;
    TypeAttr attr(info.Get());
    if (!attr.attr) return false;
    if (attr.attr->typekind == TKIND_ENUM) {
        *isEnum = true;
        for (UINT v = 0; v < attr.attr->cVars; ++v) {
            VARDESC* vd = nullptr;
            if (FAILED(info->GetVarDesc(v, &vd))) continue;
            if (vd->varkind == VAR_CONST && vd->lpvarValue) {
                VARIANT value;
                VariantInit(&value);
                if (SUCCEEDED(VariantChangeType(&value, vd->lpvarValue, 0, VT_I4))) enumValues->push_back(V_I4(&value));
            }
            info->ReleaseVarDesc(vd);
        }
        return true;
    }
    // An alias is followed to its target, with info as the new owner because the handle in the
    // alias belongs to it.
    if (attr.attr->typekind == TKIND_ALIAS && attr.attr->tdescAlias.vt == VT_USERDEFINED)
        return ClassFor(info.Get(), attr.attr->tdescAlias.hreftype, rng, clsid, enumValues, isEnum);
    auto found = classForInterface_.find(attr.attr->guid);
    if (found == classForInterface_.end()) {
        // An interface no class names: the classes whose objects answer it.
        std::vector<CLSID>& candidates = classForInterface_[attr.attr->guid];
        std::vector<Class> all(classes_);
        for (const CLSID* outside : {&outside::CLSID_ByteArray, &outside::CLSID_StringCollection,
                                     &outside::CLSID_FieldFormat, &outside::CLSID_ReportPartBookmark,
                                     &outside::CLSID_ReportPartID})
            all.push_back({*outside, L""});
        for (const Class& c : all) {
            ComPtr<IDispatch> object = Create(c.clsid);
            ComPtr<IUnknown> answer;
            if (object && SUCCEEDED(object->QueryInterface(attr.attr->guid, answer.PutVoid())))
                candidates.push_back(c.clsid);
        }
        found = classForInterface_.find(attr.attr->guid);
    }
    if (found->second.empty()) return false;
    // The class made for the interface itself when there is one, else any class below it.
    *clsid = found->second[found->second.size() == 1 || rng.Chance(50) ? 0 : rng.Below(found->second.size())];
    return true;
}

// out is set to VT_EMPTY first, so after false there is nothing in it to clear. After true the
// caller owns the contents and has to call VariantClear, which frees the string or releases the
// child.
bool ObjectWalk::MakeValue(ITypeInfo* owner, const TYPEDESC& type, int depth, Rng& rng, VARIANT* out) {
    VariantInit(out);
    const TYPEDESC* t = &type;
    while (t->vt == VT_PTR) t = t->lptdesc;
    const int32_t numbers[] = {0, 1, -1, 7, 100, 1440, 12240, -32768, 65535, 2147483647};
    switch (t->vt) {
    case VT_I1: case VT_UI1: case VT_I2: case VT_UI2: case VT_I4: case VT_UI4: case VT_INT: case VT_UINT:
    case VT_I8: case VT_UI8: case VT_VARIANT:
        V_VT(out) = VT_I4;
        V_I4(out) = numbers[rng.Below(sizeof numbers / sizeof *numbers)];
        // The masks keep the number non-negative and inside the narrow type: 1440 becomes 32 for a
        // byte, 65535 becomes 32767 for a 16-bit type and -32768 becomes 0.
        if (t->vt == VT_UI1 || t->vt == VT_I1) V_I4(out) &= 0x7F;
        if (t->vt == VT_I2 || t->vt == VT_UI2) V_I4(out) &= 0x7FFF;
        return true;
    case VT_R4: case VT_R8: case VT_DATE: case VT_CY:
        V_VT(out) = VT_R8;
        // The first five numbers give 0, 1.5, -1.5, 10.5 or 150, which dates and currency can hold
        // too.
        V_R8(out) = static_cast<double>(numbers[rng.Below(5)]) * 1.5;
        return true;
    case VT_BOOL:
        V_VT(out) = VT_BOOL;
        V_BOOL(out) = rng.Chance(50) ? VARIANT_TRUE : VARIANT_FALSE;
        return true;
    case VT_BSTR:
        V_VT(out) = VT_BSTR;
        V_BSTR(out) = SysAllocString(kTexts[rng.Below(sizeof kTexts / sizeof *kTexts)]);
        return true;
    case VT_USERDEFINED: {
        CLSID clsid;
        std::vector<long> values;
        bool isEnum = false;
        if (!ClassFor(owner, t->hreftype, rng, &clsid, &values, &isEnum)) return false;
        if (isEnum) {
            if (values.empty()) return false;
            V_VT(out) = VT_I4;
            V_I4(out) = values[rng.Below(values.size())];
            return true;
        }
        // This ends the recursion. With depth 1 an object gets children, and these are filled at
        // depth 0, so they get numbers, strings and enum values but no objects of their own.
        if (depth <= 0) return false;
        ComPtr<IDispatch> child = Create(clsid);
        if (!child) return false;
        Fill(child.Get(), depth - 1, rng);
        V_VT(out) = VT_DISPATCH;
        V_DISPATCH(out) = child.Detach();
        return true;
    }
    default:
        return false;
    }
}

void ObjectWalk::Fill(IDispatch* object, int depth, Rng& rng) {
    if (!object) return;
    const std::vector<Member> members = MembersOf(object);
    for (const Member& m : members) {
        bool put = (m.kind == INVOKE_PROPERTYPUT || m.kind == INVOKE_PROPERTYPUTREF) && m.params.size() == 1;
        bool add = m.kind == INVOKE_FUNC && m.name == L"Add" && m.params.size() == 1;
        if (!put && !add) continue;
        // Not every object property and item: the saved documents stay small.
        if (!rng.Chance(add ? 90 : 80)) continue;
        int times = add ? 1 + static_cast<int>(rng.Below(3)) : 1;
        for (int i = 0; i < times; ++i) {
            std::vector<VARIANT> args(1);
            if (!MakeValue(m.owner.Get(), m.params[0], depth, rng, &args[0])) break;
            WORD flags = add ? DISPATCH_METHOD : m.kind == INVOKE_PROPERTYPUTREF ? DISPATCH_PROPERTYPUTREF
                                                                                    : DISPATCH_PROPERTYPUT;
            Invoke(object, m.id, flags, args, nullptr);
            VariantClear(&args[0]);
        }
    }
}

void ObjectWalk::Read(IDispatch* object, int depth) {
    std::set<IUnknown*> seen;
    ReadLevel(object, depth, &seen);
}

// Works in two passes: the first reads the plain properties and learns Count, the second needs it
// to read Item. Depth 0 is still read, so a start at 8 covers up to nine levels, the object itself
// included.
void ObjectWalk::ReadLevel(IDispatch* object, int depth, std::set<IUnknown*>* seen) {
    if (!object || depth < 0) return;
    ComPtr<IUnknown> identity;
    object->QueryInterface(IID_IUnknown, identity.PutVoid());
    // COM gives an object one IUnknown pointer, whichever interface it is reached by, so this
    // pointer identifies it. A property that leads back to a parent stops here instead of looping.
    if (!seen->insert(identity.Get()).second) return;
    // Kept alive while the walk lasts, so that no address is reused by another object.
    static thread_local std::vector<ComPtr<IUnknown>>* keep = nullptr;
    std::vector<ComPtr<IUnknown>> owned;
    // The outermost call owns the vector, and the nested ones add to it through keep. keep has to
    // be reset before owned goes, so no return may be placed between here and the end.
    bool top = !keep;
    if (top) keep = &owned;
    keep->push_back(identity);
    const std::vector<Member> members = MembersOf(object);
    LONG count = -1;
    for (const Member& m : members) {
        if (m.kind != INVOKE_PROPERTYGET || !m.params.empty()) continue;
        std::vector<VARIANT> none;
        VARIANT value;
        VariantInit(&value);
        if (SUCCEEDED(Invoke(object, m.id, DISPATCH_PROPERTYGET, none, &value))) {
            if (m.name == L"Count" && V_VT(&value) == VT_I4) count = V_I4(&value);
            if (V_VT(&value) == VT_DISPATCH) ReadLevel(V_DISPATCH(&value), depth - 1, seen);
        }
        VariantClear(&value);
    }
    // A collection: its items by index, a few past the end too.
    for (const Member& m : members) {
        if (m.name != L"Item" || m.kind != INVOKE_PROPERTYGET || m.params.size() != 1 || count < 0) continue;
        // With a Count of 3 the indexes are -1 to 3, and an empty collection is asked for -1 and
        // 0. From a Count of 19 on they stop at 19, which bounds the work for large collections.
        for (LONG i = -1; i <= count && i < 20; ++i) {
            std::vector<VARIANT> args(1);
            V_VT(&args[0]) = VT_I4;
            V_I4(&args[0]) = i;
            VARIANT item;
            VariantInit(&item);
            if (SUCCEEDED(Invoke(object, m.id, DISPATCH_PROPERTYGET, args, &item)) && V_VT(&item) == VT_DISPATCH)
                ReadLevel(V_DISPATCH(&item), depth - 1, seen);
            VariantClear(&item);
        }
    }
    if (top) keep = nullptr;
}

void ObjectWalk::Clear(IDispatch* object) {
    if (!object) return;
    const std::vector<Member> members = MembersOf(object);
    for (const Member& m : members) {
        std::vector<VARIANT> args;
        if (m.kind == INVOKE_FUNC && m.name == L"RemoveAll" && m.params.empty()) {
            Invoke(object, m.id, DISPATCH_METHOD, args, nullptr);
            continue;
        }
        bool put = (m.kind == INVOKE_PROPERTYPUT || m.kind == INVOKE_PROPERTYPUTREF) && m.params.size() == 1;
        if (!put) continue;
        const TYPEDESC* t = &m.params[0];
        while (t->vt == VT_PTR) t = t->lptdesc;
        // Built-in numbers and strings cannot refer to an object and are skipped. A VARIANT can,
        // and is set to empty instead of to a null object.
        if (t->vt != VT_USERDEFINED && t->vt != VT_DISPATCH && t->vt != VT_UNKNOWN && t->vt != VT_VARIANT) continue;
        args.resize(1);
        V_VT(&args[0]) = t->vt == VT_VARIANT ? VT_EMPTY : VT_DISPATCH;
        V_DISPATCH(&args[0]) = nullptr;
        Invoke(object, m.id, m.kind == INVOKE_PROPERTYPUTREF ? DISPATCH_PROPERTYPUTREF : DISPATCH_PROPERTYPUT, args,
               nullptr);
    }
}

void ObjectWalk::Exercise(IDispatch* object, Outcome* outcome) {
    LibraryClock clock(outcome);
    Read(object, 8);
    {
        ComPtr<IXMLDOMDocument> document = NewDocument();
        ComPtr<IXMLDOMElement> root = Parse(document.Get(), EmptyRootXml());
        ComPtr<ITPersistXml> persist;
        if (root && SUCCEEDED(object->QueryInterface(IID_ITPersistXml, persist.PutVoid()))) {
            // Clears the thread's error object, so that one found after a failure comes from this
            // call and not from an earlier one. The same is done before Clone and Equals.
            SetErrorInfo(0, nullptr);
            HRESULT hr = persist->SaveToXml(root.Get(), 0, nullptr);
            if (FAILED(hr)) TakeErrorInfo(hr, "SaveToXml", outcome);
        }
    }
    ComPtr<ITMWObject> generic;
    if (FAILED(object->QueryInterface(IID_ITMWObject, generic.PutVoid()))) return;
    ComPtr<ITMWObject> clone;
    SetErrorInfo(0, nullptr);
    HRESULT hr = generic->Clone(VARIANT_TRUE, clone.Put());
    if (FAILED(hr)) {
        TakeErrorInfo(hr, "Clone", outcome);
        return;
    }
    VARIANT_BOOL equal = VARIANT_FALSE;
    SetErrorInfo(0, nullptr);
    hr = generic->Equals(clone.Get(), &equal);
    if (FAILED(hr)) TakeErrorInfo(hr, "Equals with its clone", outcome);
}

}  // namespace fuzz
