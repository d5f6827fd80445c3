// The toolbar, its five controls, list items and the grid content through COM activation:
// merging and searching control collections, the controls' property rules, size texts,
// clone, copy and compare (partners included), and the grid content's holding rules.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include "tests/support/FakeObject.h"
#include "tests/support/TestSupport.h"
#include "vellumark.h"
#include "vellumark_internal.h"

using test::Bstr;
using test::ComPtr;

namespace {

// Gives null when activation fails, so callers that cannot go on assert the result. The name may
// be left out; the const_cast only satisfies the setter's LPWSTR parameter, and the setter copies
// the text.
ComPtr<ITMWToolbarControlBase> NewControl(REFCLSID clsid, const wchar_t* name = nullptr) {
    ComPtr<ITMWToolbarControlBase> control = test::Create<ITMWToolbarControlBase>(clsid);
    if (control && name) control->put_Name(const_cast<LPWSTR>(name));
    return control;
}

// Every name becomes a label control. The temporary reference ends with the statement, so
// afterwards the controls live through the collection alone.
ComPtr<ITMWToolbarControls> NewControls(std::initializer_list<const wchar_t*> names) {
    ComPtr<ITMWToolbarControls> controls = test::Create<ITMWToolbarControls>(CLSID_ToolbarControls);
    for (const wchar_t* name : names) controls->Add(NewControl(CLSID_ToolbarLabelControl, name).Get());
    return controls;
}

// Flattens a collection into names so that a whole order can be compared at once.
std::vector<std::wstring> NamesOf(ITMWToolbarControls* controls) {
    LONG count = 0;
    controls->get_Count(&count);
    std::vector<std::wstring> names;
    for (LONG i = 0; i < count; ++i) {
        ComPtr<ITMWToolbarControlBase> control;
        controls->get_Item(i, control.Put());
        Bstr name;
        if (control) control->get_Name(name.Put());
        // An empty slot gets a marker, which tells a null entry from a control whose name is
        // empty.
        names.push_back(control ? name.CStr() : L"(null)");
    }
    return names;
}

// Reads through a member pointer, so one helper serves every BSTR getter of the toolbar, including
// the joined size texts.
std::wstring TextOf(HRESULT (STDMETHODCALLTYPE ITMWToolbar::*get)(BSTR*), ITMWToolbar* toolbar) {
    Bstr text;
    EXPECT_EQ(S_OK, (toolbar->*get)(text.Put()));
    return text.CStr();
}

// Late-bound property access by name, so that one table covers every kind's properties.
DISPID IdOf(IDispatch* object, const wchar_t* name) {
    // Starts as unknown and stays so if the lookup fails; the expectation records the failure and
    // the caller's Invoke then fails too.
    DISPID id = DISPID_UNKNOWN;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    EXPECT_EQ(S_OK, object->GetIDsOfNames(IID_NULL, names, 1, 0, &id)) << name;
    return id;
}

HRESULT PutProperty(IDispatch* object, const wchar_t* name, const VARIANT& value) {
    // A bitwise copy for the argument array. It is not cleared here, because the caller still owns
    // what the value holds.
    VARIANT arg = value;
    // Automation requires the new value of a property put to be a named argument with this id;
    // passed as a plain positional argument it would be refused.
    DISPID named = DISPID_PROPERTYPUT;
    DISPPARAMS params = {&arg, &named, 1, 1};
    return object->Invoke(IdOf(object, name), IID_NULL, 0, DISPATCH_PROPERTYPUT, &params, nullptr, nullptr, nullptr);
}

// The property setter named, looked up in a vtable interface's type information and then in its
// bases: its slot's byte offset and its parameter's type.
struct Setter {
    bool found = false;
    // In bytes, not slots; PutText divides by the size of a pointer.
    SHORT offset = 0;
    // VT_LPWSTR or VT_BSTR for the text setters. PutText refuses to call a slot whose parameter is
    // anything but VT_LPWSTR.
    VARTYPE parameter = VT_EMPTY;
};

// Searches one interface level for the setter and calls itself on the base when that level has
// none. For a label's "Name" the label interface gives nothing, and the control base interface
// then supplies the slot.
Setter FindSetter(ITypeInfo* vtable, const wchar_t* name) {
    Setter setter;
    LPOLESTR names[] = {const_cast<LPOLESTR>(name)};
    MEMBERID id = MEMBERID_NIL;
    TYPEATTR* attr = nullptr;
    if (FAILED(vtable->GetTypeAttr(&attr))) return setter;
    // The name lookup gives just an id. The functions of this level are searched for it
    // afterwards, and when none fits, the search still moves on to the base.
    if (SUCCEEDED(vtable->GetIDsOfNames(names, 1, &id))) {
        for (UINT i = 0; i < attr->cFuncs && !setter.found; ++i) {
            FUNCDESC* f = nullptr;
            if (FAILED(vtable->GetFuncDesc(i, &f))) continue;
            // A property's getter and setter share one id, so the kind of call decides. The single
            // parameter is the new value.
            if (f->memid == id && f->invkind == INVOKE_PROPERTYPUT && f->cParams == 1) {
                // Copies plain values out of the description, so nothing in the result points into
                // it once it is released.
                setter = {true, f->oVft, f->lprgelemdescParam[0].tdesc.vt};
            }
            vtable->ReleaseFuncDesc(f);
        }
    }
    // Implementation 0 of an interface is its base. An interface without one, as IUnknown is, ends
    // the recursion.
    if (!setter.found && attr->cImplTypes > 0) {
        HREFTYPE ref = 0;
        ComPtr<ITypeInfo> base;
        if (SUCCEEDED(vtable->GetRefTypeOfImplType(0, &ref)) && SUCCEEDED(vtable->GetRefTypeInfo(ref, base.Put())))
            setter = FindSetter(base.Get(), name);
    }
    // Released last, since both the loop and the base check read it. The early return above
    // happens only when there is nothing to release.
    vtable->ReleaseTypeAttr(attr);
    return setter;
}

// The vtable half of a dual interface's type information; null when it has none.
ComPtr<ITypeInfo> VtableHalf(ITypeInfo* dispatch) {
    ComPtr<ITypeInfo> vtable;
    // Index -1 is the type library's way to ask a dual interface for its other half. On an
    // interface that is not dual the call fails, and the result is null.
    HREFTYPE ref = 0;
    if (!dispatch || FAILED(dispatch->GetRefTypeOfImplType(static_cast<UINT>(-1), &ref)) ||
        FAILED(dispatch->GetRefTypeInfo(ref, vtable.Put())))
        return nullptr;
    return vtable;
}

// The vtable half of an object's dual interface, and that interface's identifier.
ComPtr<ITypeInfo> VtableInfoOf(IDispatch* object, IID* iid) {
    // An object's type information describes its dispatch half, where functions look as a script
    // sees them; slots and true parameter types have to be read from the vtable half.
    ComPtr<ITypeInfo> dispatch;
    if (FAILED(object->GetTypeInfo(0, 0, dispatch.Put()))) return nullptr;
    ComPtr<ITypeInfo> vtable = VtableHalf(dispatch.Get());
    if (!vtable) return nullptr;
    TYPEATTR* attr = nullptr;
    // The identifier is written only when everything before has succeeded, so a caller must check
    // the result before using it.
    if (FAILED(vtable->GetTypeAttr(&attr))) return nullptr;
    *iid = attr->guid;
    vtable->ReleaseTypeAttr(attr);
    return vtable;
}

// A plain-wide-string setter, which automation cannot call, called the way a host compiled
// against the type library calls it: through the vtable slot that the type information gives.
HRESULT PutText(IDispatch* object, const wchar_t* name, const wchar_t* text) {
    // Finds the slot by name, asks the object for the very interface the slot belongs to, and
    // calls the function there directly.
    IID iid{};
    ComPtr<ITypeInfo> vtable = VtableInfoOf(object, &iid);
    if (!vtable) return E_FAIL;
    Setter setter = FindSetter(vtable.Get(), name);
    // The expectations only record a problem and let the run go on; the check after them is what
    // keeps a wrong function from being called through the raw pointer.
    EXPECT_TRUE(setter.found) << name;
    EXPECT_EQ(VT_LPWSTR, setter.parameter) << name;
    if (!setter.found || setter.parameter != VT_LPWSTR) return E_FAIL;
    ComPtr<IUnknown> itf;
    // The slot offset holds only in this interface's vtable, so a pointer to some other interface
    // of the object will not do.
    HRESULT hr = object->QueryInterface(iid, itf.PutVoid());
    if (FAILED(hr)) return hr;
    using Put = HRESULT(STDMETHODCALLTYPE*)(IUnknown*, LPWSTR);
    // A COM interface pointer points at a pointer to its table of functions, which is read here as
    // an array.
    void** slots = *reinterpret_cast<void***>(itf.Get());
    // Turns the byte offset into an index: with 8-byte pointers an offset of 80 is slot 10.
    Put put = reinterpret_cast<Put>(slots[setter.offset / static_cast<SHORT>(sizeof(void*))]);
    return put(itf.Get(), const_cast<LPWSTR>(text));
}

// The caller owns the result and has to clear it, which is why the tests wrap it in a Value or
// take it over through TextProperty. After a failed call it is still empty.
VARIANT GetProperty(IDispatch* object, const wchar_t* name) {
    VARIANT result;
    VariantInit(&result);
    DISPPARAMS none = {nullptr, nullptr, 0, 0};
    EXPECT_EQ(S_OK, object->Invoke(IdOf(object, name), IID_NULL, 0, DISPATCH_PROPERTYGET, &none, &result, nullptr,
                                   nullptr))
        << name;
    return result;
}

// A VARIANT that owns what it holds.
struct Value {
    VARIANT v;
    // Every VARIANT has to be initialised before anything can copy into it or clear it; the makers
    // below start from this.
    Value() { VariantInit(&v); }
    // Takes over the VARIANT without copying, so whoever passes one in must not clear it as well.
    explicit Value(const VARIANT& taken) : v(taken) {}
    // Copies the string too, so that each Value frees its own. The case tables need this, as their
    // rows are copied from the initialiser list.
    Value(const Value& o) { VariantInit(&v), VariantCopy(&v, const_cast<VARIANT*>(&o.v)); }
    ~Value() { VariantClear(&v); }
    static Value Text(const wchar_t* s) {
        Value x;
        V_VT(&x.v) = VT_BSTR;
        // The string is allocated here and freed by the destructor.
        V_BSTR(&x.v) = SysAllocString(s);
        return x;
    }
    static Value Long(LONG n) {
        Value x;
        V_VT(&x.v) = VT_I4;
        V_I4(&x.v) = n;
        return x;
    }
    static Value Double(double d) {
        Value x;
        V_VT(&x.v) = VT_R8;
        V_R8(&x.v) = d;
        return x;
    }
    // The bits as given, so that no conversion on the way turns a 1 into VARIANT_TRUE.
    static Value BoolBits(VARIANT_BOOL b) {
        Value x;
        V_VT(&x.v) = VT_BOOL;
        // Stored without normalising, so values such as 1, 2 or -2 reach the setter and its own
        // rule can be tested.
        V_BOOL(&x.v) = b;
        return x;
    }
    static Value Bool(bool b) {
        Value x;
        V_VT(&x.v) = VT_BOOL;
        V_BOOL(&x.v) = b ? VARIANT_TRUE : VARIANT_FALSE;
        return x;
    }
    // VarCmp compares values and may call two different types equal, so a test that cares about
    // the type checks it separately. The casts are there because it takes pointers to non-const.
    bool operator==(const Value& o) const { return VarCmp(const_cast<VARIANT*>(&v), const_cast<VARIANT*>(&o.v), 0, 0) == VARCMP_EQ; }
};

// Texts through their vtable setters, every other value late-bound.
HRESULT Put(IDispatch* object, const wchar_t* name, const Value& value) {
    // The stored type picks the route: a text setter called late-bound would fail, and the other
    // setters have no plain string parameter for PutText.
    return V_VT(&value.v) == VT_BSTR ? PutText(object, name, V_BSTR(&value.v)) : PutProperty(object, name, value.v);
}

VARIANT_BOOL EqualsOf(ITMWToolbarControlBase* a, ITMWToolbarControlBase* b) {
    // 2 is neither VARIANT_TRUE nor VARIANT_FALSE, so an Equals that never writes its answer fails
    // whichever result is expected.
    VARIANT_BOOL equal = 2;
    EXPECT_EQ(S_OK, a->Equals(b, &equal));
    return equal;
}

std::wstring ErrorDescription() {
    ComPtr<IErrorInfo> info;
    // GetErrorInfo hands over the thread's error object and clears it, so a description can be
    // read once and must be read right after the call that failed.
    if (GetErrorInfo(0, info.Put()) != S_OK || !info) return L"(none)";
    Bstr text;
    info->GetDescription(text.Put());
    return text.CStr();
}

const CLSID* const kControlClasses[] = {&CLSID_ToolbarButtonControl, &CLSID_ToolbarComboBoxControl,
                                        &CLSID_ToolbarLabelControl, &CLSID_ToolbarSeparatorControl,
                                        &CLSID_ToolbarTextBoxControl};

}  // namespace

