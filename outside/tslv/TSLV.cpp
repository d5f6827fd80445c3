#include "TSLV.h"

#include <cstring>
#include <new>
#include <string>

#include "OutsideComponents.h"
#include "StandInError.h"
#include "comkit/SimpleServer.h"

namespace {

const HRESULT kInvalidData = HRESULT_FROM_WIN32(ERROR_INVALID_DATA);
const size_t kHeaderSize = 6;
const ULONG kNullStringCount = 0xFFFFFFFF;

HRESULT InvalidData(const std::wstring& description) { return standin::Fail(kInvalidData, description, L"TSLV"); }

std::wstring Number(size_t n) { return std::to_wstring(n); }

}  // namespace

const comkit::InterfaceEntry CTSLV::kInterfaces[] = {
    comkit::Expose<CTSLV, ITSLVReader>(),
    comkit::Expose<CTSLV, ITSLVReaderPosition>(),
    {nullptr, nullptr},
};

STDMETHODIMP CTSLV::Attach(IStream* stream) {
    if (!stream) return E_POINTER;
    data_.clear();
    position_ = bodyEnd_ = recordStart_ = 0;
    tag_ = 0;
    LARGE_INTEGER start = {};
    HRESULT hr = stream->Seek(start, STREAM_SEEK_SET, nullptr);
    if (FAILED(hr)) return hr;
    try {
        BYTE chunk[8192];
        for (;;) {
            ULONG read = 0;
            hr = stream->Read(chunk, sizeof chunk, &read);
            if (FAILED(hr)) {
                data_.clear();
                return hr;
            }
            data_.insert(data_.end(), chunk, chunk + read);
            if (read == 0 || hr == S_FALSE) break;
        }
    } catch (const std::bad_alloc&) {
        data_.clear();
        return E_OUTOFMEMORY;
    }
    return S_OK;
}

STDMETHODIMP CTSLV::NextRecord(USHORT* tag, VARIANT_BOOL* endOfStream) {
    if (!tag || !endOfStream) return E_POINTER;
    // Whatever the current record left unread is stepped over.
    size_t next = bodyEnd_;
    if (next == data_.size()) {
        position_ = next;
        *endOfStream = VARIANT_TRUE;
        return S_OK;
    }
    recordStart_ = next;
    size_t left = data_.size() - next;
    USHORT t = 0;
    if (left >= 2) std::memcpy(&t, &data_[next], 2);
    std::wstring record = L"the record at byte " + Number(next) + (left >= 2 ? L" (tag " + Number(t) + L")" : L"");
    if (left < kHeaderSize)
        return InvalidData(L"The stream ends inside the header of " + record + L": " + Number(left) + L" of its " +
                           Number(kHeaderSize) + (left == 1 ? L" bytes is there." : L" bytes are there."));
    ULONG length;
    std::memcpy(&length, &data_[next + 2], 4);
    if (length > left - kHeaderSize)
        return InvalidData(L"The body of " + record + L" is declared as " + Number(length) +
                           L" bytes, but the stream holds only " + Number(left - kHeaderSize) + L" more.");
    tag_ = t;
    position_ = next + kHeaderSize;
    bodyEnd_ = position_ + length;
    *tag = t;
    *endOfStream = VARIANT_FALSE;
    return S_OK;
}

STDMETHODIMP CTSLV::GetRemainingLength(ULONG* length) {
    if (!length) return E_POINTER;
    *length = static_cast<ULONG>(Remaining());
    return S_OK;
}

STDMETHODIMP CTSLV::Skip(ULONG bytes) {
    if (bytes > Remaining())
        return InvalidData(L"A skip of " + Number(bytes) + L" bytes goes past the end of the record at byte " +
                           Number(recordStart_) + L" (tag " + Number(tag_) + L"), which has " + Number(Remaining()) +
                           L" left.");
    position_ += bytes;
    return S_OK;
}

bool CTSLV::Take(void* out, size_t n) {
    if (n > Remaining()) return false;
    if (n) std::memcpy(out, &data_[position_], n);
    position_ += n;
    return true;
}

template <class T>
HRESULT CTSLV::ReadValue(T* value, VARIANT_BOOL* missing) {
    if (!value || !missing) return E_POINTER;
    T v;
    if (!Take(&v, sizeof v)) {
        *missing = VARIANT_TRUE;
        return S_OK;
    }
    *value = v;
    return S_OK;
}

// Several 32-bit values read as one: either all of them or none.
HRESULT CTSLV::ReadValues(LONG* const* values, size_t count, VARIANT_BOOL* missing) {
    if (!missing) return E_POINTER;
    for (size_t i = 0; i < count; ++i)
        if (!values[i]) return E_POINTER;
    if (count * 4 > Remaining()) {
        *missing = VARIANT_TRUE;
        return S_OK;
    }
    for (size_t i = 0; i < count; ++i) Take(values[i], 4);
    return S_OK;
}

