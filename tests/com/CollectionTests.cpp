// The fourteen collection classes through COM activation: their interfaces, their type
// library description and their item methods as late-bound callers reach them.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"
#include "vellumark.h"
#include "vellumark_internal.h"

using test::Bstr;
using test::ComPtr;

namespace {

struct CollectionClass {
    const char* name;
    const CLSID* clsid;
    const IID* iid;       // the collection interface
    const IID* itemIid;   // the item interface
    bool persistent;      // answers ITPersistXml
    bool errorInfo;       // answers ISupportErrorInfo
    bool deepOptional;    // Clone and CopyTo may leave out the deep flag
    const wchar_t* fixedClassName;  // null: the XML type name
};

#define COLLECTION(name, item) \
    {#name, &CLSID_##name, &IID_ITMW##name, &IID_ITMW##item, true, true, true, nullptr}

const CollectionClass kCollections[] = {
    {"RuntimeTabStops", &CLSID_RuntimeTabStops, &IID_ITMWTabStops, &IID_ITMWTabStop, true, false, false, nullptr},
    COLLECTION(ReportObjectInstances, ReportObjectInstance),
    COLLECTION(RuntimeParagraphs, RuntimeParagraph),
    COLLECTION(TextLines, TextLine),
    COLLECTION(SectionInstances, SectionInstance),
    COLLECTION(GridAreaInstances, GridAreaInstance),
    COLLECTION(GridLineInstances, GridLineInstance),
    COLLECTION(LineObjectInstances, LineObjectInstance),
    COLLECTION(BoxObjectInstances, BoxObjectInstance),
    COLLECTION(RuntimeParagraphElements, RuntimeParagraphElement),
    COLLECTION(TabUnits, TabUnit),
    COLLECTION(GroupTreeNodes, GroupTreeNode),
    {"ToolbarControls", &CLSID_ToolbarControls, &IID_ITMWToolbarControls, &IID_ITMWToolbarControlBase, false, true,
     true, L"ToolbarControls"},
    {"ToolbarListItemCollection", &CLSID_ToolbarListItemCollection, &IID_ITMWToolbarListItemCollection,
     &IID_ITMWToolbarListItem, false, true, true, L"ToolbarListItemCollection"},
};

ComPtr<IUnknown> Create(const CollectionClass& c) {
    ComPtr<IUnknown> object;
    EXPECT_EQ(S_OK, CoCreateInstance(*c.clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown, object.PutVoid()));
    return object;
}

ComPtr<IDispatch> CreateDispatch(const CollectionClass& c) {
    ComPtr<IDispatch> dispatch;
    EXPECT_EQ(S_OK, CoCreateInstance(*c.clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IDispatch, dispatch.PutVoid()));
    return dispatch;
}

// A VARIANT argument list, cleared when it goes.
struct Args {
    std::vector<VARIANT> values;
    Args() = default;
    Args(std::initializer_list<VARIANT> list) : values(list) {}
    ~Args() {
        for (VARIANT& v : values) VariantClear(&v);
    }
};

VARIANT Long(LONG value) {
    VARIANT v;
    V_VT(&v) = VT_I4;
    V_I4(&v) = value;
    return v;
}

VARIANT Nothing() {
    VARIANT v;
    V_VT(&v) = VT_DISPATCH;
    V_DISPATCH(&v) = nullptr;
    return v;
}

// An object argument with a reference of its own.
VARIANT Object(IDispatch* object) {
    VARIANT v;
    V_VT(&v) = VT_DISPATCH;
    V_DISPATCH(&v) = object;
    if (object) object->AddRef();
    return v;
}

VARIANT Bool(bool value) {
    VARIANT v;
    V_VT(&v) = VT_BOOL;
    V_BOOL(&v) = value ? VARIANT_TRUE : VARIANT_FALSE;
    return v;
}

// A late-bound call as a script host makes it. A failure the method returned comes back as
// its own HRESULT, as script hosts report it.
HRESULT Call(IDispatch* object, DISPID id, WORD flags, const Args& args, VARIANT* result) {
    std::vector<VARIANT> reversed(args.values.rbegin(), args.values.rend());
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params = {reversed.data(), nullptr, static_cast<UINT>(reversed.size()), 0};
    if (flags & DISPATCH_PROPERTYPUT) {
        params.rgdispidNamedArgs = &named;
        params.cNamedArgs = 1;
    }
    EXCEPINFO excep = {};
    UINT argErr = 0;
    VariantInit(result);
    HRESULT hr = object->Invoke(id, IID_NULL, LOCALE_USER_DEFAULT, flags, &params,
                                (flags & DISPATCH_PROPERTYPUT) ? nullptr : result, &excep, &argErr);
    if (hr == DISP_E_EXCEPTION) {
        hr = excep.scode ? excep.scode : hr;
        SysFreeString(excep.bstrSource);
        SysFreeString(excep.bstrDescription);
        SysFreeString(excep.bstrHelpFile);
    }
    return hr;
}

// How the dispatch layer refuses a call that leaves out a required argument.
bool IsMissingArgument(HRESULT hr) { return hr == DISP_E_BADPARAMCOUNT || hr == DISP_E_PARAMNOTOPTIONAL; }

class CollectionComTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(S_OK, test::CallDllCanUnloadNow()) << "an object outlived the case"; }
};