// --- The toolbar -----------------------------------------------------------------------

TEST(Toolbar, NewOneHasItsDefaultsAndRefusesNullOutPointers) {
    ComPtr<ITMWToolbar> toolbar = test::Create<ITMWToolbar>(CLSID_Toolbar);
    ASSERT_TRUE(toolbar);
    // The joined texts show one decimal and then the unit, with nothing between them.
    EXPECT_EQ(L"800.0px", TextOf(&ITMWToolbar::GetWidthAndUnit, toolbar.Get()));
    EXPECT_EQ(L"26.0px", TextOf(&ITMWToolbar::GetHeightAndUnit, toolbar.Get()));
    EXPECT_EQ(L"0.0px", TextOf(&ITMWToolbar::GetLeftAndUnit, toolbar.Get()));
    EXPECT_EQ(L"0.0px", TextOf(&ITMWToolbar::GetTopAndUnit, toolbar.Get()));
    EXPECT_EQ(L"mwtoolbar", TextOf(&ITMWToolbar::get_StyleClassName, toolbar.Get()));
    EXPECT_EQ(L"", TextOf(&ITMWToolbar::get_Name, toolbar.Get()));
    ComPtr<ITMWToolbarControls> controls;
    EXPECT_EQ(S_OK, toolbar->get_Controls(controls.Put()));
    // A new toolbar has no control collection until one is put, unlike the combo box, which has a
    // list of items from the start.
    EXPECT_FALSE(controls);

    // Two loops, because text getters and number getters have different member pointer types and
    // cannot share one list.
    for (auto get : {&ITMWToolbar::get_LeftUnit, &ITMWToolbar::get_TopUnit, &ITMWToolbar::get_WidthUnit,
                     &ITMWToolbar::get_HeightUnit, &ITMWToolbar::get_StyleClassName, &ITMWToolbar::GetLeftAndUnit,
                     &ITMWToolbar::GetTopAndUnit, &ITMWToolbar::GetWidthAndUnit, &ITMWToolbar::GetHeightAndUnit,
                     &ITMWToolbar::get_VerticalAlignment, &ITMWToolbar::get_Name})
        EXPECT_EQ(E_POINTER, (toolbar.Get()->*get)(nullptr));
    for (auto get : {&ITMWToolbar::get_Left, &ITMWToolbar::get_Top, &ITMWToolbar::get_Width, &ITMWToolbar::get_Height})
        EXPECT_EQ(E_POINTER, (toolbar.Get()->*get)(nullptr));
    EXPECT_EQ(E_POINTER, toolbar->get_Controls(nullptr));
    // The name is null as well, yet the missing out pointer decides the result; a null name alone
    // is simply not found, as the search test shows.
    EXPECT_EQ(E_POINTER, toolbar->FindElementWithName(nullptr, nullptr));

    // Texts are kept up to their first NUL; a null text empties.
    Bstr embedded(SysAllocStringLen(L"top\0hidden", 10));
    // The BSTR counts ten characters, three of them before the embedded NUL, and only those three
    // may come back.
    ASSERT_EQ(S_OK, toolbar->put_VerticalAlignment(embedded.Get()));
    EXPECT_EQ(L"top", TextOf(&ITMWToolbar::get_VerticalAlignment, toolbar.Get()));
    ASSERT_EQ(S_OK, toolbar->put_StyleClassName(nullptr));
    EXPECT_EQ(L"", TextOf(&ITMWToolbar::get_StyleClassName, toolbar.Get()));
    // Clears the unit and leaves the size alone, so the joined text is the number by itself.
    ASSERT_EQ(S_OK, toolbar->put_WidthUnit(nullptr));
    EXPECT_EQ(L"800.0", TextOf(&ITMWToolbar::GetWidthAndUnit, toolbar.Get()));
    // A large size is written out in full, here with 21 digits before the point, and never with an
    // exponent.
    ASSERT_EQ(S_OK, toolbar->put_Left(1e20));
    EXPECT_EQ(L"100000000000000000000.0px", TextOf(&ITMWToolbar::GetLeftAndUnit, toolbar.Get()));
}

