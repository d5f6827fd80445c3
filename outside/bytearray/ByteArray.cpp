/*
 * Implements a COM byte array on top of one CByteStream, held in stream_, which is the sole store
 * of the bytes. AttachArray refills that stream, while LoadFromXml builds a new one and swaps it
 * in; get_Data and SaveToXml take the bytes out as a SAFEARRAY copy made by CopyBytes. Clone and
 * Equals look straight into the stream's store to spare that copy. The methods use stream_ without
 * a null test, so FinalConstruct must have succeeded before they are called. The tables at the end
 * describe the class to the COM server code.
 */
#include "ByteArray.h"

#include <cstdint>
#include <cstring>
#include <new>
#include <string>
#include <vector>

#include "OutsideComponents.h"
#include "ByteStream.h"
#include "StandInError.h"
#include "StandInXml.h"
#include "comkit/SimpleServer.h"

using comkit::ComPtr;

// Where a third type is named, it is the base through which the interface is reached: IDispatch
// through ByteArray, ISequentialStream through IStream. The null pair ends the table.
const comkit::InterfaceEntry CByteArray::kInterfaces[] = {
    comkit::Expose<CByteArray, ByteArray>(),
    comkit::Expose<CByteArray, IDispatch, ByteArray>(),
    comkit::Expose<CByteArray, IStream>(),
    comkit::Expose<CByteArray, ISequentialStream, IStream>(),
    comkit::Expose<CByteArray, ITPersistXml>(),
    comkit::Expose<CByteArray, ISupportErrorInfo>(),
    {nullptr, nullptr},
};

namespace {

// The bytes of a one-dimensional, zero-based byte array; null is no bytes.
HRESULT CheckByteArray(SAFEARRAY* bytes, ULONG* count) {
    *count = 0;
    if (!bytes) return S_OK;
    // The number of dimensions is tested first, since only the first bound is looked at
    // afterwards.
    if (SafeArrayGetDim(bytes) != 1 || bytes->cbElements != 1 || bytes->rgsabound[0].lLbound != 0) return E_INVALIDARG;
    // Starts as VT_UI1 so that an array that records no element type passes on its element size of
    // 1 alone. Signed bytes are taken as well, as their bits are copied unchanged.
    VARTYPE vt = VT_UI1;
    if ((bytes->fFeatures & FADF_HAVEVARTYPE) && SUCCEEDED(SafeArrayGetVartype(bytes, &vt)) && vt != VT_UI1 &&
        vt != VT_I1)
        return E_INVALIDARG;
    *count = bytes->rgsabound[0].cElements;
    return S_OK;
}

const wchar_t kBytesTag[] = L"Bytes";
const char kBase64[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

std::wstring ToBase64(const uint8_t* bytes, size_t n) {
    std::wstring text;
    // Rounds up to whole groups of three: 4 bytes need 8 characters.
    text.reserve((n + 2) / 3 * 4);
    for (size_t i = 0; i < n; i += 3) {
        // Three bytes make 24 bits, read as four digits of six. Bytes missing from the last group
        // count as zero bits and their digits are replaced by "=": 4D 61 gives "TWE=", 4D alone
        // "TQ==".
        uint32_t group = bytes[i] << 16;
        if (i + 1 < n) group |= bytes[i + 1] << 8;
        if (i + 2 < n) group |= bytes[i + 2];
        text += kBase64[(group >> 18) & 63];
        text += kBase64[(group >> 12) & 63];
        text += i + 1 < n ? kBase64[(group >> 6) & 63] : L'=';
        text += i + 2 < n ? kBase64[group & 63] : L'=';
    }
    return text;
}

// The inverse of kBase64: "a" is 26, "0" is 52. The "=" sign is no digit and gives -1, so the
// caller must deal with it first.
int Base64Digit(wchar_t c) {
    if (c >= L'A' && c <= L'Z') return c - L'A';
    if (c >= L'a' && c <= L'z') return c - L'a' + 26;
    if (c >= L'0' && c <= L'9') return c - L'0' + 52;
    if (c == L'+') return 62;
    if (c == L'/') return 63;
    return -1;
}

// White space is skipped; anything else that is not base64, or a broken last group, is refused.
HRESULT FromBase64(const wchar_t* text, std::vector<uint8_t>& out) {
    out.clear();
    uint32_t group = 0;
    int digits = 0, padding = 0;
    for (const wchar_t* p = text ? text : L""; *p; ++p) {
        if (*p == L' ' || *p == L'\t' || *p == L'\r' || *p == L'\n') continue;
        // Padding counts as a zero digit, so a padded group still fills up to four.
        int digit = *p == L'=' ? 0 : Base64Digit(*p);
        // Once a "=" has been seen, only another "=" may follow within the group.
        if (digit < 0 || (padding && *p != L'=')) return E_INVALIDARG;
        if (*p == L'=') ++padding;
        group = group << 6 | static_cast<uint32_t>(digit);
        if (++digits < 4) continue;
        // Three or four "=" would leave fewer than the 12 bits written for one byte. With one "="
        // two bytes come out, with two "=" one.
        if (padding > 2) return E_INVALIDARG;
        out.push_back(static_cast<uint8_t>(group >> 16));
        if (padding < 2) out.push_back(static_cast<uint8_t>(group >> 8));
        if (padding < 1) out.push_back(static_cast<uint8_t>(group));
        group = 0;
        digits = 0;
        if (padding) break;
    }
    // Digits left over mean the last group was not filled, as in "TWF" without its fourth digit.
    // The caller must not use out after a failure, for it may hold the groups decoded so far.
    if (digits) return E_INVALIDARG;
    return S_OK;
}

}  // namespace

// An empty stream from the start lets the other methods go without a null test.
HRESULT CByteArray::FinalConstruct() { return CByteStream::Create(nullptr, 0, stream_); }

// The bytes are copied whatever takeOwnership says; the flag only decides whether the caller's
// array is destroyed afterwards. That happens last, so after a failure the caller still owns the
// array. A null array empties this one.
STDMETHODIMP CByteArray::AttachArray(SAFEARRAY* bytes, VARIANT_BOOL takeOwnership) {
    ULONG count = 0;
    HRESULT hr = CheckByteArray(bytes, &count);
    if (FAILED(hr)) return hr;
    void* data = nullptr;
    if (count) {
        hr = SafeArrayAccessData(bytes, &data);
        if (FAILED(hr)) return hr;
    }
    hr = CByteStream::Assign(stream_.Get(), data, count);
    // Unlocked whether or not the copy succeeded, and before the destroy below, because
    // SafeArrayDestroy refuses a locked array.
    if (count) SafeArrayUnaccessData(bytes);
    if (FAILED(hr)) return hr;
    if (takeOwnership && bytes) SafeArrayDestroy(bytes);
    return S_OK;
}

// Asks the stream for its size through Stat, which leaves the read position alone. An empty stream
// gives an array of length 0, not null. The caller must destroy the array.
HRESULT CByteArray::CopyBytes(SAFEARRAY** out) {
    *out = nullptr;
    STATSTG stat = {};
    HRESULT hr = stream_->Stat(&stat, STATFLAG_NONAME);
    if (FAILED(hr)) return hr;
    if (stat.cbSize.QuadPart > 0x7FFFFFFF) return E_OUTOFMEMORY;
    ULONG n = static_cast<ULONG>(stat.cbSize.QuadPart);
    SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, n);
    if (!array) return E_OUTOFMEMORY;
    // BytesOf may return null for an empty stream, so it is followed only when there are bytes.
    // The new array is known to nobody else yet, so its data is filled without a lock.
    if (n) std::memcpy(array->pvData, CByteStream::BytesOf(stream_.Get())->data(), n);
    *out = array;
    return S_OK;
}

