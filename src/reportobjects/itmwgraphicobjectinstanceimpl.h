#pragma once
// The image layer on the common record: the picture's format, the stream that the page reader
// attaches, and the byte array that clients read, built from the stream on first demand.
// The analysis layer of charts and maps sits on it.
#include <windows.h>
#include <comdef.h>
#include <msxml2.h>
#include <objidl.h>
#include <oleauto.h>

#include <cstring>
#include <memory>
#include <new>
#include <vector>

#include "OutsideComponents.h"
#include "comkit/ComPtr.h"
#include "comkit/Property.h"
#include "src/base/ActivationScope.h"
#include "src/reportobjects/itmwnotextobjectinstanceimpl.h"
#include "src/reportobjects/itmwreportobjectinstanceimpl.h"
#include "src/xml/EnumXmlTags.h"
#include "src/xml/XmlUtil.h"
#include "vask_util/ta_error.h"
#include "vellumark.h"
#include "vellumark_internal.h"

// The XML step of a layer over the image layer: on save the layers below, then
// the layer's own elements (walk(saveWalker)); on load the layers below, then walk(loadWalker).
// below(load) runs the layers below.
template <class Below, class Walk>
void SerializeOverLayers(IXMLDOMElement* element, bool load, ITPersistXmlContext* context, Below below, Walk walk) {
    if (load) {
        below(true);
        XmlLoadWalk loading(element, context);
        walk(loading);
        return;
    }
    below(false);
    XmlSaveWalk saving(element, context);
    walk(saving);
}

template <class T, MwObjectInstanceKindEnum Kind, class Main>
class ITMWGraphicObjectInstanceImpl : public ITMWNoTextObjectInstanceImpl<T, Kind, Main> {
    using Record = ITMWReportObjectInstanceImpl<T, Kind, Main>;

public:
    // The byte array goes before the stream, then the record's members.
    ~ITMWGraphicObjectInstanceImpl() {
        byteArray_.Reset();
        imageData_.Reset();
    }

    // ITMWGraphicObjectInstance
    STDMETHODIMP get_ImageFormat(MwImageFormatEnum* pVal) override { return comkit::GetValue(imageFormat_, pVal); }
    STDMETHODIMP put_ImageFormat(MwImageFormatEnum newVal) override { return comkit::SetValue(imageFormat_, newVal); }
    STDMETHODIMP get_ImageData(IStream** pVal) override { return imageData_.CopyTo(pVal); }
    STDMETHODIMP put_ImageData(IStream* newVal) override { return Record::Hold(imageData_, newVal); }

    // Built on the first read and kept; the build runs even for a null out-pointer.
    STDMETHODIMP get_ImageByteArray(ByteArray** pVal) override {
        return COM_BOUNDARY([&]() -> HRESULT {
            EnsureImageByteArray();
            return byteArray_.CopyTo(pVal);
        });
    }
    STDMETHODIMP put_ImageByteArray(ByteArray* newVal) override {
        frozenPicture_.reset();
        return Record::Hold(byteArray_, newVal);
    }

    // A class whose own layer is empty (the OLE object) uses these as its top layer.
    HRESULT CopyOrCompareLayer(Main* other, VARIANT_BOOL deep, VARIANT_BOOL* result, CopyOrCompareMode mode) {
        return CopyOrCompareGraphic(other, deep, result, mode);
    }
    void SerializeLayer(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
        SerializeImageXml(element, load, context);
    }

protected:
    ITMWGraphicObjectInstanceImpl() = default;

