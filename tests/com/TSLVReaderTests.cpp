// The record reader stand-in through COM activation: framing, typed values, strings and the
// damage a truncated or lying stream carries.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OutsideComponents.h"
#include "StreamEncoder.h"
#include "tests/support/TestSupport.h"
#include "tslv.h"
#include "tests/support/FakeObject.h"

using streamtest::Encoder;
using test::ComPtr;

namespace {

const HRESULT kInvalidData = HRESULT_FROM_WIN32(ERROR_INVALID_DATA);

ComPtr<IStream> StreamOver(const std::vector<uint8_t>& bytes) {
    ComPtr<IStream> s;
    CreateStreamOnHGlobal(nullptr, TRUE, s.Put());
    ULONG written = 0;
    if (!bytes.empty()) s->Write(bytes.data(), ULONG(bytes.size()), &written);
    return s;
}

// Records every write it is given; fails with `fail` when set.
class RecordingSink : public test::FakeObject<ISequentialStream> {
public:
    STDMETHODIMP Read(void*, ULONG, ULONG*) override { return E_NOTIMPL; }
    STDMETHODIMP Write(const void* pv, ULONG cb, ULONG* pcbWritten) override {
        if (FAILED(fail)) return fail;
        writes.emplace_back(static_cast<const uint8_t*>(pv), static_cast<const uint8_t*>(pv) + cb);
        if (pcbWritten) *pcbWritten = cb;
        return S_OK;
    }
    std::vector<std::vector<uint8_t>> writes;
    HRESULT fail = S_OK;
};

class TSLVReaderTest : public ::testing::Test {
protected:
    void SetUp() override {
        reader = test::Create<ITSLVReader>(outside::CLSID_TSLV);
        ASSERT_TRUE(reader);
    }
    void Attach(const Encoder& e) { ASSERT_EQ(S_OK, reader->Attach(StreamOver(e.data()).Get())); }
    // The next record's tag; fails the test at the end of the stream.
    USHORT Next() {
        USHORT tag = 0xFFFF;
        VARIANT_BOOL end = VARIANT_FALSE;
        EXPECT_EQ(S_OK, reader->NextRecord(&tag, &end));
        EXPECT_EQ(VARIANT_FALSE, end);
        return tag;
    }
    void ExpectEnd() {
        USHORT tag = 0;
        VARIANT_BOOL end = VARIANT_FALSE;
        EXPECT_EQ(S_OK, reader->NextRecord(&tag, &end));
        EXPECT_EQ(VARIANT_TRUE, end);
    }
    ULONG Remaining() {
        ULONG n = 0xFFFFFFFF;
        EXPECT_EQ(S_OK, reader->GetRemainingLength(&n));
        return n;
    }
    ComPtr<ITSLVReader> reader;
};

TEST_F(TSLVReaderTest, RecordsEndCleanlyAtABoundaryOnly) {
    Encoder e;
    e.begin(9).u32(7).end().record(0);
    Attach(e);
    EXPECT_EQ(9, Next());
    EXPECT_EQ(4u, Remaining());
    EXPECT_EQ(0, Next());
    EXPECT_EQ(0u, Remaining());
    ExpectEnd();
    ExpectEnd();

    Attach(Encoder());
    ExpectEnd();
    EXPECT_EQ(E_POINTER, reader->Attach(nullptr));
}

TEST_F(TSLVReaderTest, DamagedFramingIsInvalidDataNeverAnEnd) {
    struct Case {
        const char* name;
        Encoder stream;
    };
    Encoder partialHeader, lengthBeyond, lengthBeyondAfterRecord;
    partialHeader.u16(9).u16(0);
    lengthBeyond.header(9, 10).garbage(9);
    lengthBeyondAfterRecord.record(3).header(9, 0xFFFFFFFF);
    const Case cases[] = {{"partial header", partialHeader},
                          {"declared length beyond the data", lengthBeyond},
                          {"length beyond after a good record", lengthBeyondAfterRecord}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Attach(c.stream);
        USHORT tag = 0;
        VARIANT_BOOL end = VARIANT_FALSE;
        HRESULT hr = reader->NextRecord(&tag, &end);
        if (hr == S_OK && !end) hr = reader->NextRecord(&tag, &end);
        EXPECT_EQ(kInvalidData, hr);
        EXPECT_EQ(VARIANT_FALSE, end);
    }
}

TEST_F(TSLVReaderTest, NextRecordStepsOverWhatARecordLeftUnread) {
    Encoder e;
    e.begin(1).u32(1).u32(2).end().begin(2).u32(3).end().begin(3).u8(4).end();
    Attach(e);
    EXPECT_EQ(1, Next());
    LONG v = 0;
    VARIANT_BOOL missing = VARIANT_FALSE;
    EXPECT_EQ(S_OK, reader->ReadLong(&v, &missing));  // read partly
    EXPECT_EQ(2, Next());                              // not read at all
    EXPECT_EQ(3, Next());
    BYTE b = 0;
    EXPECT_EQ(S_OK, reader->ReadByte(&b, &missing));
    EXPECT_EQ(4, b);
    EXPECT_EQ(VARIANT_FALSE, missing);
    ExpectEnd();
}

TEST_F(TSLVReaderTest, SkipStaysInsideTheBody) {
    Encoder e;
    e.begin(5).u32(11).u32(22).end().begin(6).end();
    Attach(e);
    EXPECT_EQ(5, Next());
    EXPECT_EQ(kInvalidData, reader->Skip(9));
    EXPECT_EQ(8u, Remaining());
    EXPECT_EQ(S_OK, reader->Skip(4));
    LONG v = 0;
    VARIANT_BOOL missing = VARIANT_FALSE;
    EXPECT_EQ(S_OK, reader->ReadLong(&v, &missing));
    EXPECT_EQ(22, v);
    EXPECT_EQ(S_OK, reader->Skip(0));
    EXPECT_EQ(kInvalidData, reader->Skip(1));
    EXPECT_EQ(6, Next());
}

TEST_F(TSLVReaderTest, ValuesAreLittleEndianInCallOrder) {
    Encoder e;
    e.begin(7).u8(0xFE).i8(-2).u8(0x80).u16(0xBEEF).i16(-3).u16(65535).i32(-5).i32(6).i32(7).i32(-8).u32(0xFFFFFFFE);
    e.point(1, 2).size(3, 4).rect(10, 20, 30, 40).dbl(2.5).date(45000.25).date(0.5).date(1.75).u16(99).end();
    Attach(e);
    ASSERT_EQ(7, Next());
    VARIANT_BOOL missing = VARIANT_FALSE;
    BYTE b = 0, u8 = 0;
    signed char i8 = 0;
    USHORT w = 0, u16 = 0, innerTag = 0;
    SHORT i16 = 0;
    LONG l = 0, integer = 0, length = 0, i32 = 0, x = 0, y = 0, cx = 0, cy = 0, r1 = 0, r2 = 0, r3 = 0, r4 = 0;
    ULONG u32 = 0;
    double d = 0;
    DATE date = 0, time = 0, dateTime = 0;
    EXPECT_EQ(S_OK, reader->ReadByte(&b, &missing));
    EXPECT_EQ(S_OK, reader->ReadInt8(&i8, &missing));
    EXPECT_EQ(S_OK, reader->ReadUInt8(&u8, &missing));
    EXPECT_EQ(S_OK, reader->ReadWord(&w, &missing));
    EXPECT_EQ(S_OK, reader->ReadInt16(&i16, &missing));
    EXPECT_EQ(S_OK, reader->ReadUInt16(&u16, &missing));
    EXPECT_EQ(S_OK, reader->ReadLong(&l, &missing));
    EXPECT_EQ(S_OK, reader->ReadInteger(&integer, &missing));
    EXPECT_EQ(S_OK, reader->ReadLength(&length, &missing));
    EXPECT_EQ(S_OK, reader->ReadInt32(&i32, &missing));
    EXPECT_EQ(S_OK, reader->ReadUInt32(&u32, &missing));
    EXPECT_EQ(S_OK, reader->ReadPoint(&x, &y, &missing));
    EXPECT_EQ(S_OK, reader->ReadSize(&cx, &cy, &missing));
    EXPECT_EQ(S_OK, reader->ReadRectangle(&r1, &r2, &r3, &r4, &missing));
    EXPECT_EQ(S_OK, reader->ReadDouble(&d, &missing));
    EXPECT_EQ(S_OK, reader->ReadDate(&date, &missing));
    EXPECT_EQ(S_OK, reader->ReadTime(&time, &missing));
    EXPECT_EQ(S_OK, reader->ReadDateTime(&dateTime, &missing));
    EXPECT_EQ(S_OK, reader->ReadRecordTag(&innerTag, &missing));
    EXPECT_EQ(VARIANT_FALSE, missing);
    EXPECT_EQ(0xFE, b);
    EXPECT_EQ(-2, i8);
    EXPECT_EQ(0x80, u8);
    EXPECT_EQ(0xBEEF, w);
    EXPECT_EQ(-3, i16);
    EXPECT_EQ(65535, u16);
    EXPECT_EQ(-5, l);
    EXPECT_EQ(6, integer);
    EXPECT_EQ(7, length);
    EXPECT_EQ(-8, i32);
    EXPECT_EQ(0xFFFFFFFEu, u32);
    EXPECT_EQ(1, x);
    EXPECT_EQ(2, y);
    EXPECT_EQ(3, cx);
    EXPECT_EQ(4, cy);
    EXPECT_EQ(10, r1);
    EXPECT_EQ(20, r2);
    EXPECT_EQ(30, r3);
    EXPECT_EQ(40, r4);
    EXPECT_EQ(2.5, d);
    EXPECT_EQ(45000.25, date);
    EXPECT_EQ(0.5, time);
    EXPECT_EQ(1.75, dateTime);
    EXPECT_EQ(99, innerTag);
    EXPECT_EQ(0u, Remaining());
}

// Each read against a body holding one byte less than it needs.
TEST_F(TSLVReaderTest, AValueWiderThanWhatRemainsIsMissingAndConsumesNothing) {
    struct Case {
        const char* name;
        size_t width;
        HRESULT (*read)(ITSLVReader*, VARIANT_BOOL*);
    };
    static LONG a, b, c, d;
    static double dbl;
    static USHORT w;
    static BYTE bytes[8];
    const Case cases[] = {
        {"ReadWord", 2, [](ITSLVReader* r, VARIANT_BOOL* m) { return r->ReadWord(&w, m); }},
        {"ReadRecordTag", 2, [](ITSLVReader* r, VARIANT_BOOL* m) { return r->ReadRecordTag(&w, m); }},
        {"ReadLong", 4, [](ITSLVReader* r, VARIANT_BOOL* m) { return r->ReadLong(&a, m); }},
        {"ReadPoint", 8, [](ITSLVReader* r, VARIANT_BOOL* m) { return r->ReadPoint(&a, &b, m); }},
        {"ReadRectangle", 16, [](ITSLVReader* r, VARIANT_BOOL* m) { return r->ReadRectangle(&a, &b, &c, &d, m); }},
        {"ReadDouble", 8, [](ITSLVReader* r, VARIANT_BOOL* m) { return r->ReadDouble(&dbl, m); }},
        {"ReadBytes", 8, [](ITSLVReader* r, VARIANT_BOOL* m) { return r->ReadBytes(bytes, 8, m); }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        Encoder e;
        e.begin(1).garbage(k.width - 1, 0x11).end();
        Attach(e);
        ASSERT_EQ(1, Next());
        VARIANT_BOOL missing = VARIANT_FALSE;
        EXPECT_EQ(S_OK, k.read(reader.Get(), &missing));
        EXPECT_EQ(VARIANT_TRUE, missing);
        EXPECT_EQ(k.width - 1, Remaining());
        BYTE first = 0;
        missing = VARIANT_FALSE;
        EXPECT_EQ(S_OK, reader->ReadByte(&first, &missing));
        EXPECT_EQ(k.width > 1 ? VARIANT_FALSE : VARIANT_TRUE, missing);
    }
}

TEST_F(TSLVReaderTest, ASuccessfulReadLeavesTheMissingFlagAsTheCallerSetIt) {
    Encoder e;
    e.begin(1).u32(5).end();
    Attach(e);
    Next();
    LONG v = 0;
    VARIANT_BOOL missing = VARIANT_TRUE;
    EXPECT_EQ(S_OK, reader->ReadLong(&v, &missing));
    EXPECT_EQ(5, v);
    EXPECT_EQ(VARIANT_TRUE, missing);
}

TEST_F(TSLVReaderTest, AStringIsOneWriteOfItsUnitsAndTheTerminator) {
    Encoder e;
    e.begin(1).str(std::wstring(L"abc")).emptyStr().nullStr().strCount(3).u16('x').end();
    Attach(e);
    Next();
    RecordingSink sink;
    VARIANT_BOOL missing = VARIANT_FALSE;
    EXPECT_EQ(S_OK, reader->ReadString(&sink, &missing));
    ASSERT_EQ(1u, sink.writes.size());
    EXPECT_EQ(std::wstring(L"abc", 4), std::wstring(reinterpret_cast<const wchar_t*>(sink.writes[0].data()), 4));
    EXPECT_EQ(8u, sink.writes[0].size());

    EXPECT_EQ(S_OK, reader->ReadString(&sink, &missing));  // empty: the NUL alone
    ASSERT_EQ(2u, sink.writes.size());
    EXPECT_EQ((std::vector<uint8_t>{0, 0}), sink.writes[1]);

    EXPECT_EQ(S_OK, reader->ReadString(&sink, &missing));  // null: no write
    EXPECT_EQ(2u, sink.writes.size());
    EXPECT_EQ(VARIANT_FALSE, missing);

    // A count of 3 units with one behind it: missing, and the count is still there to read.
    EXPECT_EQ(6u, Remaining());
    EXPECT_EQ(S_OK, reader->ReadString(&sink, &missing));
    EXPECT_EQ(VARIANT_TRUE, missing);
    EXPECT_EQ(2u, sink.writes.size());
    EXPECT_EQ(6u, Remaining());
    LONG count = 0;
    EXPECT_EQ(S_OK, reader->ReadLong(&count, &missing));
    EXPECT_EQ(3, count);
}

TEST_F(TSLVReaderTest, AFailingWriteIsTheReadsResult) {
    Encoder e;
    e.begin(1).str(std::wstring(L"abc")).end();
    Attach(e);
    Next();
    RecordingSink sink;
    sink.fail = STG_E_MEDIUMFULL;
    VARIANT_BOOL missing = VARIANT_FALSE;
    EXPECT_EQ(STG_E_MEDIUMFULL, reader->ReadString(&sink, &missing));
    EXPECT_EQ(VARIANT_FALSE, missing);
    EXPECT_EQ(E_POINTER, reader->ReadString(nullptr, &missing));
}

TEST_F(TSLVReaderTest, AttachStartsOverFromTheStreamsStart) {
    Encoder e;
    e.begin(4).u32(1).end().begin(8).end();
    auto stream = StreamOver(e.data());  // positioned at its end after the write
    ASSERT_EQ(S_OK, reader->Attach(stream.Get()));
    EXPECT_EQ(4, Next());
    EXPECT_EQ(8, Next());
    ASSERT_EQ(S_OK, reader->Attach(stream.Get()));
    EXPECT_EQ(4, Next());
    EXPECT_EQ(4u, Remaining());
}

}  // namespace
