#pragma once
// Stand-in for the maker's byte array: bytes held on the heap, answered as an IStream
// (positioned at 0 after every fill) and as a copy for automation clients, and saved inside
// the library's XML as base64 text.
#include <windows.h>
#include <objidl.h>

#include "comkit/ComPtr.h"
#include "comkit/Dispatch.h"
#include "comkit/Object.h"
#include "quorbase.h"
#include "vellumark_internal.h"

class CByteArray : public comkit::DualInterface<ByteArray>,
                   public IStream,
                   public ITPersistXml,
                   public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry kInterfaces[];
    HRESULT FinalConstruct();

    // ByteArray
    STDMETHODIMP AttachArray(SAFEARRAY* bytes, VARIANT_BOOL takeOwnership) override;
    STDMETHODIMP get_Data(SAFEARRAY** pVal) override;
    STDMETHODIMP get_Size(LONG* pVal) override;
    STDMETHODIMP Clone(VARIANT_BOOL deepClone, ByteArray** ppClone) override;
    STDMETHODIMP Equals(ByteArray* pOther, VARIANT_BOOL* pEqual) override;

    // ISequentialStream and IStream: the stream over the bytes.
    STDMETHODIMP Read(void* pv, ULONG cb, ULONG* pcbRead) override { return stream_->Read(pv, cb, pcbRead); }
    STDMETHODIMP Write(const void* pv, ULONG cb, ULONG* pcbWritten) override {
        return stream_->Write(pv, cb, pcbWritten);
    }
    STDMETHODIMP Seek(LARGE_INTEGER move, DWORD origin, ULARGE_INTEGER* newPosition) override {
        return stream_->Seek(move, origin, newPosition);
    }
    STDMETHODIMP SetSize(ULARGE_INTEGER size) override { return stream_->SetSize(size); }
    STDMETHODIMP CopyTo(IStream* target, ULARGE_INTEGER cb, ULARGE_INTEGER* read, ULARGE_INTEGER* written) override {
        return stream_->CopyTo(target, cb, read, written);
    }
    STDMETHODIMP Commit(DWORD flags) override { return stream_->Commit(flags); }
    STDMETHODIMP Revert() override { return stream_->Revert(); }
    STDMETHODIMP LockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER cb, DWORD type) override {
        return stream_->LockRegion(offset, cb, type);
    }
    STDMETHODIMP UnlockRegion(ULARGE_INTEGER offset, ULARGE_INTEGER cb, DWORD type) override {
        return stream_->UnlockRegion(offset, cb, type);
    }
    STDMETHODIMP Stat(STATSTG* stat, DWORD flags) override { return stream_->Stat(stat, flags); }
    STDMETHODIMP Clone(IStream** ppstm) override { return stream_->Clone(ppstm); }

    // ITPersistXml
    STDMETHODIMP GetSupportedInterfaces(ULONG* count, IID** iids) override;
    STDMETHODIMP GetTypeName(BSTR* typeName) override;
    STDMETHODIMP SaveToXml(IUnknown* node, LONG flag, ITPersistXmlContext* context) override;
    STDMETHODIMP LoadFromXml(IUnknown* node, ITPersistXmlContext* context) override;
    STDMETHODIMP GetPersistVersion(ULONG* version) override;

private:
    // The bytes the stream holds now.
    HRESULT CopyBytes(SAFEARRAY** out);

    comkit::ComPtr<IStream> stream_;  // always a CByteStream
};