STDMETHODIMP CByteArray::get_Data(SAFEARRAY** pVal) {
    if (!pVal) return E_POINTER;
    return CopyBytes(pVal);
}

STDMETHODIMP CByteArray::get_Size(LONG* pVal) {
    if (!pVal) return E_POINTER;
    // Asked of the stream each time, so writes and size changes made through IStream are counted.
    STATSTG stat = {};
    HRESULT hr = stream_->Stat(&stat, STATFLAG_NONAME);
    if (FAILED(hr)) return hr;
    *pVal = static_cast<LONG>(stat.cbSize.QuadPart);
    return S_OK;
}

// The flag is ignored: the bytes are copied in either case, unlike the IStream Clone, whose result
// shares them. The new array starts at position 0.
STDMETHODIMP CByteArray::Clone(VARIANT_BOOL, ByteArray** ppClone) {
    if (!ppClone) return E_POINTER;
    *ppClone = nullptr;
    comkit::ComObject<CByteArray>* created = nullptr;
    HRESULT hr = comkit::ComObject<CByteArray>::Create(&created);
    if (FAILED(hr)) return hr;
    // Holds the new object so that a failed copy releases it on return.
    ComPtr<ByteArray> clone(static_cast<ByteArray*>(created));
    const CByteStream::Bytes* mine = CByteStream::BytesOf(stream_.Get());
    if (mine && !mine->empty()) {
        hr = CByteStream::Assign(created->stream_.Get(), mine->data(), mine->size());
        if (FAILED(hr)) return hr;
    }
    *ppClone = clone.Detach();
    return S_OK;
}