TEST(Toolbar, InsertToolbarAtMergesTheVeryControlsAtAPosition) {
    // The table fixes the order of the checks. A null argument or a negative index is refused with
    // E_INVALIDARG even without a collection; only good arguments then meet E_FAIL for the missing
    // one. With two controls present, indices 0 to 2 are valid, 2 appends and 3 is refused.
    struct Case {
        const char* name;
        // When false the toolbar is left without a collection, and there is nothing afterwards to
        // compare names with.
        bool hasCollection;
        bool nullArgument;
        LONG index;
        std::vector<const wchar_t*> argument;
        HRESULT expected;
        std::vector<std::wstring> after;  // the toolbar's control names afterwards
    } cases[] = {
        {"no collection", false, false, 0, {L"x"}, E_FAIL, {}},
        {"no collection, null argument", false, true, 0, {}, E_INVALIDARG, {}},
        {"no collection, index -1", false, false, -1, {L"x"}, E_INVALIDARG, {}},
        {"null argument", true, true, 0, {}, E_INVALIDARG, {L"a", L"b"}},
        {"index -1", true, false, -1, {L"x"}, E_INVALIDARG, {L"a", L"b"}},
        {"index count + 1", true, false, 3, {L"x"}, E_INVALIDARG, {L"a", L"b"}},
        {"index count appends", true, false, 2, {L"x", L"y"}, S_OK, {L"a", L"b", L"x", L"y"}},
        {"index 0 keeps the order", true, false, 0, {L"x", L"y"}, S_OK, {L"x", L"y", L"a", L"b"}},
        {"in the middle", true, false, 1, {L"x"}, S_OK, {L"a", L"x", L"b"}},
        {"an empty argument", true, false, 1, {}, S_OK, {L"a", L"b"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ComPtr<ITMWToolbar> toolbar = test::Create<ITMWToolbar>(CLSID_Toolbar);
        ComPtr<ITMWToolbarControls> own = NewControls({L"a", L"b"});
        // The toolbar holds this very collection, so a merge can be read from own without asking
        // the toolbar again.
        if (c.hasCollection) toolbar->put_Controls(own.Get());
        ComPtr<ITMWToolbarControls> argument = test::Create<ITMWToolbarControls>(CLSID_ToolbarControls);
        // The inserted controls are buttons and those already there are labels, so the merge is
        // seen to work across kinds.
        for (const wchar_t* name : c.argument) argument->Add(NewControl(CLSID_ToolbarButtonControl, name).Get());
        EXPECT_EQ(c.expected, toolbar->InsertToolbarAt(c.index, c.nullArgument ? nullptr : argument.Get()));
        // Without a collection only the result code counts.
        if (!c.hasCollection) continue;
        EXPECT_EQ(c.after, NamesOf(own.Get()));
        if (c.expected != S_OK || c.argument.empty()) continue;
        // Nothing is cloned: both collections hold the same objects.
        ComPtr<ITMWToolbarControlBase> inserted, source;
        // The argument's first control has to sit at the requested index. For index 1 and "x" the
        // order is a, x, b, and item 1 is the same object as the argument's item 0.
        own->get_Item(c.index, inserted.Put());
        argument->get_Item(0, source.Put());
        EXPECT_EQ(inserted.Get(), source.Get());
        LONG count = 0;
        argument->get_Count(&count);
        EXPECT_EQ(static_cast<LONG>(c.argument.size()), count) << "the argument keeps its controls";
    }
}

TEST(Toolbar, FindElementWithNameGivesTheFirstExactMatchOrMinusOne) {
    ComPtr<ITMWToolbar> toolbar = test::Create<ITMWToolbar>(CLSID_Toolbar);
    // 7 is a value that no case expects, so an index left unwritten is noticed.
    LONG index = 7;
    Bstr print(L"Print");
    EXPECT_EQ(S_OK, toolbar->FindElementWithName(print.Get(), &index));
    EXPECT_EQ(-1, index) << "no collection";

    ComPtr<ITMWToolbarControls> controls = NewControls({L"print", L"", L"Print", L"Print"});
    // Puts an empty slot in front, which the search has to step over. The collection is then null,
    // "print", "", "Print", "Print", with "Print" first at 3.
    controls->Insert(0, nullptr);
    toolbar->put_Controls(controls.Get());
    // The search is case-sensitive and takes whole names only. An empty or null name finds
    // nothing, although item 2 has an empty name.
    const struct {
        const wchar_t* name;  // null: a null BSTR
        LONG expected;
    } cases[] = {
        {L"Print", 3}, {L"print", 1}, {L"PRINT", -1}, {L"", -1}, {L"Prin", -1}, {nullptr, -1},
    };
    for (const auto& c : cases) {
        Bstr name(c.name);
        index = 7;
        EXPECT_EQ(S_OK, toolbar->FindElementWithName(name.Get(), &index)) << (c.name ? c.name : L"(null)");
        EXPECT_EQ(c.expected, index) << (c.name ? c.name : L"(null)");
    }
    // The text is compared only up to its first NUL.
    Bstr embedded(SysAllocStringLen(L"print\0er", 8));
    // Five characters stand before the NUL, so the search sees "print" and finds item 1.
    EXPECT_EQ(S_OK, toolbar->FindElementWithName(embedded.Get(), &index));
    EXPECT_EQ(1, index);
}

TEST(Toolbar, ValueTextsPairEachSizeWithItsUnit) {
    using Size = HRESULT (STDMETHODCALLTYPE ITMWToolbar::*)(double);
    using Unit = HRESULT (STDMETHODCALLTYPE ITMWToolbar::*)(LPWSTR);
    using Text = HRESULT (STDMETHODCALLTYPE ITMWToolbar::*)(BSTR*);
    // Covers rounding to one decimal (1.26 gives 1.3 and 0.04 gives 0.0), a negative size, and the
    // null unit, which acts like an empty one.
    const struct {
        Size putSize;
        double size;
        Unit putUnit;
        const wchar_t* unit;
        Text text;
        const wchar_t* expected;
    } cases[] = {
        {&ITMWToolbar::put_Width, -5, &ITMWToolbar::put_WidthUnit, L"", &ITMWToolbar::GetWidthAndUnit, L"-5.0"},
        {&ITMWToolbar::put_Width, 640, &ITMWToolbar::put_WidthUnit, L"px", &ITMWToolbar::GetWidthAndUnit, L"640.0px"},
        {&ITMWToolbar::put_Height, 1.26, &ITMWToolbar::put_HeightUnit, L"em", &ITMWToolbar::GetHeightAndUnit,
         L"1.3em"},
        {&ITMWToolbar::put_Top, 0.04, &ITMWToolbar::put_TopUnit, L"px", &ITMWToolbar::GetTopAndUnit, L"0.0px"},
        {&ITMWToolbar::put_Left, 12, &ITMWToolbar::put_LeftUnit, L"pt", &ITMWToolbar::GetLeftAndUnit, L"12.0pt"},
        {&ITMWToolbar::put_Left, 1, &ITMWToolbar::put_LeftUnit, nullptr, &ITMWToolbar::GetLeftAndUnit, L"1.0"},
    };
    for (const auto& c : cases) {
        // A new toolbar per case, so a unit left from one row cannot pass for the next row's
        // result.
        ComPtr<ITMWToolbar> toolbar = test::Create<ITMWToolbar>(CLSID_Toolbar);
        ASSERT_EQ(S_OK, (toolbar.Get()->*c.putSize)(c.size));
        ASSERT_EQ(S_OK, (toolbar.Get()->*c.putUnit)(const_cast<LPWSTR>(c.unit)));
        EXPECT_EQ(c.expected, TextOf(c.text, toolbar.Get()));
    }
}

TEST(Toolbar, AnswersItsInterfacesButIsNoObjectOfTheModel) {
    ComPtr<ITMWToolbar> toolbar = test::Create<ITMWToolbar>(CLSID_Toolbar);
    ComPtr<ISupportErrorInfo> errors;
    ASSERT_EQ(S_OK, toolbar.As(errors));
    EXPECT_EQ(S_OK, errors->InterfaceSupportsErrorInfo(IID_ITMWToolbar));
    // Rich errors are promised for the toolbar's own interface only, and S_FALSE is the standard
    // way to say no.
    EXPECT_EQ(S_FALSE, errors->InterfaceSupportsErrorInfo(IID_IDispatch));
    ComPtr<IUnknown> generic;
    // The toolbar lacks the model's general object interface, which each of the five controls
    // answers below.
    EXPECT_EQ(E_NOINTERFACE, toolbar->QueryInterface(IID_ITMWObject, generic.PutVoid()));
}

// --- Controls: property rules ------------------------------------------------------------

TEST(ToolbarControls, EachKindStartsWithItsDefaultsAndAnswersItsInterfaces) {
    // One row per class gives its own interface, its kind and its class name; the defaults checked
    // in the loop are the same for all five.
    const struct {
        const CLSID* clsid;
        const IID* own;
        MwToolbarControlKindEnum kind;
        const wchar_t* className;
    } kinds[] = {
        {&CLSID_ToolbarButtonControl, &IID_ITMWToolbarButtonControl, mwTBButtonControl, L"ToolbarButtonControl"},
        {&CLSID_ToolbarComboBoxControl, &IID_ITMWToolbarComboBoxControl, mwTBComboBoxControl, L"ToolbarComboBoxControl"},
        {&CLSID_ToolbarLabelControl, &IID_ITMWToolbarLabelControl, mwTBLabelControl, L"ToolbarLabelControl"},
        {&CLSID_ToolbarSeparatorControl, &IID_ITMWToolbarSeparatorControl, mwTBSeparatorControl,
         L"ToolbarSeparatorControl"},
        {&CLSID_ToolbarTextBoxControl, &IID_ITMWToolbarTextBoxControl, mwTBTextBoxControl, L"ToolbarTextBoxControl"},
    };
    for (const auto& k : kinds) {
        // Narrows the name character by character for the trace, which works because the names are
        // plain ASCII.
        SCOPED_TRACE(std::string(k.className, k.className + wcslen(k.className)));
        ComPtr<ITMWToolbarControlBase> control = NewControl(*k.clsid);
        ASSERT_TRUE(control);
        MwToolbarControlKindEnum kind{};
        control->get_Kind(&kind);
        EXPECT_EQ(k.kind, kind);
        Bstr text;
        control->get_ClassName(text.Put());
        EXPECT_STREQ(k.className, text.Get());
        VARIANT_BOOL flag = 0;
        control->get_Enabled(&flag);
        EXPECT_EQ(VARIANT_TRUE, flag);
        control->get_IsClientSide(&flag);
        EXPECT_EQ(VARIANT_FALSE, flag);
        // Starts at -1 so that a 0.0 must have been written by the getter.
        double size = -1;
        control->get_Width(&size);
        EXPECT_EQ(0.0, size);
        // Where a new toolbar answers "0.0px", a control has no unit and gives the bare number.
        control->GetWidthAndUnit(text.Put());
        EXPECT_STREQ(L"0.0", text.Get()) << "a control's units start empty";
        for (auto get : {&ITMWToolbarControlBase::get_Name, &ITMWToolbarControlBase::get_WidthUnit,
                         &ITMWToolbarControlBase::get_Action, &ITMWToolbarControlBase::get_StyleClassName}) {
            (control.Get()->*get)(text.Put());
            EXPECT_STREQ(L"", text.Get());
        }

        // The kind's own interface and the shared ones have to be reachable from any pointer to
        // the control.
        for (const IID* iid : {k.own, &IID_ITMWToolbarControlBase, &IID_ITMWToolbarControlBaseEx, &IID_IDispatch,
                               &IID_ISupportErrorInfo, &IID_ITMWObject}) {
            ComPtr<IUnknown> p;
            EXPECT_EQ(S_OK, control->QueryInterface(*iid, p.PutVoid())) << test::GuidText(*iid).c_str();
        }
        ComPtr<IUnknown> buttonEx;
        // Only the button has this companion interface; the other four must refuse it.
        EXPECT_EQ(k.kind == mwTBButtonControl ? S_OK : E_NOINTERFACE,
                  control->QueryInterface(IID_ITMWToolbarButtonControlEx, buttonEx.PutVoid()));
        ComPtr<ISupportErrorInfo> errors;
        control.As(errors);
        // Error information is claimed for the kind's own interface alone, not for the base
        // interface through which the controls are mostly used here.
        EXPECT_EQ(S_OK, errors->InterfaceSupportsErrorInfo(*k.own));
        EXPECT_EQ(S_FALSE, errors->InterfaceSupportsErrorInfo(IID_ITMWToolbarControlBase));
    }
}

TEST(ToolbarControls, FlagsAndNumbersFollowTheirRules) {
    // Each flag has its own rule. Enabled keeps the bits it is given, so 1 stays 1; IsClientSide,
    // IsMultiLine and IsLineSeparator turn any nonzero value into VARIANT_TRUE; UseButton takes
    // only VARIANT_TRUE itself as true, so 1 reads back as false. Numbers are kept without a range
    // check, which is why a kind of -7 or a negative width survives.
    const struct {
        const CLSID* clsid;
        const wchar_t* property;
        Value put;
        Value expected;
    } cases[] = {
        {&CLSID_ToolbarLabelControl, L"Enabled", Value::BoolBits(1), Value::BoolBits(1)},  // kept as given
        {&CLSID_ToolbarLabelControl, L"Enabled", Value::Bool(false), Value::Bool(false)},
        {&CLSID_ToolbarLabelControl, L"IsClientSide", Value::BoolBits(1), Value::Bool(true)},
        {&CLSID_ToolbarLabelControl, L"IsClientSide", Value::BoolBits(0), Value::Bool(false)},
        {&CLSID_ToolbarButtonControl, L"UseButton", Value::BoolBits(1), Value::Bool(false)},  // only VARIANT_TRUE
        {&CLSID_ToolbarButtonControl, L"UseButton", Value::Bool(true), Value::Bool(true)},
        {&CLSID_ToolbarTextBoxControl, L"IsMultiLine", Value::BoolBits(2), Value::Bool(true)},
        {&CLSID_ToolbarSeparatorControl, L"IsLineSeparator", Value::BoolBits(-2), Value::Bool(true)},
        {&CLSID_ToolbarButtonControl, L"Kind", Value::Long(5), Value::Long(5)},  // need not match the class
        {&CLSID_ToolbarLabelControl, L"Kind", Value::Long(-7), Value::Long(-7)},
        {&CLSID_ToolbarLabelControl, L"Width", Value::Double(-3.5), Value::Double(-3.5)},
        {&CLSID_ToolbarComboBoxControl, L"SelectedIndex", Value::Long(99), Value::Long(99)},
        {&CLSID_ToolbarComboBoxControl, L"MenuNumber", Value::Long(-1), Value::Long(-1)},
        {&CLSID_ToolbarComboBoxControl, L"Left", Value::Double(12.75), Value::Double(12.75)},
        {&CLSID_ToolbarButtonControl, L"Name", Value::Text(L""), Value::Text(L"")},
    };
    for (const auto& c : cases) {
        ComPtr<IDispatch> control = test::Create<IDispatch>(*c.clsid);
        // Put chooses the route by the value's type, so the Name row goes through the vtable and
        // the others through Invoke.
        ASSERT_EQ(S_OK, Put(control.Get(), c.property, c.put)) << c.property;
        Value read(GetProperty(control.Get(), c.property));
        // The type is compared on its own, because the value comparison could accept a match
        // between different types.
        EXPECT_EQ(V_VT(&c.expected.v), V_VT(&read.v)) << c.property;
        EXPECT_TRUE(read == c.expected) << c.property;
    }
}

// The toolbar model's text setters that take a plain wide string, by class and property.
const struct TextSetter {
    // The setters shared by all controls are listed once, on the label; the other control classes
    // appear only with the setters that they add.
    const CLSID* clsid;
    // Just the plain-string setters belong here. The toolbar's StyleClassName, VerticalAlignment
    // and Name take a BSTR and are covered by the type library test.
    const wchar_t* property;
} kTextSetters[] = {
    {&CLSID_Toolbar, L"LeftUnit"},
    {&CLSID_Toolbar, L"TopUnit"},
    {&CLSID_Toolbar, L"WidthUnit"},
    {&CLSID_Toolbar, L"HeightUnit"},
    {&CLSID_ToolbarLabelControl, L"Name"},
    {&CLSID_ToolbarLabelControl, L"WidthUnit"},
    {&CLSID_ToolbarLabelControl, L"HeightUnit"},
    {&CLSID_ToolbarLabelControl, L"Action"},
    {&CLSID_ToolbarLabelControl, L"DisplayName"},
    {&CLSID_ToolbarLabelControl, L"ImageName"},
    {&CLSID_ToolbarLabelControl, L"StyleClassName"},
    {&CLSID_ToolbarLabelControl, L"LabelText"},
    {&CLSID_ToolbarButtonControl, L"FlyOverImage"},
    {&CLSID_ToolbarButtonControl, L"Target"},
    {&CLSID_ToolbarButtonControl, L"TextValue"},
    {&CLSID_ToolbarButtonControl, L"Tooltip"},
    {&CLSID_ToolbarComboBoxControl, L"ClientSidePrefix"},
    {&CLSID_ToolbarComboBoxControl, L"ClientSideSuffix"},
    {&CLSID_ToolbarTextBoxControl, L"DefaultText"},
    {&CLSID_ToolbarListItem, L"DisplayName"},
    {&CLSID_ToolbarListItem, L"Value"},
};

std::wstring TextProperty(IDispatch* object, const wchar_t* name) {
    Value read(GetProperty(object, name));
    // A null string, an empty one and a value that is no text all read as "", so this helper
    // cannot tell them apart.
    return V_VT(&read.v) == VT_BSTR && V_BSTR(&read.v) ? V_BSTR(&read.v) : L"";
}

TEST(ToolbarTexts, EverySetterCopiesUpToTheFirstNulAndNullEmpties) {
    for (const TextSetter& t : kTextSetters) {
        SCOPED_TRACE(std::string(t.property, t.property + wcslen(t.property)));
        ComPtr<IDispatch> object = test::Create<IDispatch>(*t.clsid);
        ASSERT_TRUE(object);
        // A writable buffer, because the test changes it after the put.
        wchar_t given[] = L"ab\0cd";
        ASSERT_EQ(S_OK, PutText(object.Get(), t.property, given));
        // If the object had kept the pointer instead of a copy, the text read next would be "xb".
        given[0] = L'x';
        EXPECT_EQ(L"ab", TextProperty(object.Get(), t.property)) << "a copy, up to the first NUL";
        ASSERT_EQ(S_OK, PutText(object.Get(), t.property, nullptr));
        EXPECT_EQ(L"", TextProperty(object.Get(), t.property));
    }
}

// Automation has no plain wide string to pass: a late-bound put fails and changes nothing.
TEST(ToolbarTexts, ALateBoundPutCannotReachThem) {
    for (const TextSetter& t : kTextSetters) {
        SCOPED_TRACE(std::string(t.property, t.property + wcslen(t.property)));
        ComPtr<IDispatch> object = test::Create<IDispatch>(*t.clsid);
        // A text is put first through the vtable, so that an untouched property can be told from
        // one the failed put has emptied.
        ASSERT_EQ(S_OK, PutText(object.Get(), t.property, L"kept"));
        // The parameter is declared VT_LPWSTR, a type automation cannot convert to, so Invoke
        // refuses before the setter runs.
        EXPECT_EQ(DISP_E_BADVARTYPE, PutProperty(object.Get(), t.property, Value::Text(L"new").v));
        EXPECT_EQ(L"kept", TextProperty(object.Get(), t.property));
    }
}

TEST(ToolbarControls, NullOutPointersGiveInvalidArgumentOrPointerAsListed) {
    ComPtr<ITMWToolbarButtonControl> button = test::Create<ITMWToolbarButtonControl>(CLSID_ToolbarButtonControl);
    ComPtr<ITMWToolbarComboBoxControl> combo = test::Create<ITMWToolbarComboBoxControl>(CLSID_ToolbarComboBoxControl);
    ComPtr<ITMWToolbarLabelControl> label = test::Create<ITMWToolbarLabelControl>(CLSID_ToolbarLabelControl);
    ComPtr<ITMWToolbarTextBoxControl> textBox = test::Create<ITMWToolbarTextBoxControl>(CLSID_ToolbarTextBoxControl);
    ComPtr<ITMWToolbarSeparatorControl> separator =
        test::Create<ITMWToolbarSeparatorControl>(CLSID_ToolbarSeparatorControl);
    // The companion interfaces lend plain strings, and their getters have to check the out pointer
    // as well.
    ComPtr<ITMWToolbarControlBaseEx> companion;
    ComPtr<ITMWToolbarButtonControlEx> buttonCompanion;
    ASSERT_EQ(S_OK, button.As(companion));
    ASSERT_EQ(S_OK, button.As(buttonCompanion));
    // The calls run while the table is being filled, so each row already holds its result when the
    // loop below compares them. Which of the two codes a getter gives differs from member to
    // member: the combo box answers E_INVALIDARG for MenuNumber but E_POINTER for SelectedIndex.
    const struct {
        const char* name;
        HRESULT actual;
        HRESULT expected;
    } cases[] = {
        {"IsClientSide", button->get_IsClientSide(nullptr), E_INVALIDARG},
        {"MaxItemsPerMenu", combo->get_MaxItemsPerMenu(nullptr), E_INVALIDARG},
        {"MenuNumber", combo->get_MenuNumber(nullptr), E_INVALIDARG},
        {"combo Left", combo->get_Left(nullptr), E_INVALIDARG},
        {"combo Top", combo->get_Top(nullptr), E_INVALIDARG},
        {"IsMultiLine", textBox->get_IsMultiLine(nullptr), E_INVALIDARG},
        {"IsLineSeparator", separator->get_IsLineSeparator(nullptr), E_INVALIDARG},
        {"Name", button->get_Name(nullptr), E_POINTER},
        {"Width", button->get_Width(nullptr), E_POINTER},
        {"Kind", button->get_Kind(nullptr), E_POINTER},
        {"Enabled", button->get_Enabled(nullptr), E_POINTER},
        {"ClassName", button->get_ClassName(nullptr), E_POINTER},
        {"GetWidthAndUnit", button->GetWidthAndUnit(nullptr), E_POINTER},
        {"GetHeightAndUnit", button->GetHeightAndUnit(nullptr), E_POINTER},
        {"PartnerControl", button->get_PartnerControl(nullptr), E_POINTER},
        {"UseButton", button->get_UseButton(nullptr), E_POINTER},
        {"Tooltip", button->get_Tooltip(nullptr), E_POINTER},
        {"ListItems", combo->get_ListItems(nullptr), E_POINTER},
        {"SelectedIndex", combo->get_SelectedIndex(nullptr), E_POINTER},
        {"ClientSidePrefix", combo->get_ClientSidePrefix(nullptr), E_POINTER},
        {"LabelText", label->get_LabelText(nullptr), E_POINTER},
        {"DefaultText", textBox->get_DefaultText(nullptr), E_POINTER},
        {"Clone", button->Clone(VARIANT_TRUE, nullptr), E_POINTER},
        {"Equals", button->Equals(label.Get(), nullptr), E_POINTER},
        {"CopyTo null", button->CopyTo(nullptr, VARIANT_TRUE), E_POINTER},
        {"getName", companion->getName(nullptr), E_POINTER},
        {"companion GetWidthAndUnit", companion->GetWidthAndUnit(nullptr), E_POINTER},
        {"getTooltip", buttonCompanion->getTooltip(nullptr), E_POINTER},
    };
    for (const auto& c : cases) EXPECT_EQ(c.expected, c.actual) << c.name;
}

TEST(ToolbarControls, CompanionHandsOutTheControlsOwnTexts) {
    ComPtr<ITMWToolbarButtonControl> button = test::Create<ITMWToolbarButtonControl>(CLSID_ToolbarButtonControl);
    ComPtr<ITMWToolbarControlBaseEx> companion;
    ComPtr<ITMWToolbarButtonControlEx> buttonCompanion;
    ASSERT_EQ(S_OK, button.As(companion));
    ASSERT_EQ(S_OK, button.As(buttonCompanion));
    // Both receive lent pointers that belong to the control and are not freed here.
    LPWSTR first = nullptr, second = nullptr;
    ASSERT_EQ(S_OK, companion->getName(&first));
    ASSERT_NE(nullptr, first);
    EXPECT_STREQ(L"", first) << "an empty text, not null";

    // A named buffer, so that its address can be compared with the one handed back.
    wchar_t given[] = L"print";
    button->put_Name(given);
    // Asked twice to compare addresses: equal pointers show that the control lends its stored text
    // and makes no copy for each call.
    companion->getName(&first);
    companion->getName(&second);
    EXPECT_NE(given, first) << "the setter copies";
    EXPECT_EQ(first, second) << "no copy on the way out";
    EXPECT_STREQ(L"print", first);

    button->put_Tooltip(const_cast<LPWSTR>(L"tip"));
    buttonCompanion->getTooltip(&first);
    EXPECT_STREQ(L"tip", first);
    // List items follow the same lending rule through a companion interface of their own.
    ComPtr<ITMWToolbarListItem> item = test::Create<ITMWToolbarListItem>(CLSID_ToolbarListItem);
    ComPtr<ITMWToolbarListItemEx> itemCompanion;
    ASSERT_EQ(S_OK, item.As(itemCompanion));
    item->put_Value(const_cast<LPWSTR>(L"2"));
    itemCompanion->getValue(&first);
    EXPECT_STREQ(L"2", first);
    EXPECT_EQ(E_POINTER, itemCompanion->getDisplayName(nullptr));
}

TEST(ToolbarControls, SizeTextsFollowTheValuesAndLentTextsStayValid) {
    ComPtr<ITMWToolbarControlBase> control = NewControl(CLSID_ToolbarTextBoxControl);
    ComPtr<ITMWToolbarControlBaseEx> companion;
    ASSERT_EQ(S_OK, control.As(companion));
    control->put_Width(120);
    control->put_WidthUnit(const_cast<LPWSTR>(L"px"));
    Bstr text;
    ASSERT_EQ(S_OK, control->GetWidthAndUnit(text.Put()));
    EXPECT_STREQ(L"120.0px", text.Get());

    LPWSTR lent = nullptr;
    // The companion lends this text as a plain pointer, while the public getter above gives a BSTR
    // that the test owns.
    ASSERT_EQ(S_OK, companion->GetWidthAndUnit(&lent));
    EXPECT_STREQ(L"120.0px", lent);
    LPWSTR again = nullptr;
    companion->GetWidthAndUnit(&again);
    EXPECT_EQ(lent, again) << "built once until something changes";

    // A new size has to discard the text built for 120, or the old one would be given again.
    control->put_Width(80);
    control->GetWidthAndUnit(text.Put());
    EXPECT_STREQ(L"80.0px", text.Get());
    // The unit must do the same as the size, since either one changes the joined text.
    control->put_WidthUnit(const_cast<LPWSTR>(L"%"));
    LPWSTR current = nullptr;
    companion->GetWidthAndUnit(&current);
    EXPECT_STREQ(L"80.0%", current);
    // The earlier pointer is still held by a caller, so a rebuilt text must not overwrite or free
    // the old one while the control lives.
    EXPECT_STREQ(L"120.0px", lent) << "the text lent before the change is still there";

    // A negative size is rounded by its magnitude, so -2.26 gives -2.3.
    control->put_Height(-2.26);
    control->put_HeightUnit(const_cast<LPWSTR>(L"em"));
    companion->GetHeightAndUnit(&current);
    EXPECT_STREQ(L"-2.3em", current);

    // A copy into the control changes what it answers.
    ComPtr<ITMWToolbarControlBase> source = NewControl(CLSID_ToolbarTextBoxControl);
    // The source has a width but no unit. After the copy the "%" has to be gone too, which gives
    // "5.0".
    source->put_Width(5);
    ASSERT_EQ(S_OK, source->CopyTo(control.Get(), VARIANT_FALSE));
    control->GetWidthAndUnit(text.Put());
    EXPECT_STREQ(L"5.0", text.Get());
}

// --- Controls: clone, copy and compare -------------------------------------------------

TEST(ToolbarControlClones, DeepCloneGivesANewPartnerAndShallowSharesIt) {
    ComPtr<ITMWToolbarButtonControl> button = test::Create<ITMWToolbarButtonControl>(CLSID_ToolbarButtonControl);
    ComPtr<ITMWToolbarLabelControl> label = test::Create<ITMWToolbarLabelControl>(CLSID_ToolbarLabelControl);
    label->put_LabelText(const_cast<LPWSTR>(L"Page"));
    label->put_Width(40);
    ComPtr<ITMWToolbarControlBase> partner;
    label.As(partner);
    // The partner is of another kind than the button, so the deep clone has to rebuild it as a
    // label and not as a second button.
    button->put_PartnerControl(partner.Get());

    ComPtr<ITMWToolbarControlBase> deep, shallow;
    ASSERT_EQ(S_OK, button->Clone(VARIANT_TRUE, deep.Put()));
    ASSERT_EQ(S_OK, button->Clone(VARIANT_FALSE, shallow.Put()));
    ComPtr<ITMWToolbarButtonControl> deepButton, shallowButton;
    ASSERT_EQ(S_OK, deep.As(deepButton));
    ASSERT_EQ(S_OK, shallow.As(shallowButton));
    ComPtr<ITMWToolbarControlBase> deepPartner, shallowPartner;
    deepButton->get_PartnerControl(deepPartner.Put());
    shallowButton->get_PartnerControl(shallowPartner.Put());
    // The shallow clone holds the same partner object, so a change to the partner would be seen
    // from both buttons.
    EXPECT_EQ(partner.Get(), shallowPartner.Get());
    ASSERT_TRUE(deepPartner);
    EXPECT_NE(partner.Get(), deepPartner.Get());
    // Reaching the label's interface and reading its text shows that the partner was cloned with
    // the properties of its own kind.
    ComPtr<ITMWToolbarLabelControl> deepLabel;
    ASSERT_EQ(S_OK, deepPartner.As(deepLabel));
    Bstr text;
    deepLabel->get_LabelText(text.Put());
    EXPECT_STREQ(L"Page", text.Get());
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(partner.Get(), deepPartner.Get()));
    // One clone has the original partner and the other a copy. They are equal only because
    // partners are compared by content and not by address.
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(deep.Get(), shallow.Get()));
}