std::vector<std::wstring> Names(const std::vector<IID>& iids) {
    std::vector<std::wstring> names;
    for (const IID& iid : iids) names.push_back(test::GuidText(iid));
    return names;
}

}  // namespace

TEST_F(CollectionComTest, EachClassAnswersItsInterfacesAndNoOthers) {
    for (const CollectionClass& c : kCollections) {
        SCOPED_TRACE(c.name);
        ComPtr<IUnknown> object = Create(c);
        ASSERT_TRUE(object);
        ComPtr<IUnknown> main;
        ASSERT_EQ(S_OK, object->QueryInterface(*c.iid, main.PutVoid()));
        EXPECT_EQ(object.Get(), main.Get()) << "the collection interface is the object's identity";
        ComPtr<IUnknown> other;
        EXPECT_EQ(S_OK, object->QueryInterface(IID_IDispatch, other.PutVoid()));
        EXPECT_EQ(S_OK, object->QueryInterface(IID_ITMWObject, other.PutVoid()));
        EXPECT_EQ(c.persistent ? S_OK : E_NOINTERFACE, object->QueryInterface(IID_ITPersistXml, other.PutVoid()));
        EXPECT_EQ(c.errorInfo ? S_OK : E_NOINTERFACE, object->QueryInterface(IID_ISupportErrorInfo, other.PutVoid()));
        EXPECT_EQ(E_NOINTERFACE, object->QueryInterface(*c.itemIid, other.PutVoid()));
        EXPECT_EQ(E_NOINTERFACE, object->QueryInterface(IID_IEnumVARIANT, other.PutVoid()));
    }
}

TEST_F(CollectionComTest, GetSupportedInterfacesListsTheInterfaceMapInOrder) {
    for (const CollectionClass& c : kCollections) {
        if (!c.persistent) continue;
        SCOPED_TRACE(c.name);
        ComPtr<ITPersistXml> persist;
        ASSERT_EQ(S_OK, Create(c)->QueryInterface(IID_ITPersistXml, persist.PutVoid()));
        ULONG count = 0;
        IID* iids = nullptr;
        ASSERT_EQ(S_OK, persist->GetSupportedInterfaces(&count, &iids));
        std::vector<IID> listed(iids, iids + count);
        CoTaskMemFree(iids);
        std::vector<IID> expected = c.errorInfo
            ? std::vector<IID>{*c.iid, IID_IDispatch, IID_ITPersistXml, IID_ISupportErrorInfo, IID_ITMWObject}
            : std::vector<IID>{*c.iid, IID_ITPersistXml, IID_IDispatch, IID_ITMWObject};
        EXPECT_EQ(Names(expected), Names(listed));
        EXPECT_EQ(E_POINTER, persist->GetSupportedInterfaces(nullptr, &iids));
        EXPECT_EQ(E_POINTER, persist->GetSupportedInterfaces(&count, nullptr));
        ULONG version = 0;
        EXPECT_EQ(S_OK, persist->GetPersistVersion(&version));
        EXPECT_EQ(1u, version);
    }
}

