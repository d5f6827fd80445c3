// The image-bearing report objects through COM activation: the picture handed over as a stream
// and read back as a byte array, copy and compare of the picture, the blob field's name, the
// Flash object's members, charts and maps, and what each class answers.
#include <gtest/gtest.h>

#include <cstdint>
#include <cwchar>
#include <string>
#include <vector>

#include "OutsideComponents.h"
#include "StreamEncoder.h"
#include "quorbase.h"
#include "richerror.h"
#include "test_probe.h"
#include "tests/support/ErrorText.h"
#include "tests/support/StandInFactory.h"
#include "tests/support/StringList.h"
#include "tests/support/TestSupport.h"
#include "vellumark.h"
#include "vellumark_internal.h"
#include "tests/support/FakeObject.h"

using test::Bstr;
using test::ComPtr;
using test::As;
using test::StandInFactory;
using test::StringList;

namespace {

ComPtr<ITMWOleObjectInstance> NewOle() { return test::Create<ITMWOleObjectInstance>(CLSID_OleObjectInstance); }

std::vector<uint8_t> Pattern(size_t n) {
    std::vector<uint8_t> bytes(n);
    for (size_t i = 0; i < n; ++i) bytes[i] = static_cast<uint8_t>(i * 7 + 1);
    return bytes;
}

ComPtr<IStream> GlobalStream(const std::vector<uint8_t>& bytes) {
    ComPtr<IStream> stream;
    stream.Attach(streamtest::ToHGlobalStream(bytes));
    return stream;
}

std::vector<uint8_t> BytesOf(ByteArray* array) {
    std::vector<uint8_t> out;
    SAFEARRAY* data = nullptr;
    if (!array || FAILED(array->get_Data(&data)) || !data) return out;
    auto p = static_cast<const uint8_t*>(data->pvData);
    out.assign(p, p + data->rgsabound[0].cElements);
    SafeArrayDestroy(data);
    return out;
}

bool Equal(ITMWReportObjectInstance* a, ITMWReportObjectInstance* b) {
    VARIANT_BOOL equal = VARIANT_FALSE;
    EXPECT_EQ(S_OK, a->Equals(b, &equal));
    return equal == VARIANT_TRUE;
}

std::wstring ErrorDescription() {
    ComPtr<IErrorInfo> info;
    if (GetErrorInfo(0, info.Put()) != S_OK || !info) return L"";
    Bstr text;
    info->GetDescription(text.Put());
    return text.CStr();
}

// Allocations of the library that fail while patched in: every byte SAFEARRAY, and every
// BSTR copy of a long text (short ones, error texts among them, still succeed).
SAFEARRAY* WINAPI NoSafeArray(VARTYPE, LONG, ULONG) { return nullptr; }

BSTR(WINAPI* originalSysAllocString)(const OLECHAR*) = nullptr;
BSTR WINAPI NoLongBstr(const OLECHAR* text) {
    if (text && std::wcslen(text) > 1000) return nullptr;
    return originalSysAllocString(text);
}

struct FailingSafeArrays : test::ImportPatch {
    FailingSafeArrays()
        : ImportPatch(test::Library(), "oleaut32.dll", "SafeArrayCreateVector", reinterpret_cast<void*>(&NoSafeArray)) {}
};
struct FailingLongBstrs : test::ImportPatch {
    FailingLongBstrs()
        : ImportPatch(test::Library(), "oleaut32.dll", "SysAllocString", reinterpret_cast<void*>(&NoLongBstr)) {
        originalSysAllocString = reinterpret_cast<decltype(originalSysAllocString)>(Original());
    }
};

// A byte array that refuses every fill with an error of its own, and counts the arrays it
// was offered.
class RefusingByteArray : public test::FakeObject<ByteArray> {
public:
    static constexpr HRESULT kFailure = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, 0x0B17);
    int offered = 0;
    STDMETHODIMP AttachArray(SAFEARRAY* bytes, VARIANT_BOOL) override {
        if (bytes) ++offered;
        test::SetThreadError(L"the bytes were refused");
        return kFailure;
    }
    STDMETHODIMP get_Data(SAFEARRAY**) override { return E_NOTIMPL; }
    STDMETHODIMP get_Size(LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP Clone(VARIANT_BOOL, ByteArray**) override { return E_NOTIMPL; }
    STDMETHODIMP Equals(ByteArray*, VARIANT_BOOL*) override { return E_NOTIMPL; }
};

// ---- the picture ----

TEST(ImagePicture, TheByteArrayHoldsTheWholeStreamFromTheStartOfItsMemory) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        LONGLONG seekTo;
    };
    const Case cases[] = {
        {"5 bytes, seeked to 3", {1, 2, 3, 4, 5}, 3},
        {"5 bytes, at the end", {1, 2, 3, 4, 5}, -1},
        {"0 bytes", {}, 0},
        {"64 KiB", Pattern(65536), 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto ole = NewOle();
        ASSERT_TRUE(ole);
        auto stream = GlobalStream(c.bytes);
        ASSERT_TRUE(stream);
        if (c.seekTo >= 0) {
            LARGE_INTEGER to;
            to.QuadPart = c.seekTo;
            stream->Seek(to, STREAM_SEEK_SET, nullptr);
        }
        ASSERT_EQ(S_OK, ole->put_ImageData(stream.Get()));
        ComPtr<ByteArray> array;
        ASSERT_EQ(S_OK, ole->get_ImageByteArray(array.Put()));
        ASSERT_TRUE(array);
        EXPECT_EQ(c.bytes, BytesOf(array.Get()));
        ULARGE_INTEGER position;
        LARGE_INTEGER none = {};
        stream->Seek(none, STREAM_SEEK_CUR, &position);
        EXPECT_EQ(c.seekTo >= 0 ? static_cast<ULONGLONG>(c.seekTo) : c.bytes.size(), position.QuadPart)
            << "the stream is neither read nor moved";
    }
}

TEST(ImagePicture, TheArrayIsBuiltOnceAndKeptWhateverTheStreamDoesLater) {
    auto ole = NewOle();
    auto first = GlobalStream({1, 2, 3});
    ole->put_ImageData(first.Get());

    // A null out-pointer still builds the array.
    EXPECT_EQ(E_POINTER, ole->get_ImageByteArray(nullptr));
    ComPtr<ByteArray> built, again;
    ASSERT_EQ(S_OK, ole->get_ImageByteArray(built.Put()));
    EXPECT_EQ((std::vector<uint8_t>{1, 2, 3}), BytesOf(built.Get()));

    auto second = GlobalStream({9, 9});
    ASSERT_EQ(S_OK, ole->put_ImageData(second.Get()));
    ASSERT_EQ(S_OK, ole->get_ImageByteArray(again.Put()));
    EXPECT_EQ(built.Get(), again.Get()) << "a new stream does not reach the built array";
    ComPtr<IStream> held;
    ASSERT_EQ(S_OK, ole->get_ImageData(held.Put()));
    EXPECT_EQ(second.Get(), held.Get()) << "nor does the array reach the stream";

    // put_ImageByteArray with null lets the next read build again, from the stream held now.
    ASSERT_EQ(S_OK, ole->put_ImageByteArray(nullptr));
    ASSERT_EQ(S_OK, ole->get_ImageByteArray(again.Put()));
    EXPECT_NE(built.Get(), again.Get());
    EXPECT_EQ((std::vector<uint8_t>{9, 9}), BytesOf(again.Get()));
    ASSERT_EQ(S_OK, ole->put_ImageByteArray(built.Get()));
    ASSERT_EQ(S_OK, ole->get_ImageByteArray(again.Put()));
    EXPECT_EQ(built.Get(), again.Get());
}