STDMETHODIMP CTSLV::ReadRecordTag(USHORT* tag, VARIANT_BOOL* missing) { return ReadValue(tag, missing); }

STDMETHODIMP CTSLV::ReadBytes(BYTE* buffer, ULONG count, VARIANT_BOOL* missing) {
    if (!missing || (!buffer && count)) return E_POINTER;
    if (!Take(buffer, count)) *missing = VARIANT_TRUE;
    return S_OK;
}

STDMETHODIMP CTSLV::ReadString(ISequentialStream* sink, VARIANT_BOOL* missing) {
    if (!sink || !missing) return E_POINTER;
    ULONG count;
    if (Remaining() < 4) {
        *missing = VARIANT_TRUE;
        return S_OK;
    }
    std::memcpy(&count, &data_[position_], 4);
    if (count == kNullStringCount) {
        position_ += 4;
        return S_OK;
    }
    if (static_cast<unsigned long long>(count) * 2 > Remaining() - 4) {
        *missing = VARIANT_TRUE;
        return S_OK;
    }
    // One write of the text and the terminator the reader adds.
    std::vector<wchar_t> text;
    try {
        text.resize(static_cast<size_t>(count) + 1);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    if (count) std::memcpy(text.data(), &data_[position_ + 4], static_cast<size_t>(count) * 2);
    text[count] = L'\0';
    ULONG written = 0;
    HRESULT hr = sink->Write(text.data(), static_cast<ULONG>(text.size() * sizeof(wchar_t)), &written);
    if (FAILED(hr)) return hr;
    position_ += 4 + static_cast<size_t>(count) * 2;
    return S_OK;
}

STDMETHODIMP CTSLV::ReadByte(BYTE* value, VARIANT_BOOL* missing) { return ReadValue(value, missing); }
STDMETHODIMP CTSLV::ReadInt8(signed char* value, VARIANT_BOOL* missing) { return ReadValue(value, missing); }
STDMETHODIMP CTSLV::ReadUInt8(BYTE* value, VARIANT_BOOL* missing) { return ReadValue(value, missing); }
STDMETHODIMP CTSLV::ReadWord(USHORT* value, VARIANT_BOOL* missing) { return ReadValue(value, missing); }
STDMETHODIMP CTSLV::ReadInt16(SHORT* value, VARIANT_BOOL* missing) { return ReadValue(value, missing); }
STDMETHODIMP CTSLV::ReadUInt16(USHORT* value, VARIANT_BOOL* missing) { return ReadValue(value, missing); }
STDMETHODIMP CTSLV::ReadLong(LONG* value, VARIANT_BOOL* missing) { return ReadValue(value, missing); }
STDMETHODIMP CTSLV::ReadInteger(LONG* value, VARIANT_BOOL* missing) { return ReadValue(value, missing); }
STDMETHODIMP CTSLV::ReadLength(LONG* value, VARIANT_BOOL* missing) { return ReadValue(value, missing); }
STDMETHODIMP CTSLV::ReadInt32(LONG* value, VARIANT_BOOL* missing) { return ReadValue(value, missing); }
STDMETHODIMP CTSLV::ReadUInt32(ULONG* value, VARIANT_BOOL* missing) { return ReadValue(value, missing); }

STDMETHODIMP CTSLV::ReadPoint(LONG* x, LONG* y, VARIANT_BOOL* missing) {
    LONG* values[] = {x, y};
    return ReadValues(values, 2, missing);
}
STDMETHODIMP CTSLV::ReadSize(LONG* width, LONG* height, VARIANT_BOOL* missing) {
    LONG* values[] = {width, height};
    return ReadValues(values, 2, missing);
}
STDMETHODIMP CTSLV::ReadRectangle(LONG* first, LONG* second, LONG* third, LONG* fourth, VARIANT_BOOL* missing) {
    LONG* values[] = {first, second, third, fourth};
    return ReadValues(values, 4, missing);
}

STDMETHODIMP CTSLV::ReadDouble(double* value, VARIANT_BOOL* missing) { return ReadValue(value, missing); }
STDMETHODIMP CTSLV::ReadDate(DATE* value, VARIANT_BOOL* missing) { return ReadValue(value, missing); }
STDMETHODIMP CTSLV::ReadTime(DATE* value, VARIANT_BOOL* missing) { return ReadValue(value, missing); }
STDMETHODIMP CTSLV::ReadDateTime(DATE* value, VARIANT_BOOL* missing) { return ReadValue(value, missing); }

STDMETHODIMP CTSLV::GetRecordOffset(ULONG* offset) {
    if (!offset) return E_POINTER;
    *offset = static_cast<ULONG>(recordStart_);
    return S_OK;
}

namespace {
const comkit::SimpleServerClass kClasses[] = {
    {&outside::CLSID_TSLV, &comkit::Creator<CTSLV>::CreateInstance, 101},
};
}  // namespace

const comkit::SimpleServerDescription comkit::kSimpleServer = {kClasses, 1, nullptr, {1, 0}};
