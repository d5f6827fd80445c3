// String and VARIANT equality of the object model.
#include <gtest/gtest.h>

#include <cmath>
#include <climits>
#include <functional>
#include <limits>

#include "TestShapes.h"
#include "tests/support/TestSupport.h"
#include "vask_util/tabstr.h"
#include "vask_util/variantutil.h"

using test::Bstr;
using test::ComPtr;

TEST(StrEqual, NullEqualsEmptyAndCaseCounts) {
    struct Case {
        const wchar_t* a;
        const wchar_t* b;
        bool equal;
    } cases[] = {
        {nullptr, nullptr, true}, {nullptr, L"", true},   {L"", nullptr, true},     {L"a", nullptr, false},
        {nullptr, L"a", false},   {L"Text", L"Text", true}, {L"Text", L"text", false}, {L"Text", L"Tex", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.equal, vask::StrEqual(c.a, c.b)) << (c.a ? c.a : L"(null)") << " / " << (c.b ? c.b : L"(null)");
    EXPECT_TRUE(vask::StrEqual(L"Text", L"tEXT", true));
}

namespace {

// VARIANTs that own what they hold, for the table below.
struct Value {
    VARIANT v;
    Value() { VariantInit(&v); }
    Value(const Value&) = delete;
    ~Value() { VariantClear(&v); }
};

using Maker = std::function<void(VARIANT&)>;

Maker I2(SHORT x) { return [=](VARIANT& v) { V_VT(&v) = VT_I2; V_I2(&v) = x; }; }
Maker I4(LONG x) { return [=](VARIANT& v) { V_VT(&v) = VT_I4; V_I4(&v) = x; }; }
Maker Int(INT x) { return [=](VARIANT& v) { V_VT(&v) = VT_INT; V_INT(&v) = x; }; }
Maker UI4(ULONG x) { return [=](VARIANT& v) { V_VT(&v) = VT_UI4; V_UI4(&v) = x; }; }
Maker R8(double x) { return [=](VARIANT& v) { V_VT(&v) = VT_R8; V_R8(&v) = x; }; }
Maker I8(LONGLONG x) { return [=](VARIANT& v) { V_VT(&v) = VT_I8; V_I8(&v) = x; }; }
Maker Bool(VARIANT_BOOL x) { return [=](VARIANT& v) { V_VT(&v) = VT_BOOL; V_BOOL(&v) = x; }; }
Maker Str(const wchar_t* s) { return [=](VARIANT& v) { V_VT(&v) = VT_BSTR; V_BSTR(&v) = s ? SysAllocString(s) : nullptr; }; }
Maker Empty() { return [](VARIANT& v) { V_VT(&v) = VT_EMPTY; }; }
Maker Null() { return [](VARIANT& v) { V_VT(&v) = VT_NULL; }; }
// A decimal of magnitude / 10^scale.
Maker Dec(ULONGLONG magnitude, BYTE scale, BYTE sign = 0) {
    return [=](VARIANT& v) {
        DECIMAL d = {};
        d.Lo64 = magnitude;
        d.scale = scale;
        d.sign = sign;
        V_DECIMAL(&v) = d;
        V_VT(&v) = VT_DECIMAL;
    };
}

// By-reference values point at storage that lives as long as the table.
LONG g_long = 42;
VARIANT g_inner;  // a VARIANT holding a by-reference long
VARIANT g_innerRef;  // a VARIANT holding a by-reference VARIANT
Maker LongRef() { return [](VARIANT& v) { V_VT(&v) = VT_BYREF | VT_I4; V_I4REF(&v) = &g_long; }; }
Maker VariantRef(VARIANT* target) { return [=](VARIANT& v) { V_VT(&v) = VT_BYREF | VT_VARIANT; V_VARIANTREF(&v) = target; }; }
Maker NullLongRef() { return [](VARIANT& v) { V_VT(&v) = VT_BYREF | VT_I4; V_I4REF(&v) = nullptr; }; }

SAFEARRAY* MakeArray(VARTYPE vt, LONG lower, std::initializer_list<LONG> values) {
    SAFEARRAYBOUND bound = {static_cast<ULONG>(values.size()), lower};
    SAFEARRAY* a = SafeArrayCreate(vt, 1, &bound);
    LONG i = lower;
    for (LONG x : values) {
        if (vt == VT_BOOL) {
            VARIANT_BOOL b = x ? VARIANT_TRUE : VARIANT_FALSE;
            SafeArrayPutElement(a, &i, &b);
        } else {
            SafeArrayPutElement(a, &i, &x);
        }
        ++i;
    }
    return a;
}
Maker Array(VARTYPE vt, LONG lower, std::initializer_list<LONG> values) {
    return [=](VARIANT& v) { V_VT(&v) = VT_ARRAY | vt; V_ARRAY(&v) = MakeArray(vt, lower, values); };
}
SAFEARRAY* g_arrayA = MakeArray(VT_I4, 0, {1, 2});
SAFEARRAY* g_arrayB = MakeArray(VT_I4, 0, {3, 4});
Maker ArrayRef(SAFEARRAY** a, VARTYPE vt = VT_I4) {
    return [=](VARIANT& v) { V_VT(&v) = VT_BYREF | VT_ARRAY | vt; V_ARRAYREF(&v) = a; };
}
// Arrays whose elements are never equal: one that a table row compares with itself, and its copy.
template <class T>
SAFEARRAY* MakeArrayOf(VARTYPE vt, std::initializer_list<T> values) {
    SAFEARRAYBOUND bound = {static_cast<ULONG>(values.size()), 0};
    SAFEARRAY* a = SafeArrayCreate(vt, 1, &bound);
    LONG i = 0;
    for (T x : values) {
        SafeArrayPutElement(a, &i, &x);
        ++i;
    }
    return a;
}
const double kNaN = std::numeric_limits<double>::quiet_NaN();
SAFEARRAY* g_nanArray = MakeArrayOf<double>(VT_R8, {1.0, kNaN});
SAFEARRAY* g_nanCopy = MakeArrayOf<double>(VT_R8, {1.0, kNaN});
SAFEARRAY* g_i8Array = MakeArrayOf<LONGLONG>(VT_I8, {1, 2});
SAFEARRAY* g_i8Copy = MakeArrayOf<LONGLONG>(VT_I8, {1, 2});

}  // namespace

TEST(VariantEquals, FollowsTheModelsRules) {
    VariantInit(&g_inner);
    V_VT(&g_inner) = VT_BYREF | VT_I4;
    V_I4REF(&g_inner) = &g_long;
    VariantInit(&g_innerRef);
    V_VT(&g_innerRef) = VT_BYREF | VT_VARIANT;
    V_VARIANTREF(&g_innerRef) = &g_inner;
    const double nan = std::numeric_limits<double>::quiet_NaN();

    struct Case {
        const char* what;
        Maker a, b;
        bool equal;
    } cases[] = {
        {"null BSTRs", Str(nullptr), Str(nullptr), true},
        {"null vs empty BSTR", Str(nullptr), Str(L""), false},
        {"empty vs null BSTR", Str(L""), Str(nullptr), false},
        {"same text, two BSTRs", Str(L"abc"), Str(L"abc"), true},
        {"case differs", Str(L"abc"), Str(L"ABC"), false},
        {"I2 3 and R8 3.0", I2(3), R8(3.0), true},
        {"UI4 max and R8", UI4(ULONG_MAX), R8(4294967295.0), true},
        {"BOOL true and I2 -1", Bool(VARIANT_TRUE), I2(-1), false},
        {"BOOL true and another non-zero", Bool(VARIANT_TRUE), Bool(1), false},
        {"I4 and INT", I4(5), Int(5), false},
        {"number and its text", I4(5), Str(L"5"), false},
        {"EMPTY and NULL", Empty(), Null(), false},
        {"EMPTY and EMPTY", Empty(), Empty(), true},
        {"by-reference long and long", LongRef(), I4(42), true},
        {"by-reference VARIANT holding a by-reference long", VariantRef(&g_inner), I4(42), true},
        {"by-reference VARIANT to a by-reference VARIANT counts as empty", VariantRef(&g_innerRef), Empty(), true},
        {"DECIMAL bit for bit", Dec(15, 1), Dec(15, 1), true},
        {"DECIMAL 1.0 and 1", Dec(10, 1), Dec(1, 0), false},
        {"DECIMAL +0 and -0", Dec(0, 0), Dec(0, 0, DECIMAL_NEG), false},
        {"DECIMAL and R8", Dec(25, 1), R8(2.5), true},
        {"NaN and NaN", R8(nan), R8(nan), false},
        {"0 and -0", R8(0.0), R8(-0.0), true},
        {"I8 with itself", I8(7), I8(7), false},
        {"two different by-reference arrays", ArrayRef(&g_arrayA), ArrayRef(&g_arrayB), false},
        {"a by-reference array and its array", ArrayRef(&g_arrayA), ArrayRef(&g_arrayA), true},
        {"an array and its copy", Array(VT_I4, 0, {1, 2, 3}), Array(VT_I4, 0, {1, 2, 3}), true},
        {"arrays differing in one element", Array(VT_I4, 0, {1, 2, 3}), Array(VT_I4, 0, {1, 9, 3}), false},
        {"arrays differing in bounds", Array(VT_I4, 0, {1, 2}), Array(VT_I4, 1, {1, 2}), false},
        {"arrays differing in length", Array(VT_I4, 0, {1, 2}), Array(VT_I4, 0, {1, 2, 3}), false},
        {"boolean flag arrays", Array(VT_BOOL, 0, {1, 0, 1}), Array(VT_BOOL, 0, {1, 0, 1}), true},
        {"an array holding NaN and itself", ArrayRef(&g_nanArray, VT_R8), ArrayRef(&g_nanArray, VT_R8), false},
        {"an array holding NaN and its copy", ArrayRef(&g_nanArray, VT_R8), ArrayRef(&g_nanCopy, VT_R8), false},
        {"an array of I8 and itself", ArrayRef(&g_i8Array, VT_I8), ArrayRef(&g_i8Array, VT_I8), false},
        {"an array of I8 and its copy", ArrayRef(&g_i8Array, VT_I8), ArrayRef(&g_i8Copy, VT_I8), false},
        {"a null by-reference pointer is empty", NullLongRef(), Empty(), true},
        {"a null by-reference pointer is not a value", NullLongRef(), I4(0), false},
    };
    for (const Case& c : cases) {
        Value a, b;
        c.a(a.v);
        c.b(b.v);
        EXPECT_EQ(c.equal, vask::VariantEquals(a.v, b.v)) << c.what;
        if (V_VT(&a.v) & VT_BYREF) V_VT(&a.v) = VT_EMPTY;  // not ours to clear
        if (V_VT(&b.v) & VT_BYREF) V_VT(&b.v) = VT_EMPTY;
    }
}

TEST(VariantEquals, ObjectsCompareThroughTheGenericInterface) {
    ComPtr<ITestCircle> a = MakeShape<CTestCircle, ITestCircle>(), b = MakeShape<CTestCircle, ITestCircle>();
    ComPtr<ICreateErrorInfo> plain, otherPlain;
    CreateErrorInfo(plain.Put());
    CreateErrorInfo(otherPlain.Put());
    auto holds = [](IUnknown* p, VARTYPE vt = VT_UNKNOWN) {
        VARIANT v;
        V_VT(&v) = vt;
        V_UNKNOWN(&v) = p;
        return v;
    };
    EXPECT_TRUE(vask::VariantEquals(holds(a.Get()), holds(b.Get(), VT_DISPATCH))) << "equal properties";
    b->put_Size(5);
    EXPECT_FALSE(vask::VariantEquals(holds(a.Get()), holds(b.Get()))) << "a property differs";
    EXPECT_FALSE(vask::VariantEquals(holds(a.Get()), holds(plain.Get()))) << "only one is of the model";
    EXPECT_TRUE(vask::VariantEquals(holds(plain.Get()), holds(plain.Get()))) << "the same foreign object";
    EXPECT_FALSE(vask::VariantEquals(holds(plain.Get()), holds(otherPlain.Get()))) << "two foreign objects";
    EXPECT_FALSE(vask::VariantEquals(holds(plain.Get()), holds(nullptr))) << "an object and none";
    EXPECT_TRUE(vask::VariantEquals(holds(nullptr), holds(nullptr, VT_DISPATCH)));
}
