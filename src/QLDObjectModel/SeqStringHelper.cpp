/*
 * A write-only stream in which Write does the work and Read is refused; one object can take
 * several strings in turn when SetTarget is called between them.
 */
#include "src/QLDObjectModel/SeqStringHelper.h"

#include <cstring>

#include "src/base/StringArena.h"

STDMETHODIMP SeqStringHelper::QueryInterface(REFIID riid, void** out) {
    if (!out) return E_POINTER;
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_ISequentialStream)) {
        *out = static_cast<ISequentialStream*>(this);
        return S_OK;
    }
    *out = nullptr;
    return E_NOINTERFACE;
}

STDMETHODIMP SeqStringHelper::Read(void*, ULONG, ULONG* pcbRead) {
    if (pcbRead) *pcbRead = 0;
    return E_NOTIMPL;
}

STDMETHODIMP SeqStringHelper::Write(const void* pv, ULONG cb, ULONG* pcbWritten) {
    if (pcbWritten) *pcbWritten = 0;
    if (!pv || !target_ || !arena_ || cb < sizeof(wchar_t) || cb % sizeof(wchar_t) != 0) return STG_E_INVALIDPARAMETER;
    wchar_t last = 0;
    // Copied bytewise because pv need not be aligned for wchar_t. For "ab" cb is 6, and the unit
    // at offset 4 must be the NUL.
    std::memcpy(&last, static_cast<const BYTE*>(pv) + cb - sizeof(wchar_t), sizeof(wchar_t));
    if (last != L'\0') return STG_E_INVALIDPARAMETER;
    void* piece = arena_->Allocate(cb);
    *target_ = static_cast<const wchar_t*>(piece);
    if (!piece) return STG_E_MEDIUMFULL;
    std::memcpy(piece, pv, cb);
    if (pcbWritten) *pcbWritten = cb;
    return S_OK;
}