    // The record, then ImageFormat and the byte array. A copy hands over the array (never the
    // stream), built first when the object has a picture on global memory, so that a clone
    // equals its source; of a stream that no array can be built from it hands over the array
    // as held (none when never built). A deep copy into an object of this very class that holds
    // no array yet hands over the picture's bytes instead, from which the target builds its
    // array on first demand. A compare builds both arrays after the formats agree, unless both
    // objects are of this class: no bytes equal no bytes, and two pictures not yet made arrays
    // compare their bytes, and each keeps its bytes as the array built would.
    HRESULT CopyOrCompareGraphic(ITMWGraphicObjectInstance* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                                 CopyOrCompareMode mode) {
        HRESULT hr = this->CopyOrCompareRecord(other, deep, result, mode);
        if (Record::Stopped(hr, result, mode)) return hr;
        using I = ITMWGraphicObjectInstance;
        CopyCompareWalk<I> walk(other, deep, result, mode);
        walk.Enum(L"ImageFormat", imageFormat_, nullptr, &I::get_ImageFormat, &I::put_ImageFormat);
        if (walk.Done()) return walk.Result();
        ITMWGraphicObjectInstanceImpl* same = OfSameClass(this, other);
        if (mode == kCompare && same) {
            if (HoldsNoPicture() && same->HoldsNoPicture()) return walk.Result();
            if (HasUnbuiltPicture() && same->HasUnbuiltPicture()) {
                CHECK_HR(ActivationScope::CheckClass(outside::CLSID_ByteArray, CLSCTX_ALL), L"ByteArray");
                if (!FreezePictures(*same)) walk.MarkDifferent();
                return walk.Result();
            }
        }
        if (mode == kCopy && deep && same && HasUnbuiltPicture()) {
            CHECK_HR(ActivationScope::CheckClass(outside::CLSID_ByteArray, CLSCTX_ALL), L"ByteArray");
            PictureBytes picture = frozenPicture_ ? frozenPicture_ : SnapshotOfStream();
            hr = other->put_ImageByteArray(nullptr);
            if (SUCCEEDED(hr)) same->frozenPicture_ = std::move(picture);
            return hr;
        }
        if (mode == kCompare || frozenPicture_ || StreamIsOnGlobalMemory()) EnsureImageByteArray();
        walk.Object(L"ImageByteArray", byteArray_, &I::get_ImageByteArray, &I::put_ImageByteArray);
        return walk.Result();
    }

    // The record's elements, then "ImageFormat" and "ImageByteArray"; the stream is never saved,
    // its picture is: the array is built first when the object has one.
    void SerializeImageXml(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
        if (load) frozenPicture_.reset();
        if (!load && (imageData_ || frozenPicture_)) EnsureImageByteArray();
        SerializeOverLayers(
            element, load, context, [&](bool loading) { this->SerializeRecord(element, loading, context); },
            [&](auto& walk) { WalkImage(walk); });
    }

private:
    template <class V>
    void WalkImage(V& v) {
        using I = ITMWGraphicObjectInstance;
        v.Enum(L"ImageFormat", imageFormat_, _xml_util::CImageFormatEnumTagMap::Instance(), &I::get_ImageFormat,
               &I::put_ImageFormat);
        v.Object(L"ImageByteArray", byteArray_, &I::get_ImageByteArray, &I::put_ImageByteArray);
    }

    // The bytes that stand for an array not built yet: a deep copy handed them over, or a
    // compare read them. Never changed, so copies of copies share them.
    using PictureBytes = std::shared_ptr<const std::vector<BYTE>>;

    // The byte array is held only once it holds the picture, so every call under the same
    // conditions answers alike: no stream is no picture (an empty array); a stream that is
    // not on global memory, or bytes that cannot be copied, fail again on the next call.
    // Frozen bytes go before the stream, as the array they stand for would.
    void EnsureImageByteArray() {
        if (byteArray_) return;
        comkit::ComPtr<ByteArray> bytes;
        CHECK_HR(ActivationScope::CreateInstance(outside::CLSID_ByteArray, CLSCTX_ALL, __uuidof(ByteArray),
                                                 bytes.PutVoid()),
                 L"ByteArray");
        if (frozenPicture_ || imageData_) {
            SAFEARRAY* array = nullptr;
            WithPictureBytes([&](const void* data, ULONG size) { array = ArrayOf(data, size); });
            HRESULT hr = bytes->AttachArray(array, VARIANT_TRUE);
            if (FAILED(hr)) {
                SafeArrayDestroy(array);
                THROW_WITH_LOCATION(vask::MakeComError(hr, __uuidof(ByteArray)));
            }
        }
        byteArray_ = bytes;
        frozenPicture_.reset();
    }

