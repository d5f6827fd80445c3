#pragma once
// The one road of failures: code below a COM method raises a _com_error that carries an
// HRESULT and an error object; each located raise names its source file and line and keeps
// the error that caused it as inner error; the COM method's boundary publishes the error
// object for the calling thread and returns the HRESULT.
#include <comdef.h>

#include <exception>

#include "richerror.h"

// The raising source file as the compiler names it; error objects carry its bare name.
#define VASK_FILE (L"" __FILE__)

#define THROW_IF_FAILED(hr) ::vask::ThrowIfFailed(VASK_FILE, __LINE__, (hr))
#define THROW_WITH_LOCATION(cause) ::vask::ThrowWithLocation(VASK_FILE, __LINE__, (cause))
#define CHECK_HR(hr, word) ::vask::CheckHr(VASK_FILE, __LINE__, (hr), (word))
// The boundary of a COM method: return COM_BOUNDARY([&]() -> HRESULT { ...; return S_OK; });
#define COM_BOUNDARY(body) ::vask::Guarded(VASK_FILE, __LINE__, (body))

namespace vask {

const LANGID kUserDefaultLanguage = 0x0400;

// Raises a failure code with its location and the thread's pending error object.
[[noreturn]] void ThrowFailure(const wchar_t* file, int line, HRESULT hr);
// Inline, so that the success path after every setter costs one test and no call.
inline void ThrowIfFailed(const wchar_t* file, int line, HRESULT hr) {
    if (__builtin_expect(FAILED(hr), 0)) ThrowFailure(file, line, hr);
}
// Takes the thread's pending error object for a failure code; throws nothing.
_com_error MakeComError(HRESULT hr, REFGUID iid);
[[noreturn]] void ThrowWithLocation(const wchar_t* file, int line, const _com_error& cause);
[[noreturn]] void ThrowComError(LANGID language, HRESULT hr, const wchar_t* description, const wchar_t* file, int line,
                                IRichErrorObject* inner);
// A failure becomes "<message text> - <word>", starting a new chain.
void CheckHr(const wchar_t* file, int line, HRESULT hr, const wchar_t* word);

HRESULT ReturnComError(const _com_error& e);
HRESULT ReportError(LANGID language, HRESULT hr, const wchar_t* file, int line);
HRESULT SetComError(LANGID language, HRESULT hr, const wchar_t* description, const wchar_t* file, int line,
                    const _com_error* cause);

// A new error object, or null in *out when none could be made.
void CreateErrorObject(IErrorInfo** out, HRESULT hr, const wchar_t* description, const wchar_t* source,
                       const wchar_t* sourceFile, int line, REFGUID iid, const wchar_t* helpFile, DWORD helpContext,
                       HRESULT innerHr, IErrorInfo* inner);
// The file name and extension of the module this code is linked into.
void GetModuleFileTitle(wchar_t* buffer, size_t size);
// The system's text for the code in the language, else in the user's default language,
// else "Unknown error 0x...".
BSTR GetSystemErrorText(LANGID language, HRESULT hr);

template <class Body>
HRESULT Guarded(const wchar_t* file, int line, Body&& body) noexcept {
    try {
        return body();
    } catch (const _com_error& e) {
        return ReturnComError(e);
    } catch (...) {
        return ReportError(kUserDefaultLanguage, E_UNEXPECTED, file, line);
    }
}

}  // namespace vask