TEST(ImagePicture, EveryCallUnderTheSameConditionsAnswersAlike) {
    // No stream is no picture: an empty array, the same one on every call.
    auto ole = NewOle();
    ComPtr<ByteArray> first, second;
    ASSERT_EQ(S_OK, ole->get_ImageByteArray(first.Put()));
    ASSERT_EQ(S_OK, ole->get_ImageByteArray(second.Put()));
    ASSERT_TRUE(first);
    EXPECT_EQ(first.Get(), second.Get());
    EXPECT_TRUE(BytesOf(first.Get()).empty());
    ComPtr<ITMWReportObjectInstance> clone;
    ASSERT_EQ(S_OK, NewOle()->Clone(VARIANT_TRUE, clone.Put()));
    EXPECT_TRUE(Equal(ole.Get(), clone.Get())) << "a picture-less object equals its clone";

    // A stream not on global memory (the byte array's own) fails alike on every call.
    auto other = NewOle();
    auto bytes = test::Create<ByteArray>(outside::CLSID_ByteArray);
    auto notGlobal = As<IStream>(bytes.Get());
    ASSERT_TRUE(notGlobal);
    other->put_ImageData(notGlobal.Get());
    for (int call = 0; call < 2; ++call) {
        SCOPED_TRACE(call);
        ComPtr<ByteArray> none;
        EXPECT_EQ(E_NOTIMPL, other->get_ImageByteArray(none.Put()));
        EXPECT_FALSE(none) << "a failing read leaves its out-pointer unwritten";
        ComPtr<IRichErrorObject> rich;
        ComPtr<IErrorInfo> info;
        ASSERT_EQ(S_OK, GetErrorInfo(0, info.Put()));
        ASSERT_EQ(S_OK, info.As(rich));
        Bstr file;
        rich->get_SourceFile(file.Put());
        EXPECT_GT(SysStringLen(file.Get()), 0u) << "the error names where it was raised";
        long line = 0;
        rich->get_Line(&line);
        EXPECT_GT(line, 0);
    }
    VARIANT_BOOL equal = VARIANT_TRUE;
    EXPECT_EQ(E_NOTIMPL, other->Equals(ole.Get(), &equal)) << "the compare reads the picture too";
}

TEST(ImagePicture, AFailedAllocationHoldsNothingAndTheNextCallSucceeds) {
    const std::vector<uint8_t> picture = Pattern(2000);
    auto ole = NewOle();
    ole->put_ImageData(GlobalStream(picture).Get());
    {
        FailingSafeArrays failing;
        ASSERT_TRUE(failing.Patched());
        ComPtr<ByteArray> none;
        EXPECT_EQ(E_OUTOFMEMORY, ole->get_ImageByteArray(none.Put()));
        EXPECT_FALSE(none);
    }
    ComPtr<ByteArray> array;
    ASSERT_EQ(S_OK, ole->get_ImageByteArray(array.Put()));
    EXPECT_EQ(picture, BytesOf(array.Get())) << "nothing of the failed build was kept";
}

TEST(ImagePicture, AByteArrayThatCannotBeCreatedIsTriedAgain) {
    auto ole = NewOle();
    ole->put_ImageData(GlobalStream({4, 5, 6}).Get());
    StandInFactory refusing(outside::CLSID_ByteArray, nullptr, E_ACCESSDENIED);
    ASSERT_TRUE(refusing.Registered());
    ComPtr<ByteArray> array;
    EXPECT_EQ(E_ACCESSDENIED, ole->get_ImageByteArray(array.Put()));
    EXPECT_FALSE(array);
    std::wstring description = ErrorDescription();
    const std::wstring suffix = L" - ByteArray";
    ASSERT_GT(description.size(), suffix.size()) << "system text, then the context word";
    EXPECT_EQ(suffix, description.substr(description.size() - suffix.size()));

    refusing.Revoke();
    ASSERT_EQ(S_OK, ole->get_ImageByteArray(array.Put()));
    EXPECT_EQ((std::vector<uint8_t>{4, 5, 6}), BytesOf(array.Get()));
}

TEST(ImagePicture, AByteArrayThatRefusesTheBytesIsNotKept) {
    auto ole = NewOle();
    ole->put_ImageData(GlobalStream({7, 8}).Get());
    RefusingByteArray refusing;
    StandInFactory standIn(outside::CLSID_ByteArray, &refusing);
    ASSERT_TRUE(standIn.Registered());
    ComPtr<ByteArray> array;
    EXPECT_EQ(RefusingByteArray::kFailure, ole->get_ImageByteArray(array.Put()));
    EXPECT_FALSE(array);
    EXPECT_EQ(1, refusing.offered);
    ComPtr<IErrorInfo> info;
    ASSERT_EQ(S_OK, GetErrorInfo(0, info.Put()));
    ComPtr<IRichErrorObject> rich, inner;
    ASSERT_EQ(S_OK, info.As(rich));
    Bstr file, innerDescription;
    rich->get_SourceFile(file.Put());
    EXPECT_GT(SysStringLen(file.Get()), 0u) << "the error names where it was raised";
    long line = 0;
    rich->get_Line(&line);
    EXPECT_GT(line, 0);
    ASSERT_EQ(S_OK, rich->get_InnerError(inner.Put()));
    ASSERT_TRUE(inner) << "the component's own error is kept";
    inner->get_Description(innerDescription.Put());
    EXPECT_STREQ(L"the bytes were refused", innerDescription.Get());

    standIn.Revoke();
    ASSERT_EQ(S_OK, ole->get_ImageByteArray(array.Put())) << "the refusing array was not kept";
    EXPECT_EQ((std::vector<uint8_t>{7, 8}), BytesOf(array.Get()));
}

TEST(ImagePicture, FormatAndStreamAreStoredAsGiven) {
    auto ole = NewOle();
    MwImageFormatEnum format{};
    ASSERT_EQ(S_OK, ole->get_ImageFormat(&format));
    EXPECT_EQ(mwImageFormatDIB, format);
    for (int value : {5, 0, -3, 1000}) {
        ASSERT_EQ(S_OK, ole->put_ImageFormat(static_cast<MwImageFormatEnum>(value)));
        ole->get_ImageFormat(&format);
        EXPECT_EQ(value, format);
    }
    ComPtr<IStream> stream;
    ASSERT_EQ(S_OK, ole->get_ImageData(stream.Put()));
    EXPECT_FALSE(stream);
    EXPECT_EQ(E_POINTER, ole->get_ImageFormat(nullptr));
    EXPECT_EQ(E_POINTER, ole->get_ImageData(nullptr));

    // The layer holds one reference on the stream, and gives it back when replaced.
    auto given = GlobalStream({1});
    ole->put_ImageData(given.Get());
    ole->put_ImageData(given.Get());
    EXPECT_EQ(3u, given->AddRef()) << "the test's, the object's, and this one";
    given->Release();
    ole->put_ImageData(nullptr);
    EXPECT_EQ(2u, given->AddRef());
    given->Release();
}

// ---- copy and compare of the picture ----

TEST(ImagePictureCopy, DifferentFormatsAreUnequalWithoutBuilding) {
    auto a = NewOle();
    auto b = NewOle();
    a->put_ImageData(GlobalStream({1, 2}).Get());
    b->put_ImageData(GlobalStream({1, 2}).Get());
    b->put_ImageFormat(mwImageFormatJPEG);
    EXPECT_FALSE(Equal(a.Get(), b.Get()));
    a->put_ImageData(GlobalStream({7}).Get());
    ComPtr<ByteArray> array;
    a->get_ImageByteArray(array.Put());
    EXPECT_EQ((std::vector<uint8_t>{7}), BytesOf(array.Get())) << "the compare did not build the array";
}