TEST_F(CollectionComTest, ErrorInformationIsOfferedForTheCollectionInterfaceAndPersistence) {
    for (const CollectionClass& c : kCollections) {
        if (!c.errorInfo) continue;
        SCOPED_TRACE(c.name);
        ComPtr<ISupportErrorInfo> support;
        ASSERT_EQ(S_OK, Create(c)->QueryInterface(IID_ISupportErrorInfo, support.PutVoid()));
        EXPECT_EQ(S_OK, support->InterfaceSupportsErrorInfo(*c.iid));
        ComPtr<ITPersistXml> persist;
        if (SUCCEEDED(Create(c)->QueryInterface(IID_ITPersistXml, persist.PutVoid())))
            EXPECT_EQ(S_OK, support->InterfaceSupportsErrorInfo(IID_ITPersistXml)) << "its template publishes them";
        else
            EXPECT_EQ(S_FALSE, support->InterfaceSupportsErrorInfo(IID_ITPersistXml));
        for (const IID* other : {&IID_IDispatch, c.itemIid, &IID_ITMWObject, &IID_IUnknown})
            EXPECT_EQ(S_FALSE, support->InterfaceSupportsErrorInfo(*other)) << test::GuidText(*other);
    }
}

TEST_F(CollectionComTest, ItemMethodsThroughTheTypeLibraryKeepTheirBoundsAndNullItems) {
    enum Expect { NoValue, LongValue, NullObject };
    const WORD get = DISPATCH_PROPERTYGET, put = DISPATCH_PROPERTYPUT, method = DISPATCH_METHOD;
    const struct {
        const char* what;
        DISPID id;
        WORD flags;
        std::vector<LONG> indexes;  // the long arguments; a Nothing item follows where the method takes one
        bool withItem;
        HRESULT hr;
        Expect expect;
        LONG value;
    } steps[] = {
        {"Count of a new collection", 1010, get, {}, false, S_OK, LongValue, 0},
        {"Item(0)", DISPID_VALUE, get, {0}, false, DISP_E_BADINDEX, NoValue, 0},
        {"Remove(0)", 1012, method, {0}, false, E_INVALIDARG, NoValue, 0},
        {"Insert(-1, Nothing)", 1013, method, {-1}, true, E_INVALIDARG, NoValue, 0},
        {"Insert(1, Nothing)", 1013, method, {1}, true, E_INVALIDARG, NoValue, 0},
        {"Insert(0, Nothing)", 1013, method, {0}, true, S_OK, NoValue, 0},
        {"Add(Nothing)", 1011, method, {}, true, S_OK, NoValue, 0},
        {"Count after two", 1010, get, {}, false, S_OK, LongValue, 2},
        {"Item(1)", DISPID_VALUE, get, {1}, false, S_OK, NullObject, 0},
        {"Item(2) = Nothing", DISPID_VALUE, put, {2}, true, DISP_E_BADINDEX, NoValue, 0},
        {"Item(1) = Nothing", DISPID_VALUE, put, {1}, true, S_OK, NoValue, 0},
        {"FindIndexOf(Nothing)", 1016, method, {}, true, S_OK, LongValue, 0},
        {"EnsureCapacity(-3)", 1015, method, {-3}, false, S_OK, NoValue, 0},
        {"EnsureCapacity(100)", 1015, method, {100}, false, S_OK, NoValue, 0},
        {"Remove(2)", 1012, method, {2}, false, E_INVALIDARG, NoValue, 0},
        {"Remove(1)", 1012, method, {1}, false, S_OK, NoValue, 0},
        {"RemoveAll", 1014, method, {}, false, S_OK, NoValue, 0},
        {"FindIndexOf(Nothing) when empty", 1016, method, {}, true, S_OK, LongValue, -1},
        {"Count at the end", 1010, get, {}, false, S_OK, LongValue, 0},
    };
    for (const CollectionClass& c : kCollections) {
        SCOPED_TRACE(c.name);
        ComPtr<IDispatch> object = CreateDispatch(c);
        ASSERT_TRUE(object);
        for (const auto& s : steps) {
            SCOPED_TRACE(s.what);
            Args args;
            for (LONG i : s.indexes) args.values.push_back(Long(i));
            if (s.withItem) args.values.push_back(Nothing());
            VARIANT result;
            EXPECT_EQ(s.hr, Call(object.Get(), s.id, s.flags, args, &result));
            if (s.expect == LongValue) {
                EXPECT_EQ(VT_I4, V_VT(&result));
                EXPECT_EQ(s.value, V_I4(&result));
            } else if (s.expect == NullObject) {
                EXPECT_EQ(VT_DISPATCH, V_VT(&result));
                EXPECT_EQ(nullptr, V_DISPATCH(&result));
            }
            VariantClear(&result);
        }
    }
}

