// The text buffer: inline storage for short texts, growth in steps, and the guard on requests
// the capacity cannot take.
#include <gtest/gtest.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "src/base/textbuffer.h"

namespace {

bool PointsInside(const TextBuffer& buffer, const wchar_t* p) {
    auto begin = reinterpret_cast<const char*>(&buffer);
    auto at = reinterpret_cast<const char*>(p);
    return at >= begin && at < begin + sizeof(TextBuffer);
}

std::wstring Repeat(wchar_t c, size_t n) { return std::wstring(n, c); }

// Characters that a refused request must never read; volatile keeps the compiler from
// sizing the copy it cannot reach.
const wchar_t* volatile kNeverRead = L"x";

TEST(TextBuffer, NewBufferIsEmptyAndInline) {
    TextBuffer buffer;
    EXPECT_EQ(0u, buffer.GetLength());
    EXPECT_EQ(255u, buffer.GetCapacity());
    const wchar_t* text = buffer.Terminate();
    EXPECT_STREQ(L"", text);
    EXPECT_TRUE(PointsInside(buffer, text));
}

// Each case appends texts of the given lengths in turn and checks capacity and step after
// every append.
struct Growth {
    const char* name;
    std::vector<uint32_t> appends;
    std::vector<uint32_t> capacities;
    std::vector<uint32_t> steps;
    bool inlineAtEnd;
};

TEST(TextBuffer, GrowsInSteps) {
    const Growth cases[] = {
        {"full inline", {255}, {255}, {40960}, true},
        {"one past inline", {255, 1}, {255, 40960}, {40960, 40960}, false},
        {"first growth from empty", {256}, {40960}, {40960}, false},
        // Together with the inline 255 the request is exactly one step: it gets one more.
        {"large first append", {40960 - 255}, {81920}, {40960}, false},
        // Each growth caused by a short text once the storage is full.
        {"three growths in a row", {250, 10, 40700, 1, 40959, 1},
         {255, 40960, 40960, 81920, 81920, 4 * 40960},
         {40960, 40960, 40960, 81920, 81920, 163840}, false},
        {"heap block filled exactly", {300, 40960 - 300}, {40960, 40960}, {40960, 40960}, false},
    };
    for (const Growth& c : cases) {
        SCOPED_TRACE(c.name);
        TextBuffer buffer;
        std::wstring expected;
        for (size_t i = 0; i < c.appends.size(); ++i) {
            const std::wstring piece = Repeat(wchar_t(L'a' + i), c.appends[i]);
            buffer.Append(piece.data(), uint32_t(piece.size()));
            expected += piece;
            EXPECT_EQ(c.capacities[i], buffer.GetCapacity()) << "after append " << i;
            EXPECT_EQ(c.steps[i], buffer.GetGrowthStep()) << "after append " << i;
        }
        EXPECT_EQ(expected.size(), buffer.GetLength());
        EXPECT_EQ(c.inlineAtEnd, buffer.IsInline());
        // The terminating zero fits behind a text of full capacity.
        EXPECT_EQ(expected, std::wstring(buffer.Terminate()));
    }
}

TEST(TextBuffer, EmptyAppendsChangeNothing) {
    TextBuffer buffer;
    buffer.Append(L"ab");
    buffer.Append(static_cast<const wchar_t*>(nullptr));
    buffer.Append(L"");
    buffer.Append(std::wstring());
    buffer.Append(L"xyz", 0);
    EXPECT_EQ(2u, buffer.GetLength());
    EXPECT_EQ(255u, buffer.GetCapacity());
    buffer.Append(std::wstring(L"cd"));
    EXPECT_STREQ(L"abcd", buffer.Terminate());
}

TEST(TextBuffer, RequestsPastTheCapacityRangeFailAndKeepTheText) {
    struct Case {
        const char* name;
        uint32_t prefill;
        uint32_t count;
    };
    const Case cases[] = {
        // Inline: needed = count + 255 rounds up past 2^32.
        {"inline, capacity would wrap", 10, 0xFFFFFF00u},
        {"inline, count just under the wrap", 0, 0xFFFFFFFFu - 255},
        // Heap: the step multiple added to the capacity passes 2^32.
        {"heap, capacity would wrap", 300, 0xFFFFF000u},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TextBuffer buffer;
        const std::wstring prefix = Repeat(L'p', c.prefill);
        buffer.Append(prefix);
        const uint32_t capacity = buffer.GetCapacity();
        const bool wasInline = buffer.IsInline();
        // The characters are never read: the request fails before any copy.
        EXPECT_THROW(buffer.Append(kNeverRead, c.count), std::length_error);
        EXPECT_EQ(prefix.size(), buffer.GetLength());
        EXPECT_EQ(capacity, buffer.GetCapacity());
        EXPECT_EQ(wasInline, buffer.IsInline());
        EXPECT_EQ(prefix, std::wstring(buffer.Terminate()));
        buffer.Append(L"q");
        EXPECT_EQ(prefix + L"q", std::wstring(buffer.Terminate()));
    }
}

TEST(TextBuffer, TotalPastTwoToThe32AddsNothing) {
    TextBuffer buffer;
    buffer.Append(L"abc");
    buffer.Append(kNeverRead, 0xFFFFFFFFu);
    EXPECT_EQ(3u, buffer.GetLength());
    EXPECT_STREQ(L"abc", buffer.Terminate());
}

TEST(TextBuffer, ResetDropsTheTextAndKeepsTheBlock) {
    TextBuffer buffer;
    buffer.Append(Repeat(L'z', 1000));
    buffer.Reset();
    EXPECT_EQ(0u, buffer.GetLength());
    EXPECT_EQ(40960u, buffer.GetCapacity());
    buffer.Append(L"new");
    EXPECT_STREQ(L"new", buffer.Terminate());
}

}  // namespace