TEST(ImagePictureCopy, PictureLessObjectsAreEqualWithoutBuildingArrays) {
    // With no byte array to be had, only a compare that builds one can fail.
    StandInFactory refusing(outside::CLSID_ByteArray, nullptr, E_ACCESSDENIED);
    ASSERT_TRUE(refusing.Registered());
    auto a = NewOle();
    auto b = NewOle();
    VARIANT_BOOL equal = VARIANT_FALSE;
    EXPECT_EQ(S_OK, a->Equals(b.Get(), &equal)) << "no bytes equal no bytes";
    EXPECT_EQ(VARIANT_TRUE, equal);
    b->put_ImageData(GlobalStream({1}).Get());
    EXPECT_EQ(E_ACCESSDENIED, a->Equals(b.Get(), &equal)) << "against a picture, both arrays are built";
}

TEST(ImagePictureCopy, EqualStreamsAreEqualAndTheCompareBuildsBothArrays) {
    auto a = NewOle();
    auto b = NewOle();
    a->put_ImageData(GlobalStream({1, 2, 3}).Get());
    b->put_ImageData(GlobalStream({1, 2, 3}).Get());
    EXPECT_TRUE(Equal(a.Get(), b.Get()));
    for (auto* object : {a.Get(), b.Get()}) {
        object->put_ImageData(GlobalStream({8}).Get());
        ComPtr<ByteArray> array;
        object->get_ImageByteArray(array.Put());
        EXPECT_EQ((std::vector<uint8_t>{1, 2, 3}), BytesOf(array.Get())) << "built by the compare";
    }
    auto c = NewOle();
    c->put_ImageData(GlobalStream({1, 2, 4}).Get());
    EXPECT_FALSE(Equal(a.Get(), c.Get()));
}

TEST(ImagePictureCopy, ACopyHandsOverTheArrayAsHeld) {
    // A source that never built its array builds it for the copy, so that the target shows the
    // source's picture; the target keeps its own stream. A source without a picture clears the
    // target's array.
    auto source = NewOle();
    source->put_ImageData(GlobalStream({1}).Get());
    source->put_ImageFormat(mwImageFormatMetafile);
    auto target = NewOle();
    auto targetStream = GlobalStream({2, 2});
    target->put_ImageData(targetStream.Get());
    ComPtr<ByteArray> before, after;
    target->get_ImageByteArray(before.Put());
    ASSERT_EQ(S_OK, source->CopyTo(target.Get(), VARIANT_TRUE));
    MwImageFormatEnum format{};
    target->get_ImageFormat(&format);
    EXPECT_EQ(mwImageFormatMetafile, format);
    ComPtr<IStream> held;
    target->get_ImageData(held.Put());
    EXPECT_EQ(targetStream.Get(), held.Get());
    ASSERT_EQ(S_OK, target->get_ImageByteArray(after.Put()));
    EXPECT_NE(before.Get(), after.Get()) << "the target's array was replaced";
    EXPECT_EQ((std::vector<uint8_t>{1}), BytesOf(after.Get())) << "by the source's picture";
    EXPECT_TRUE(Equal(source.Get(), target.Get()));
    ASSERT_EQ(S_OK, NewOle()->CopyTo(target.Get(), VARIANT_TRUE));
    after.Reset();
    ASSERT_EQ(S_OK, target->get_ImageByteArray(after.Put()));
    EXPECT_EQ((std::vector<uint8_t>{2, 2}), BytesOf(after.Get())) << "built again from the target's own stream";

    // A built array: a deep copy gives a distinct equal array, a shallow one the same object.
    ComPtr<ByteArray> mine;
    source->get_ImageByteArray(mine.Put());
    for (VARIANT_BOOL deep : {VARIANT_TRUE, VARIANT_FALSE}) {
        SCOPED_TRACE(deep ? "deep" : "shallow");
        auto copy = NewOle();
        ASSERT_EQ(S_OK, source->CopyTo(copy.Get(), deep));
        ComPtr<ByteArray> theirs;
        ASSERT_EQ(S_OK, copy->get_ImageByteArray(theirs.Put()));
        EXPECT_EQ(!deep, mine.Get() == theirs.Get());
        EXPECT_EQ((std::vector<uint8_t>{1}), BytesOf(theirs.Get()));
        EXPECT_TRUE(Equal(source.Get(), copy.Get()));
        ComPtr<IStream> stream;
        copy->get_ImageData(stream.Put());
        EXPECT_FALSE(stream) << "the stream is never copied";
    }
}

TEST(ImagePictureCopy, ACloneAndACompareKeepThePictureAsItStoodThen) {
    // The source builds no array for a copy: a write into its stream reaches its own picture,
    // and neither a clone nor a clone of the clone; a compare keeps the pictures as the arrays
    // it would build, so a write or a new stream after it reaches neither side.
    auto source = NewOle();
    auto stream = GlobalStream({1, 2, 3});
    source->put_ImageData(stream.Get());
    ComPtr<ITMWReportObjectInstance> clone, cloneOfClone;
    ASSERT_EQ(S_OK, source->Clone(VARIANT_TRUE, clone.Put()));
    ASSERT_EQ(S_OK, clone->Clone(VARIANT_TRUE, cloneOfClone.Put()));
    auto overwrite = [](IStream* target, std::vector<uint8_t> bytes) {
        LARGE_INTEGER start = {};
        target->Seek(start, STREAM_SEEK_SET, nullptr);
        return target->Write(bytes.data(), static_cast<ULONG>(bytes.size()), nullptr);
    };
    ASSERT_EQ(S_OK, overwrite(stream.Get(), {4, 4, 4}));
    EXPECT_FALSE(Equal(source.Get(), clone.Get())) << "the source shows its stream as it is now";
    EXPECT_TRUE(Equal(clone.Get(), cloneOfClone.Get()));

    ASSERT_EQ(S_OK, overwrite(stream.Get(), {9, 9, 9}));
    source->put_ImageData(GlobalStream({5}).Get());
    const std::pair<ITMWReportObjectInstance*, std::vector<uint8_t>> expected[] = {
        {source.Get(), {4, 4, 4}}, {clone.Get(), {1, 2, 3}}, {cloneOfClone.Get(), {1, 2, 3}}};
    for (const auto& [object, bytes] : expected) {
        auto picture = As<ITMWGraphicObjectInstance>(object);
        ASSERT_EQ(S_OK, picture->put_ImageData(GlobalStream({7}).Get()));
        ComPtr<ByteArray> array;
        ASSERT_EQ(S_OK, picture->get_ImageByteArray(array.Put()));
        EXPECT_EQ(bytes, BytesOf(array.Get()));
    }
}

