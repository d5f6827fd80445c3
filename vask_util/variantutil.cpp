#include "vask_util/variantutil.h"

#include <cmath>
#include <cwchar>

#include "comkit/ComPtr.h"
#include "vellumark_internal.h"

namespace vask {

namespace {

bool IsNumeric(VARTYPE vt) {
    switch (vt) {
    case VT_I2: case VT_I4: case VT_R4: case VT_R8: case VT_DECIMAL: case VT_I1: case VT_UI1: case VT_UI2: case VT_UI4:
        return true;
    default:
        return false;
    }
}

bool IsObject(VARTYPE vt) { return vt == VT_UNKNOWN || vt == VT_DISPATCH; }

bool ObjectsEqual(IUnknown* a, IUnknown* b) {
    comkit::ComPtr<ITMWObject> ma, mb;
    if (a) a->QueryInterface(IID_ITMWObject, ma.PutVoid());
    if (b) b->QueryInterface(IID_ITMWObject, mb.PutVoid());
    if (ma && mb) {
        VARIANT_BOOL equal = VARIANT_FALSE;
        return SUCCEEDED(ma->Equals(mb.Get(), &equal)) && equal != VARIANT_FALSE;
    }
    if (ma || mb) return false;
    if (!a || !b) return a == b;
    return comkit::IsSameObject(a, b);
}

bool ArraysEqual(SAFEARRAY* a, SAFEARRAY* b);

}  // namespace

VARIANT DerefVariant(const VARIANT& in) {
    VARIANT v = in;
    if (V_VT(&v) == (VT_BYREF | VT_VARIANT)) {
        if (!V_VARIANTREF(&v)) {
            V_VT(&v) = VT_EMPTY;
            return v;
        }
        v = *V_VARIANTREF(&v);
    }
    if (!(V_VT(&v) & VT_BYREF)) return v;

    VARIANT out;
    VariantInit(&out);
    if (!V_BYREF(&v)) return out;  // a by-reference value with nothing behind it counts as empty
    VARTYPE base = V_VT(&v) & ~VT_BYREF;
    if (base & VT_ARRAY) {
        V_VT(&out) = base;
        V_ARRAY(&out) = *V_ARRAYREF(&v);
        return out;
    }
    switch (base) {
    case VT_I1: V_I1(&out) = *V_I1REF(&v); break;
    case VT_UI1: V_UI1(&out) = *V_UI1REF(&v); break;
    case VT_I2: V_I2(&out) = *V_I2REF(&v); break;
    case VT_UI2: V_UI2(&out) = *V_UI2REF(&v); break;
    case VT_I4: V_I4(&out) = *V_I4REF(&v); break;
    case VT_UI4: V_UI4(&out) = *V_UI4REF(&v); break;
    case VT_INT: V_INT(&out) = *V_INTREF(&v); break;
    case VT_UINT: V_UINT(&out) = *V_UINTREF(&v); break;
    case VT_R4: V_R4(&out) = *V_R4REF(&v); break;
    case VT_R8: V_R8(&out) = *V_R8REF(&v); break;
    case VT_CY: V_CY(&out) = *V_CYREF(&v); break;
    case VT_DATE: V_DATE(&out) = *V_DATEREF(&v); break;
    case VT_BSTR: V_BSTR(&out) = *V_BSTRREF(&v); break;
    case VT_BOOL: V_BOOL(&out) = *V_BOOLREF(&v); break;
    case VT_ERROR: V_ERROR(&out) = *V_ERRORREF(&v); break;
    case VT_UNKNOWN: V_UNKNOWN(&out) = *V_UNKNOWNREF(&v); break;
    case VT_DISPATCH: V_DISPATCH(&out) = *V_DISPATCHREF(&v); break;
    case VT_DECIMAL: {
        DECIMAL d = *V_DECIMALREF(&v);
        V_DECIMAL(&out) = d;  // overwrites the type word, which sits in the decimal's reserved field
        break;
    }
    default:
        return out;  // I8, UI8, records and deeper references count as empty
    }
    V_VT(&out) = base;
    return out;
}

bool VariantToDouble(const VARIANT& v, double* out) {
    switch (V_VT(&v)) {
    case VT_I1: *out = V_I1(&v); return true;
    case VT_I2: *out = V_I2(&v); return true;
    case VT_I4: *out = V_I4(&v); return true;
    case VT_UI1: *out = V_UI1(&v); return true;
    case VT_UI2: *out = V_UI2(&v); return true;
    case VT_UI4: *out = V_UI4(&v); return true;
    case VT_R4: *out = V_R4(&v); return true;
    case VT_R8: *out = V_R8(&v); return true;
    case VT_DECIMAL: return SUCCEEDED(VarR8FromDec(const_cast<DECIMAL*>(&V_DECIMAL(&v)), out));
    default: return false;
    }
}

bool VariantEquals(const VARIANT& left, const VARIANT& right) {
    VARIANT a = DerefVariant(left), b = DerefVariant(right);
    VARTYPE ta = V_VT(&a), tb = V_VT(&b);
    if (IsObject(ta) && IsObject(tb)) return ObjectsEqual(V_UNKNOWN(&a), V_UNKNOWN(&b));
    if (ta != tb) {
        if (!IsNumeric(ta) || !IsNumeric(tb)) return false;
        double da = 0, db = 0;
        VariantToDouble(a, &da);
        VariantToDouble(b, &db);
        return da == db;  // NaN is unequal to everything
    }
    if (ta & VT_ARRAY) return ArraysEqual(V_ARRAY(&a), V_ARRAY(&b));
    switch (ta) {
    case VT_EMPTY: case VT_NULL: return true;
    case VT_I1: case VT_UI1: return V_UI1(&a) == V_UI1(&b);
    case VT_I2: case VT_UI2: case VT_BOOL: return V_UI2(&a) == V_UI2(&b);
    case VT_I4: case VT_UI4: case VT_INT: case VT_UINT: case VT_ERROR: return V_UI4(&a) == V_UI4(&b);
    case VT_CY: return V_CY(&a).int64 == V_CY(&b).int64;
    case VT_R4: return V_R4(&a) == V_R4(&b);
    case VT_R8: case VT_DATE: return V_R8(&a) == V_R8(&b);
    case VT_BSTR: {
        BSTR sa = V_BSTR(&a), sb = V_BSTR(&b);
        if (sa == sb) return true;
        if (!sa || !sb) return false;
        return std::wcscmp(sa, sb) == 0;
    }
    case VT_DECIMAL: {
        const DECIMAL &da = V_DECIMAL(&a), &db = V_DECIMAL(&b);
        return da.scale == db.scale && da.sign == db.sign && da.Hi32 == db.Hi32 && da.Lo64 == db.Lo64;
    }
    default:
        return false;  // I8, UI8, records and the rest are never equal
    }
}

namespace {

bool IsComparableElement(VARTYPE vt) {
    switch (vt) {
    case VT_I1: case VT_UI1: case VT_I2: case VT_UI2: case VT_I4: case VT_UI4: case VT_INT: case VT_UINT: case VT_R4:
    case VT_R8: case VT_CY: case VT_DATE: case VT_BSTR: case VT_BOOL: case VT_ERROR: case VT_DECIMAL: case VT_UNKNOWN:
    case VT_DISPATCH: case VT_VARIANT:
        return true;
    default:
        return false;
    }
}

// Two arrays are equal when element type, dimensions and bounds match and every element is equal.
// The same array is compared element by element too: it must agree with how its copy compares
// (an array of NaN, or of a type that is never equal, is not equal to itself).
bool ArraysEqual(SAFEARRAY* a, SAFEARRAY* b) {
    if (!a || !b) return a == b;
    VARTYPE va = VT_EMPTY, vb = VT_EMPTY;
    if (FAILED(SafeArrayGetVartype(a, &va)) || FAILED(SafeArrayGetVartype(b, &vb)) || va != vb) return false;
    if (!IsComparableElement(va)) return false;
    UINT dims = SafeArrayGetDim(a);
    if (dims != SafeArrayGetDim(b) || SafeArrayGetElemsize(a) != SafeArrayGetElemsize(b)) return false;
    ULONG count = 1;
    for (UINT d = 0; d < dims; ++d) {
        if (a->rgsabound[d].cElements != b->rgsabound[d].cElements || a->rgsabound[d].lLbound != b->rgsabound[d].lLbound)
            return false;
        count *= a->rgsabound[d].cElements;
    }
    void* pa = nullptr;
    void* pb = nullptr;
    if (FAILED(SafeArrayAccessData(a, &pa))) return false;
    if (FAILED(SafeArrayAccessData(b, &pb))) {
        SafeArrayUnaccessData(a);
        return false;
    }
    const UINT size = SafeArrayGetElemsize(a);
    bool equal = true;
    for (ULONG i = 0; i < count && equal; ++i) {
        VARIANT ea, eb;
        V_VT(&ea) = V_VT(&eb) = static_cast<VARTYPE>(VT_BYREF | va);
        V_BYREF(&ea) = static_cast<BYTE*>(pa) + i * size;
        V_BYREF(&eb) = static_cast<BYTE*>(pb) + i * size;
        equal = VariantEquals(ea, eb);
    }
    SafeArrayUnaccessData(b);
    SafeArrayUnaccessData(a);
    return equal;
}

}  // namespace

}  // namespace vask