TEST_F(CollectionComTest, NewEnumGivesAnEnumeratorOfTheEntries) {
    for (const CollectionClass& c : kCollections) {
        SCOPED_TRACE(c.name);
        ComPtr<IDispatch> object = CreateDispatch(c);
        VARIANT ignored;
        for (int i = 0; i < 3; ++i) Call(object.Get(), 1011, DISPATCH_METHOD, Args{Nothing()}, &ignored);
        VARIANT result;
        ASSERT_EQ(S_OK, Call(object.Get(), DISPID_NEWENUM, DISPATCH_PROPERTYGET, Args{}, &result));
        ASSERT_EQ(VT_UNKNOWN, V_VT(&result));
        ComPtr<IEnumVARIANT> e;
        EXPECT_EQ(S_OK, V_UNKNOWN(&result)->QueryInterface(IID_IEnumVARIANT, e.PutVoid()));
        VariantClear(&result);
        Call(object.Get(), 1014, DISPATCH_METHOD, Args{}, &ignored);
        VARIANT entries[4] = {};
        ULONG fetched = 0;
        EXPECT_EQ(S_FALSE, e->Next(4, entries, &fetched));
        EXPECT_EQ(3u, fetched) << "the snapshot outlives RemoveAll";
        for (ULONG i = 0; i < fetched; ++i) {
            EXPECT_EQ(VT_DISPATCH, V_VT(&entries[i]));
            VariantClear(&entries[i]);
        }
    }
}

TEST_F(CollectionComTest, TheDeepFlagMayBeLeftOutExceptOnTabStops) {
    for (const CollectionClass& c : kCollections) {
        SCOPED_TRACE(c.name);
        ComPtr<IDispatch> object = CreateDispatch(c);
        VARIANT result;
        HRESULT hr = Call(object.Get(), 1001, DISPATCH_METHOD, Args{}, &result);
        if (c.deepOptional) {
            EXPECT_EQ(S_OK, hr);
            EXPECT_EQ(VT_DISPATCH, V_VT(&result));
            EXPECT_NE(nullptr, V_DISPATCH(&result));
        } else {
            EXPECT_TRUE(IsMissingArgument(hr)) << std::hex << hr;
        }
        VariantClear(&result);
        ASSERT_EQ(S_OK, Call(object.Get(), 1001, DISPATCH_METHOD, Args{Bool(false)}, &result));
        ASSERT_EQ(VT_DISPATCH, V_VT(&result));
        ComPtr<IDispatch> clone(V_DISPATCH(&result));
        VariantClear(&result);
        hr = Call(object.Get(), 1002, DISPATCH_METHOD, Args{Object(clone.Get())}, &result);
        if (c.deepOptional) {
            EXPECT_EQ(S_OK, hr);
        } else {
            EXPECT_TRUE(IsMissingArgument(hr)) << std::hex << hr;
        }
        VariantClear(&result);
        VARIANT equal;
        EXPECT_EQ(S_OK, Call(object.Get(), 1003, DISPATCH_METHOD, Args{Object(clone.Get())}, &equal));
        EXPECT_EQ(VT_BOOL, V_VT(&equal));
        EXPECT_EQ(VARIANT_TRUE, V_BOOL(&equal));
    }
}