TEST(ImagePictureCopy, AStreamNotOnGlobalMemoryIsClonedWithTheArrayAsHeld) {
    // No array can be built from such a stream, so a clone carries what the source holds: no
    // array when it never had one (the clone then reads an empty picture), or the one a host set.
    struct Case {
        const char* name;
        std::vector<uint8_t> heldArray;  // empty: the source holds no array
        std::vector<uint8_t> cloneReads;
    };
    const Case cases[] = {
        {"no array held", {}, {}},
        {"an array held", {4, 5, 6}, {4, 5, 6}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto blob = test::Create<ITMWBlobFieldObjectInstance>(CLSID_BlobFieldObjectInstance);
        ASSERT_TRUE(blob);
        auto streamOwner = test::Create<ByteArray>(outside::CLSID_ByteArray);
        auto notGlobal = As<IStream>(streamOwner.Get());
        ASSERT_TRUE(notGlobal);
        ASSERT_EQ(S_OK, blob->put_ImageData(notGlobal.Get()));
        if (!c.heldArray.empty()) {
            auto held = test::Create<ByteArray>(outside::CLSID_ByteArray);
            ASSERT_EQ(S_OK, held->AttachArray(streamtest::ToSafeArray(c.heldArray), VARIANT_TRUE));
            ASSERT_EQ(S_OK, blob->put_ImageByteArray(held.Get()));
        }
        for (VARIANT_BOOL deep : {VARIANT_TRUE, VARIANT_FALSE}) {
            SCOPED_TRACE(deep ? "deep" : "shallow");
            ComPtr<ITMWReportObjectInstance> clone;
            ASSERT_EQ(S_OK, blob->Clone(deep, clone.Put()));
            auto picture = As<ITMWGraphicObjectInstance>(clone.Get());
            ASSERT_TRUE(picture);
            ComPtr<IStream> stream;
            picture->get_ImageData(stream.Put());
            EXPECT_FALSE(stream) << "the stream is never copied";
            ComPtr<ByteArray> array;
            ASSERT_EQ(S_OK, picture->get_ImageByteArray(array.Put()));
            EXPECT_EQ(c.cloneReads, BytesOf(array.Get()));
        }
    }
}

// ---- what every class answers ----

struct ImageClass {
    const char* name;
    const CLSID* clsid;
    const IID* main;
    MwObjectInstanceKindEnum kind;
    std::vector<const IID*> answered;
};

const std::vector<ImageClass>& ImageClasses() {
    static const std::vector<ImageClass> classes = {
        {"OLE", &CLSID_OleObjectInstance, &IID_ITMWOleObjectInstance, mwObjectInstanceKindOleObject, {}},
        {"blob", &CLSID_BlobFieldObjectInstance, &IID_ITMWBlobFieldObjectInstance,
         mwObjectInstanceKindBlobFieldObject, {&IID_ITMWFieldObjectInstanceEx}},
        {"Flash", &CLSID_FlashObjectInstance, &IID_ITMWFlashObjectInstance, mwObjectInstanceKindFlashObject,
         {&IID_ITMWFlashObjectInstanceEx}},
        {"chart", &CLSID_ChartObjectInstance, &IID_ITMWChartObjectInstance, mwObjectInstanceKindChartObject,
         {&IID_ITMWAnalysisObjectInstance}},
        {"map", &CLSID_MapObjectInstance, &IID_ITMWMapObjectInstance, mwObjectInstanceKindMapObject,
         {&IID_ITMWAnalysisObjectInstance}},
    };
    return classes;
}

TEST(ImageClasses, AnswerTheirInterfacesKindsAndNullTexts) {
    for (const ImageClass& c : ImageClasses()) {
        SCOPED_TRACE(c.name);
        auto object = test::Create<ITMWGraphicObjectInstance>(*c.clsid);
        ASSERT_TRUE(object);
        std::vector<const IID*> answered = {c.main, &IID_ITMWGraphicObjectInstance, &IID_ITMWReportObjectInstance,
                                            &IID_ITMWReportObjectInstanceEx, &IID_IDispatch, &IID_ITPersistXml,
                                            &IID_ISupportErrorInfo, &IID_ITMWObject};
        answered.insert(answered.end(), c.answered.begin(), c.answered.end());
        for (const IID* iid : answered) {
            ComPtr<IUnknown> p;
            EXPECT_EQ(S_OK, object->QueryInterface(*iid, p.PutVoid())) << test::GuidText(*iid).c_str();
        }
        for (const IID* iid : {&IID_ITMWFieldObjectInstance, &IID_ITMWFieldObjectInstanceEx}) {
            if (c.main == &IID_ITMWBlobFieldObjectInstance) break;
            ComPtr<IUnknown> p;
            EXPECT_EQ(E_NOINTERFACE, object->QueryInterface(*iid, p.PutVoid()));
        }
        auto errors = As<ISupportErrorInfo>(object.Get());
        ASSERT_TRUE(errors);
        EXPECT_EQ(S_OK, errors->InterfaceSupportsErrorInfo(*c.main));
        EXPECT_EQ(S_FALSE, errors->InterfaceSupportsErrorInfo(IID_ITMWGraphicObjectInstance));

        MwObjectInstanceKindEnum kind{};
        object->get_Kind(&kind);
        EXPECT_EQ(c.kind, kind);
        Bstr text(L"not null");
        EXPECT_EQ(S_OK, object->GetObjectText(text.Put()));
        EXPECT_EQ(nullptr, text.Get());
        auto ex = As<ITMWReportObjectInstanceEx>(object.Get());
        LPWSTR raw = const_cast<LPWSTR>(L"not null");
        EXPECT_EQ(S_OK, ex->GetObjectText(&raw));
        EXPECT_EQ(nullptr, raw);
        EXPECT_EQ(E_POINTER, object->GetObjectText(nullptr));
        EXPECT_EQ(E_POINTER, ex->GetObjectText(nullptr));
        EXPECT_EQ(E_POINTER, object->CanBeDrillDown(nullptr));
    }
}

TEST(ImageClasses, ACloneEqualsItsSourceWithPositionAndPicture) {
    for (const ImageClass& c : ImageClasses()) {
        for (VARIANT_BOOL deep : {VARIANT_TRUE, VARIANT_FALSE}) {
            SCOPED_TRACE(testing::Message() << c.name << (deep ? ", deep" : ", shallow"));
            auto object = test::Create<ITMWGraphicObjectInstance>(*c.clsid);
            object->put_OffsetX(1440);
            object->put_Width(300);
            object->put_ImageFormat(mwImageFormatSWF);
            object->put_ImageData(GlobalStream({3, 1, 4}).Get());
            ComPtr<ByteArray> built;
            ASSERT_EQ(S_OK, object->get_ImageByteArray(built.Put())) << "a copy carries a built picture only";
            ComPtr<ITMWReportObjectInstance> clone;
            ASSERT_EQ(S_OK, object->Clone(deep, clone.Put()));
            EXPECT_TRUE(Equal(object.Get(), clone.Get()));
            EXPECT_TRUE(Equal(clone.Get(), object.Get()));
            auto graphic = As<ITMWGraphicObjectInstance>(clone.Get());
            ComPtr<ByteArray> array;
            ASSERT_EQ(S_OK, graphic->get_ImageByteArray(array.Put()));
            EXPECT_EQ((std::vector<uint8_t>{3, 1, 4}), BytesOf(array.Get()));
            LONG x = 0;
            clone->get_OffsetX(&x);
            EXPECT_EQ(1440, x);

            // Another position is a difference.
            clone->put_OffsetY(5);
            EXPECT_FALSE(Equal(object.Get(), clone.Get()));
        }
    }
}

TEST(ImageClasses, NoClassCopiesIntoAnotherOrEqualsIt) {
    for (const ImageClass& from : ImageClasses()) {
        for (const ImageClass& to : ImageClasses()) {
            if (from.clsid == to.clsid) continue;
            SCOPED_TRACE(testing::Message() << from.name << " into " << to.name);
            auto a = test::Create<ITMWReportObjectInstance>(*from.clsid);
            auto b = test::Create<ITMWReportObjectInstance>(*to.clsid);
            EXPECT_EQ(E_NOINTERFACE, a->CopyTo(b.Get(), VARIANT_TRUE));
            EXPECT_FALSE(Equal(a.Get(), b.Get()));
            VARIANT_BOOL equal = VARIANT_TRUE;
            EXPECT_EQ(S_OK, As<ITMWObject>(a.Get())->Equals(As<ITMWObject>(b.Get()).Get(), &equal));
            EXPECT_EQ(VARIANT_FALSE, equal) << "through the generic object interface";
        }
    }
}

// ---- charts and maps ----

TEST(AnalysisObjects, OnlyAGraphicOfGroupDataCanBeDrilledDown) {
    for (const CLSID* clsid : {&CLSID_ChartObjectInstance, &CLSID_MapObjectInstance}) {
        auto object = test::Create<ITMWAnalysisObjectInstance>(*clsid);
        ASSERT_TRUE(object);
        MwAnalysisGridEnum grid = mwAnalysisGridOlap;
        ASSERT_EQ(S_OK, object->get_AnalysisGridType(&grid));
        EXPECT_EQ(mwAnalysisGridGroup, grid);
        for (int value : {1, 2, 3, -1, 100, 0}) {
            SCOPED_TRACE(value);
            ASSERT_EQ(S_OK, object->put_AnalysisGridType(static_cast<MwAnalysisGridEnum>(value)));
            object->get_AnalysisGridType(&grid);
            EXPECT_EQ(value, grid);
            VARIANT_BOOL can = VARIANT_FALSE;
            ASSERT_EQ(S_OK, object->CanBeDrillDown(&can));
            EXPECT_EQ(value == 0 ? VARIANT_TRUE : VARIANT_FALSE, can);
        }
        EXPECT_EQ(E_POINTER, object->get_AnalysisGridType(nullptr));

        auto other = test::Create<ITMWAnalysisObjectInstance>(*clsid);
        object->put_AnalysisGridType(mwAnalysisGridCrossTab);
        EXPECT_FALSE(Equal(object.Get(), other.Get()));
        ASSERT_EQ(S_OK, object->CopyTo(other.Get(), VARIANT_TRUE));
        EXPECT_TRUE(Equal(object.Get(), other.Get()));
    }
}

TEST(ImageClasses, TheOtherClassesAreNoDrillDownTargets) {
    for (const CLSID* clsid : {&CLSID_OleObjectInstance, &CLSID_BlobFieldObjectInstance, &CLSID_FlashObjectInstance}) {
        auto object = test::Create<ITMWReportObjectInstance>(*clsid);
        VARIANT_BOOL can = VARIANT_TRUE;
        ASSERT_EQ(S_OK, object->CanBeDrillDown(&can));
        EXPECT_EQ(VARIANT_FALSE, can);
    }
}

// ---- XML through the test host's road ----

class ImageXml : public ::testing::Test {
protected:
    void SetUp() override {
        probe = test::Create<IVellumarkTestProbe>(CLSID_VellumarkTestProbe);
        ASSERT_TRUE(probe);
    }
    std::wstring Save(IUnknown* object) {
        Bstr xml;
        EXPECT_EQ(S_OK, probe->SaveXml(object, xml.Put()));
        return xml.CStr();
    }
    HRESULT Load(IUnknown* object, const std::wstring& xml) {
        Bstr text(xml.c_str());
        return probe->LoadXml(object, text.Get());
    }
    // The text of Document/Object/name; "(none)" when the element is missing.
    static std::wstring ElementText(const std::wstring& xml, const wchar_t* name) {
        ComPtr<IXMLDOMDocument> document;
        CLSID clsid;
        CLSIDFromProgID(L"Msxml2.DOMDocument", &clsid);
        CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, IID_IXMLDOMDocument, document.PutVoid());
        Bstr text(xml.c_str());
        VARIANT_BOOL ok = VARIANT_FALSE;
        document->loadXML(text.Get(), &ok);
        EXPECT_EQ(VARIANT_TRUE, ok);
        Bstr query((std::wstring(L"Document/Object/") + name).c_str());
        ComPtr<IXMLDOMNode> node;
        document->selectSingleNode(query.Get(), node.Put());
        if (!node) return L"(none)";
        Bstr value;
        node->get_text(value.Put());
        return value.CStr();
    }
    // The saved document with one element's text replaced, or the element removed (null).
    static std::wstring WithElement(const std::wstring& xml, const wchar_t* name, const wchar_t* text) {
        std::wstring open = std::wstring(L"<") + name + L">", close = std::wstring(L"</") + name + L">";
        size_t start = xml.find(open), end = xml.find(close);
        if (start == std::wstring::npos || end == std::wstring::npos) return xml;
        if (!text) return xml.substr(0, start) + xml.substr(end + close.size());
        return xml.substr(0, start + open.size()) + text + xml.substr(end);
    }
    ComPtr<IVellumarkTestProbe> probe;
};