TEST(ToolbarControlClones, AnotherKindIsNoTargetAndNeverEqual) {
    // The two names differ, so a copy that had begun before the refusal would leave "same" in the
    // button.
    ComPtr<ITMWToolbarControlBase> label = NewControl(CLSID_ToolbarLabelControl, L"same");
    ComPtr<ITMWToolbarControlBase> button = NewControl(CLSID_ToolbarButtonControl, L"other");
    // The target must answer the source kind's own interface; a label asked to copy into a button
    // reports E_NOINTERFACE.
    EXPECT_EQ(E_NOINTERFACE, label->CopyTo(button.Get(), VARIANT_TRUE));
    Bstr name;
    button->get_Name(name.Put());
    EXPECT_STREQ(L"other", name.Get()) << "nothing copied";
    EXPECT_EQ(VARIANT_FALSE, EqualsOf(label.Get(), button.Get()));
    // Starts as true, so the false expected below has to be written by the call.
    VARIANT_BOOL equal = VARIANT_TRUE;
    // The same question through the general object interface, which has its own Equals entry, must
    // give the same answer.
    ComPtr<ITMWObject> generic;
    ASSERT_EQ(S_OK, label.As(generic));
    EXPECT_EQ(S_OK, generic->Equals(button.Get(), &equal));
    EXPECT_EQ(VARIANT_FALSE, equal);
}