TEST_F(CollectionComTest, ClassNameIsTheTypeNameOrTheToolbarsFixedName) {
    for (const CollectionClass& c : kCollections) {
        SCOPED_TRACE(c.name);
        ComPtr<IDispatch> object = CreateDispatch(c);
        VARIANT name;
        ASSERT_EQ(S_OK, Call(object.Get(), 1004, DISPATCH_PROPERTYGET, Args{}, &name));
        ASSERT_EQ(VT_BSTR, V_VT(&name));
        if (c.fixedClassName) {
            EXPECT_STREQ(c.fixedClassName, V_BSTR(&name));
        } else {
            ComPtr<ITPersistXml> persist;
            ASSERT_EQ(S_OK, object->QueryInterface(IID_ITPersistXml, persist.PutVoid()));
            Bstr typeName;
            EXPECT_EQ(S_OK, persist->GetTypeName(typeName.Put()));
            EXPECT_STREQ(typeName.CStr(), V_BSTR(&name) ? V_BSTR(&name) : L"");
            // The library was registered before this process loaded it.
            std::string expected = std::string("Marrowind13.") + c.name;
            EXPECT_EQ(std::wstring(expected.begin(), expected.end()), typeName.CStr());
        }
        VariantClear(&name);
    }
}

namespace {

struct Member {
    const wchar_t* name;
    MEMBERID id;
    INVOKEKIND kind;
};

const Member kCollectionMembers[] = {
    {L"Clone", 1001, INVOKE_FUNC},          {L"CopyTo", 1002, INVOKE_FUNC},
    {L"Equals", 1003, INVOKE_FUNC},         {L"ClassName", 1004, INVOKE_PROPERTYGET},
    {L"_NewEnum", DISPID_NEWENUM, INVOKE_PROPERTYGET},
    {L"Item", DISPID_VALUE, INVOKE_PROPERTYGET}, {L"Item", DISPID_VALUE, INVOKE_PROPERTYPUT},
    {L"Count", 1010, INVOKE_PROPERTYGET},   {L"Add", 1011, INVOKE_FUNC},
    {L"Remove", 1012, INVOKE_FUNC},         {L"Insert", 1013, INVOKE_FUNC},
    {L"RemoveAll", 1014, INVOKE_FUNC},      {L"EnsureCapacity", 1015, INVOKE_FUNC},
    {L"FindIndexOf", 1016, INVOKE_FUNC},
};

// The vtable description of a dual interface.
ComPtr<ITypeInfo> VtableInfo(REFIID iid) {
    ComPtr<ITypeLib> lib;
    ComPtr<ITypeInfo> info, vtable;
    if (FAILED(LoadRegTypeLib(LIBID_VELLUMARKLib, 14, 0, 0, lib.Put()))) return {};
    if (FAILED(lib->GetTypeInfoOfGuid(iid, info.Put()))) return {};
    HREFTYPE ref = 0;
    if (FAILED(info->GetRefTypeOfImplType(static_cast<UINT>(-1), &ref))) return info;
    info->GetRefTypeInfo(ref, vtable.Put());
    return vtable;
}

std::vector<std::wstring> NamesOf(ITypeInfo* info, MEMBERID id) {
    BSTR names[4] = {};
    UINT count = 0;
    info->GetNames(id, names, 4, &count);
    std::vector<std::wstring> result;
    for (UINT i = 0; i < count; ++i) {
        result.push_back(names[i] ? names[i] : L"");
        SysFreeString(names[i]);
    }
    return result;
}

// Whether the parameter is optional with the default -1.
bool IsOptionalTrue(const ELEMDESC& param) {
    USHORT flags = param.paramdesc.wParamFlags;
    if (!(flags & PARAMFLAG_FOPT) || !(flags & PARAMFLAG_FHASDEFAULT) || !param.paramdesc.pparamdescex) return false;
    const VARIANT& value = param.paramdesc.pparamdescex->varDefaultValue;
    VARIANT asLong;
    VariantInit(&asLong);
    bool minusOne = SUCCEEDED(VariantChangeType(&asLong, const_cast<VARIANT*>(&value), 0, VT_I4)) &&
                    V_I4(&asLong) == -1;
    return minusOne;
}

}  // namespace

