#include "src/xml/PasswordCodec.h"

#include <algorithm>
#include <memory>
#include <new>

namespace _xml_util {

namespace {

// Part of the saved format: texts written with other values cannot be read back.
constexpr uint8_t kPasswordScrambleTable[128] = {
    0x9C, 0xD2, 0xC6, 0x57, 0x43, 0xD0, 0x27, 0x5E, 0xB8, 0xC2, 0xDE, 0x5F, 0x56, 0x05, 0x3C, 0xB4,
    0xAE, 0x4E, 0xE7, 0x99, 0x20, 0xF5, 0x0D, 0x69, 0x5C, 0xC0, 0x4D, 0xAF, 0x9B, 0x16, 0x2F, 0xEB,
    0x08, 0x34, 0x54, 0x01, 0x3D, 0xE5, 0xEE, 0xD4, 0x6B, 0x67, 0x36, 0xFE, 0x77, 0xA0, 0xB0, 0xBB,
    0xAA, 0x60, 0x6A, 0x40, 0xB6, 0x0F, 0xE6, 0x93, 0xFB, 0xF4, 0x48, 0x61, 0x3B, 0x38, 0x89, 0xF9,
    0x6E, 0xD1, 0xCA, 0xAB, 0xC4, 0xDF, 0x55, 0xB3, 0x85, 0x68, 0x5D, 0x19, 0xBC, 0xD7, 0x71, 0xB9,
    0x10, 0x1E, 0x91, 0xE3, 0xE1, 0xE4, 0x4B, 0xDD, 0xD5, 0x86, 0x03, 0xF3, 0x8B, 0xF2, 0xDB, 0xCC,
    0xB5, 0xCE, 0x87, 0xBF, 0x0C, 0x8E, 0x26, 0x14, 0x41, 0x44, 0xA5, 0x75, 0x96, 0x23, 0x17, 0x3E,
    0x51, 0x5A, 0xB1, 0x78, 0xFA, 0xE9, 0x98, 0x4A, 0x39, 0x29, 0x7F, 0xCD, 0x30, 0x83, 0x49, 0xBD,
};
constexpr uint32_t kScheduleMultiplier = 5;
constexpr uint32_t kScheduleDivisor = 13;
constexpr uint32_t kScheduleAddend = 17;
constexpr uint32_t kCurrentScheduleOffset = 43;

constexpr uint32_t kOlderScheduleVersion = kPasswordCurrentScheduleVersion - 1;
constexpr char kCurrentFormMark = 'z';
constexpr char kRadix64First = 48;
constexpr char kRadix64Last = 111;

uint32_t OlderScheduleIndex(uint32_t position) {
    const uint64_t index = uint64_t{kScheduleMultiplier} * (position / kScheduleDivisor) +
                           (uint64_t{position} + 1) % kScheduleDivisor + kScheduleAddend;
    return static_cast<uint32_t>(index % 128);
}

char Radix64Char(uint32_t sixBits) { return static_cast<char>(kRadix64First + (sixBits & 0x3F)); }
uint32_t Radix64Value(char c) { return static_cast<uint32_t>(static_cast<unsigned char>(c) - kRadix64First) & 0x3F; }

bool IsValidRadix64Text(const char* text, uint32_t length) {
    return std::all_of(text, text + length, [](char c) { return c >= kRadix64First && c <= kRadix64Last; });
}

}  // namespace

uint32_t CurrentPasswordCodecVersion() { return kPasswordCodecVersion; }

uint8_t PasswordTableByte(uint32_t version, uint32_t index) {
    const uint32_t shift = version >= kPasswordCurrentScheduleVersion ? kCurrentScheduleOffset : 0;
    return kPasswordScrambleTable[(index % 128 + shift) % 128];
}

void ScramblePasswordBytes(const uint8_t* in, int32_t count, uint8_t* out, uint32_t version) {
    if (!in || !out) return;
    for (int32_t i = 0; i < count; ++i) {
        out[i] = static_cast<uint8_t>(in[i] ^ PasswordTableByte(version, OlderScheduleIndex(static_cast<uint32_t>(i))));
    }
}

void UnscramblePasswordBytes(const uint8_t* in, int32_t count, uint8_t* out, uint32_t version) {
    ScramblePasswordBytes(in, count, out, version);
}

uint32_t Radix64EncodedSize(uint32_t count) { return (count + 2) / 3 * 4 + 4; }

void Radix64EncodeGroup(const uint8_t bytes[3], char text[4]) {
    text[0] = Radix64Char(bytes[0]);
    text[1] = Radix64Char((bytes[0] >> 6) << 4 | (bytes[1] & 0x0F));
    text[2] = Radix64Char((bytes[2] >> 6) << 4 | bytes[1] >> 4);
    text[3] = Radix64Char(bytes[2]);
}

void Radix64DecodeGroup(const char text[4], uint8_t bytes[3]) {
    const uint32_t c1 = Radix64Value(text[0]), c2 = Radix64Value(text[1]);
    const uint32_t c3 = Radix64Value(text[2]), c4 = Radix64Value(text[3]);
    bytes[0] = static_cast<uint8_t>(c1 | (c2 >> 4) << 6);
    bytes[1] = static_cast<uint8_t>((c2 & 0x0F) | (c3 & 0x0F) << 4);
    bytes[2] = static_cast<uint8_t>(c4 | (c3 >> 4) << 6);
}

bool IsRadix64Group(const char text[4]) { return IsValidRadix64Text(text, 4); }

bool Radix64Encode(const uint8_t* bytes, uint32_t count, char* text, uint32_t* capacity) {
    if (!capacity) return false;
    if (count > kRadix64MaxByteCount || (count > 0 && !bytes)) {
        *capacity = 0;
        return false;
    }
    const uint32_t need = Radix64EncodedSize(count);
    if (!text || *capacity < need) {
        *capacity = need;
        return false;
    }
    const uint8_t header[3] = {static_cast<uint8_t>(count >> 16), static_cast<uint8_t>(count >> 8),
                               static_cast<uint8_t>(count)};
    Radix64EncodeGroup(header, text);
    char* group = text + 4;
    for (uint32_t done = 0; done < count; done += 3, group += 4) {
        uint8_t chunk[3] = {0, 0, 0};
        std::copy(bytes + done, bytes + std::min(count, done + 3), chunk);
        Radix64EncodeGroup(chunk, group);
    }
    *capacity = need;
    return true;
}

bool Radix64Decode(const char* text, int32_t length, uint8_t* bytes, uint32_t* capacity) {
    if (!capacity) return false;
    // The whole text is checked before the room, so that a sizing call and the real call
    // agree on whether the text is radix-64 at all.
    if (!text || length < 4 || !IsValidRadix64Text(text, static_cast<uint32_t>(length))) {
        *capacity = 0;
        return false;
    }
    uint8_t header[3];
    Radix64DecodeGroup(text, header);
    const uint32_t count = uint32_t{header[0]} << 16 | uint32_t{header[1]} << 8 | header[2];
    if (static_cast<uint32_t>(length) != Radix64EncodedSize(count)) {
        *capacity = 0;
        return false;
    }
    if (!bytes || *capacity < count + 3) {
        *capacity = count + 3;
        return false;
    }
    uint8_t* out = bytes;
    for (const char* group = text + 4; group < text + length; group += 4, out += 3) Radix64DecodeGroup(group, out);
    *capacity = count;
    return true;
}

bool EncodePassword(const uint8_t* bytes, int32_t count, char* text, uint32_t* capacity) {
    if (!capacity) return false;
    if (count == 0) {
        if (text && *capacity > 0) text[0] = '\0';
        *capacity = 0;
        return true;
    }
    if (count < 0 || static_cast<uint32_t>(count) > kRadix64MaxByteCount || !bytes) {
        *capacity = 0;
        return false;
    }
    const uint32_t need = Radix64EncodedSize(static_cast<uint32_t>(count)) + 4;
    if (!text || *capacity < need) {
        *capacity = need;
        return false;
    }
    std::unique_ptr<uint8_t[]> scrambled(new (std::nothrow) uint8_t[count]);
    if (!scrambled) return false;
    ScramblePasswordBytes(bytes, count, scrambled.get(), kPasswordCodecVersion);
    text[0] = kCurrentFormMark;
    uint32_t room = *capacity - 1;
    Radix64Encode(scrambled.get(), static_cast<uint32_t>(count), text + 1, &room);
    *capacity = room + 1;
    return true;
}

bool DecodePassword(const char* text, uint32_t length, uint8_t* bytes, uint32_t* capacity) {
    if (!capacity) return false;
    if (!text) length = 0;
    const uint32_t room = *capacity;
    const int32_t radixLength = length > INT32_MAX ? -1 : static_cast<int32_t>(length);
    if (length > 0 && text[0] == kCurrentFormMark) {
        if (Radix64Decode(text + 1, radixLength - 1, bytes, capacity)) {
            UnscramblePasswordBytes(bytes, static_cast<int32_t>(*capacity), bytes, kPasswordCodecVersion);
            return true;
        }
        if (*capacity != 0) return false;
        *capacity = room;
    }
    if (Radix64Decode(text, radixLength, bytes, capacity)) {
        UnscramblePasswordBytes(bytes, static_cast<int32_t>(*capacity), bytes, kOlderScheduleVersion);
        return true;
    }
    if (*capacity != 0) return false;
    // Neither radix-64 form: the text's own bytes, scrambled with the older schedule.
    *capacity = length;
    if (room < length || (length > 0 && !bytes)) return false;
    std::copy(text, text + length, bytes);
    UnscramblePasswordBytes(bytes, static_cast<int32_t>(length), bytes, kOlderScheduleVersion);
    return true;
}

}  // namespace _xml_util