// Every property of every kind reaches a clone; changing one afterwards makes the two unequal
// only when it is one that Equals compares.
TEST(ToolbarControlClones, CloneKeepsEveryPropertyAndEqualsComparesItsSet) {
    // A row names a property, a value to set on the source, another to put on the clone, and
    // whether Equals looks at it. The first value departs from the default where that is known
    // here, such as Enabled, which starts true and is set to false; a clone that forgot the
    // property would then show.
    const struct {
        const CLSID* clsid;
        const wchar_t* property;
        Value value;
        Value other;
        // False marks a property that is cloned but not compared, so two controls may differ in
        // Action or Tooltip and still be equal. A property added to Equals needs its row changed.
        bool compared;
    } cases[] = {
        {&CLSID_ToolbarLabelControl, L"Name", Value::Text(L"n"), Value::Text(L"N"), true},
        {&CLSID_ToolbarLabelControl, L"Width", Value::Double(12.5), Value::Double(12.25), true},
        {&CLSID_ToolbarLabelControl, L"Height", Value::Double(3), Value::Double(-3), true},
        {&CLSID_ToolbarLabelControl, L"WidthUnit", Value::Text(L"px"), Value::Text(L"em"), true},
        {&CLSID_ToolbarLabelControl, L"HeightUnit", Value::Text(L"pt"), Value::Text(L""), true},
        {&CLSID_ToolbarLabelControl, L"Kind", Value::Long(5), Value::Long(4), true},
        {&CLSID_ToolbarLabelControl, L"Enabled", Value::Bool(false), Value::Bool(true), true},
        {&CLSID_ToolbarLabelControl, L"StyleClassName", Value::Text(L"s"), Value::Text(L"t"), true},
        {&CLSID_ToolbarLabelControl, L"Action", Value::Text(L"go"), Value::Text(L"stop"), false},
        {&CLSID_ToolbarLabelControl, L"DisplayName", Value::Text(L"Go"), Value::Text(L"Stop"), false},
        {&CLSID_ToolbarLabelControl, L"ImageName", Value::Text(L"go.gif"), Value::Text(L""), false},
        {&CLSID_ToolbarLabelControl, L"IsClientSide", Value::Bool(true), Value::Bool(false), false},
        {&CLSID_ToolbarLabelControl, L"LabelText", Value::Text(L"Page"), Value::Text(L"page"), true},
        {&CLSID_ToolbarButtonControl, L"FlyOverImage", Value::Text(L"f.gif"), Value::Text(L""), false},
        {&CLSID_ToolbarButtonControl, L"Target", Value::Text(L"_top"), Value::Text(L""), false},
        {&CLSID_ToolbarButtonControl, L"TextValue", Value::Text(L"v"), Value::Text(L""), false},
        {&CLSID_ToolbarButtonControl, L"Tooltip", Value::Text(L"tip"), Value::Text(L""), false},
        {&CLSID_ToolbarButtonControl, L"UseButton", Value::Bool(true), Value::Bool(false), false},
        {&CLSID_ToolbarComboBoxControl, L"SelectedIndex", Value::Long(3), Value::Long(2), true},
        {&CLSID_ToolbarComboBoxControl, L"ClientSidePrefix", Value::Text(L"<"), Value::Text(L""), false},
        {&CLSID_ToolbarComboBoxControl, L"ClientSideSuffix", Value::Text(L">"), Value::Text(L""), false},
        {&CLSID_ToolbarComboBoxControl, L"MaxItemsPerMenu", Value::Long(20), Value::Long(0), false},
        {&CLSID_ToolbarComboBoxControl, L"MenuNumber", Value::Long(4), Value::Long(0), false},
        {&CLSID_ToolbarComboBoxControl, L"Left", Value::Double(1.5), Value::Double(0), false},
        {&CLSID_ToolbarComboBoxControl, L"Top", Value::Double(2.5), Value::Double(0), false},
        {&CLSID_ToolbarTextBoxControl, L"DefaultText", Value::Text(L"10"), Value::Text(L"1"), true},
        {&CLSID_ToolbarTextBoxControl, L"IsMultiLine", Value::Bool(true), Value::Bool(false), false},
        {&CLSID_ToolbarSeparatorControl, L"IsLineSeparator", Value::Bool(true), Value::Bool(false), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.property, c.property + wcslen(c.property)));
        ComPtr<ITMWToolbarControlBase> source = test::Create<ITMWToolbarControlBase>(*c.clsid);
        ComPtr<IDispatch> sourceDispatch;
        source.As(sourceDispatch);
        // Only this property is set, so a failure in the row points at it alone.
        ASSERT_EQ(S_OK, Put(sourceDispatch.Get(), c.property, c.value));
        ComPtr<ITMWToolbarControlBase> clone;
        ASSERT_EQ(S_OK, source->Clone(VARIANT_TRUE, clone.Put()));
        ComPtr<IDispatch> cloneDispatch;
        clone.As(cloneDispatch);
        EXPECT_TRUE(Value(GetProperty(cloneDispatch.Get(), c.property)) == c.value);
        // Equality is checked before the change, as otherwise an unequal result below could have
        // another cause.
        EXPECT_EQ(VARIANT_TRUE, EqualsOf(source.Get(), clone.Get()));

        ASSERT_EQ(S_OK, Put(cloneDispatch.Get(), c.property, c.other));
        // The change is made on the clone alone. An Equals that compares too much fails the rows
        // marked false, and one that compares too little fails those marked true.
        EXPECT_EQ(c.compared ? VARIANT_FALSE : VARIANT_TRUE, EqualsOf(source.Get(), clone.Get()));
    }
}