TEST_F(CollectionComTest, TheTypeLibraryDescribesEachCollectionInterfaceInSlotOrder) {
    for (const CollectionClass& c : kCollections) {
        SCOPED_TRACE(c.name);
        ComPtr<ITypeInfo> info = VtableInfo(*c.iid);
        ASSERT_TRUE(info);
        TYPEATTR* attr = nullptr;
        ASSERT_EQ(S_OK, info->GetTypeAttr(&attr));
        EXPECT_EQ(14, attr->cFuncs);
        info->ReleaseTypeAttr(attr);
        for (UINT i = 0; i < 14; ++i) {
            const Member& m = kCollectionMembers[i];
            SCOPED_TRACE(testing::Message() << "slot " << 7 + i);
            FUNCDESC* f = nullptr;
            ASSERT_EQ(S_OK, info->GetFuncDesc(i, &f));
            EXPECT_EQ(m.id, f->memid);
            EXPECT_EQ(m.kind, f->invkind);
            EXPECT_EQ(static_cast<SHORT>((7 + i) * sizeof(void*)), f->oVft);
            std::vector<std::wstring> names = NamesOf(info.Get(), f->memid);
            EXPECT_FALSE(names.empty());
            if (!names.empty()) {
                EXPECT_EQ(m.name, names[0]);
            }
            if (m.id == 1001) {
                EXPECT_EQ(c.deepOptional, IsOptionalTrue(f->lprgelemdescParam[0])) << "DeepClone";
            }
            if (m.id == 1002) {
                EXPECT_EQ(c.deepOptional, IsOptionalTrue(f->lprgelemdescParam[1])) << "DeepCopy";
            }
            info->ReleaseFuncDesc(f);
        }
    }
}

TEST_F(CollectionComTest, TheCollectionMethodsCarryTheirParameterNames) {
    ComPtr<ITypeInfo> info = VtableInfo(IID_ITMWGridAreaInstances);
    ASSERT_TRUE(info);
    const struct {
        MEMBERID id;
        std::vector<std::wstring> names;
    } cases[] = {
        {1001, {L"Clone", L"DeepClone", L"ppVal"}},
        {1002, {L"CopyTo", L"GridAreaInstances", L"DeepCopy"}},
        {1003, {L"Equals", L"GridAreaInstances", L"pvbEquals"}},
        {1004, {L"ClassName", L"pbsClassName"}},
        {1010, {L"Count", L"pVal"}},
        {1011, {L"Add", L"GridAreaInstance"}},
        {1012, {L"Remove", L"Index"}},
        {1013, {L"Insert", L"Index", L"GridAreaInstance"}},
        {1015, {L"EnsureCapacity", L"MaxCapacity"}},
        {1016, {L"FindIndexOf", L"GridAreaInstance", L"pnIndex"}},
    };
    for (const auto& k : cases) EXPECT_EQ(k.names, NamesOf(info.Get(), k.id)) << k.id;
}

