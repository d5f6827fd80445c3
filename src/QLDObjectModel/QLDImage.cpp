#include "src/QLDObjectModel/QLDImage.h"

#include "src/QLDObjectModel/QLDRead.h"

CQLDImage::~CQLDImage() {
    // Once the stream is made it owns the block.
    if (!stream_ && data_) GlobalFree(data_);
}

BOOL CQLDImage::Read(ITSLVReader* reader) {
    VARIANT_BOOL missing = VARIANT_FALSE;
    QLD_READ(reader->ReadWord(&id_, &missing));
    ULONG size = 0;
    THROW_IF_FAILED(reader->GetRemainingLength(&size));
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, size);
    if (!block) qld::RejectRecord(L"the picture's bytes cannot be held in memory");
    // A block of 0 bytes is discarded at once and cannot be locked: an empty picture has no bytes to read.
    if (size > 0) {
        BYTE* bytes = static_cast<BYTE*>(GlobalLock(block));
        HRESULT hr = bytes ? reader->ReadBytes(bytes, size, &missing) : E_OUTOFMEMORY;
        if (bytes) GlobalUnlock(block);
        if (FAILED(hr) || missing) {
            GlobalFree(block);
            if (SUCCEEDED(hr)) qld::RejectRecord(qld::kValueDoesNotFit);
            return FALSE;
        }
    }
    data_ = block;
    size_ = size;
    return TRUE;
}

HRESULT CQLDImage::GetStream(IStream** out) {
    if (!data_) return E_UNEXPECTED;
    if (!stream_) {
        comkit::ComPtr<IStream> stream;
        HRESULT hr = CreateStreamOnHGlobal(data_, TRUE, stream.Put());
        if (FAILED(hr)) return hr;
        // The block may be larger than the picture; the stream ends where the picture does.
        ULARGE_INTEGER size;
        size.QuadPart = size_;
        hr = stream->SetSize(size);
        stream_ = stream;
        if (FAILED(hr)) return hr;
    }
    if (!out) return E_POINTER;
    return stream_.CopyTo(out);
}

HRESULT CQLDImage::GetOwnStream(IStream** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    comkit::ComPtr<IStream> shared;
    HRESULT hr = GetStream(shared.Put());
    if (FAILED(hr)) return hr;
    return shared->Clone(out);
}

void CQLDImage::ShowOn(ITMWGraphicObjectInstance* object) {
    THROW_IF_FAILED(object->put_ImageFormat(kind_));
    comkit::ComPtr<IStream> stream;
    THROW_IF_FAILED(GetOwnStream(stream.Put()));
    THROW_IF_FAILED(object->put_ImageData(stream.Get()));
}
