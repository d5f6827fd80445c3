// Stand-in for the maker's locale library. Tests steer it through the environment:
// LINGTROVE_UI_LANGUAGE (a language ID, decimal or 0x hex) and LINGTROVE_LANGUAGE_CODE
// (the code every language gets; empty: no code).
#define LINGTROVE_BUILD
#include "lingtrove.h"

#include <cwchar>
#include <cwctype>

namespace {

bool ReadEnv(const wchar_t* name, wchar_t* buffer, DWORD capacity) {
    DWORD n = GetEnvironmentVariableW(name, buffer, capacity);
    return n < capacity && GetLastError() != ERROR_ENVVAR_NOT_FOUND && (n > 0 || buffer[0] == L'\0');
}

struct LanguageCode {
    WORD primary;
    const wchar_t* code;
};

const LanguageCode kCodes[] = {
    {LANG_ENGLISH, L"en"}, {LANG_GERMAN, L"de"},   {LANG_FRENCH, L"fr"},  {LANG_ITALIAN, L"it"},
    {LANG_SPANISH, L"es"}, {LANG_JAPANESE, L"ja"}, {LANG_KOREAN, L"ko"},  {LANG_PORTUGUESE, L"pt"},
    {LANG_DUTCH, L"nl"},   {LANG_SWEDISH, L"sv"},  {LANG_DANISH, L"da"},  {LANG_NORWEGIAN, L"no"},
    {LANG_FINNISH, L"fi"}, {LANG_POLISH, L"pl"},   {LANG_RUSSIAN, L"ru"},
};

}  // namespace

LINGTROVE_API LANGID WINAPI LtGetUserInterfaceLanguage() {
    wchar_t value[32] = {};
    SetLastError(0);
    if (ReadEnv(L"LINGTROVE_UI_LANGUAGE", value, 32) && value[0])
        return static_cast<LANGID>(wcstoul(value, nullptr, 0));
    return GetUserDefaultUILanguage();
}

LINGTROVE_API void* WINAPI LtOpenModuleStrings(HINSTANCE module, DWORD, DWORD, DWORD) {
    // The module handle serves as the handle: nothing to load or allocate under the loader lock.
    return module;
}

LINGTROVE_API int WINAPI LtLoadModuleString(void* strings, LANGID language, UINT id, wchar_t* buffer, int capacity) {
    if (!buffer || capacity <= 0) return 0;
    buffer[0] = L'\0';
    auto module = static_cast<HINSTANCE>(strings);
    LPCWSTR block = MAKEINTRESOURCEW(id / 16 + 1);
    HRSRC res = FindResourceExW(module, reinterpret_cast<LPCWSTR>(RT_STRING), block, language);
    if (!res) res = FindResourceW(module, block, reinterpret_cast<LPCWSTR>(RT_STRING));
    HGLOBAL data = res ? LoadResource(module, res) : nullptr;
    auto p = data ? static_cast<const WCHAR*>(LockResource(data)) : nullptr;
    if (!p) return 0;
    // A string block holds 16 counted strings.
    for (UINT i = 0; i < id % 16; ++i) p += 1 + *p;
    int length = *p;
    if (length >= capacity) length = capacity - 1;
    wmemcpy(buffer, p + 1, length);
    buffer[length] = L'\0';
    return length;
}

LINGTROVE_API const wchar_t* WINAPI LtGetLanguageCode(DWORD language) {
    static thread_local wchar_t overridden[16];
    SetLastError(0);
    if (ReadEnv(L"LINGTROVE_LANGUAGE_CODE", overridden, 16)) return overridden[0] ? overridden : nullptr;
    WORD primary = PRIMARYLANGID(static_cast<LANGID>(language & 0xFFFF));
    if (primary == LANG_CHINESE) {
        WORD sub = SUBLANGID(static_cast<LANGID>(language & 0xFFFF));
        return sub == SUBLANG_CHINESE_TRADITIONAL || sub == SUBLANG_CHINESE_HONGKONG ? L"cht" : L"chs";
    }
    for (const LanguageCode& c : kCodes)
        if (c.primary == primary) return c.code;
    return nullptr;
}