TEST_F(CollectionComTest, EachItemInterfaceHasItsCloneMethodsInTheirSlots) {
    const struct {
        const char* name;
        const IID* iid;
        UINT firstSlot;
        bool deepOptional;
    } items[] = {
        {"SectionInstance", &IID_ITMWSectionInstance, 7, true},
        {"ReportObjectInstance", &IID_ITMWReportObjectInstance, 7, true},
        {"LineObjectInstance", &IID_ITMWLineObjectInstance, 25, true},
        {"BoxObjectInstance", &IID_ITMWBoxObjectInstance, 25, true},
        {"GridAreaInstance", &IID_ITMWGridAreaInstance, 7, true},
        {"GridLineInstance", &IID_ITMWGridLineInstance, 25, true},
        {"RuntimeParagraph", &IID_ITMWRuntimeParagraph, 7, true},
        {"TextLine", &IID_ITMWTextLine, 7, true},
        {"RuntimeParagraphElement", &IID_ITMWRuntimeParagraphElement, 7, true},
        {"TabUnit", &IID_ITMWTabUnit, 7, true},
        {"TabStop", &IID_ITMWTabStop, 7, false},
        {"GroupTreeNode", &IID_ITMWGroupTreeNode, 7, true},
        {"ToolbarControlBase", &IID_ITMWToolbarControlBase, 7, true},
        {"ToolbarListItem", &IID_ITMWToolbarListItem, 7, true},
    };
    for (const auto& item : items) {
        SCOPED_TRACE(item.name);
        ComPtr<ITypeInfo> info = VtableInfo(*item.iid);
        ASSERT_TRUE(info);
        for (UINT i = 0; i < 4; ++i) {
            FUNCDESC* f = nullptr;
            ASSERT_EQ(S_OK, info->GetFuncDesc(i, &f));
            EXPECT_EQ(kCollectionMembers[i].id, f->memid);
            EXPECT_EQ(static_cast<SHORT>((item.firstSlot + i) * sizeof(void*)), f->oVft);
            if (i == 0) {
                EXPECT_EQ(item.deepOptional, IsOptionalTrue(f->lprgelemdescParam[0]));
            }
            if (i == 1) {
                EXPECT_EQ(item.deepOptional, IsOptionalTrue(f->lprgelemdescParam[1]));
                std::vector<std::wstring> names = NamesOf(info.Get(), f->memid);
                ASSERT_EQ(3u, names.size());
                EXPECT_EQ(std::wstring(item.name, item.name + strlen(item.name)), names[1]);
            }
            info->ReleaseFuncDesc(f);
        }
    }
}

TEST_F(CollectionComTest, TheDrawingObjectInterfaceHasItsEighteenAccessors) {
    ComPtr<ITypeInfo> info = VtableInfo(IID_ITMWDrawingObjectInstance);
    ASSERT_TRUE(info);
    const wchar_t* names[] = {L"StartX",    L"StartY",        L"EndX",       L"EndY",          L"LineColor",
                              L"LineStyle", L"LineThickness", L"ObjectName", L"StyleSheetName"};
    TYPEATTR* attr = nullptr;
    ASSERT_EQ(S_OK, info->GetTypeAttr(&attr));
    EXPECT_EQ(18, attr->cFuncs);
    info->ReleaseTypeAttr(attr);
    for (UINT i = 0; i < 18; ++i) {
        FUNCDESC* f = nullptr;
        ASSERT_EQ(S_OK, info->GetFuncDesc(i, &f));
        EXPECT_EQ(static_cast<MEMBERID>(i / 2 + 1), f->memid) << i;
        EXPECT_EQ(i % 2 ? INVOKE_PROPERTYPUT : INVOKE_PROPERTYGET, f->invkind) << i;
        EXPECT_EQ(static_cast<SHORT>((7 + i) * sizeof(void*)), f->oVft) << i;
        EXPECT_EQ(names[i / 2], NamesOf(info.Get(), f->memid)[0]);
        info->ReleaseFuncDesc(f);
    }
}