    bool HoldsNoPicture() const { return !imageData_ && !byteArray_ && !frozenPicture_; }
    // A picture whose bytes can be read without building an array.
    bool HasUnbuiltPicture() const { return !byteArray_ && (frozenPicture_ || StreamIsOnGlobalMemory()); }

    bool StreamIsOnGlobalMemory() const {
        HGLOBAL block = nullptr;
        return imageData_ && SUCCEEDED(GetHGlobalFromStream(imageData_.Get(), &block));
    }

    // use(data, size) over the frozen bytes, or else over the stream's bytes from the start
    // of its memory, whatever its seek position; the stream is neither read nor moved. The
    // count is bounded by the memory block, and an array counts in 32 bits, so a stream of
    // 4 GiB or more cannot be handed over.
    template <class Use>
    void WithPictureBytes(Use use) const {
        if (frozenPicture_) {
            use(frozenPicture_->data(), static_cast<ULONG>(frozenPicture_->size()));
            return;
        }
        HGLOBAL block = nullptr;
        if (FAILED(GetHGlobalFromStream(imageData_.Get(), &block))) Raise(E_NOTIMPL);
        // A stream that never held a byte has a block of size 0, which cannot be locked: it
        // is an empty picture, not a failure.
        static const BYTE kNoBytes = 0;
        if (GlobalSize(block) == 0) return use(&kNoBytes, 0);
        LockedGlobal memory(block);
        if (!memory.bytes) Raise(E_UNEXPECTED);
        STATSTG stat = {};
        HRESULT hr = imageData_->Stat(&stat, STATFLAG_NONAME);
        if (FAILED(hr)) THROW_WITH_LOCATION(vask::MakeComError(hr, IID_IStream));
        ULONGLONG size = stat.cbSize.QuadPart;
        if (size > 0xFFFFFFFFull) Raise(E_OUTOFMEMORY);
        SIZE_T available = GlobalSize(block);
        if (size > available) size = available;
        use(memory.bytes, static_cast<ULONG>(size));
    }

    PictureBytes SnapshotOfStream() const {
        PictureBytes picture;
        WithPictureBytes([&](const void* data, ULONG size) {
            const BYTE* bytes = static_cast<const BYTE*>(data);
            try {
                picture = std::make_shared<const std::vector<BYTE>>(bytes, bytes + size);
            } catch (const std::bad_alloc&) {
                Raise(E_OUTOFMEMORY);
            }
        });
        return picture;
    }

    // A compare that reads two pictures without building their arrays: each side keeps the
    // bytes it had, as the array the compare stands for would, sharing the other's when they
    // are the same. True when they are.
    bool FreezePictures(ITMWGraphicObjectInstanceImpl& other) {
        bool same = false;
        WithPictureBytes([&](const void* mine, ULONG mySize) {
            other.WithPictureBytes([&](const void* theirs, ULONG theirSize) {
                same = mySize == theirSize && (mySize == 0 || std::memcmp(mine, theirs, mySize) == 0);
            });
        });
        if (!frozenPicture_ && same) frozenPicture_ = other.frozenPicture_;
        if (!frozenPicture_) frozenPicture_ = SnapshotOfStream();
        if (!other.frozenPicture_) other.frozenPicture_ = same ? frozenPicture_ : other.SnapshotOfStream();
        return same;
    }

