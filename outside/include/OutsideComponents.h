#pragma once
// Class IDs and ProgIDs of the maker's outside components, the one place they stand.
// The library creates them by these; the stand-ins under outside/ register under them.
#include <windows.h>

namespace outside {

// ByteArray: a byte SAFEARRAY handed out as an IStream; carries image bytes
inline constexpr CLSID CLSID_ByteArray = {0xb04e4fff, 0xedad, 0x53e0, {0x83, 0xcc, 0x7d, 0x90, 0x82, 0x66, 0x00, 0xdf}};  // {B04E4FFF-EDAD-53E0-83CC-7D90826600DF}
inline constexpr const wchar_t* kProgID_ByteArray = L"Marrowind.ByteArray.1";

// StringCollection: an ordered collection of strings
inline constexpr CLSID CLSID_StringCollection = {0x2a5a1242, 0xe35d, 0x52d0, {0xac, 0x73, 0xf7, 0x04, 0x99, 0xf1, 0x4e, 0xaa}};  // {2A5A1242-E35D-52D0-AC73-F70499F14EAA}
inline constexpr const wchar_t* kProgID_StringCollection = L"Marrowind.StringCollection.1";

// RichErrorObject: an error object with source file, line and inner error
inline constexpr CLSID CLSID_RichErrorObject = {0x38b4350b, 0xbe7c, 0x5f71, {0xbc, 0x22, 0xc9, 0x68, 0xb3, 0x4b, 0x28, 0xaf}};  // {38B4350B-BE7C-5F71-BC22-C968B34B28AF}
inline constexpr const wchar_t* kProgID_RichErrorObject = L"Marrowind.RichErrorObject.1";

// TSLV: the tagged-record reader of page and group-tree streams
inline constexpr CLSID CLSID_TSLV = {0xbca0db9b, 0x3441, 0x5ab3, {0x86, 0xdc, 0x72, 0xea, 0xdc, 0xd1, 0xe7, 0x69}};  // {BCA0DB9B-3441-5AB3-86DC-72EADCD1E769}
inline constexpr const wchar_t* kProgID_TSLV = L"Marrowind.TSLV.1";

// FieldFormat: field-format objects
inline constexpr CLSID CLSID_FieldFormat = {0x9d0ea63f, 0xc72f, 0x5d31, {0xbb, 0x48, 0x19, 0x79, 0x6b, 0xe9, 0x92, 0x96}};  // {9D0EA63F-C72F-5D31-BB48-19796BE99296}
inline constexpr const wchar_t* kProgID_FieldFormat = L"Marrowind.FieldFormat.1";

// ReportPartBookmark: report-part bookmarks
inline constexpr CLSID CLSID_ReportPartBookmark = {0x70f8d4bc, 0xa03c, 0x578c, {0x87, 0x48, 0x32, 0xad, 0x07, 0x22, 0x68, 0xf9}};  // {70F8D4BC-A03C-578C-8748-32AD072268F9}
inline constexpr const wchar_t* kProgID_ReportPartBookmark = L"Marrowind.ReportPartBookmark.1";

// ReportPartID: report-part identifiers
inline constexpr CLSID CLSID_ReportPartID = {0x7d6a478d, 0x41a5, 0x5c2f, {0x86, 0xd1, 0x89, 0x24, 0x4d, 0x33, 0x31, 0xa7}};  // {7D6A478D-41A5-5C2F-86D1-89244D3331A7}
inline constexpr const wchar_t* kProgID_ReportPartID = L"Marrowind.ReportPartID.1";

// The locale library, loaded by the module as an import by ordinal.
inline constexpr const wchar_t* kLocaleLibraryFile = L"lingtrove.dll";

}  // namespace outside
