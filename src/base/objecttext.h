#pragma once
// The object text of a text-bearing report object: built into its TextBuffer by the first
// reader that finds it empty, then handed out unchanged. A build that fails leaves the buffer
// empty, so that the next reader builds again instead of taking a partial text for the text.
#include <windows.h>
#include <comdef.h>
#include <oleauto.h>

#include <cstdint>
#include <exception>

#include "src/base/textbuffer.h"
#include "vask_util/ta_error.h"

class ObjectText {
public:
    uint32_t GetLength() const { return buffer_.GetLength(); }

    // The next reader builds the text again, from what the object holds then.
    void Forget() { buffer_.Reset(); }

    // build(TextBuffer&) appends the text and raises its failures. A failure is raised again
    // as a located error of the layer's source file over the build's error; a failing growth
    // of the buffer is E_UNEXPECTED.
    template <class Build>
    const wchar_t* Get(const wchar_t* file, int line, Build&& build) {
        if (buffer_.GetLength() == 0) {
            try {
                build(buffer_);
            } catch (const _com_error& e) {
                buffer_.Reset();
                vask::ThrowWithLocation(file, line, e);
            } catch (const std::exception&) {
                buffer_.Reset();
                vask::ThrowComError(vask::kUserDefaultLanguage, E_UNEXPECTED, nullptr, file, line, nullptr);
            }
        }
        return buffer_.Terminate();
    }

    // The dispatch GetObjectText: a new copy (an empty text gives an empty string, not null).
    template <class Build>
    HRESULT Copy(BSTR* out, const wchar_t* file, int line, Build&& build) {
        if (!out) return E_POINTER;
        *out = nullptr;
        return vask::Guarded(file, line, [&]() -> HRESULT {
            const wchar_t* text = Get(file, line, build);
            *out = SysAllocStringLen(text, buffer_.GetLength());
            return *out ? S_OK : vask::ReportError(vask::kUserDefaultLanguage, E_OUTOFMEMORY, file, line);
        });
    }

    // The companion GetObjectText: the buffer itself, valid while the object lives.
    template <class Build>
    HRESULT Point(LPWSTR* out, const wchar_t* file, int line, Build&& build) {
        if (!out) return E_POINTER;
        return vask::Guarded(file, line, [&]() -> HRESULT {
            *out = const_cast<LPWSTR>(Get(file, line, build));
            return S_OK;
        });
    }

private:
    TextBuffer buffer_;
};