// A NaN is unequal even to itself, so a faithful clone still counts as different. The control
// against itself must be equal, which a comparison of the numbers could not give; sameness of the
// object has to be settled first.
TEST(ToolbarControlClones, ANaNSizeEqualsNoOtherControl) {
    ComPtr<ITMWToolbarControlBase> control = NewControl(CLSID_ToolbarSeparatorControl);
    control->put_Width(std::numeric_limits<double>::quiet_NaN());
    ComPtr<ITMWToolbarControlBase> clone;
    ASSERT_EQ(S_OK, control->Clone(VARIANT_TRUE, clone.Put()));
    EXPECT_EQ(VARIANT_FALSE, EqualsOf(control.Get(), clone.Get()));
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(control.Get(), control.Get()));
}

TEST(ToolbarControlClones, ComboBoxCopiesItsListItemsDeepOrShares) {
    ComPtr<ITMWToolbarComboBoxControl> combo = test::Create<ITMWToolbarComboBoxControl>(CLSID_ToolbarComboBoxControl);
    ComPtr<ITMWToolbarListItemCollection> items;
    // The collection is there without any put, so items can be added straight away.
    ASSERT_EQ(S_OK, combo->get_ListItems(items.Put()));
    ASSERT_TRUE(items) << "created by activation of the library's own class";
    ComPtr<ITMWToolbarListItem> item = test::Create<ITMWToolbarListItem>(CLSID_ToolbarListItem);
    item->put_DisplayName(const_cast<LPWSTR>(L"One"));
    items->Add(item.Get());
    // Beyond the single item on purpose: neither the setter nor the clone may bring the index into
    // range.
    combo->put_SelectedIndex(5);

    ComPtr<ITMWToolbarControlBase> deep, shallow;
    ASSERT_EQ(S_OK, combo->Clone(VARIANT_TRUE, deep.Put()));
    ASSERT_EQ(S_OK, combo->Clone(VARIANT_FALSE, shallow.Put()));
    ComPtr<ITMWToolbarComboBoxControl> deepCombo, shallowCombo;
    deep.As(deepCombo);
    shallow.As(shallowCombo);
    ComPtr<ITMWToolbarListItemCollection> deepItems, shallowItems;
    deepCombo->get_ListItems(deepItems.Put());
    shallowCombo->get_ListItems(shallowItems.Put());
    // The shallow clone shares the collection itself, so an item added through one combo box
    // appears in the other.
    EXPECT_EQ(items.Get(), shallowItems.Get());
    ASSERT_TRUE(deepItems);
    EXPECT_NE(items.Get(), deepItems.Get());
    ComPtr<ITMWToolbarListItem> deepItem;
    deepItems->get_Item(0, deepItem.Put());
    // Copying the collection is not enough; its items have to be new objects too, or the change
    // made below would reach the original.
    EXPECT_NE(item.Get(), deepItem.Get());
    LONG selected = 0;
    deepCombo->get_SelectedIndex(&selected);
    EXPECT_EQ(5, selected) << "copied without regard to the number of items";
    // Equal although one has copies and the other shares, since the items are compared by their
    // texts.
    EXPECT_EQ(VARIANT_TRUE, EqualsOf(deep.Get(), shallow.Get()));

    // Changes just the deep clone's item; the shallow clone still has the original's, so the two
    // now differ.
    deepItem->put_Value(const_cast<LPWSTR>(L"changed"));
    EXPECT_EQ(VARIANT_FALSE, EqualsOf(deep.Get(), shallow.Get())) << "the items are compared";
    ComPtr<ITMWToolbarComboBoxControl> bare =
        test::Create<ITMWToolbarComboBoxControl>(CLSID_ToolbarComboBoxControl);
    // Removes the collection the combo box was created with, to compare a control that has none.
    bare->put_ListItems(nullptr);
    ComPtr<ITMWToolbarControlBase> bareBase;
    bare.As(bareBase);
    EXPECT_EQ(VARIANT_FALSE, EqualsOf(shallow.Get(), bareBase.Get())) << "a collection against none";
}

// Buttons that partner each other round in a ring of the given length.
std::vector<ComPtr<ITMWToolbarButtonControl>> PartnerRing(size_t length, bool closed, const wchar_t* lastName = L"") {
    // Builds the controls first and links them afterwards. At least one is needed, as the last is
    // named through back(); a closed ring of one is a button that is its own partner.
    std::vector<ComPtr<ITMWToolbarButtonControl>> ring;
    for (size_t i = 0; i < length; ++i)
        ring.push_back(test::Create<ITMWToolbarButtonControl>(CLSID_ToolbarButtonControl));
    // The name is put on the last button, so a walk has to get to the end before it can notice a
    // difference.
    ring.back()->put_Name(const_cast<LPWSTR>(lastName));
    // Writing i + 1 < length avoids the wrap that length - 1 would have for zero.
    for (size_t i = 0; i + 1 < length; ++i) ring[i]->put_PartnerControl(ring[i + 1].Get());
    // From here the buttons hold references to each other in a circle, and BreakRing must be
    // called before they can be freed.
    if (closed) ring.back()->put_PartnerControl(ring.front().Get());
    return ring;
}

void BreakRing(std::vector<ComPtr<ITMWToolbarButtonControl>>& ring) {
    // Each partner link is a counted reference, so a closed ring would keep itself alive after the
    // vector is gone. Clearing the links lets every button be released.
    for (auto& button : ring) button->put_PartnerControl(nullptr);
}

// Follows PartnerControl n times.
ComPtr<ITMWToolbarButtonControl> PartnerAfter(ITMWToolbarButtonControl* start, size_t n) {
    // Gives null when the chain ends early or when a partner is not a button; n of 0 gives back
    // the start.
    ComPtr<ITMWToolbarButtonControl> at(start);
    for (size_t i = 0; i < n && at; ++i) {
        ComPtr<ITMWToolbarControlBase> next;
        at->get_PartnerControl(next.Put());
        ComPtr<ITMWToolbarButtonControl> nextButton;
        if (next) next.As(nextButton);
        at = nextButton;
    }
    return at;
}

TEST(ToolbarControlClones, PartnerCyclesCloneIntoCyclesAndCompareWithoutEnd) {
    // Length 1 is a button that partners itself, 2 the smallest real exchange, and 5 a longer way
    // round.
    for (size_t length : {1u, 2u, 5u}) {
        SCOPED_TRACE(length);
        auto ring = PartnerRing(length, true);
        ComPtr<ITMWToolbarControlBase> clone;
        ASSERT_EQ(S_OK, ring[0]->Clone(VARIANT_TRUE, clone.Put()));
        ComPtr<ITMWToolbarButtonControl> cloneButton;
        clone.As(cloneButton);
        // Following as many links as the ring is long has to lead back to the cloned start. A
        // clone linked into the original ring would end somewhere else.
        EXPECT_EQ(cloneButton.Get(), PartnerAfter(cloneButton.Get(), length).Get()) << "the clone closes its own ring";
        // Walks the members between; with length 1 there are none and the loop does nothing.
        for (size_t i = 1; i < length; ++i)
            EXPECT_NE(ring[i].Get(), PartnerAfter(cloneButton.Get(), i).Get()) << "each member is cloned";
        ComPtr<ITMWToolbarControlBase> first;
        ring[0].As(first);
        // Both sides are endless, so the comparison has to remember the pairs it is already
        // looking at in order to finish.
        EXPECT_EQ(VARIANT_TRUE, EqualsOf(first.Get(), clone.Get()));

        // Differs from the first ring only in its last name, so the comparison must go all the way
        // round before it may answer.
        auto other = PartnerRing(length, true, L"different");
        ComPtr<ITMWToolbarControlBase> otherFirst;
        other[0].As(otherFirst);
        EXPECT_EQ(VARIANT_FALSE, EqualsOf(first.Get(), otherFirst.Get()));

        // The clone's members are collected before any link is cut, because PartnerAfter needs the
        // links to find them.
        std::vector<ComPtr<ITMWToolbarButtonControl>> cloneRing;
        for (size_t i = 0; i < length; ++i) cloneRing.push_back(PartnerAfter(cloneButton.Get(), i));
        BreakRing(cloneRing);
        BreakRing(ring);
        BreakRing(other);
    }
}