STDMETHODIMP CByteArray::Equals(ByteArray* pOther, VARIANT_BOOL* pEqual) {
    if (!pOther || !pEqual) return E_POINTER;
    // Another array of this class (it shares this one's table of virtual functions) is
    // compared without copying either's bytes.
    if (*reinterpret_cast<void**>(pOther) == *reinterpret_cast<void**>(static_cast<ByteArray*>(this))) {
        const CByteStream::Bytes* mine = CByteStream::BytesOf(stream_.Get());
        // This cast is valid only because the tables were found equal just above.
        const CByteStream::Bytes* theirs = CByteStream::BytesOf(static_cast<CByteArray*>(pOther)->stream_.Get());
        const size_t a = mine ? mine->size() : 0, b = theirs ? theirs->size() : 0;
        *pEqual = a == b && (a == 0 || std::memcmp(mine->data(), theirs->data(), a) == 0) ? VARIANT_TRUE : VARIANT_FALSE;
        return S_OK;
    }
    // Any other implementation is asked for its bytes through get_Data, and what it returns is
    // checked before it is compared. On failure *pEqual is left alone.
    SAFEARRAY* mine = nullptr;
    SAFEARRAY* theirs = nullptr;
    HRESULT hr = CopyBytes(&mine);
    if (SUCCEEDED(hr)) hr = pOther->get_Data(&theirs);
    if (SUCCEEDED(hr)) {
        ULONG a = 0, b = 0;
        hr = CheckByteArray(theirs, &b);
        if (SUCCEEDED(hr)) {
            // The result can be ignored, as CopyBytes made this array; the call is there to set a.
            CheckByteArray(mine, &a);
            bool same = a == b && (a == 0 || std::memcmp(mine->pvData, theirs->pvData, a) == 0);
            *pEqual = same ? VARIANT_TRUE : VARIANT_FALSE;
        }
    }
    // Both arrays are ours to free, and each path below the shortcut comes through here.
    if (mine) SafeArrayDestroy(mine);
    if (theirs) SafeArrayDestroy(theirs);
    return hr;
}

STDMETHODIMP CByteArray::GetSupportedInterfaces(ULONG* count, IID** iids) {
    const IID* ids[] = {&IID_ByteArray, &IID_IDispatch, &IID_IStream, &IID_ITPersistXml};
    return standin::CopyInterfaceIds(ids, 4, count, iids);
}

STDMETHODIMP CByteArray::GetTypeName(BSTR* typeName) {
    if (!typeName) return E_POINTER;
    *typeName = SysAllocString(L"Marrowind.ByteArray");
    return *typeName ? S_OK : E_OUTOFMEMORY;
}

STDMETHODIMP CByteArray::SaveToXml(IUnknown* node, LONG, ITPersistXmlContext*) {
    comkit::ComPtr<IXMLDOMElement> element;
    HRESULT hr = standin::AsElement(node, element);
    if (FAILED(hr)) return hr;
    SAFEARRAY* bytes = nullptr;
    hr = CopyBytes(&bytes);
    if (FAILED(hr)) return hr;
    // Building the text may throw, and a C++ exception must not leave a COM method, so it is
    // turned into a result code.
    try {
        std::wstring text = ToBase64(static_cast<const uint8_t*>(bytes->pvData), bytes->rgsabound[0].cElements);
        SafeArrayDestroy(bytes);
        hr = standin::SetVersion(element.Get());
        if (SUCCEEDED(hr)) hr = standin::AppendElement(element.Get(), kBytesTag, text.c_str());
    } catch (const std::bad_alloc&) {
        SafeArrayDestroy(bytes);
        return E_OUTOFMEMORY;
    }
    return hr;
}

// A missing "Bytes" element is no bytes; text that is not base64 changes nothing.
STDMETHODIMP CByteArray::LoadFromXml(IUnknown* node, ITPersistXmlContext*) {
    comkit::ComPtr<IXMLDOMElement> element;
    HRESULT hr = standin::AsElement(node, element);
    if (FAILED(hr)) return standin::Fail(hr, L"A byte array loads only from an XML element.", L"ByteArray");
    comkit::Bstr name;
    element->get_tagName(name.Put());
    std::wstring where = L"The element " + standin::Quoted(name.Get());
    comkit::Bstr text;
    hr = standin::ReadElementText(element.Get(), kBytesTag, &text);
    if (FAILED(hr)) return standin::Fail(hr, where + L" cannot be read as a byte array.", L"ByteArray");
    // The decoded bytes go into a new stream, and stream_ is replaced only at the very end, so
    // running out of memory also leaves the old bytes and position in place.
    ComPtr<IStream> stream;
    try {
        std::vector<uint8_t> bytes;
        hr = FromBase64(text.Get(), bytes);
        if (FAILED(hr))
            return standin::Fail(hr, where + L" holds bytes that are not base64: " + standin::Quoted(text.Get()) + L".",
                                 L"ByteArray");
        hr = CByteStream::Create(bytes.data(), bytes.size(), stream);
    } catch (const std::bad_alloc&) {
        hr = E_OUTOFMEMORY;
    }
    if (FAILED(hr)) return standin::Fail(hr, where + L": no room for its bytes.", L"ByteArray");
    stream_ = stream;
    return S_OK;
}

STDMETHODIMP CByteArray::GetPersistVersion(ULONG* version) {
    if (!version) return E_POINTER;
    *version = 1;
    return S_OK;
}

namespace {
const comkit::SimpleServerClass kClasses[] = {
    {&outside::CLSID_ByteArray, &comkit::Creator<CByteArray>::CreateInstance, 101},
};
}  // namespace

// The 1 is the number of entries in kClasses, which has no end mark, so the two must change
// together.
const comkit::SimpleServerDescription comkit::kSimpleServer = {kClasses, 1, &LIBID_QUORBASELib, {1, 0}};
