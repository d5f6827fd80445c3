/*
 * Implements an in-memory IStream whose bytes sit in a vector that clones share through a
 * shared_ptr, while each stream keeps its own position. A null pointer stands for an empty stream,
 * so code must go by Size before it touches the vector. Write and SetSize change the shared vector
 * in place, which clones see; Assign puts a new vector in its place, which they don't. Sizes and
 * positions are held in 32 bits, and the methods refuse what would exceed them.
 */
#include "ByteStream.h"

#include <cstring>
#include <new>

#include "comkit/ComPtr.h"

using comkit::ComPtr;

const comkit::InterfaceEntry CByteStream::kInterfaces[] = {
    comkit::Expose<CByteStream, IStream>(),
    comkit::Expose<CByteStream, ISequentialStream, IStream>(),
    {nullptr, nullptr},
};

HRESULT CByteStream::Create(const void* bytes, SIZE_T n, ComPtr<IStream>& out) {
    comkit::ComObject<CByteStream>* stream = nullptr;
    HRESULT hr = comkit::ComObject<CByteStream>::Create(&stream);
    if (FAILED(hr)) return hr;
    // Holds the new stream so that it is released if the copy fails; out is set only on success.
    ComPtr<IStream> held(static_cast<IStream*>(stream));
    hr = Assign(stream, bytes, n);
    if (FAILED(hr)) return hr;
    out = held;
    return S_OK;
}

// Every stream a byte array holds is one of these.
const CByteStream::Bytes* CByteStream::BytesOf(IStream* stream) {
    // The cast is unchecked, so any other IStream passed here or to Assign is undefined behaviour.
    return static_cast<CByteStream*>(stream)->bytes_.get();
}

HRESULT CByteStream::Assign(IStream* stream, const void* bytes, SIZE_T n) {
    if (n > 0xFFFFFFFFu) return E_OUTOFMEMORY;
    std::shared_ptr<Bytes> copy;
    if (n) {
        try {
            copy = std::make_shared<Bytes>(static_cast<const uint8_t*>(bytes), static_cast<const uint8_t*>(bytes) + n);
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        }
    }
    CByteStream* self = static_cast<CByteStream*>(stream);
    // The copy is complete before the old store is let go, so bytes may even point into this
    // stream's own store.
    self->bytes_ = std::move(copy);
    self->position_ = 0;
    return S_OK;
}

HRESULT CByteStream::Resize(ULONG size) {
    try {
        if (!bytes_) {
            if (size == 0) return S_OK;
            bytes_ = std::make_shared<Bytes>();
        }
        // Growth is filled with zeros. The position is not moved, so after shrinking it may lie
        // past the end.
        bytes_->resize(size);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    return S_OK;
}

STDMETHODIMP CByteStream::Read(void* pv, ULONG cb, ULONG* pcbRead) {
    ULONG size = Size();
    // A position past the end reads nothing instead of wrapping below zero. With 10 bytes and
    // position 8, a read of 5 returns 2 and still S_OK; only the count tells.
    ULONG n = position_ < size ? size - position_ : 0;
    if (cb < n) n = cb;
    if (n) std::memcpy(pv, bytes_->data() + position_, n);
    position_ += n;
    if (pcbRead) *pcbRead = n;
    return S_OK;
}

STDMETHODIMP CByteStream::Write(const void* pv, ULONG cb, ULONG* pcbWritten) {
    if (pcbWritten) *pcbWritten = 0;
    if (cb == 0) return S_OK;
    if (!pv) return STG_E_INVALIDPOINTER;
    // Added in 64 bits, since a 32-bit sum could wrap and pass the test below.
    ULONGLONG end = static_cast<ULONGLONG>(position_) + cb;
    if (end > 0xFFFFFFFFull) return STG_E_MEDIUMFULL;
    // A write beyond the end fills the gap with zeros: 4 bytes, position 10 and 2 more give a size
    // of 12.
    if (end > Size() && FAILED(Resize(static_cast<ULONG>(end)))) return STG_E_MEDIUMFULL;
    std::memcpy(bytes_->data() + position_, pv, cb);
    position_ = static_cast<ULONG>(end);
    if (pcbWritten) *pcbWritten = cb;
    return S_OK;
}

STDMETHODIMP CByteStream::Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* newPosition) {
    LONGLONG base = 0;
    HRESULT hr = S_OK;
    switch (origin) {
        case STREAM_SEEK_SET: base = 0; break;
        case STREAM_SEEK_CUR: base = position_; break;
        case STREAM_SEEK_END: base = Size(); break;
        default: hr = STG_E_SEEKERROR; break;
    }
    if (SUCCEEDED(hr)) {
        LONGLONG target = base + move.QuadPart;
        // Seeking past the end is allowed and allocates nothing. A refused move leaves the
        // position, which is still reported below.
        if (target < 0 || target > 0xFFFFFFFFll) hr = STG_E_SEEKERROR;
        else position_ = static_cast<ULONG>(target);
    }
    if (newPosition) newPosition->QuadPart = position_;
    return hr;
}

STDMETHODIMP CByteStream::SetSize(ULARGE_INTEGER size) {
    if (size.HighPart != 0) return STG_E_INVALIDFUNCTION;
    if (size.LowPart == Size()) return S_OK;
    return FAILED(Resize(size.LowPart)) ? STG_E_MEDIUMFULL : S_OK;
}

STDMETHODIMP CByteStream::CopyTo(IStream* target, ULARGE_INTEGER cb, ULARGE_INTEGER* read,
                                 ULARGE_INTEGER* written) {
    if (!target) return STG_E_INVALIDPOINTER;
    ULONG size = Size();
    ULONGLONG n = position_ < size ? size - position_ : 0;
    if (cb.QuadPart < n) n = cb.QuadPart;
    ULONG done = 0;
    HRESULT hr = n ? target->Write(bytes_->data() + position_, static_cast<ULONG>(n), &done) : S_OK;
    // Moves on by all n bytes offered, even when the target took fewer; read and written report
    // the two counts apart.
    position_ += static_cast<ULONG>(n);
    if (read) read->QuadPart = n;
    if (written) written->QuadPart = done;
    return hr;
}

STDMETHODIMP CByteStream::Stat(STATSTG* stat, DWORD) {
    if (!stat) return STG_E_INVALIDPOINTER;
    // Clearing the structure leaves the name null, so the caller has none to free, whatever the
    // flag.
    std::memset(stat, 0, sizeof *stat);
    stat->type = STGTY_STREAM;
    stat->cbSize.QuadPart = Size();
    return S_OK;
}

STDMETHODIMP CByteStream::Clone(IStream** ppstm) {
    if (!ppstm) return STG_E_INVALIDPOINTER;
    *ppstm = nullptr;
    // Both must see the same bytes from now on, so a stream that held none gets its store.
    if (!bytes_) {
        try {
            bytes_ = std::make_shared<Bytes>();
        } catch (const std::bad_alloc&) {
            return E_OUTOFMEMORY;
        }
    }
    comkit::ComObject<CByteStream>* clone = nullptr;
    HRESULT hr = comkit::ComObject<CByteStream>::Create(&clone);
    if (FAILED(hr)) return hr;
    clone->bytes_ = bytes_;
    clone->position_ = position_;
    // This reference belongs to the caller.
    clone->AddRef();
    *ppstm = clone;
    return S_OK;
}