TEST(ToolbarControlClones, ALongPartnerChainMeetsTheDepthBound) {
    // Far more than the 256 levels allowed and not closed, so it is the depth that stops the clone
    // and not a cycle.
    auto chain = PartnerRing(10000, false);
    ComPtr<ITMWToolbarControlBase> clone;
    EXPECT_EQ(E_FAIL, chain[0]->Clone(VARIANT_TRUE, clone.Put()));
    // A failed clone hands out nothing, not even the part already built.
    EXPECT_FALSE(clone);
    // Read straight after the failing call, since the description belongs to the thread's latest
    // error.
    EXPECT_NE(std::wstring::npos, ErrorDescription().find(L"partner controls nests deeper than 256 levels"));
    ASSERT_EQ(S_OK, chain[0]->Clone(VARIANT_FALSE, clone.Put())) << "a shallow clone does not follow partners";

    // Must look exactly like the first chain: any difference near the start could end the
    // comparison with a plain false before the bound is reached.
    auto twin = PartnerRing(10000, false);
    ComPtr<ITMWToolbarControlBase> twinFirst;
    twin[0].As(twinFirst);
    VARIANT_BOOL equal = VARIANT_TRUE;
    EXPECT_EQ(E_FAIL, chain[0]->Equals(twinFirst.Get(), &equal));
    EXPECT_NE(std::wstring::npos, ErrorDescription().find(L"partner controls nests deeper than 256 levels"));

    // A chain of ordinary length is followed to its end.
    auto shortChain = PartnerRing(100, false, L"end");
    // With 100 controls the chain stays well within the bound, so it has to be cloned completely.
    ASSERT_EQ(S_OK, shortChain[0]->Clone(VARIANT_TRUE, clone.Put()));
    ComPtr<ITMWToolbarButtonControl> cloneButton;
    clone.As(cloneButton);
    // 99 steps from the first of 100 buttons lead to the last one.
    ComPtr<ITMWToolbarButtonControl> end = PartnerAfter(cloneButton.Get(), 99);
    ASSERT_TRUE(end);
    Bstr name;
    end->get_Name(name.Put());
    EXPECT_STREQ(L"end", name.Get());
    // The name alone would also fit the original's last button, so the address has to differ as
    // well.
    EXPECT_NE(shortChain[99].Get(), end.Get());
}

// --- List items and the collections' search by value ------------------------------------

TEST(ToolbarListItems, EqualByBothTextsAndFoundByValue) {
    // Returns the item itself; a null text is passed on to the setter, which stores it as empty.
    auto make = [](const wchar_t* display, const wchar_t* value) {
        ComPtr<ITMWToolbarListItem> item = test::Create<ITMWToolbarListItem>(CLSID_ToolbarListItem);
        item->put_DisplayName(const_cast<LPWSTR>(display));
        item->put_Value(const_cast<LPWSTR>(value));
        return item;
    };
    ComPtr<ITMWToolbarListItem> item = make(L"Two", L"2");
    Bstr text;
    item->get_ClassName(text.Put());
    EXPECT_STREQ(L"ToolbarListItem", text.Get());
    // Both texts count and case matters. The null value becomes empty and so differs from "2".
    const struct {
        const wchar_t* display;
        const wchar_t* value;
        VARIANT_BOOL expected;
    } cases[] = {
        {L"Two", L"2", VARIANT_TRUE}, {L"two", L"2", VARIANT_FALSE}, {L"Two", L"3", VARIANT_FALSE},
        {L"Two", nullptr, VARIANT_FALSE},
    };
    for (const auto& c : cases) {
        VARIANT_BOOL equal = 2;
        EXPECT_EQ(S_OK, item->Equals(make(c.display, c.value).Get(), &equal));
        EXPECT_EQ(c.expected, equal);
    }
    ComPtr<ITMWToolbarListItem> cleared = make(L"x", L"y");
    // Puts null over an existing text, to see it emptied and not merely left at its default.
    cleared->put_DisplayName(nullptr);
    cleared->get_DisplayName(text.Put());
    EXPECT_STREQ(L"", text.Get());

    ComPtr<ITMWToolbarListItemCollection> items =
        test::Create<ITMWToolbarListItemCollection>(CLSID_ToolbarListItemCollection);
    items->Add(make(L"One", L"1").Get());
    items->Add(item.Get());
    // A second item equal to item 1, so that the search has to return the first match.
    items->Add(make(L"Two", L"2").Get());
    ComPtr<ITMWToolbarListItem> clone;
    // The clone is not itself in the collection, so it can be found only by comparing texts.
    ASSERT_EQ(S_OK, item->Clone(VARIANT_TRUE, clone.Put()));
    LONG index = 7;
    EXPECT_EQ(S_OK, items->FindIndexOf(clone.Get(), &index));
    EXPECT_EQ(1, index);
    // A miss is a success code, S_FALSE, with -1 as the index, so a caller that tests only for
    // failure would take it for a hit.
    EXPECT_EQ(S_FALSE, items->FindIndexOf(make(L"Three", L"3").Get(), &index));
    EXPECT_EQ(-1, index);

    // The control collection searches by value in the same way: a clone of the second control is
    // found at 1.
    ComPtr<ITMWToolbarControls> controls = NewControls({L"a", L"b"});
    ComPtr<ITMWToolbarControlBase> second, secondClone;
    controls->get_Item(1, second.Put());
    second->Clone(VARIANT_TRUE, secondClone.Put());
    EXPECT_EQ(S_OK, controls->FindIndexOf(secondClone.Get(), &index));
    EXPECT_EQ(1, index);
}

// --- Grid content ----------------------------------------------------------------------

TEST(GridContent, NewOneHasItsDefaultsAndNullOutPointersGiveTheListedCodes) {
    ComPtr<IMWGridContent> grid = test::Create<IMWGridContent>(CLSID_MWGridContent);
    ASSERT_TRUE(grid);
    // Starts at -1, which is neither of the defaults read into it below.
    LONG number = -1;
    grid->get_PageSize(&number);
    EXPECT_EQ(10, number);
    grid->get_StartRecordNumber(&number);
    EXPECT_EQ(0, number);
    // 2 is no proper VARIANT_BOOL, so a getter that writes nothing fails.
    VARIANT_BOOL flag = 2;
    grid->get_DisplayRecordNumber(&flag);
    EXPECT_EQ(VARIANT_TRUE, flag);
    grid->get_DisplayHyperlink(&flag);
    EXPECT_EQ(VARIANT_TRUE, flag);
    grid->get_IsGridAlignedWithToolbar(&flag);
    EXPECT_EQ(VARIANT_FALSE, flag);
    // Unlike the toolbar, whose unset texts are checked as empty strings, the grid answers an
    // unset text with S_OK and a null BSTR, so a caller must allow for null.
    for (auto get : {&IMWGridContent::get_CaptionStyle, &IMWGridContent::get_ContentStyle, &IMWGridContent::get_Title,
                     &IMWGridContent::get_TitleStyle, &IMWGridContent::get_TableStyle,
                     &IMWGridContent::get_RecordNumberStyle, &IMWGridContent::get_AlternateContentStyle}) {
        Bstr text(L"stale");
        EXPECT_EQ(S_OK, (grid.Get()->*get)(text.Put()));
        EXPECT_EQ(nullptr, text.Get());
        EXPECT_EQ(E_POINTER, (grid.Get()->*get)(nullptr));
    }
    // Object properties that were never set are reported as null with S_OK, not as an error.
    ComPtr<ITMWToolbar> toolbar;
    EXPECT_EQ(S_OK, grid->get_TopToolbar(toolbar.Put()));
    EXPECT_FALSE(toolbar);
    ComPtr<DataCursor> cursor;
    EXPECT_EQ(S_OK, grid->get_Cursor(cursor.Put()));
    EXPECT_FALSE(cursor);

    // The results are collected while the table is built. The toolbar properties, like the texts
    // above, answer E_POINTER, and the other getters listed answer E_INVALIDARG.
    const struct {
        const char* name;
        HRESULT actual;
        HRESULT expected;
    } nulls[] = {
        {"Cursor", grid->get_Cursor(nullptr), E_INVALIDARG},
        {"Captions", grid->get_Captions(nullptr), E_INVALIDARG},
        {"PageSize", grid->get_PageSize(nullptr), E_INVALIDARG},
        {"StartRecordNumber", grid->get_StartRecordNumber(nullptr), E_INVALIDARG},
        {"GridColumnCollection", grid->get_GridColumnCollection(nullptr), E_INVALIDARG},
        {"Groups", grid->get_Groups(nullptr), E_INVALIDARG},
        {"DisplayRecordNumber", grid->get_DisplayRecordNumber(nullptr), E_INVALIDARG},
        {"IsGridAlignedWithToolbar", grid->get_IsGridAlignedWithToolbar(nullptr), E_INVALIDARG},
        {"DisplayHyperlink", grid->get_DisplayHyperlink(nullptr), E_INVALIDARG},
        {"TopToolbar", grid->get_TopToolbar(nullptr), E_POINTER},
        {"BottomToolbar", grid->get_BottomToolbar(nullptr), E_POINTER},
    };
    for (const auto& n : nulls) EXPECT_EQ(n.expected, n.actual) << n.name;
}

