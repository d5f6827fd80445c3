// The string arena's blocks and the sink that delivers strings into it.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "comkit/ComPtr.h"
#include "src/QLDObjectModel/SeqStringHelper.h"
#include "src/base/StringArena.h"
#include "tests/support/FakeObject.h"

namespace {

struct ArenaRef {
    StringArena* arena = StringArena::Create();
    ~ArenaRef() {
        if (arena) arena->Release();
    }
};

}  // namespace

TEST(StringArena, TakesBlocksOfTheirSizeAndServesEarlyTailsFirst) {
    struct Case {
        const char* name;
        size_t request;
        size_t blockSize;
    } firstRequests[] = {
        {"just below a block", 10239, 10240},
        {"a whole block", 10240, 40960},
        {"small", 2, 10240},
        {"large", 50000, 200000},
    };
    for (const Case& c : firstRequests) {
        ArenaRef r;
        ASSERT_TRUE(r.arena);
        EXPECT_EQ(0u, r.arena->BlockCount());
        EXPECT_NE(nullptr, r.arena->Allocate(c.request)) << c.name;
        ASSERT_EQ(1u, r.arena->BlockCount()) << c.name;
        EXPECT_EQ(c.blockSize, r.arena->BlockSize(0)) << c.name;
        EXPECT_EQ(c.blockSize - c.request, r.arena->BlockRemaining(0)) << c.name;
    }

    ArenaRef r;
    BYTE* first = static_cast<BYTE*>(r.arena->Allocate(10000));
    BYTE* large = static_cast<BYTE*>(r.arena->Allocate(10240));
    ASSERT_EQ(2u, r.arena->BlockCount());
    EXPECT_EQ(40960u, r.arena->BlockSize(1));
    EXPECT_EQ(first + 10000, r.arena->Allocate(2)) << "the first block's tail still serves small requests";
    EXPECT_EQ(238u, r.arena->BlockRemaining(0));
    EXPECT_EQ(first + 10002, r.arena->Allocate(0)) << "a 0-byte request is the next free byte";
    EXPECT_EQ(238u, r.arena->BlockRemaining(0)) << "and consumes nothing";
    EXPECT_EQ(large + 10240, r.arena->Allocate(239)) << "too big for the first block's tail";
    EXPECT_EQ(2u, r.arena->BlockCount());
}

TEST(StringArena, ServesTheFirstTailThatFitsAmongManyBlocks) {
    // 40 blocks whose tails grow from 40 to 79 bytes.
    ArenaRef r;
    const size_t kBlocks = 40;
    std::vector<BYTE*> next;
    for (size_t i = 0; i < kBlocks; ++i) {
        BYTE* start = static_cast<BYTE*>(r.arena->Allocate(StringArena::kBlockSize - 40 - i));
        ASSERT_NE(nullptr, start);
        next.push_back(start + StringArena::kBlockSize - 40 - i);
    }
    ASSERT_EQ(kBlocks, r.arena->BlockCount());
    struct Case {
        const char* name;
        size_t request;
        size_t block;  // kBlocks: a new block
    } cases[] = {
        {"only the last tail fits", 79, 39},
        {"a tail that fits exactly", 60, 20},
        {"that tail is used up: the next one", 60, 21},
        {"small: the first block", 1, 0},
        {"nothing fits: a new block", 80, kBlocks},
        {"the new block's tail is last in line", 100, kBlocks},
    };
    for (const Case& c : cases) {
        BYTE* piece = static_cast<BYTE*>(r.arena->Allocate(c.request));
        if (c.block == kBlocks && next.size() == kBlocks) next.push_back(piece);
        EXPECT_EQ(next[c.block], piece) << c.name;
        next[c.block] = piece + c.request;
    }
    EXPECT_EQ(kBlocks + 1, r.arena->BlockCount());
}

TEST(StringArena, KeepsObjectsAliveUntilItsLastReferenceGoes) {
    test::FakeObject<IUnknown> object;
    StringArena* arena = StringArena::Create();
    ASSERT_EQ(S_OK, arena->KeepAlive(&object));
    EXPECT_EQ(E_POINTER, arena->KeepAlive(nullptr));
    EXPECT_EQ(2, object.refs);
    arena->AddRef();
    arena->Release();
    EXPECT_EQ(2, object.refs);
    arena->Release();
    EXPECT_EQ(1, object.refs);
}

TEST(SeqStringHelper, TakesOnlyWholeTerminatedStrings) {
    ArenaRef r;
    const wchar_t* target = L"untouched";
    const wchar_t* const untouched = target;
    SeqStringHelper sink(&target, r.arena);
    const wchar_t text[] = L"Region";
    const BYTE noNul[] = {'a', 0, 'b', 0};
    struct Case {
        const char* name;
        const void* bytes;
        ULONG count;
        HRESULT hr;
        const wchar_t* expected;  // null: the target is left alone
    } cases[] = {
        {"empty string", L"", 2, S_OK, L""},
        {"text", text, sizeof(text), S_OK, L"Region"},
        {"odd count", text, 3, STG_E_INVALIDPARAMETER, nullptr},
        {"no terminator", noNul, sizeof(noNul), STG_E_INVALIDPARAMETER, nullptr},
        {"nothing", text, 0, STG_E_INVALIDPARAMETER, nullptr},
        {"null bytes", nullptr, 2, STG_E_INVALIDPARAMETER, nullptr},
    };
    for (const Case& c : cases) {
        target = untouched;
        ULONG written = 99;
        EXPECT_EQ(c.hr, sink.Write(c.bytes, c.count, &written)) << c.name;
        if (c.expected) {
            EXPECT_NE(c.bytes, target) << c.name << ": copied into the arena";
            EXPECT_STREQ(c.expected, target) << c.name;
            EXPECT_EQ(c.count, written) << c.name;
        } else {
            EXPECT_EQ(untouched, target) << c.name;
            EXPECT_EQ(0u, written) << c.name;
        }
    }
    EXPECT_EQ(S_OK, sink.Write(L"", 2, nullptr));

    const wchar_t* second = nullptr;
    sink.SetTarget(&second);
    ASSERT_EQ(S_OK, sink.Write(text, sizeof(text), nullptr));
    EXPECT_STREQ(L"Region", second);

    BYTE buffer[4];
    ULONG read = 99;
    EXPECT_EQ(E_NOTIMPL, sink.Read(buffer, 4, &read));
    EXPECT_EQ(0u, read);

    comkit::ComPtr<IUnknown> unknown;
    ASSERT_EQ(S_OK, sink.QueryInterface(IID_IUnknown, unknown.PutVoid()));
    comkit::ComPtr<ISequentialStream> stream;
    ASSERT_EQ(S_OK, sink.QueryInterface(IID_ISequentialStream, stream.PutVoid()));
    EXPECT_EQ(static_cast<ISequentialStream*>(&sink), stream.Get());
    void* other = &sink;
    EXPECT_EQ(E_NOINTERFACE, sink.QueryInterface(IID_IStream, &other));
    EXPECT_EQ(nullptr, other);
    EXPECT_EQ(0u, sink.AddRef());
    EXPECT_EQ(0u, sink.Release());
}
