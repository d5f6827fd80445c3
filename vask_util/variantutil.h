#pragma once
// VARIANT equality of the object model. Values are compared after one level of
// by-reference is taken away; objects compare through the generic object interface.
#include <windows.h>
#include <oleauto.h>

namespace vask {

// A shallow copy holding the value a by-reference VARIANT points to; no reference is taken.
VARIANT DerefVariant(const VARIANT& v);
bool VariantToDouble(const VARIANT& v, double* out);
bool VariantEquals(const VARIANT& a, const VARIANT& b);

}  // namespace vask
