// The byte-array stand-in: filled from a caller's SAFEARRAY, read back as a stream and a copy.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>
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


// What a stream answers to one step, written out so that two streams can be compared.
using StreamStep = std::function<std::string(IStream*)>;

std::string Answer(HRESULT hr, ULONGLONG value) {
    char text[64];
    snprintf(text, sizeof text, "%08lx %llu", static_cast<unsigned long>(hr), value);
    return text;
}

StreamStep WriteStep(std::vector<uint8_t> bytes) {
    return [bytes](IStream* s) {
        ULONG written = 99;
        HRESULT hr = s->Write(bytes.data(), static_cast<ULONG>(bytes.size()), &written);
        return Answer(hr, written);
    };
}
StreamStep ReadStep(ULONG n) {
    return [n](IStream* s) {
        std::vector<uint8_t> buffer(n + 1, 0xEE);
        ULONG read = 99;
        HRESULT hr = s->Read(buffer.data(), n, &read);
        std::string text = Answer(hr, read);
        for (ULONG i = 0; i < read && i < n; ++i) text += " " + std::to_string(buffer[i]);
        return text;
    };
}
StreamStep SeekStep(LONGLONG move, DWORD origin) {
    return [move, origin](IStream* s) {
        LARGE_INTEGER by;
        by.QuadPart = move;
        ULARGE_INTEGER at;
        at.QuadPart = 12345;
        return Answer(s->Seek(by, origin, &at), at.QuadPart);
    };
}
StreamStep SetSizeStep(ULONGLONG size) {
    return [size](IStream* s) {
        ULARGE_INTEGER to;
        to.QuadPart = size;
        return Answer(s->SetSize(to), 0);
    };
}
std::string StatOf(IStream* s) {
    STATSTG stat;
    memset(&stat, 0xAB, sizeof stat);
    HRESULT hr = s->Stat(&stat, STATFLAG_NONAME);
    return Answer(hr, stat.cbSize.QuadPart) + " type " + std::to_string(stat.type) + " mode " +
           std::to_string(stat.grfMode) + " locks " + std::to_string(stat.grfLocksSupported);
}

TEST_F(ByteArrayTest, ItsStreamAnswersAsAStreamOnGlobalMemoryDoes) {
    const std::vector<std::pair<const char*, StreamStep>> steps = {
        {"write", WriteStep({1, 2, 3, 4, 5})},
        {"write nothing", WriteStep({})},
        {"seek from the start", SeekStep(2, STREAM_SEEK_SET)},
        {"read within", ReadStep(2)},
        {"seek back", SeekStep(-1, STREAM_SEEK_CUR)},
        {"read past the end", ReadStep(10)},
        {"read at the end", ReadStep(4)},
        {"seek before the start", SeekStep(-10, STREAM_SEEK_END)},
        {"seek of an unknown origin", SeekStep(0, 7)},
        {"seek past the end", SeekStep(3, STREAM_SEEK_END)},
        {"seek to the end", SeekStep(0, STREAM_SEEK_END)},
        {"overwrite and grow", SeekStep(3, STREAM_SEEK_SET)},
        {"write over the end", WriteStep({9, 9, 9, 9})},
        {"read it back", [](IStream* s) { return SeekStep(0, STREAM_SEEK_SET)(s) + " | " + ReadStep(20)(s); }},
        {"shrink", SetSizeStep(3)},
        {"position kept", SeekStep(0, STREAM_SEEK_CUR)},
        {"stat", StatOf},
        {"commit and revert", [](IStream* s) { return Answer(s->Commit(0), 0) + Answer(s->Revert(), 0); }},
        {"lock and unlock",
         [](IStream* s) {
             ULARGE_INTEGER at = {}, n = {};
             n.QuadPart = 1;
             return Answer(s->LockRegion(at, n, LOCK_WRITE), 0) + Answer(s->UnlockRegion(at, n, LOCK_WRITE), 0);
         }},
        {"clone shares the bytes, not the position",
         [](IStream* s) {
             SeekStep(1, STREAM_SEEK_SET)(s);
             ComPtr<IStream> clone;
             HRESULT hr = s->Clone(clone.Put());
             if (FAILED(hr)) return Answer(hr, 0);
             std::string text = SeekStep(0, STREAM_SEEK_CUR)(clone.Get());
             text += " | " + WriteStep({7})(clone.Get());
             text += " | " + SeekStep(0, STREAM_SEEK_CUR)(s) + " | " + ReadStep(5)(s);
             return text;
         }},
        {"copy to another stream",
         [](IStream* s) {
             SeekStep(0, STREAM_SEEK_SET)(s);
             ComPtr<IStream> target;
             CreateStreamOnHGlobal(nullptr, TRUE, target.Put());
             ULARGE_INTEGER n, read = {}, written = {};
             n.QuadPart = 2;
             std::string text = Answer(s->CopyTo(target.Get(), n, &read, &written), read.QuadPart);
             text += " " + std::to_string(written.QuadPart);
             n.QuadPart = 100;
             text += " | " + Answer(s->CopyTo(target.Get(), n, &read, &written), read.QuadPart);
             return text + " | " + StatOf(target.Get());
         }},
    };
    ComPtr<IStream> onGlobalMemory;
    ASSERT_EQ(S_OK, CreateStreamOnHGlobal(nullptr, TRUE, onGlobalMemory.Put()));
    ComPtr<IStream> stream;
    ASSERT_EQ(S_OK, bytes.As(stream));
    for (const auto& step : steps) {
        SCOPED_TRACE(step.first);
        EXPECT_EQ(step.second(onGlobalMemory.Get()), step.second(stream.Get()));
    }
}

}  // namespace
