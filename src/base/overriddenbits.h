#pragma once
// Which bit of an object's OverriddenInfo stands for which property: a table that each class
// keeps, and the one reading of it that IsPropertyOverridden gives.
#include <windows.h>
#include <oleauto.h>

#include <cstddef>

#include "comkit/Property.h"
#include "vellumark.h"

struct OverriddenBit {
    MwOverriddenPropertyEnum property;
    LONG bit;
};

// A property without a bit in the table is never overridden.
template <std::size_t N>
HRESULT GetPropertyOverridden(LONG overriddenInfo, const OverriddenBit (&bits)[N], MwOverriddenPropertyEnum property,
                              VARIANT_BOOL* out) {
    if (!out) return E_POINTER;
    LONG bit = 0;
    for (const OverriddenBit& entry : bits) {
        if (entry.property == property) bit = entry.bit;
    }
    *out = comkit::ToVariantBool((overriddenInfo & bit) != 0);
    return S_OK;
}
