#pragma once
// Stand-in for the maker's tagged-record reader. A record is a 16-bit tag and a 32-bit body
// length (little-endian) followed by the body; values inside a body are untagged and
// little-endian. A value that the body cannot hold is reported missing, never read past. A
// framing failure leaves an error object that names the record's byte offset and tag.
#include <windows.h>
#include <objidl.h>

#include <vector>

#include "comkit/Object.h"
#include "tslv.h"

class CTSLV : public ITSLVReader, public ITSLVReaderPosition, public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry kInterfaces[];

    STDMETHODIMP Attach(IStream* stream) override;
    STDMETHODIMP NextRecord(USHORT* tag, VARIANT_BOOL* endOfStream) override;
    STDMETHODIMP GetRemainingLength(ULONG* length) override;
    STDMETHODIMP Skip(ULONG bytes) override;
    STDMETHODIMP ReadRecordTag(USHORT* tag, VARIANT_BOOL* missing) override;
    STDMETHODIMP ReadBytes(BYTE* buffer, ULONG count, VARIANT_BOOL* missing) override;
    STDMETHODIMP ReadString(ISequentialStream* sink, VARIANT_BOOL* missing) override;
    STDMETHODIMP ReadByte(BYTE* value, VARIANT_BOOL* missing) override;
    STDMETHODIMP ReadInt8(signed char* value, VARIANT_BOOL* missing) override;
    STDMETHODIMP ReadUInt8(BYTE* value, VARIANT_BOOL* missing) override;
    STDMETHODIMP ReadWord(USHORT* value, VARIANT_BOOL* missing) override;
    STDMETHODIMP ReadInt16(SHORT* value, VARIANT_BOOL* missing) override;
    STDMETHODIMP ReadUInt16(USHORT* value, VARIANT_BOOL* missing) override;
    STDMETHODIMP ReadLong(LONG* value, VARIANT_BOOL* missing) override;
    STDMETHODIMP ReadInteger(LONG* value, VARIANT_BOOL* missing) override;
    STDMETHODIMP ReadLength(LONG* value, VARIANT_BOOL* missing) override;
    STDMETHODIMP ReadInt32(LONG* value, VARIANT_BOOL* missing) override;
    STDMETHODIMP ReadUInt32(ULONG* value, VARIANT_BOOL* missing) override;
    STDMETHODIMP ReadPoint(LONG* x, LONG* y, VARIANT_BOOL* missing) override;
    STDMETHODIMP ReadSize(LONG* width, LONG* height, VARIANT_BOOL* missing) override;
    STDMETHODIMP ReadRectangle(LONG* first, LONG* second, LONG* third, LONG* fourth, VARIANT_BOOL* missing) override;
    STDMETHODIMP ReadDouble(double* value, VARIANT_BOOL* missing) override;
    STDMETHODIMP ReadDate(DATE* value, VARIANT_BOOL* missing) override;
    STDMETHODIMP ReadTime(DATE* value, VARIANT_BOOL* missing) override;
    STDMETHODIMP ReadDateTime(DATE* value, VARIANT_BOOL* missing) override;

    // ITSLVReaderPosition
    STDMETHODIMP GetRecordOffset(ULONG* offset) override;

private:
    size_t Remaining() const { return bodyEnd_ - position_; }
    // Copies n bytes of the body into out and consumes them; false (nothing consumed) when
    // the body holds fewer.
    bool Take(void* out, size_t n);
    template <class T>
    HRESULT ReadValue(T* value, VARIANT_BOOL* missing);
    HRESULT ReadValues(LONG* const* values, size_t count, VARIANT_BOOL* missing);

    std::vector<BYTE> data_;
    size_t position_ = 0;  // next unread byte
    size_t bodyEnd_ = 0;   // end of the current record's body
    size_t recordStart_ = 0;  // header of the current record, or of the one that could not be read
    USHORT tag_ = 0;          // of the current record
};
