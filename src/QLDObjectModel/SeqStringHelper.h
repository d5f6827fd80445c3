#pragma once
// The sink through which the record reader delivers one string: each Write copies the bytes
// into the arena and points the bound target at them. It lives on the reading record's stack
// and counts no references.
#include <windows.h>
#include <objidl.h>

class StringArena;

class SeqStringHelper : public ISequentialStream {
public:
    SeqStringHelper(const wchar_t** target, StringArena* arena) : target_(target), arena_(arena) {}
    SeqStringHelper(const SeqStringHelper&) = delete;
    SeqStringHelper& operator=(const SeqStringHelper&) = delete;

    // Binds the sink to the next string field of the record.
    void SetTarget(const wchar_t** target) { target_ = target; }

    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override { return 0; }
    STDMETHODIMP_(ULONG) Release() override { return 0; }

    STDMETHODIMP Read(void* pv, ULONG cb, ULONG* pcbRead) override;
    // Accepts only a whole UTF-16 string with its terminator: an even count of at least 2 bytes
    // whose last unit is NUL; anything else is STG_E_INVALIDPARAMETER and changes nothing, so
    // no text in the arena is unterminated. STG_E_MEDIUMFULL (target null) when the arena has
    // no room.
    STDMETHODIMP Write(const void* pv, ULONG cb, ULONG* pcbWritten) override;

private:
    const wchar_t** target_;
    StringArena* arena_;
};
