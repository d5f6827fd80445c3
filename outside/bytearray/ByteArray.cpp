#include "ByteArray.h"

#include <cstring>

#include "OutsideComponents.h"
#include "comkit/SimpleServer.h"

using comkit::ComPtr;

const comkit::InterfaceEntry CByteArray::kInterfaces[] = {
    comkit::Expose<CByteArray, ByteArray>(),
    comkit::Expose<CByteArray, IDispatch, ByteArray>(),
    comkit::Expose<CByteArray, IStream>(),
    comkit::Expose<CByteArray, ISequentialStream, IStream>(),
    {nullptr, nullptr},
};

namespace {

// The bytes of a one-dimensional, zero-based byte array; null is no bytes.
HRESULT CheckByteArray(SAFEARRAY* bytes, ULONG* count) {
    *count = 0;
    if (!bytes) return S_OK;
    if (SafeArrayGetDim(bytes) != 1 || bytes->cbElements != 1 || bytes->rgsabound[0].lLbound != 0) return E_INVALIDARG;
    VARTYPE vt = VT_UI1;
    if ((bytes->fFeatures & FADF_HAVEVARTYPE) && SUCCEEDED(SafeArrayGetVartype(bytes, &vt)) && vt != VT_UI1 &&
        vt != VT_I1)
        return E_INVALIDARG;
    *count = bytes->rgsabound[0].cElements;
    return S_OK;
}

}  // namespace

HRESULT CByteArray::MakeStream(const void* bytes, SIZE_T n, ComPtr<IStream>& out) {
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE, n ? n : 1);
    if (!block) return E_OUTOFMEMORY;
    if (n) {
        void* p = GlobalLock(block);
        if (!p) {
            GlobalFree(block);
            return E_OUTOFMEMORY;
        }
        std::memcpy(p, bytes, n);
        GlobalUnlock(block);
    }
    ComPtr<IStream> stream;
    HRESULT hr = CreateStreamOnHGlobal(block, TRUE, stream.Put());
    if (FAILED(hr)) {
        GlobalFree(block);
        return hr;
    }
    ULARGE_INTEGER size;
    size.QuadPart = n;
    hr = stream->SetSize(size);
    if (FAILED(hr)) return hr;
    out = stream;
    return S_OK;
}

HRESULT CByteArray::FinalConstruct() { return MakeStream(nullptr, 0, stream_); }

STDMETHODIMP CByteArray::AttachArray(SAFEARRAY* bytes, VARIANT_BOOL takeOwnership) {
    ULONG count = 0;
    HRESULT hr = CheckByteArray(bytes, &count);
    if (FAILED(hr)) return hr;
    void* data = nullptr;
    if (count) {
        hr = SafeArrayAccessData(bytes, &data);
        if (FAILED(hr)) return hr;
    }
    ComPtr<IStream> stream;
    hr = MakeStream(data, count, stream);
    if (count) SafeArrayUnaccessData(bytes);
    if (FAILED(hr)) return hr;
    stream_ = stream;
    if (takeOwnership && bytes) SafeArrayDestroy(bytes);
    return S_OK;
}

HRESULT CByteArray::CopyBytes(SAFEARRAY** out) {
    *out = nullptr;
    STATSTG stat = {};
    HRESULT hr = stream_->Stat(&stat, STATFLAG_NONAME);
    if (FAILED(hr)) return hr;
    if (stat.cbSize.QuadPart > 0x7FFFFFFF) return E_OUTOFMEMORY;
    ULONG n = static_cast<ULONG>(stat.cbSize.QuadPart);
    SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, n);
    if (!array) return E_OUTOFMEMORY;
    if (n) {
        HGLOBAL block = nullptr;
        hr = GetHGlobalFromStream(stream_.Get(), &block);
        void* source = SUCCEEDED(hr) ? GlobalLock(block) : nullptr;
        if (!source) {
            SafeArrayDestroy(array);
            return FAILED(hr) ? hr : E_OUTOFMEMORY;
        }
        std::memcpy(array->pvData, source, n);
        GlobalUnlock(block);
    }
    *out = array;
    return S_OK;
}

STDMETHODIMP CByteArray::get_Data(SAFEARRAY** pVal) {
    if (!pVal) return E_POINTER;
    return CopyBytes(pVal);
}

STDMETHODIMP CByteArray::get_Size(LONG* pVal) {
    if (!pVal) return E_POINTER;
    STATSTG stat = {};
    HRESULT hr = stream_->Stat(&stat, STATFLAG_NONAME);
    if (FAILED(hr)) return hr;
    *pVal = static_cast<LONG>(stat.cbSize.QuadPart);
    return S_OK;
}

STDMETHODIMP CByteArray::Clone(VARIANT_BOOL, ByteArray** ppClone) {
    if (!ppClone) return E_POINTER;
    *ppClone = nullptr;
    SAFEARRAY* bytes = nullptr;
    HRESULT hr = CopyBytes(&bytes);
    if (FAILED(hr)) return hr;
    ComPtr<ByteArray> clone;
    hr = comkit::Creator<CByteArray>::CreateInstance(nullptr, __uuidof(ByteArray), clone.PutVoid());
    if (SUCCEEDED(hr)) hr = clone->AttachArray(bytes, VARIANT_FALSE);
    SafeArrayDestroy(bytes);
    if (FAILED(hr)) return hr;
    *ppClone = clone.Detach();
    return S_OK;
}

STDMETHODIMP CByteArray::Equals(ByteArray* pOther, VARIANT_BOOL* pEqual) {
    if (!pOther || !pEqual) return E_POINTER;
    SAFEARRAY* mine = nullptr;
    SAFEARRAY* theirs = nullptr;
    HRESULT hr = CopyBytes(&mine);
    if (SUCCEEDED(hr)) hr = pOther->get_Data(&theirs);
    if (SUCCEEDED(hr)) {
        ULONG a = 0, b = 0;
        hr = CheckByteArray(theirs, &b);
        if (SUCCEEDED(hr)) {
            CheckByteArray(mine, &a);
            bool same = a == b && (a == 0 || std::memcmp(mine->pvData, theirs->pvData, a) == 0);
            *pEqual = same ? VARIANT_TRUE : VARIANT_FALSE;
        }
    }
    if (mine) SafeArrayDestroy(mine);
    if (theirs) SafeArrayDestroy(theirs);
    return hr;
}

namespace {
const comkit::SimpleServerClass kClasses[] = {
    {&outside::CLSID_ByteArray, &comkit::Creator<CByteArray>::CreateInstance, 101},
};
}  // namespace

const comkit::SimpleServerDescription comkit::kSimpleServer = {kClasses, 1, &LIBID_QUORBASELib, {1, 0}};
