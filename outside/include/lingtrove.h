#pragma once
// The locale library, called by ordinal. Only the ordinals are its contract; the names are ours.
#include <windows.h>

#ifdef LINGTROVE_BUILD
#define LINGTROVE_API extern "C" __declspec(dllexport)
#else
#define LINGTROVE_API extern "C" __declspec(dllimport)
#endif

// @3: the user-interface language.
LINGTROVE_API LANGID WINAPI LtGetUserInterfaceLanguage();
// @50: a handle through which a module's string table is read; called under the loader lock.
LINGTROVE_API void* WINAPI LtOpenModuleStrings(HINSTANCE module, DWORD reserved1, DWORD reserved2, DWORD flags);
// @53: copies string `id` of the module in `language` (at most capacity - 1 characters); the length or 0.
LINGTROVE_API int WINAPI LtLoadModuleString(void* strings, LANGID language, UINT id, wchar_t* buffer, int capacity);
// @66: the language code of a language ID (its low 16 bits), or null when none is known.
LINGTROVE_API const wchar_t* WINAPI LtGetLanguageCode(DWORD language);