TEST_F(ImageXml, TheImageLayerFollowsTheRecord) {
    auto ole = NewOle();
    ole->put_ImageData(GlobalStream({0, 255, 16}).Get());
    ole->put_ImageFormat(mwImageFormatEnhancedMetafile);
    ComPtr<ByteArray> array;
    ole->get_ImageByteArray(array.Put());
    std::wstring xml = Save(ole.Get());
    EXPECT_EQ(L"EnhancedMetafile", ElementText(xml, L"ImageFormat"));
    size_t highlight = xml.find(L"<Highlight"), format = xml.find(L"<ImageFormat"), bytes = xml.find(L"<ImageByteArray");
    ASSERT_NE(std::wstring::npos, bytes);
    EXPECT_LT(highlight, format);
    EXPECT_LT(format, bytes);

    auto loaded = NewOle();
    ASSERT_EQ(S_OK, Load(loaded.Get(), xml));
    EXPECT_TRUE(Equal(ole.Get(), loaded.Get()));
    ComPtr<ByteArray> back;
    ASSERT_EQ(S_OK, loaded->get_ImageByteArray(back.Put()));
    EXPECT_EQ((std::vector<uint8_t>{0, 255, 16}), BytesOf(back.Get()));
    ComPtr<IStream> stream;
    loaded->get_ImageData(stream.Put());
    EXPECT_FALSE(stream) << "after a load the picture is only the byte array";
}

