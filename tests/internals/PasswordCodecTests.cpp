// The password text codec: radix-64 groups, the length rule, round trips, the refusals of bad
// texts, the two older forms, and that no input is read past its end.
#include <gtest/gtest.h>
#include <windows.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "src/xml/PasswordCodec.h"

using namespace _xml_util;

namespace {

using Bytes = std::vector<uint8_t>;

constexpr uint32_t kOlderVersion = kPasswordCurrentScheduleVersion - 1;

Bytes BytesOf(const std::string& text) { return Bytes(text.begin(), text.end()); }

Bytes Pattern(size_t n) {
    Bytes bytes(n);
    for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(i * 37 + 11);
    return bytes;
}

// The element layer's way: a sizing call, then a buffer of the need.
std::string Encode(const Bytes& bytes) {
    uint32_t capacity = 1;
    char probe[1] = {'#'};
    if (EncodePassword(bytes.data(), static_cast<int32_t>(bytes.size()), probe, &capacity)) return {};
    std::string text(capacity, '\0');
    EXPECT_TRUE(EncodePassword(bytes.data(), static_cast<int32_t>(bytes.size()), &text[0], &capacity));
    text.resize(capacity);
    return text;
}

bool Decode(const std::string& text, Bytes* bytes) {
    uint32_t capacity = 1;
    uint8_t probe[1] = {0};
    if (DecodePassword(text.data(), static_cast<uint32_t>(text.size()), probe, &capacity)) {
        bytes->assign(probe, probe + capacity);
        return true;
    }
    if (capacity == 0) return false;
    bytes->assign(capacity, 0xEE);
    if (!DecodePassword(text.data(), static_cast<uint32_t>(text.size()), bytes->data(), &capacity)) return false;
    bytes->resize(capacity);
    return true;
}

Bytes Scrambled(const Bytes& bytes, uint32_t version) {
    Bytes out(bytes.size());
    ScramblePasswordBytes(bytes.data(), static_cast<int32_t>(bytes.size()), out.data(), version);
    return out;
}

std::string Radix64(const Bytes& bytes) {
    std::string text(Radix64EncodedSize(static_cast<uint32_t>(bytes.size())), '\0');
    uint32_t capacity = static_cast<uint32_t>(text.size());
    EXPECT_TRUE(Radix64Encode(bytes.data(), static_cast<uint32_t>(bytes.size()), &text[0], &capacity));
    EXPECT_EQ(text.size(), capacity);
    return text;
}

// Text placed against an inaccessible page, so that reading one byte too far faults.
class GuardedText {
public:
    explicit GuardedText(const std::string& text) {
        SYSTEM_INFO info;
        GetSystemInfo(&info);
        page_ = info.dwPageSize;
        base_ = static_cast<char*>(VirtualAlloc(nullptr, 2 * page_, MEM_RESERVE | MEM_COMMIT, PAGE_READWRITE));
        DWORD old = 0;
        VirtualProtect(base_ + page_, page_, PAGE_NOACCESS, &old);
        data_ = base_ + page_ - text.size();
        std::memcpy(data_, text.data(), text.size());
    }
    GuardedText(const GuardedText&) = delete;
    ~GuardedText() { VirtualFree(base_, 0, MEM_RELEASE); }
    const char* Data() const { return data_; }
    const uint8_t* Bytes() const { return reinterpret_cast<const uint8_t*>(data_); }

private:
    size_t page_ = 0;
    char* base_ = nullptr;
    char* data_ = nullptr;
};

TEST(PasswordCodec, RoundTripsEveryLength) {
    const size_t lengths[] = {0, 1, 2, 3, 4, 5, 6, 7, 1000};
    for (size_t n : lengths) {
        SCOPED_TRACE(testing::Message() << n << " bytes");
        const Bytes bytes = Pattern(n);
        const std::string text = Encode(bytes);
        ASSERT_EQ(n == 0 ? 0u : 5 + 4 * ((n + 2) / 3), text.size());
        if (n > 0) {
            EXPECT_EQ('z', text[0]);
            for (size_t i = 1; i < text.size(); ++i) EXPECT_TRUE(text[i] >= 48 && text[i] <= 111) << i;
        }
        Bytes decoded;
        ASSERT_TRUE(Decode(text, &decoded));
        EXPECT_EQ(bytes, decoded) << "the count group, not the padding, gives the length";
    }
}

TEST(PasswordCodec, RoundTripsEveryByteValue) {
    Bytes all(256);
    for (size_t i = 0; i < all.size(); ++i) all[i] = static_cast<uint8_t>(i);
    Bytes decoded;
    ASSERT_TRUE(Decode(Encode(all), &decoded));
    EXPECT_EQ(all, decoded);
}

TEST(PasswordCodec, SizesByTheLengthRule) {
    struct Case {
        int32_t count;
        uint32_t need;        // asked for by the sizing call
        uint32_t textLength;  // written
    } cases[] = {{1, 12, 9}, {2, 12, 9}, {3, 12, 9}, {4, 16, 13}, {6, 16, 13}, {7, 20, 17}, {1000, 1344, 1341}};
    for (const Case& c : cases) {
        const Bytes bytes = Pattern(static_cast<size_t>(c.count));
        std::vector<char> text(c.need + 1, '#');
        uint32_t capacity = c.need - 1;
        EXPECT_FALSE(EncodePassword(bytes.data(), c.count, text.data(), &capacity));
        EXPECT_EQ(c.need, capacity);
        EXPECT_EQ('#', text[0]) << "nothing written without room";
        EXPECT_TRUE(EncodePassword(bytes.data(), c.count, text.data(), &capacity));
        EXPECT_EQ(c.textLength, capacity);
        EXPECT_EQ('#', text[c.textLength]) << "no terminator";
    }
    EXPECT_EQ(4u, Radix64EncodedSize(0));
    EXPECT_EQ(8u, Radix64EncodedSize(1));
    EXPECT_EQ(8u, Radix64EncodedSize(3));
    EXPECT_EQ(12u, Radix64EncodedSize(4));
}

TEST(PasswordCodec, NoBytesGiveAnEmptyText) {
    char text[4] = {'#', '#', '#', '#'};
    uint32_t capacity = sizeof(text);
    EXPECT_TRUE(EncodePassword(nullptr, 0, text, &capacity));
    EXPECT_EQ(0u, capacity);
    EXPECT_EQ('\0', text[0]);
    capacity = 0;
    EXPECT_TRUE(EncodePassword(nullptr, 0, nullptr, &capacity));
    EXPECT_EQ(0u, capacity);
}

TEST(PasswordCodec, RefusesCountsItCannotWrite) {
    char text[16];
    const uint8_t byte = 1;
    const int32_t counts[] = {-1, static_cast<int32_t>(kRadix64MaxByteCount) + 1};
    for (int32_t count : counts) {
        uint32_t capacity = sizeof(text);
        EXPECT_FALSE(EncodePassword(&byte, count, text, &capacity)) << count;
        EXPECT_EQ(0u, capacity);
    }
    uint32_t capacity = sizeof(text);
    EXPECT_FALSE(Radix64Encode(&byte, kRadix64MaxByteCount + 1, text, &capacity));
    EXPECT_EQ(0u, capacity);
}

// Pins the saved format: the scramble table, both schedules and the radix-64 layout.
TEST(PasswordCodec, WritesTheKnownTexts) {
    struct Case {
        const char* password;
        const char* text;
    } cases[] = {
        {"secret", "z0006;L^JL4[n"},
        {"A", "z0001i@00"},
        {"P@ssw0rd!", "z0009XI\\:M6jjI`jn"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.text, Encode(BytesOf(c.password)));
        Bytes decoded;
        ASSERT_TRUE(Decode(c.text, &decoded));
        EXPECT_EQ(BytesOf(c.password), decoded);
    }
}

TEST(Radix64, LaysOutAGroupBitByBit) {
    struct Case {
        uint8_t bytes[3];
        const char* text;
    } cases[] = {
        {{0xC1, 0xA5, 0x7E}, "1eJn"},
        {{0x00, 0x00, 0x00}, "0000"},
        {{0xFF, 0xFF, 0xFF}, "oooo"},
        {{0x40, 0x00, 0x00}, "0@00"},
        {{0x00, 0x00, 0x80}, "00P0"},
    };
    for (const Case& c : cases) {
        char text[4];
        Radix64EncodeGroup(c.bytes, text);
        EXPECT_EQ(std::string(c.text), std::string(text, 4));
        EXPECT_TRUE(IsRadix64Group(text));
        uint8_t bytes[3];
        Radix64DecodeGroup(text, bytes);
        EXPECT_EQ(0, std::memcmp(c.bytes, bytes, 3));
    }
}

TEST(Radix64, StartsWithTheCountMostSignificantByteFirst) {
    const std::string text = Radix64(Pattern(300));
    ASSERT_EQ(404u, text.size());
    uint8_t count[3];
    Radix64DecodeGroup(text.data(), count);
    EXPECT_EQ(0, count[0]);
    EXPECT_EQ(1, count[1]);
    EXPECT_EQ(44, count[2]);
    EXPECT_EQ("0000", Radix64(Bytes{}));
}

TEST(Radix64, AcceptsOnlyCodesFrom48To111) {
    const std::pair<const char*, bool> groups[] = {
        {"0000", true}, {"oooo", true}, {"0o0o", true}, {"/000", false},
        {"000p", false}, {"z000", false}, {"00 0", false}, {"0\x80" "00", false},
    };
    for (const auto& g : groups) EXPECT_EQ(g.second, IsRadix64Group(g.first)) << g.first;
}

TEST(Radix64, DecodeRefusesTextsThatAreNotRadix64) {
    const std::string valid = Radix64(Pattern(5));  // 12 characters
    const std::string cases[] = {
        "",
        "000",
        "0001",               // one byte counted, no group for it
        "0001000" ,           // a group cut short
        "000100000000",       // a group too many
        "0006" "0000",        // six bytes counted, one group
        "oooo",               // the largest count with no groups
        "/0010000",           // a bad code in the count group
        "0001p000",           // a bad code in a data group
        std::string("0001\0\0\0\0", 8),
        valid.substr(0, 11),
        valid + "0",
    };
    for (const std::string& text : cases) {
        uint8_t bytes[64];
        std::memset(bytes, 0xEE, sizeof(bytes));
        uint32_t capacity = sizeof(bytes);
        EXPECT_FALSE(Radix64Decode(text.data(), static_cast<int32_t>(text.size()), bytes, &capacity)) << text;
        EXPECT_EQ(0u, capacity) << text;
        EXPECT_EQ(0xEE, bytes[0]) << "nothing written for " << text;
    }
    uint32_t capacity = 64;
    EXPECT_FALSE(Radix64Decode(nullptr, 8, nullptr, &capacity));
    EXPECT_EQ(0u, capacity);
}

TEST(Radix64, DecodeNeedsRoomForTheFillBytes) {
    const Bytes bytes = Pattern(4);  // decoded as two groups: 6 bytes written
    const std::string text = Radix64(bytes);
    std::vector<uint8_t> out(16, 0xEE);
    uint32_t capacity = 6;
    EXPECT_FALSE(Radix64Decode(text.data(), static_cast<int32_t>(text.size()), out.data(), &capacity));
    EXPECT_EQ(7u, capacity);
    EXPECT_EQ(0xEE, out[0]);
    EXPECT_TRUE(Radix64Decode(text.data(), static_cast<int32_t>(text.size()), out.data(), &capacity));
    EXPECT_EQ(4u, capacity);
    EXPECT_EQ(bytes, Bytes(out.begin(), out.begin() + 4));
    EXPECT_EQ(0, out[4]);
    EXPECT_EQ(0, out[5]);
    EXPECT_EQ(0xEE, out[6]) << "nothing beyond the last group";
}

TEST(PasswordCodec, ReadsTheOlderRadix64Form) {
    const Bytes password = BytesOf("older password");
    const std::string text = Radix64(Scrambled(password, kOlderVersion));
    ASSERT_NE('z', text[0]);
    Bytes decoded;
    ASSERT_TRUE(Decode(text, &decoded));
    EXPECT_EQ(password, decoded);
    ASSERT_TRUE(Decode("0006D\\O37X6M", &decoded));
    EXPECT_EQ(BytesOf("secret"), decoded);
}

TEST(PasswordCodec, ReadsAnyOtherTextAsRawScrambledBytes) {
    const std::string texts[] = {
        "hello!",
        "zebra!",   // a "z" whose rest is not radix-64
        "z0009",    // a "z" whose rest disagrees with its count
        "0001",     // radix-64 codes, but the length disagrees with the count
        "x",
        std::string("\0\xff", 2),
    };
    for (const std::string& text : texts) {
        Bytes decoded;
        ASSERT_TRUE(Decode(text, &decoded)) << text;
        EXPECT_EQ(Scrambled(BytesOf(text), kOlderVersion), decoded) << text;
    }
    Bytes decoded;
    ASSERT_TRUE(Decode("hello!", &decoded));
    EXPECT_EQ((Bytes{143, 252, 76, 153, 98, 72}), decoded);
    ASSERT_TRUE(Decode("", &decoded));
    EXPECT_TRUE(decoded.empty());
}

TEST(PasswordCodec, DecodeAsksForRoomForEachForm) {
    struct Case {
        std::string text;
        uint32_t need;
    } cases[] = {
        {Encode(Pattern(5)), 8},                             // current form: count + 3
        {Radix64(Scrambled(Pattern(5), kOlderVersion)), 8},  // older radix-64 form
        {"hello!", 6},                                       // raw: the length
    };
    for (const Case& c : cases) {
        uint8_t out[16];
        uint32_t capacity = c.need - 1;
        EXPECT_FALSE(DecodePassword(c.text.data(), static_cast<uint32_t>(c.text.size()), out, &capacity)) << c.text;
        EXPECT_EQ(c.need, capacity) << c.text;
        EXPECT_TRUE(DecodePassword(c.text.data(), static_cast<uint32_t>(c.text.size()), out, &capacity)) << c.text;
    }
}

TEST(PasswordCodec, NeverReadsPastTheInput) {
    const std::string texts[] = {
        "0006", "z0006", "zoooo", "oooo", "z", "0", "z0001i@0", "0001000", Encode(Pattern(7)), "hello!",
    };
    for (const std::string& text : texts) {
        GuardedText guarded(text);
        uint8_t out[64];
        uint32_t capacity = sizeof(out);
        Radix64Decode(guarded.Data(), static_cast<int32_t>(text.size()), out, &capacity);
        capacity = sizeof(out);
        DecodePassword(guarded.Data(), static_cast<uint32_t>(text.size()), out, &capacity);
    }
    const Bytes password = Pattern(7);
    GuardedText guarded(std::string(password.begin(), password.end()));
    char text[32];
    uint32_t capacity = sizeof(text);
    EXPECT_TRUE(EncodePassword(guarded.Bytes(), 7, text, &capacity));
}

TEST(PasswordScramble, IsItsOwnInverseAndWorksInPlace) {
    const Bytes bytes = Pattern(300);
    for (uint32_t version : {kOlderVersion, kPasswordCodecVersion}) {
        Bytes once = Scrambled(bytes, version);
        for (size_t i = 0; i < bytes.size(); ++i) EXPECT_NE(bytes[i], once[i]) << "every byte is changed, " << i;
        UnscramblePasswordBytes(once.data(), static_cast<int32_t>(once.size()), once.data(), version);
        EXPECT_EQ(bytes, once);
    }
    Bytes untouched = bytes;
    ScramblePasswordBytes(bytes.data(), -3, untouched.data(), kPasswordCodecVersion);
    EXPECT_EQ(bytes, untouched);
}

TEST(PasswordScramble, VersionsFrom600UseTheShiftedSchedule) {
    EXPECT_EQ(800u, CurrentPasswordCodecVersion());
    const Bytes zeros(128, 0);
    EXPECT_NE(Scrambled(zeros, 599), Scrambled(zeros, 600));
    EXPECT_EQ(Scrambled(zeros, 0), Scrambled(zeros, 599));
    EXPECT_EQ(Scrambled(zeros, 600), Scrambled(zeros, 800));
    // The current schedule reads the same table at a fixed offset.
    int offset = -1;
    for (int k = 1; k < 128 && offset < 0; ++k) {
        bool all = true;
        for (uint32_t i = 0; i < 128 && all; ++i) all = PasswordTableByte(800, i) == PasswordTableByte(0, (i + k) % 128);
        if (all) offset = k;
    }
    EXPECT_GT(offset, 0);
}

}  // namespace
