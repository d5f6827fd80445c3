// The byte-array stand-in: filled from a caller's SAFEARRAY, read back as a stream and a copy.
#include <gtest/gtest.h>

#include <vector>

#include "OutsideComponents.h"
#include "StreamEncoder.h"
#include "quorbase.h"
#include "tests/support/TestSupport.h"

using test::ComPtr;

namespace {

std::vector<uint8_t> ReadAll(IStream* s) {
    std::vector<uint8_t> out;
    uint8_t chunk[16];
    ULONG n = 0;
    while (SUCCEEDED(s->Read(chunk, sizeof chunk, &n)) && n) out.insert(out.end(), chunk, chunk + n);
    return out;
}

std::vector<uint8_t> DataOf(ByteArray* a) {
    SAFEARRAY* copy = nullptr;
    EXPECT_EQ(S_OK, a->get_Data(&copy));
    std::vector<uint8_t> out;
    if (!copy) return out;
    auto p = static_cast<uint8_t*>(copy->pvData);
    out.assign(p, p + copy->rgsabound[0].cElements);
    SafeArrayDestroy(copy);
    return out;
}

class ByteArrayTest : public ::testing::Test {
protected:
    void SetUp() override {
        bytes = test::Create<ByteArray>(outside::CLSID_ByteArray);
        ASSERT_TRUE(bytes);
    }
    ComPtr<ByteArray> bytes;
};

TEST_F(ByteArrayTest, StartsEmpty) {
    LONG size = -1;
    EXPECT_EQ(S_OK, bytes->get_Size(&size));
    EXPECT_EQ(0, size);
    ComPtr<IStream> stream;
    ASSERT_EQ(S_OK, bytes.As(stream));
    EXPECT_TRUE(ReadAll(stream.Get()).empty());
    EXPECT_TRUE(DataOf(bytes.Get()).empty());
}

TEST_F(ByteArrayTest, ACopiedArrayIsReadFromTheStartOfItsStream) {
    const std::vector<uint8_t> data = {1, 2, 3, 4, 5};
    SAFEARRAY* array = streamtest::ToSafeArray(data);
    ASSERT_EQ(S_OK, bytes->AttachArray(array, VARIANT_FALSE));
    static_cast<uint8_t*>(array->pvData)[0] = 9;  // the caller's array stays the caller's
    SafeArrayDestroy(array);
    ComPtr<IStream> stream;
    ASSERT_EQ(S_OK, bytes.As(stream));
    EXPECT_EQ(data, ReadAll(stream.Get()));
    EXPECT_EQ(data, DataOf(bytes.Get()));
    LONG size = 0;
    bytes->get_Size(&size);
    EXPECT_EQ(5, size);

    // A refill starts over at position 0; a null array empties it; ownership may be taken.
    ASSERT_EQ(S_OK, bytes->AttachArray(streamtest::ToSafeArray({7, 8}), VARIANT_TRUE));
    EXPECT_EQ((std::vector<uint8_t>{7, 8}), ReadAll(stream.Get()));
    ASSERT_EQ(S_OK, bytes->AttachArray(nullptr, VARIANT_FALSE));
    EXPECT_TRUE(DataOf(bytes.Get()).empty());
}

TEST_F(ByteArrayTest, RefusesArraysThatAreNotOneDimensionalZeroBasedBytes) {
    SAFEARRAYBOUND twoD[2] = {{2, 0}, {2, 0}};
    SAFEARRAY* square = SafeArrayCreate(VT_UI1, 2, twoD);
    SAFEARRAY* oneBased = SafeArrayCreateVector(VT_UI1, 1, 3);
    SAFEARRAY* longs = SafeArrayCreateVector(VT_I4, 0, 3);
    for (SAFEARRAY* a : {square, oneBased, longs}) {
        EXPECT_EQ(E_INVALIDARG, bytes->AttachArray(a, VARIANT_TRUE));
        SafeArrayDestroy(a);  // still the caller's after a failure
    }
}

TEST_F(ByteArrayTest, ClonesAndComparesByContent) {
    ASSERT_EQ(S_OK, bytes->AttachArray(streamtest::ToSafeArray({1, 2, 3}), VARIANT_TRUE));
    ComPtr<ByteArray> clone;
    ASSERT_EQ(S_OK, bytes->Clone(VARIANT_TRUE, clone.Put()));
    EXPECT_NE(clone.Get(), bytes.Get());
    VARIANT_BOOL equal = VARIANT_FALSE;
    EXPECT_EQ(S_OK, bytes->Equals(clone.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    ASSERT_EQ(S_OK, clone->AttachArray(streamtest::ToSafeArray({1, 2, 4}), VARIANT_TRUE));
    EXPECT_EQ(S_OK, bytes->Equals(clone.Get(), &equal));
    EXPECT_EQ(VARIANT_FALSE, equal);
    ComPtr<ByteArray> empty = test::Create<ByteArray>(outside::CLSID_ByteArray);
    ComPtr<ByteArray> otherEmpty = test::Create<ByteArray>(outside::CLSID_ByteArray);
    EXPECT_EQ(S_OK, empty->Equals(otherEmpty.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    EXPECT_EQ(E_POINTER, bytes->Equals(nullptr, &equal));
}

}  // namespace
