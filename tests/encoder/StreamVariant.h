#pragma once
// Encoded bytes as the host hands them to a stream factory: a VARIANT holding a byte array.
#include <windows.h>
#include <oleauto.h>

#include <cstdint>
#include <vector>

#include "StreamEncoder.h"

namespace streamtest {

// Owns a VARIANT holding a byte array.
struct ByteVariant {
    explicit ByteVariant(const std::vector<uint8_t>& bytes) {
        VariantInit(&v);
        V_VT(&v) = VT_ARRAY | VT_UI1;
        V_ARRAY(&v) = ToSafeArray(bytes);
    }
    ~ByteVariant() { VariantClear(&v); }
    ByteVariant(const ByteVariant&) = delete;
    ByteVariant& operator=(const ByteVariant&) = delete;
    VARIANT v;
};

}  // namespace streamtest