TEST(GridContent, HoldsTextsUpToTheirFirstNulAndObjectsUnchanged) {
    ComPtr<IMWGridContent> grid = test::Create<IMWGridContent>(CLSID_MWGridContent);
    // Twelve characters are counted, five of them before the NUL.
    Bstr title(SysAllocStringLen(L"Sales\0secret", 12));
    ASSERT_EQ(S_OK, grid->put_Title(title.Get()));
    Bstr read;
    ASSERT_EQ(S_OK, grid->get_Title(read.Put()));
    // The length is checked as well as the text, because a string comparison stops at the NUL and
    // would miss a tail that was kept.
    EXPECT_EQ(5u, SysStringLen(read.Get()));
    EXPECT_STREQ(L"Sales", read.Get());
    // Null is stored as null here and not turned into an empty string, which brings the title back
    // to its starting state.
    ASSERT_EQ(S_OK, grid->put_Title(nullptr));
    grid->get_Title(read.Put());
    EXPECT_EQ(nullptr, read.Get());

    // A 1 comes back as VARIANT_TRUE, so this flag is normalised on the way in or out.
    ASSERT_EQ(S_OK, grid->put_DisplayHyperlink(1));
    VARIANT_BOOL flag = 0;
    grid->get_DisplayHyperlink(&flag);
    EXPECT_EQ(VARIANT_TRUE, flag);
    // The page size has no lower limit in this object; code that uses it must expect zero or
    // negative values.
    ASSERT_EQ(S_OK, grid->put_PageSize(-4));
    LONG number = 0;
    grid->get_PageSize(&number);
    EXPECT_EQ(-4, number);

    // A toolbar set on two grids is one object.
    ComPtr<IMWGridContent> other = test::Create<IMWGridContent>(CLSID_MWGridContent);
    ComPtr<ITMWToolbar> toolbar = test::Create<ITMWToolbar>(CLSID_Toolbar);
    // The grids keep a reference to the toolbar and do not clone it.
    grid->put_TopToolbar(toolbar.Get());
    other->put_TopToolbar(toolbar.Get());
    ComPtr<ITMWToolbar> a, b;
    grid->get_TopToolbar(a.Put());
    other->get_TopToolbar(b.Put());
    EXPECT_EQ(a.Get(), b.Get());
    // Changed through one grid's pointer and read through the other's, which shows shared state as
    // well as equal addresses.
    a->put_Width(10);
    double width = 0;
    b->get_Width(&width);
    EXPECT_EQ(10.0, width);
}

TEST(GridContent, RefusesToBeAggregated) {
    // An outer object that answers every interface with itself.
    struct Outer : test::FakeObject<IUnknown> {
        HRESULT OtherInterface(REFIID, void** out) override {
            // Stores the pointer, takes the reference that COM expects for an interface handed
            // out, and then returns S_OK, all in one comma expression.
            return *out = static_cast<IUnknown*>(this), AddRef(), S_OK;
        }
    } outer;
    // A pointer that is not null and is never used, so that the check below can see the failed
    // activation reset it.
    IUnknown* inner = reinterpret_cast<IUnknown*>(&outer);
    EXPECT_EQ(CLASS_E_NOAGGREGATION,
              CoCreateInstance(CLSID_MWGridContent, &outer, CLSCTX_INPROC_SERVER, IID_IUnknown,
                               reinterpret_cast<void**>(&inner)));
    EXPECT_EQ(nullptr, inner);
    // The class factory is used directly, to pass it arguments that CoCreateInstance would not let
    // through in the same form.
    ComPtr<IClassFactory> factory;
    ASSERT_EQ(S_OK, CoGetClassObject(CLSID_MWGridContent, CLSCTX_INPROC_SERVER, nullptr, IID_IClassFactory,
                                     factory.PutVoid()));
    // Two things are wrong with this call, the missing out pointer and the outer object; the
    // pointer is judged first.
    EXPECT_EQ(E_POINTER, factory->CreateInstance(&outer, IID_IUnknown, nullptr));
    ComPtr<IUnknown> plain;
    // The same factory still creates an ordinary object, so the refusal concerns aggregation only.
    EXPECT_EQ(S_OK, factory->CreateInstance(nullptr, IID_IUnknown, plain.PutVoid()));
}

// --- Type library --------------------------------------------------------------------------

TEST(ToolbarTypeLibrary, TextSettersTakeAPlainWideStringOrABstrAsPublished) {
    ComPtr<ITypeLib> lib;
    // Loads the library by its registration, so it has to be registered with this version on the
    // machine that runs the test.
    ASSERT_EQ(S_OK, LoadRegTypeLib(LIBID_VELLUMARKLib, 14, 0, 0, lib.Put()));
    // Hosts compiled against the type library rely on these parameter types. The toolbar mixes
    // both: its four units take plain strings and its other texts a BSTR. If one of these
    // declarations changes, so does the way a host has to pass the text.
    const struct {
        const IID* iid;
        const wchar_t* property;
        VARTYPE parameter;
    } cases[] = {
        {&IID_ITMWToolbar, L"LeftUnit", VT_LPWSTR},
        {&IID_ITMWToolbar, L"TopUnit", VT_LPWSTR},
        {&IID_ITMWToolbar, L"WidthUnit", VT_LPWSTR},
        {&IID_ITMWToolbar, L"HeightUnit", VT_LPWSTR},
        {&IID_ITMWToolbar, L"StyleClassName", VT_BSTR},
        {&IID_ITMWToolbar, L"VerticalAlignment", VT_BSTR},
        {&IID_ITMWToolbar, L"Name", VT_BSTR},
        {&IID_ITMWToolbarControlBase, L"Name", VT_LPWSTR},
        {&IID_ITMWToolbarControlBase, L"WidthUnit", VT_LPWSTR},
        {&IID_ITMWToolbarControlBase, L"HeightUnit", VT_LPWSTR},
        {&IID_ITMWToolbarControlBase, L"Action", VT_LPWSTR},
        {&IID_ITMWToolbarControlBase, L"DisplayName", VT_LPWSTR},
        {&IID_ITMWToolbarControlBase, L"ImageName", VT_LPWSTR},
        {&IID_ITMWToolbarControlBase, L"StyleClassName", VT_LPWSTR},
        {&IID_ITMWToolbarButtonControl, L"FlyOverImage", VT_LPWSTR},
        {&IID_ITMWToolbarButtonControl, L"Target", VT_LPWSTR},
        {&IID_ITMWToolbarButtonControl, L"TextValue", VT_LPWSTR},
        {&IID_ITMWToolbarButtonControl, L"Tooltip", VT_LPWSTR},
        {&IID_ITMWToolbarComboBoxControl, L"ClientSidePrefix", VT_LPWSTR},
        {&IID_ITMWToolbarComboBoxControl, L"ClientSideSuffix", VT_LPWSTR},
        {&IID_ITMWToolbarLabelControl, L"LabelText", VT_LPWSTR},
        {&IID_ITMWToolbarTextBoxControl, L"DefaultText", VT_LPWSTR},
        {&IID_ITMWToolbarListItem, L"DisplayName", VT_LPWSTR},
        {&IID_ITMWToolbarListItem, L"Value", VT_LPWSTR},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.property, c.property + wcslen(c.property)));
        ComPtr<ITypeInfo> info;
        ASSERT_EQ(S_OK, lib->GetTypeInfoOfGuid(*c.iid, info.Put()));
        // The parameter types are read from the vtable half, the same place PutText reads them
        // from.
        ComPtr<ITypeInfo> vtable = VtableHalf(info.Get());
        ASSERT_TRUE(vtable);
        Setter setter = FindSetter(vtable.Get(), c.property);
        // Stops the test here, since the type compared next means nothing without a setter.
        ASSERT_TRUE(setter.found);
        EXPECT_EQ(c.parameter, setter.parameter);
    }
}

TEST(ToolbarTypeLibrary, MembersSitInTheirSlotsWithTheirIds) {
    ComPtr<ITypeLib> lib;
    ASSERT_EQ(S_OK, LoadRegTypeLib(LIBID_VELLUMARKLib, 14, 0, 0, lib.Put()));
    // Pins ids and slots to fixed numbers. Late-bound callers depend on the id and compiled ones
    // on the slot, so a member inserted in the middle of an interface breaks hosts even if
    // everything still builds.
    const struct {
        const IID* iid;
        const wchar_t* member;
        DISPID id;
        // Multiplied by the pointer size before comparing: slot 34 is byte offset 272 with 8-byte
        // pointers and 136 with 4-byte ones.
        int slot;  // in the vtable, counting IUnknown's and IDispatch's seven
    } cases[] = {
        {&IID_ITMWToolbar, L"FindElementWithName", 17, 34},
        {&IID_ITMWToolbar, L"InsertToolbarAt", 15, 31},
        {&IID_ITMWToolbarControlBase, L"StyleClassName", 14, 35},
        {&IID_ITMWToolbarButtonControl, L"PartnerControl", 21, 37},
        {&IID_ITMWToolbarComboBoxControl, L"Top", 28, 51},
        {&IID_IMWGridContent, L"AlternateContentStyle", 18, 41},
        {&IID_IGridColumnCollection, L"AddGridColumn", 100, 21},
        {&IID_IGridColumnCollection, L"RemoveGridColumn", 101, 22},
        {&IID_IGridColumn, L"Heading", 6, 21},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.member, c.member + wcslen(c.member)));
        ComPtr<ITypeInfo> info;
        ASSERT_EQ(S_OK, lib->GetTypeInfoOfGuid(*c.iid, info.Put()));
        ComPtr<ITypeInfo> vtable = VtableHalf(info.Get());
        ASSERT_TRUE(vtable);
        LPOLESTR name = const_cast<LPOLESTR>(c.member);
        MEMBERID id = 0;
        // Asked of the vtable half, whose functions carry the same ids as the dispatch half.
        ASSERT_EQ(S_OK, vtable->GetIDsOfNames(&name, 1, &id));
        EXPECT_EQ(c.id, id);
        TYPEATTR* attr = nullptr;
        vtable->GetTypeAttr(&attr);
        bool found = false;
        for (UINT i = 0; i < attr->cFuncs; ++i) {
            FUNCDESC* f = nullptr;
            vtable->GetFuncDesc(i, &f);
            // Takes the first function with the id. A property's accessors share one, so its row
            // gives the slot of whichever accessor is listed first.
            if (f->memid == id && !found) {
                found = true;
                EXPECT_EQ(c.slot * static_cast<int>(sizeof(void*)), f->oVft);
            }
            vtable->ReleaseFuncDesc(f);
        }
        vtable->ReleaseTypeAttr(attr);
        // Needed because the slot is checked only inside the loop; without a matching function the
        // row would pass with nothing compared.
        EXPECT_TRUE(found);
    }

    ComPtr<ITypeInfo> column;
    // This part reads the interface's documentation, so the dispatch half is enough and no vtable
    // lookup is needed.
    ASSERT_EQ(S_OK, lib->GetTypeInfoOfGuid(IID_IGridColumn, column.Put()));
    Bstr help;
    LPOLESTR name = const_cast<LPOLESTR>(L"ColumnVisibility");
    MEMBERID id = 0;
    ASSERT_EQ(S_OK, column->GetIDsOfNames(&name, 1, &id));
    // Only the help text is asked for; null for the other three outputs tells the call to skip
    // them.
    ASSERT_EQ(S_OK, column->GetDocumentation(id, nullptr, help.Put(), nullptr, nullptr));
    EXPECT_STREQ(L"0 = Flat, 1 = Group, 2 = All.", help.Get());
}
