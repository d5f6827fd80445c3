#pragma once
// The stream of a byte array: bytes on the heap, so that only memory bounds how many arrays
// live at once (a movable global block per array would stop at the platform's handle limit).
// It answers as a stream on global memory does; a clone shares the bytes and has its own
// position. No bytes are allocated until something is written.
#include <windows.h>
#include <objidl.h>

#include <cstdint>
#include <memory>
#include <vector>

#include "comkit/ComPtr.h"
#include "comkit/Object.h"

class CByteStream : public IStream, public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry kInterfaces[];
    using Bytes = std::vector<uint8_t>;

    // A new stream holding a copy of n bytes, positioned at 0.
    static HRESULT Create(const void* bytes, SIZE_T n, comkit::ComPtr<IStream>& out);
    // The bytes the stream holds; null or empty when it holds none.
    static const Bytes* BytesOf(IStream* stream);
    // The stream's bytes replaced by a copy of n bytes, positioned at 0; clones made before
    // keep the bytes they share. A failure leaves the stream as it was.
    static HRESULT Assign(IStream* stream, const void* bytes, SIZE_T n);

    // ISequentialStream
    STDMETHODIMP Read(void* pv, ULONG cb, ULONG* pcbRead) override;
    STDMETHODIMP Write(const void* pv, ULONG cb, ULONG* pcbWritten) override;

    // IStream
    STDMETHODIMP Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* newPosition) override;
    STDMETHODIMP SetSize(ULARGE_INTEGER size) override;
    STDMETHODIMP CopyTo(IStream* target, ULARGE_INTEGER cb, ULARGE_INTEGER* read, ULARGE_INTEGER* written) override;
    STDMETHODIMP Commit(DWORD) override { return S_OK; }
    STDMETHODIMP Revert() override { return S_OK; }
    STDMETHODIMP LockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return STG_E_INVALIDFUNCTION; }
    STDMETHODIMP UnlockRegion(ULARGE_INTEGER, ULARGE_INTEGER, DWORD) override { return S_OK; }
    STDMETHODIMP Stat(STATSTG* stat, DWORD flags) override;
    STDMETHODIMP Clone(IStream** ppstm) override;

private:
    ULONG Size() const { return bytes_ ? static_cast<ULONG>(bytes_->size()) : 0; }
    HRESULT Resize(ULONG size);

    std::shared_ptr<Bytes> bytes_;
    ULONG position_ = 0;
};
