/*
 * Turns a path VARIANT into a plain vector of indices and compares raw paths entry by entry.
 * ReadPathArray checks type, dimension and element size before it reads the array's memory
 * directly, under a lock. Elements of 32 bits are copied as they are, while VARIANT elements are
 * converted one at a time. Input of the wrong shape is raised as one common error.
 */
#include "src/grouptree/GroupPath.h"

#include "vask_util/ta_error.h"

namespace {

[[noreturn]] void RaiseNotAPath() {
    vask::ThrowComError(vask::kUserDefaultLanguage, E_FAIL,
                        L"The group path must be a one-dimensional array of 32-bit integers.", VASK_FILE, __LINE__,
                        nullptr);
}

bool IsIntegerArray(VARTYPE vt) {
    switch (vt) {
    case VT_ARRAY | VT_I4:
    case VT_ARRAY | VT_UI4:
    case VT_ARRAY | VT_INT:
    case VT_ARRAY | VT_UINT:
        return true;
    default:
        return false;
    }
}

// Keeps the array locked while its data is read, on every road out.
class ArrayLock {
public:
    // If the lock fails the constructor throws and the destructor does not run, so no unlock is
    // made without a lock.
    explicit ArrayLock(SAFEARRAY* array) : array_(array) { THROW_IF_FAILED(SafeArrayLock(array_)); }
    ~ArrayLock() { SafeArrayUnlock(array_); }
    ArrayLock(const ArrayLock&) = delete;
    ArrayLock& operator=(const ArrayLock&) = delete;

private:
    SAFEARRAY* array_;
};

ULONG EntryFromVariant(const VARIANT& element) {
    VARIANT converted;
    VariantInit(&converted);
    if (SUCCEEDED(VariantChangeType(&converted, const_cast<VARIANT*>(&element), 0, VT_I4))) {
        return static_cast<ULONG>(V_I4(&converted));
    }
    // The second try is for values above 2147483647: 3000000000 overflows VT_I4 but fits VT_UI4. A
    // value of -1 already passes the first try and becomes 4294967295.
    if (SUCCEEDED(VariantChangeType(&converted, const_cast<VARIANT*>(&element), 0, VT_UI4))) {
        return V_UI4(&converted);
    }
    RaiseNotAPath();
}

}  // namespace

void ReadPathArray(const VARIANT& given, std::vector<ULONG>* entries) {
    entries->clear();
    const VARIANT* path = &given;
    if (V_VT(path) == (VT_BYREF | VT_VARIANT) && V_VARIANTREF(path)) path = V_VARIANTREF(path);
    const VARTYPE vt = V_VT(path);
    const bool variants = vt == (VT_ARRAY | VT_VARIANT);
    SAFEARRAY* array = V_ARRAY(path);
    if ((!IsIntegerArray(vt) && !variants) || !array || SafeArrayGetDim(array) != 1) RaiseNotAPath();

    LONG lower = 0, upper = 0;
    THROW_IF_FAILED(SafeArrayGetLBound(array, 1, &lower));
    THROW_IF_FAILED(SafeArrayGetUBound(array, 1, &upper));
    // Computed in 64 bits, since the widest bounds would overflow a LONG. Bounds 1 to 3 give 3
    // entries; 0 to -1, an empty array, gives 0.
    const LONGLONG n = static_cast<LONGLONG>(upper) - lower + 1;
    if (n <= 0) return;
    const UINT elementSize = SafeArrayGetElemsize(array);
    if (elementSize != (variants ? sizeof(VARIANT) : sizeof(ULONG))) RaiseNotAPath();

    entries->reserve(static_cast<size_t>(n));
    ArrayLock lock(array);
    if (variants) {
        const VARIANT* data = static_cast<const VARIANT*>(array->pvData);
        for (LONGLONG i = 0; i < n; ++i) entries->push_back(EntryFromVariant(data[i]));
    } else {
        const ULONG* data = static_cast<const ULONG*>(array->pvData);
        entries->assign(data, data + n);
    }
}

bool RawPathEquals(const ULONG* path, ULONG held, ULONG level, const ULONG* other, ULONG n) {
    if (n != level) return false;
    if (level == 0) return true;
    // Tested after level 0, so that an empty path matches even with a null pointer; level 3 with
    // only 2 entries held is unequal.
    if (!path || held < level || !other) return false;
    for (ULONG i = 0; i < level; ++i)
        if (path[i] != other[i]) return false;
    return true;
}
