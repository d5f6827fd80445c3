#pragma once
// The obscured form of a stored database password: the password's bytes combined with a fixed
// scramble table, written as a radix-64 text behind a "z". Reading also accepts the two older
// forms. Pure functions over caller buffers; nothing is raised and no state is kept.
//
// Capacities are in and out: on entry the room of the out buffer, on return what was written
// or, with a false result, what is needed (0 for an invalid input).
#include <cstdint>

namespace _xml_util {

// The stored element's marker attribute and its value.
constexpr const wchar_t* kEncryptedPasswordAttribute = L"EncrAlgo";
constexpr const wchar_t* kEncryptedPasswordAlgorithm = L"VQ8-EncryptPasswordDB";

constexpr uint32_t kPasswordCodecVersion = 800;
// Format versions from this one on use the current scramble schedule, lower ones the older.
constexpr uint32_t kPasswordCurrentScheduleVersion = 600;
// The largest byte count the 24-bit count group can carry.
constexpr uint32_t kRadix64MaxByteCount = 0xFFFFFF;

uint32_t CurrentPasswordCodecVersion();

// The scramble table's entry at index (0 to 127), shifted by the current schedule's offset
// from version 600 on.
uint8_t PasswordTableByte(uint32_t version, uint32_t index);
// out[i] = in[i] XOR the table entry of position i under the version's schedule; out may be
// in. The operation is its own inverse.
void ScramblePasswordBytes(const uint8_t* in, int32_t count, uint8_t* out, uint32_t version);
void UnscramblePasswordBytes(const uint8_t* in, int32_t count, uint8_t* out, uint32_t version);

// (count + 2) / 3 * 4 + 4: the count group and one group per 3 bytes.
uint32_t Radix64EncodedSize(uint32_t count);
void Radix64EncodeGroup(const uint8_t bytes[3], char text[4]);
void Radix64DecodeGroup(const char text[4], uint8_t bytes[3]);
// True when all four codes lie between 48 and 111.
bool IsRadix64Group(const char text[4]);

// Writes Radix64EncodedSize(count) characters, no terminator. Refuses more than
// kRadix64MaxByteCount bytes (false, capacity 0).
bool Radix64Encode(const uint8_t* bytes, uint32_t count, char* text, uint32_t* capacity);
// Needs room for count + 3 bytes (the last group's fill bytes land behind the data); on
// success *capacity is the count. A text that is not valid radix-64 throughout, or whose
// length disagrees with its count group, gives false with capacity 0.
bool Radix64Decode(const char* text, int32_t length, uint8_t* bytes, uint32_t* capacity);

// Writes the password text ("z" + radix-64 of the bytes scrambled with the current schedule),
// no terminator; needs (count + 2) / 3 * 4 + 8. No bytes give an empty text: one NUL is
// written when there is room, and *capacity becomes 0.
bool EncodePassword(const uint8_t* bytes, int32_t count, char* text, uint32_t* capacity);
// Reads the current form, else a radix-64 text with the older schedule, else the text's own
// bytes unscrambled with the older schedule.
bool DecodePassword(const char* text, uint32_t length, uint8_t* bytes, uint32_t* capacity);

}  // namespace _xml_util