// Bytes that are not base64 fail the load with a description that names the element and
// quotes the text, a long one cut short.
TEST_F(ImageXml, BytesThatAreNotBase64NameTheElementAndTheText) {
    auto ole = NewOle();
    ole->put_ImageData(GlobalStream({1, 2, 3}).Get());
    ComPtr<ByteArray> array;
    ole->get_ImageByteArray(array.Put());
    const std::wstring xml = Save(ole.Get());
    const std::wstring longText = L"AQID" + std::wstring(5000, L'#');
    const struct {
        const char* what;
        std::wstring bytes, quoted;
    } cases[] = {
        {"a character outside the alphabet", L"AQ$D", L"'AQ$D'"},
        {"a broken last group", L"AQIDBA", L"'AQIDBA'"},
        {"a long text", longText, L"'AQID####"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto loaded = NewOle();
        EXPECT_EQ(E_INVALIDARG, Load(loaded.Get(), WithElement(xml, L"Bytes", c.bytes.c_str())));
        const std::wstring text = test::LastErrorText();
        EXPECT_NE(std::wstring::npos, text.find(L"'ImageByteArray'")) << text;
        EXPECT_NE(std::wstring::npos, text.find(L"not base64")) << text;
        EXPECT_NE(std::wstring::npos, text.find(c.quoted)) << text;
        EXPECT_LT(text.size(), 200u);
    }
}

TEST_F(ImageXml, AnEmptyPictureRoundTripsAndAMissingOneLeavesNoArray) {
    auto empty = NewOle();
    ComPtr<ByteArray> array;
    empty->get_ImageByteArray(array.Put());
    auto loaded = NewOle();
    ASSERT_EQ(S_OK, Load(loaded.Get(), Save(empty.Get())));
    ComPtr<ByteArray> back;
    ASSERT_EQ(S_OK, loaded->get_ImageByteArray(back.Put()));
    EXPECT_TRUE(back && BytesOf(back.Get()).empty());

    // Saved without an array; loaded into an object with a picture stream, it releases the
    // held array, and the stream it keeps gives the next one.
    auto unbuilt = NewOle();
    std::wstring xml = Save(unbuilt.Get());
    EXPECT_EQ(L"", ElementText(xml, L"ImageByteArray"));
    auto target = NewOle();
    target->put_ImageData(GlobalStream({5}).Get());
    ComPtr<ByteArray> before, after;
    target->get_ImageByteArray(before.Put());
    ASSERT_EQ(S_OK, Load(target.Get(), xml));
    ASSERT_EQ(S_OK, target->get_ImageByteArray(after.Put()));
    EXPECT_NE(before.Get(), after.Get());
}

TEST_F(ImageXml, EveryImageFormatTagRoundTripsAndUnknownOnesKeepTheValue) {
    const struct {
        int value;
        const wchar_t* tag;
    } tags[] = {{1, L"DIBImage"}, {2, L"JPEGImage"}, {3, L"Metafile"}, {4, L"EnhancedMetafile"}, {5, L"SWF"}};
    for (const auto& t : tags) {
        SCOPED_TRACE(t.value);
        auto ole = NewOle();
        ole->put_ImageFormat(static_cast<MwImageFormatEnum>(t.value));
        std::wstring xml = Save(ole.Get());
        EXPECT_EQ(t.tag, ElementText(xml, L"ImageFormat"));
        auto loaded = NewOle();
        loaded->put_ImageFormat(static_cast<MwImageFormatEnum>(t.value == 1 ? 2 : 1));
        ASSERT_EQ(S_OK, Load(loaded.Get(), xml));
        MwImageFormatEnum format{};
        loaded->get_ImageFormat(&format);
        EXPECT_EQ(t.value, format);
    }
    auto ole = NewOle();
    ole->put_ImageFormat(static_cast<MwImageFormatEnum>(9));
    std::wstring xml = Save(ole.Get());
    EXPECT_NE(L"9", ElementText(xml, L"ImageFormat"));
    for (const wchar_t* text : {L"swf", L"Bitmap", L""}) {
        auto loaded = NewOle();
        loaded->put_ImageFormat(mwImageFormatJPEG);
        ASSERT_EQ(S_OK, Load(loaded.Get(), WithElement(xml, L"ImageFormat", text)));
        MwImageFormatEnum format{};
        loaded->get_ImageFormat(&format);
        EXPECT_EQ(mwImageFormatJPEG, format) << "an unknown tag keeps the value";
    }
}

TEST_F(ImageXml, ChartsAndMapsSaveTheirGridTypeLast) {
    const struct {
        int value;
        const wchar_t* tag;
    } tags[] = {{0, L"GroupAnalysisGrid"}, {1, L"DetailAnalysisGrid"}, {2, L"CrossTabAnalysisGrid"},
                {3, L"OlapAnalysisGrid"}};
    for (const CLSID* clsid : {&CLSID_ChartObjectInstance, &CLSID_MapObjectInstance}) {
        for (const auto& t : tags) {
            SCOPED_TRACE(t.value);
            auto object = test::Create<ITMWAnalysisObjectInstance>(*clsid);
            object->put_AnalysisGridType(static_cast<MwAnalysisGridEnum>(t.value));
            std::wstring xml = Save(object.Get());
            EXPECT_EQ(t.tag, ElementText(xml, L"AnalysisGridType"));
            EXPECT_LT(xml.find(L"<ImageByteArray"), xml.find(L"<AnalysisGridType"));
            auto loaded = test::Create<ITMWAnalysisObjectInstance>(*clsid);
            loaded->put_AnalysisGridType(static_cast<MwAnalysisGridEnum>(t.value == 3 ? 1 : 3));
            ASSERT_EQ(S_OK, Load(loaded.Get(), xml));
            EXPECT_TRUE(Equal(object.Get(), loaded.Get()));
        }
    }
}

// ---- the blob field ----

TEST(BlobField, FieldNameThroughTheDispatchAndTheCompanion) {
    auto blob = test::Create<ITMWBlobFieldObjectInstance>(CLSID_BlobFieldObjectInstance);
    auto companion = As<ITMWFieldObjectInstanceEx>(blob.Get());
    ASSERT_TRUE(blob && companion);
    Bstr name(L"x");
    ASSERT_EQ(S_OK, blob->get_FieldName(name.Put()));
    EXPECT_EQ(nullptr, name.Get());

    wchar_t arena[] = L"Pictures.Photo";
    ASSERT_EQ(S_OK, companion->setFieldName(arena));
    LPWSTR raw = nullptr;
    companion->getFieldName(&raw);
    EXPECT_EQ(arena, raw) << "the companion keeps the caller's text";
    ASSERT_EQ(S_OK, blob->get_FieldName(name.Put()));
    EXPECT_STREQ(arena, name.Get());
    EXPECT_NE(arena, name.Get());

    Bstr own(L"Own.Name");
    ASSERT_EQ(S_OK, blob->put_FieldName(own.Get()));
    companion->getFieldName(&raw);
    EXPECT_NE(own.Get(), raw) << "the dispatch setter copies";
    EXPECT_STREQ(L"Own.Name", raw);
    ASSERT_EQ(S_OK, blob->put_FieldName(raw)) << "its own copy given back";
    LPWSTR after = nullptr;
    companion->getFieldName(&after);
    EXPECT_EQ(raw, after);

    // The field strings are only held: not compared, not copied.
    _MWStringListNode node = {nullptr, const_cast<LPWSTR>(L"s")};
    ASSERT_EQ(S_OK, companion->setFieldStrings(&node));
    _MWStringListNode* held = nullptr;
    companion->getFieldStrings(&held);
    EXPECT_EQ(&node, held);
    auto other = test::Create<ITMWBlobFieldObjectInstance>(CLSID_BlobFieldObjectInstance);
    other->put_FieldName(own.Get());
    EXPECT_TRUE(Equal(blob.Get(), other.Get()));
    ASSERT_EQ(S_OK, blob->CopyTo(other.Get(), VARIANT_TRUE));
    As<ITMWFieldObjectInstanceEx>(other.Get())->getFieldStrings(&held);
    EXPECT_EQ(nullptr, held);

    Bstr lower(L"own.name");
    other->put_FieldName(lower.Get());
    EXPECT_FALSE(Equal(blob.Get(), other.Get())) << "names compare with their letter case";
    EXPECT_EQ(E_POINTER, blob->get_FieldName(nullptr));
    EXPECT_EQ(E_POINTER, companion->getFieldName(nullptr));
    EXPECT_EQ(E_POINTER, companion->getFieldStrings(nullptr));
}

TEST_F(ImageXml, ABlobSavesTheNameItsGettersReturn) {
    auto blob = test::Create<ITMWBlobFieldObjectInstance>(CLSID_BlobFieldObjectInstance);
    auto companion = As<ITMWFieldObjectInstanceEx>(blob.Get());
    Bstr first(L"First.Name");
    blob->put_FieldName(first.Get());
    wchar_t arena[] = L"Second.Name";
    companion->setFieldName(arena);
    std::wstring xml = Save(blob.Get());
    EXPECT_EQ(L"Second.Name", ElementText(xml, L"FieldName"));
    EXPECT_LT(xml.find(L"<ImageByteArray"), xml.find(L"<FieldName"));
    LPWSTR raw = nullptr;
    companion->getFieldName(&raw);
    EXPECT_EQ(arena, raw) << "the current value stays where it pointed";

    auto loaded = test::Create<ITMWBlobFieldObjectInstance>(CLSID_BlobFieldObjectInstance);
    ASSERT_EQ(S_OK, Load(loaded.Get(), xml));
    Bstr name;
    loaded->get_FieldName(name.Put());
    EXPECT_STREQ(L"Second.Name", name.Get());
    EXPECT_TRUE(Equal(blob.Get(), loaded.Get()));

    ASSERT_EQ(S_OK, Load(loaded.Get(), WithElement(xml, L"FieldName", nullptr)));
    loaded->get_FieldName(name.Put());
    ASSERT_TRUE(name.Get()) << "a load without FieldName gives an empty name, not null";
    EXPECT_STREQ(L"", name.Get());
}

// ---- the Flash object ----


std::vector<std::wstring> Strings(StringCollection* strings) {
    std::vector<std::wstring> out;
    LONG count = 0;
    if (!strings || FAILED(strings->get_Count(&count))) return out;
    for (LONG i = 0; i < count; ++i) {
        Bstr item;
        strings->get_Item(i, item.Put());
        out.push_back(item.CStr());
    }
    return out;
}

ComPtr<ITMWFlashObjectInstance> NewFlash() {
    return test::Create<ITMWFlashObjectInstance>(CLSID_FlashObjectInstance);
}

TEST(FlashObject, ParameterCollectionsAreBuiltOnceFromTheLists) {
    auto flash = NewFlash();
    auto companion = As<ITMWFlashObjectInstanceEx>(flash.Get());
    ASSERT_TRUE(flash && companion);
    StringList names({L"a", L"b"}), later({L"z"});
    ASSERT_EQ(S_OK, companion->setParamNames(names.Head()));
    ComPtr<StringCollection> first, second, values;
    ASSERT_EQ(S_OK, flash->get_ParamNames(first.Put()));
    EXPECT_EQ((std::vector<std::wstring>{L"a", L"b"}), Strings(first.Get()));
    companion->setParamNames(later.Head());
    ASSERT_EQ(S_OK, flash->get_ParamNames(second.Put()));
    EXPECT_EQ(first.Get(), second.Get()) << "the same collection, not following the new list";
    _MWStringListNode* held = nullptr;
    companion->getParamNames(&held);
    EXPECT_EQ(later.Head(), held);
    ASSERT_EQ(S_OK, flash->get_ParamValues(values.Put()));
    EXPECT_TRUE(values && Strings(values.Get()).empty()) << "no list: an empty collection";

    auto strings = test::Create<StringCollection>(outside::CLSID_StringCollection);
    EXPECT_EQ(E_NOTIMPL, flash->put_ParamNames(strings.Get()));
    EXPECT_EQ(E_NOTIMPL, flash->put_ParamValues(strings.Get()));
    flash->get_ParamNames(second.Put());
    EXPECT_EQ(first.Get(), second.Get());
    EXPECT_EQ(E_POINTER, flash->get_ParamNames(nullptr));
}

TEST(FlashObject, ADeepCopyOfUnbuiltParametersShowsThemAsTheyStoodAtTheCopy) {
    StringList names({L"loop", L"n"}), values({L"true", L"7"}), later({L"z"});
    auto flash = NewFlash();
    auto companion = As<ITMWFlashObjectInstanceEx>(flash.Get());
    ASSERT_TRUE(flash && companion);
    companion->setParamNames(names.Head());
    companion->setParamValues(values.Head());
    ComPtr<ITMWReportObjectInstance> clone;
    ASSERT_EQ(S_OK, flash->Clone(VARIANT_TRUE, clone.Put()));
    auto cloned = As<ITMWFlashObjectInstance>(clone.Get());
    ASSERT_TRUE(cloned);
    VARIANT_BOOL equal = VARIANT_FALSE;
    ASSERT_EQ(S_OK, flash->Equals(clone.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    _MWStringListNode* held = names.Head();
    As<ITMWFlashObjectInstanceEx>(clone.Get())->getParamNames(&held);
    EXPECT_EQ(nullptr, held) << "the copy's lent lists stay as they were";

    companion->setParamNames(later.Head());
    ComPtr<StringCollection> mine, theirs, theirValues;
    ASSERT_EQ(S_OK, flash->get_ParamNames(mine.Put()));
    ASSERT_EQ(S_OK, cloned->get_ParamNames(theirs.Put()));
    ASSERT_EQ(S_OK, cloned->get_ParamValues(theirValues.Put()));
    EXPECT_EQ((std::vector<std::wstring>{L"loop", L"n"}), Strings(mine.Get())) << "not the list set later";
    EXPECT_EQ((std::vector<std::wstring>{L"loop", L"n"}), Strings(theirs.Get()));
    EXPECT_EQ((std::vector<std::wstring>{L"true", L"7"}), Strings(theirValues.Get()));

    // A clone of a clone that built nothing carries the same parameters.
    auto fresh = NewFlash();
    As<ITMWFlashObjectInstanceEx>(fresh.Get())->setParamNames(names.Head());
    ComPtr<ITMWReportObjectInstance> first, second;
    ASSERT_EQ(S_OK, fresh->Clone(VARIANT_TRUE, first.Put()));
    ASSERT_EQ(S_OK, first->Clone(VARIANT_TRUE, second.Put()));
    ComPtr<StringCollection> secondNames;
    ASSERT_EQ(S_OK, As<ITMWFlashObjectInstance>(second.Get())->get_ParamNames(secondNames.Put()));
    EXPECT_EQ((std::vector<std::wstring>{L"loop", L"n"}), Strings(secondNames.Get()));

    // Two objects that built nothing compare their lists.
    StringList otherValues({L"true", L"8"});
    auto a = NewFlash();
    auto b = NewFlash();
    As<ITMWFlashObjectInstanceEx>(a.Get())->setParamValues(values.Head());
    As<ITMWFlashObjectInstanceEx>(b.Get())->setParamValues(otherValues.Head());
    ASSERT_EQ(S_OK, a->Equals(b.Get(), &equal));
    EXPECT_EQ(VARIANT_FALSE, equal);
    auto c = NewFlash();
    As<ITMWFlashObjectInstanceEx>(c.Get())->setParamValues(values.Head());
    ASSERT_EQ(S_OK, a->Equals(c.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
}

TEST(FlashObject, ACollectionIsHeldOnlyOnceEveryStringIsInIt) {
    std::wstring big(5000, L'p');
    StringList names({L"a", big.c_str(), L"c"});
    auto flash = NewFlash();
    As<ITMWFlashObjectInstanceEx>(flash.Get())->setParamNames(names.Head());
    {
        FailingLongBstrs failing;
        ASSERT_TRUE(failing.Patched());
        ComPtr<StringCollection> none;
        EXPECT_EQ(E_OUTOFMEMORY, flash->get_ParamNames(none.Put()));
        EXPECT_FALSE(none);
    }
    ComPtr<StringCollection> built;
    ASSERT_EQ(S_OK, flash->get_ParamNames(built.Put()));
    EXPECT_EQ((std::vector<std::wstring>{L"a", big, L"c"}), Strings(built.Get()));
}

TEST(FlashObject, SWFLocationAndIsEmbedded) {
    auto flash = NewFlash();
    auto companion = As<ITMWFlashObjectInstanceEx>(flash.Get());
    VARIANT_BOOL embedded = VARIANT_TRUE;
    ASSERT_EQ(S_OK, flash->get_IsEmbedded(&embedded));
    EXPECT_EQ(VARIANT_FALSE, embedded) << "a new object is not embedded";
    flash->put_IsEmbedded(1);
    flash->get_IsEmbedded(&embedded);
    EXPECT_EQ(1, embedded) << "the 16-bit value is stored unchanged";
    companion->getIsEmbedded(&embedded);
    EXPECT_EQ(1, embedded);
    companion->setIsEmbedded(VARIANT_FALSE);
    flash->get_IsEmbedded(&embedded);
    EXPECT_EQ(VARIANT_FALSE, embedded);

    wchar_t arena[] = L"movie.swf";
    companion->setSWFLocation(arena);
    LPWSTR raw = nullptr;
    companion->getSWFLocation(&raw);
    EXPECT_EQ(arena, raw);
    Bstr location;
    flash->get_SWFLocation(location.Put());
    EXPECT_STREQ(arena, location.Get());

    auto other = NewFlash();
    Bstr upper(L"MOVIE.SWF");
    other->put_SWFLocation(upper.Get());
    EXPECT_FALSE(Equal(flash.Get(), other.Get())) << "locations compare with their letter case";
    Bstr empty(L"");
    flash->put_SWFLocation(empty.Get());
    other->put_SWFLocation(nullptr);
    EXPECT_TRUE(Equal(flash.Get(), other.Get())) << "a null location equals an empty one";
    EXPECT_EQ(E_POINTER, flash->get_IsEmbedded(nullptr));
    EXPECT_EQ(E_POINTER, companion->getParamNames(nullptr));
}

TEST(FlashObject, ACloneCarriesEverythingAndEqualsItsSource) {
    for (bool built : {false, true}) {
        for (VARIANT_BOOL deep : {VARIANT_TRUE, VARIANT_FALSE}) {
            SCOPED_TRACE(testing::Message() << (built ? "collections built" : "not built") << (deep ? ", deep" : ", shallow"));
            StringList names({L"loop", L"quality"}), values({L"true", L"high"});
            auto flash = NewFlash();
            auto companion = As<ITMWFlashObjectInstanceEx>(flash.Get());
            companion->setParamNames(names.Head());
            companion->setParamValues(values.Head());
            Bstr location(L"intro.swf");
            flash->put_SWFLocation(location.Get());
            flash->put_IsEmbedded(VARIANT_TRUE);
            flash->put_OffsetX(720);
            flash->put_Height(2000);
            flash->put_ImageFormat(mwImageFormatSWF);
            flash->put_ImageData(GlobalStream({0x46, 0x57, 0x53}).Get());
            ComPtr<ByteArray> built;
            flash->get_ImageByteArray(built.Put());
            ComPtr<StringCollection> mine;
            if (built) flash->get_ParamNames(mine.Put());

            ComPtr<ITMWReportObjectInstance> clone;
            ASSERT_EQ(S_OK, flash->Clone(deep, clone.Put()));
            EXPECT_TRUE(Equal(flash.Get(), clone.Get()));
            EXPECT_TRUE(Equal(clone.Get(), flash.Get()));
            auto cloned = As<ITMWFlashObjectInstance>(clone.Get());
            ASSERT_TRUE(cloned);
            LONG x = 0, height = 0;
            cloned->get_OffsetX(&x);
            cloned->get_Height(&height);
            EXPECT_EQ(720, x);
            EXPECT_EQ(2000, height);
            VARIANT_BOOL embedded = VARIANT_FALSE;
            cloned->get_IsEmbedded(&embedded);
            EXPECT_EQ(VARIANT_TRUE, embedded);
            ComPtr<ByteArray> picture;
            cloned->get_ImageByteArray(picture.Put());
            EXPECT_EQ((std::vector<uint8_t>{0x46, 0x57, 0x53}), BytesOf(picture.Get()));
            flash->get_ParamNames(mine.Put());
            ComPtr<StringCollection> theirs, theirValues;
            cloned->get_ParamNames(theirs.Put());
            cloned->get_ParamValues(theirValues.Put());
            EXPECT_EQ(!deep, mine.Get() == theirs.Get()) << "a shallow copy shares the collection";
            EXPECT_EQ((std::vector<std::wstring>{L"loop", L"quality"}), Strings(theirs.Get()));
            EXPECT_EQ((std::vector<std::wstring>{L"true", L"high"}), Strings(theirValues.Get()));
        }
    }
}

TEST(FlashObject, CompareCoversTheRecordThePictureAndIsEmbedded) {
    auto a = NewFlash();
    auto b = NewFlash();
    ASSERT_TRUE(Equal(a.Get(), b.Get()));
    a->put_OffsetX(10);
    EXPECT_FALSE(Equal(a.Get(), b.Get())) << "objects at different places";
    b->put_OffsetX(10);
    a->put_ImageFormat(mwImageFormatSWF);
    EXPECT_FALSE(Equal(a.Get(), b.Get())) << "different picture formats";
    b->put_ImageFormat(mwImageFormatSWF);
    a->put_IsEmbedded(VARIANT_TRUE);
    EXPECT_FALSE(Equal(a.Get(), b.Get())) << "embedded and not";
    b->put_IsEmbedded(VARIANT_TRUE);
    ASSERT_TRUE(Equal(a.Get(), b.Get()));

    StringList one({L"a"}), other({L"b"});
    StringList names({L"n"});
    auto c = NewFlash();
    auto d = NewFlash();
    for (auto* flash : {c.Get(), d.Get()}) As<ITMWFlashObjectInstanceEx>(flash)->setParamNames(names.Head());
    As<ITMWFlashObjectInstanceEx>(c.Get())->setParamValues(one.Head());
    As<ITMWFlashObjectInstanceEx>(d.Get())->setParamValues(other.Head());
    EXPECT_FALSE(Equal(c.Get(), d.Get())) << "the compare built both values collections";
    ComPtr<StringCollection> values;
    d->get_ParamValues(values.Put());
    EXPECT_EQ((std::vector<std::wstring>{L"b"}), Strings(values.Get()));
    As<ITMWFlashObjectInstanceEx>(d.Get())->setParamValues(one.Head());
    EXPECT_FALSE(Equal(c.Get(), d.Get())) << "a built collection does not follow a new list";
}

TEST_F(ImageXml, AFlashObjectSavesTheImageLayerThenItsMembers) {
    StringList names({L"a", L"b"});
    auto flash = NewFlash();
    auto companion = As<ITMWFlashObjectInstanceEx>(flash.Get());
    companion->setParamNames(names.Head());
    wchar_t arena[] = L"clip.swf";
    companion->setSWFLocation(arena);
    flash->put_IsEmbedded(VARIANT_TRUE);
    flash->put_ImageFormat(mwImageFormatSWF);
    flash->put_Width(99);
    flash->put_ImageData(GlobalStream({1, 2}).Get());
    ComPtr<ByteArray> picture;
    flash->get_ImageByteArray(picture.Put());
    std::wstring xml = Save(flash.Get());
    EXPECT_EQ(L"SWF", ElementText(xml, L"ImageFormat"));
    EXPECT_EQ(L"clip.swf", ElementText(xml, L"SWFLocation"));
    EXPECT_EQ(L"true", ElementText(xml, L"IsEmbedded"));
    const wchar_t* order[] = {L"<Width>", L"<ImageFormat>", L"<ImageByteArray", L"<SWFLocation>", L"<ParamNames",
                              L"<ParamValues", L"<IsEmbedded>"};
    for (size_t i = 1; i < sizeof order / sizeof *order; ++i)
        EXPECT_LT(xml.find(order[i - 1]), xml.find(order[i])) << order[i];

    auto loaded = NewFlash();
    ASSERT_EQ(S_OK, Load(loaded.Get(), xml));
    EXPECT_TRUE(Equal(flash.Get(), loaded.Get()));
    MwImageFormatEnum format{};
    loaded->get_ImageFormat(&format);
    EXPECT_EQ(mwImageFormatSWF, format);
    VARIANT_BOOL embedded = VARIANT_FALSE;
    loaded->get_IsEmbedded(&embedded);
    EXPECT_EQ(VARIANT_TRUE, embedded);
    ComPtr<StringCollection> loadedNames;
    loaded->get_ParamNames(loadedNames.Put());
    EXPECT_EQ((std::vector<std::wstring>{L"a", L"b"}), Strings(loadedNames.Get()));

    // An older document: no IsEmbedded, no SWFLocation, no ParamNames.
    std::wstring older = WithElement(WithElement(xml, L"IsEmbedded", nullptr), L"SWFLocation", nullptr);
    size_t start = older.find(L"<ParamNames"), end = older.find(L"<ParamValues");
    older = older.substr(0, start) + older.substr(end);
    StringList own({L"own"});
    auto target = NewFlash();
    As<ITMWFlashObjectInstanceEx>(target.Get())->setParamNames(own.Head());
    target->put_IsEmbedded(VARIANT_TRUE);
    ASSERT_EQ(S_OK, Load(target.Get(), older));
    target->get_IsEmbedded(&embedded);
    EXPECT_EQ(VARIANT_FALSE, embedded);
    Bstr location;
    target->get_SWFLocation(location.Put());
    EXPECT_TRUE(location.Get() && !*location.Get()) << "an empty location, not null";
    target->get_ParamNames(loadedNames.Put());
    EXPECT_EQ((std::vector<std::wstring>{L"own"}), Strings(loadedNames.Get())) << "built from the list it kept";
}

}  // namespace