    static SAFEARRAY* ArrayOf(const void* bytes, ULONG size) {
        SAFEARRAY* array = SafeArrayCreateVector(VT_UI1, 0, size);
        void* data = nullptr;
        if (array && FAILED(SafeArrayAccessData(array, &data))) {
            SafeArrayDestroy(array);
            array = nullptr;
        }
        if (!array) Raise(E_OUTOFMEMORY);
        if (size) std::memcpy(data, bytes, size);
        SafeArrayUnaccessData(array);
        return array;
    }

    // A global memory block locked for as long as it lives.
    struct LockedGlobal {
        explicit LockedGlobal(HGLOBAL block) : block(block), bytes(GlobalLock(block)) {}
        ~LockedGlobal() {
            if (bytes) GlobalUnlock(block);
        }
        LockedGlobal(const LockedGlobal&) = delete;
        LockedGlobal& operator=(const LockedGlobal&) = delete;
        HGLOBAL block;
        const void* bytes;
    };

    [[noreturn]] static void Raise(HRESULT hr) {
        vask::ThrowComError(vask::kUserDefaultLanguage, hr, nullptr, VASK_FILE, __LINE__, nullptr);
    }

    MwImageFormatEnum imageFormat_ = mwImageFormatDIB;
    comkit::ComPtr<IStream> imageData_;
    comkit::ComPtr<ByteArray> byteArray_;
    PictureBytes frozenPicture_;
};

// The analysis layer of charts and maps: the kind of data grid the graphic was drawn from.
// Only a graphic of group data can be drilled down.
template <class T, MwObjectInstanceKindEnum Kind, class Main>
class ITMWAnalysisObjectInstanceImpl : public ITMWGraphicObjectInstanceImpl<T, Kind, Main> {
    using Graphic = ITMWGraphicObjectInstanceImpl<T, Kind, Main>;

public:
    // ITMWAnalysisObjectInstance
    STDMETHODIMP get_AnalysisGridType(MwAnalysisGridEnum* pVal) override {
        return comkit::GetValue(analysisGridType_, pVal);
    }
    STDMETHODIMP put_AnalysisGridType(MwAnalysisGridEnum newVal) override {
        return comkit::SetValue(analysisGridType_, newVal);
    }

    STDMETHODIMP CanBeDrillDown(VARIANT_BOOL* pvbCanBeDrillDown) override {
        if (!pvbCanBeDrillDown) return E_POINTER;
        *pvbCanBeDrillDown = comkit::ToVariantBool(analysisGridType_ == mwAnalysisGridGroup);
        return S_OK;
    }

    HRESULT CopyOrCompareLayer(Main* other, VARIANT_BOOL deep, VARIANT_BOOL* result, CopyOrCompareMode mode) {
        comkit::ComPtr<ITMWAnalysisObjectInstance> analysis;
        HRESULT hr = BeginCopyOrCompare<ITMWAnalysisObjectInstance>(other, analysis, result, mode);
        if (hr != S_OK) return SUCCEEDED(hr) ? S_OK : hr;
        hr = this->CopyOrCompareGraphic(analysis.Get(), deep, result, mode);
        if (Graphic::Stopped(hr, result, mode)) return hr;
        CopyCompareWalk<ITMWAnalysisObjectInstance> walk(analysis.Get(), deep, result, mode);
        WalkAnalysis(walk);
        return walk.Result();
    }

    void SerializeLayer(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
        SerializeOverLayers(
            element, load, context, [&](bool loading) { this->SerializeImageXml(element, loading, context); },
            [&](auto& walk) { WalkAnalysis(walk); });
    }

protected:
    ITMWAnalysisObjectInstanceImpl() = default;

private:
    template <class V>
    void WalkAnalysis(V& v) {
        using I = ITMWAnalysisObjectInstance;
        v.Enum(L"AnalysisGridType", analysisGridType_, _xml_util::CAnalysisGridTypeEnumTagMap::Instance(),
               &I::get_AnalysisGridType, &I::put_AnalysisGridType);
    }

    MwAnalysisGridEnum analysisGridType_ = mwAnalysisGridGroup;
};
