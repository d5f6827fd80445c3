// A page stream of 24,000 report objects of mixed kinds with their texts, written by the
// test-side encoder, is (a) walked through the record reader alone, every value read into
// locals and every text copied out, the floor for any reader of this stream, and (b) turned
// into a page by the page-format factory. The page is then deep-cloned, compared, saved to XML
// and loaded back; the DOM's own build of the saved document is the floor of the save, its own
// parse and walk of it the floor of the load. Each step prints its first run beside the best of
// three, per report object, and each ratio beside its goal; then the heap the built page holds
// per report object besides its texts, where the time of (b) and of the clone goes per kind,
// and the scale case: a page of 100,000 report objects, half of them pictures, built, cloned
// three times with every clone kept, compared, saved and loaded.
#include <windows.h>
#include <msxml2.h>

#include <cstdio>
#include <cstring>
#include <cwchar>
#include <string>
#include <vector>

#include "BenchSupport.h"
#include "OutsideComponents.h"
#include "comkit/ComPtr.h"
#include "comkit/Object.h"
#include "src/base/ClassTable.h"
#include "src/page/PageObjectInstance.h"
#include "src/QLDObjectModel/QLDFactory.h"
#include "src/module/ResComModule.h"
#include "src/xml/TypeNames.h"
#include "tests/encoder/StreamEncoder.h"
#include "tests/support/FakeObject.h"
#include "tslv.h"
#include "vellumark.h"
#include "vellumark_internal.h"

using comkit::ComPtr;
using namespace streamtest;

namespace {

CResComModule g_module;

const int kSections = 200;
const int kObjectsPerSection = 100;
const int kLines = 2000;
const int kBoxes = 2000;
const int kReportObjects = kSections * kObjectsPerSection + kLines + kBoxes;
const int kBitmaps = 16, kMetafiles = 4, kMovies = 4;
const size_t kPictureBytes = 64;

// The definitions, in the report's order.
enum Definition : uint16_t { kField, kBlob, kChart, kMap, kOle, kFlash, kGraphic, kLine, kBox };

// The stream and the bytes of the texts it carries (each with its terminator, as the arena keeps it).
struct PageStream {
    Encoder encoder;
    size_t textBytes = 0;
};

Text Counted(PageStream& s, std::wstring text) {
    s.textBytes += (text.size() + 1) * sizeof(wchar_t);
    return Text(std::move(text));
}

// kSections sections of mixed kinds and (with drawings) the lines and boxes; or, for one kind
// (the slot of the mix, 0 to 9), sections of that kind only and no lines or boxes. Half of the
// mix are pictures (blob, chart, map, OLE and graphic objects).
PageStream MakeStream(int sections = kSections, int onlyKind = -1, bool drawings = true) {
    PageStream s;
    Encoder& e = s.encoder;
    ReportRecord{}.write(e);
    FieldDefinitionRecord field;
    field.fieldName = Counted(s, L"Amount");
    field.toolTip = Counted(s, L"The amount");
    field.objectName = Counted(s, L"Amount1");
    field.write(e);
    for (uint16_t tag : {kBlobDefinition, kChartDefinition, kMapDefinition, kOleDefinition, kFlashDefinition,
                         kGraphicDefinition}) {
        GraphicDefinitionRecord d = GraphicDefinition(tag);
        d.fieldName = Counted(s, L"Photo");
        d.analysisFlags = 4;
        d.objectName = Counted(s, L"Graphic" + std::to_wstring(tag));
        d.toolTip = Counted(s, L"Graphic");
        d.write(e);
    }
    DrawingDefinitionRecord line;
    line.flags = 1;
    line.objectName = Counted(s, L"Rule");
    line.write(e);
    DrawingDefinitionRecord box;
    box.tag = kBoxDefinition;
    box.objectName = Counted(s, L"Frame");
    box.write(e);
    for (uint16_t id = 0; id < kBitmaps; ++id) ImageRecord{kBitmapImage, id, PictureBytes(kPictureBytes, id)}.write(e);
    for (uint16_t id = 0; id < kMetafiles; ++id)
        ImageRecord{kMetafileImage, uint16_t(kBitmaps + id), PictureBytes(kPictureBytes, id)}.write(e);
    for (uint16_t id = 0; id < kMovies; ++id) ImageRecord{kFlashImage, id, PictureBytes(kPictureBytes, id)}.write(e);

    FontColorRecord fontColor;
    fontColor.name = Counted(s, L"Arial");
    fontColor.write(e);
    ObjectFormatRecord{}.write(e);
    AdornmentRecord adornment;
    adornment.corners = std::make_pair(100, 100);
    adornment.write(e);
    // No string format: the stand-in field format does not save one, so a loaded page would lack it.
    FieldFormatRecord{}.write(e);
    PageRecord{}.write(e);
    PrinterInfoRecord printer;
    printer.driver = Counted(s, L"winspool");
    printer.second = Counted(s, L"");
    printer.third = Counted(s, L"");
    printer.write(e);
    ReportOptionsRecord{}.write(e);

    int n = 0;
    for (int section = 0; section < sections; ++section) {
        SectionRecord record;
        record.y = section * 1440;
        record.write(e);
        for (int j = 0; j < kObjectsPerSection; ++j, ++n) {
            InstancePart common;
            common.flags = InstancePart::Visible | InstancePart::OwnGeometry;
            common.x = (j % 10) * 1000;
            common.y = (j / 10) * 144;
            common.width = 960;
            common.height = 120;
            const Text tip = Counted(s, L"Tip " + std::to_wstring(n));
            switch (onlyKind < 0 ? j % 10 : onlyKind) {
            case 0: case 1: case 2: case 3: {
                FieldInstanceRecord f;
                f.common = common;
                f.common.definition = kField;
                f.strings = {Counted(s, L"Value " + std::to_wstring(n))};
                f.toolTip = tip;
                f.hyperLink = Counted(s, L"http://host/" + std::to_wstring(n));
                f.write(e);
                break;
            }
            case 8: {
                FlashInstanceRecord f;
                f.common = common;
                f.common.definition = kFlash;
                f.toolTip = tip;
                f.hyperLink = Counted(s, L"");
                f.imageId = uint16_t(n % kMovies);
                f.swfLocation = Counted(s, L"movie" + std::to_wstring(n) + L".swf");
                f.params = {{Counted(s, L"loop"), Counted(s, L"true")}, {Counted(s, L"n"), Counted(s, std::to_wstring(n))}};
                f.write(e);
                break;
            }
            default: {
                static const uint16_t tags[] = {kBlobInstance, kChartInstance, kMapInstance, kOleInstance, 0,
                                                kGraphicInstance};
                static const uint16_t definitions[] = {kBlob, kChart, kMap, kOle, 0, kGraphic};
                const int k = (onlyKind < 0 ? j % 10 : onlyKind) - 4;
                ImageInstanceRecord r = ImageInstance(tags[k], definitions[k], uint16_t(n % (kBitmaps + kMetafiles)));
                r.common = common;
                r.common.definition = definitions[k];
                r.toolTip = tip;
                r.write(e);
                break;
            }
            }
        }
        e.record(kSectionEnd);
    }
    for (int i = 0; drawings && onlyKind < 0 && i < kLines + kBoxes; ++i) {
        DrawingInstanceRecord d;
        d.tag = i < kLines ? kLineInstance : kBoxInstance;
        d.definition = i < kLines ? kLine : kBox;
        d.startX = i;
        d.startY = 2 * i;
        d.endX = i + 500;
        d.endY = 2 * i + 300;
        d.boxFlags = uint8_t(i & 3);
        d.write(e);
    }
    e.endTag();
    return s;
}

// (a): the reader alone. Every value goes into a local that feeds a checksum, and every text is
// copied out of the reader, as any reader must at least do.
class Walker : public test::FakeObject<ISequentialStream> {
public:
    explicit Walker(ITSLVReader* reader) : r_(reader) {}

    STDMETHODIMP Read(void*, ULONG, ULONG*) override { return E_NOTIMPL; }
    STDMETHODIMP Write(const void* pv, ULONG cb, ULONG* written) override {
        if (text_.size() < cb) text_.resize(cb);
        std::memcpy(text_.data(), pv, cb);
        sum_ += cb;
        if (written) *written = cb;
        return S_OK;
    }

    // Walks the whole stream; false when a record is not what the stream was written with.
    bool Walk() {
        for (;;) {
            USHORT tag = 0;
            VARIANT_BOOL end = VARIANT_FALSE;
            if (FAILED(r_->NextRecord(&tag, &end))) return false;
            if (end || tag == kEnd) return ok_;
            WalkRecord(tag);
            if (!ok_) return false;
        }
    }
    unsigned long long Sum() const { return sum_; }

private:
    void Check(HRESULT hr) {
        if (FAILED(hr) || missing_) ok_ = false;
    }
    BYTE U8() { BYTE v = 0; Check(r_->ReadByte(&v, &missing_)); sum_ += v; return v; }
    USHORT U16() { USHORT v = 0; Check(r_->ReadWord(&v, &missing_)); sum_ += v; return v; }
    LONG I32() { LONG v = 0; Check(r_->ReadLong(&v, &missing_)); sum_ += ULONG(v); return v; }
    ULONG U32() { ULONG v = 0; Check(r_->ReadUInt32(&v, &missing_)); sum_ += v; return v; }
    void Point() { LONG x = 0, y = 0; Check(r_->ReadPoint(&x, &y, &missing_)); sum_ += ULONG(x + y); }
    void Rect() {
        LONG a = 0, b = 0, c = 0, d = 0;
        Check(r_->ReadRectangle(&a, &b, &c, &d, &missing_));
        sum_ += ULONG(a + b + c + d);
    }
    void Str() { Check(r_->ReadString(this, &missing_)); }
    bool Remains() {
        ULONG n = 0;
        Check(r_->GetRemainingLength(&n));
        return n > 0;
    }
    void Rest() {  // bytes of unknown meaning, taken as they are
        ULONG n = 0;
        Check(r_->GetRemainingLength(&n));
        if (buffer_.size() < n) buffer_.resize(n);
        if (n) Check(r_->ReadBytes(buffer_.data(), n, &missing_));
    }
    void Definition() { Point(); Point(); Rect(); }
    void Instance() {
        const BYTE flags = U8();
        U16(); U16(); U16();
        if (flags & InstancePart::OwnGeometry) { Point(); Point(); }
        if (flags & InstancePart::HasContentHeight) I32();
    }
    void WalkRecord(USHORT tag) {
        switch (tag) {
        case kReport: U16(); U16(); break;
        case kFieldDefinition: Definition(); Str(); I32(); U8(); Str(); Str(); break;
        case kBlobDefinition: Definition(); Str(); Str(); Str(); break;
        case kChartDefinition: case kMapDefinition: Definition(); U8(); Str(); Str(); break;
        case kOleDefinition: case kGraphicDefinition: Definition(); Str(); Str(); break;
        case kFlashDefinition: Definition(); Str(); Str(); U8(); break;
        case kLineDefinition: case kBoxDefinition: Definition(); U8(); Str(); break;
        case kBitmapImage: case kMetafileImage: case kFlashImage: U16(); Rest(); break;
        case kFontColor:
            U32(); Str(); Str(); U8(); U8(); U32(); I32(); I32(); U32(); U32(); U32();
            break;
        case kObjectFormat: U8(); I32(); break;
        case kAdornment:
            for (int i = 0; i < 4; ++i) I32();
            U8(); U32(); U32(); I32();
            for (int i = 0; i < 7 + 2; ++i) I32();
            break;
        case kFieldFormat: Rest(); break;
        case kPage: Point(); Rect(); I32(); I32(); U8(); U16(); Point(); break;
        case kPrinterInfo: Str(); Str(); Str(); U16(); U16(); U16(); U16(); break;
        case kReportOptions: U8(); U16(); break;
        case kSection: Point(); Point(); U32(); U8(); break;
        case kSectionEnd: break;
        case kFieldInstance: {
            Instance();
            U16(); U16();
            const USHORT strings = U16();
            U8();
            for (USHORT i = 0; i < strings; ++i) Str();
            Str(); Str();
            break;
        }
        case kBlobInstance: case kChartInstance: case kMapInstance: case kOleInstance:
            Instance(); U16(); Str();
            if (Remains()) Str();
            break;
        case kGraphicInstance:
            Instance(); Str();
            if (Remains()) Str();
            break;
        case kFlashInstance: {
            Instance(); U16(); Str(); Str(); U16(); Str();
            const USHORT params = U16();
            for (USHORT i = 0; i < params; ++i) { Str(); Str(); }
            break;
        }
        case kLineInstance: case kBoxInstance:
            Point(); Point(); U16(); U16(); U16();
            if (tag == kBoxInstance) U8();
            break;
        default: ok_ = false; break;
        }
    }

    ITSLVReader* r_;
    VARIANT_BOOL missing_ = VARIANT_FALSE;
    bool ok_ = true;
    unsigned long long sum_ = 0;
    std::vector<BYTE> text_, buffer_;
};

ComPtr<IStream> StreamOver(ComPtr<ByteArray>& holder, SAFEARRAY* bytes) {
    ComPtr<IStream> stream;
    if (FAILED(CoCreateInstance(outside::CLSID_ByteArray, nullptr, CLSCTX_ALL, __uuidof(ByteArray),
                                holder.PutVoid())) ||
        FAILED(holder->AttachArray(bytes, VARIANT_FALSE)) || FAILED(holder.As(stream)))
        return nullptr;
    return stream;
}

HRESULT WalkOnce(SAFEARRAY* bytes, unsigned long long* sum) {
    ComPtr<ITSLVReader> reader;
    HRESULT hr = CoCreateInstance(outside::CLSID_TSLV, nullptr, CLSCTX_ALL, IID_ITSLVReader, reader.PutVoid());
    if (FAILED(hr)) return hr;
    ComPtr<ByteArray> holder;
    ComPtr<IStream> stream = StreamOver(holder, bytes);
    if (!stream) return E_FAIL;
    hr = reader->Attach(stream.Get());
    if (FAILED(hr)) return hr;
    Walker walker(reader.Get());
    if (!walker.Walk()) return E_FAIL;
    *sum = walker.Sum();
    return S_OK;
}

HRESULT BuildOnce(VARIANT& data, ComPtr<ITMWPageObjectInstance>& page) {
    comkit::ComObject<CQLDFactory>* created = nullptr;
    HRESULT hr = comkit::ComObject<CQLDFactory>::Create(&created);
    if (FAILED(hr)) return hr;
    ComPtr<ITMWQLDFactory> factory(created);
    return factory->GetPageObject(data, page.Put());
}

// The bytes of every busy block of every heap of the process.
size_t HeapBytesInUse() {
    HANDLE heaps[64];
    DWORD count = GetProcessHeaps(64, heaps);
    size_t total = 0;
    for (DWORD i = 0; i < count && i < 64; ++i) {
        if (!HeapLock(heaps[i])) continue;
        PROCESS_HEAP_ENTRY entry = {};
        while (HeapWalk(heaps[i], &entry))
            if (entry.wFlags & PROCESS_HEAP_ENTRY_BUSY) total += entry.cbData;
        HeapUnlock(heaps[i]);
    }
    return total;
}

// Names the first report object of a that differs from its place in b.
void PrintFirstDifference(ITMWPageObjectInstance* a, ITMWPageObjectInstance* b) {
    ComPtr<ITMWSectionInstances> as, bs;
    a->get_SectionInstances(as.Put());
    b->get_SectionInstances(bs.Put());
    LONG count = 0;
    as->get_Count(&count);
    for (LONG i = 0; i < count; ++i) {
        ComPtr<ITMWSectionInstance> sa, sb;
        as->get_Item(i, sa.Put());
        bs->get_Item(i, sb.Put());
        ComPtr<ITMWReportObjectInstances> oa, ob;
        sa->get_ReportObjectInstances(oa.Put());
        sb->get_ReportObjectInstances(ob.Put());
        LONG n = 0;
        oa->get_Count(&n);
        for (LONG j = 0; j < n; ++j) {
            ComPtr<ITMWReportObjectInstance> x, y;
            oa->get_Item(j, x.Put());
            ob->get_Item(j, y.Put());
            VARIANT_BOOL equal = VARIANT_FALSE;
            if (!y || FAILED(x->Equals(y.Get(), &equal)) || !equal) {
                comkit::Bstr name;
                x->get_ClassName(name.Put());
                std::printf("  first difference: section %ld, object %ld, a %ls\n", i, j, name.CStr());
                return;
            }
        }
        VARIANT_BOOL equal = VARIANT_FALSE;
        if (FAILED(sa->Equals(sb.Get(), &equal)) || !equal) {
            std::printf("  first difference: section %ld itself\n", i);
            return;
        }
    }
}

// Where the time of (b) and of the clone goes: each kind on a page of its own.
void PrintProfile() {
    struct Kind {
        const char* name;
        int slot;
    };
    const Kind kinds[] = {{"field", 0}, {"blob", 4}, {"chart", 5}, {"map", 6}, {"OLE", 7}, {"Flash", 8}, {"graphic", 9}};
    const int sections = 20, objects = sections * kObjectsPerSection;
    std::printf("per kind, us per object: %-8s %8s %8s %8s\n", "kind", "(a)", "(b)", "clone");
    for (const Kind& kind : kinds) {
        PageStream stream = MakeStream(sections, kind.slot);
        VARIANT data;
        VariantInit(&data);
        V_VT(&data) = VT_ARRAY | VT_UI1;
        V_ARRAY(&data) = ToSafeArray(stream.encoder.data());
        LARGE_INTEGER f, t0, t1, t2, t3;
        QueryPerformanceFrequency(&f);
        unsigned long long sum = 0;
        ComPtr<ITMWPageObjectInstance> page, clone;
        QueryPerformanceCounter(&t0);
        HRESULT hr = WalkOnce(V_ARRAY(&data), &sum);
        QueryPerformanceCounter(&t1);
        if (SUCCEEDED(hr)) hr = BuildOnce(data, page);
        QueryPerformanceCounter(&t2);
        if (SUCCEEDED(hr)) hr = page->Clone(VARIANT_TRUE, clone.Put());
        QueryPerformanceCounter(&t3);
        auto us = [&](LARGE_INTEGER a, LARGE_INTEGER b) {
            return 1e6 * double(b.QuadPart - a.QuadPart) / double(f.QuadPart) / objects;
        };
        std::printf("                          %-8s %8.3f %8.3f %8.3f%s\n", kind.name, us(t0, t1), us(t1, t2), us(t2, t3),
                    SUCCEEDED(hr) ? "" : "  FAILED");
        VariantClear(&data);
    }
}

VARIANT StreamVariant(const PageStream& stream) {
    VARIANT data;
    VariantInit(&data);
    V_VT(&data) = VT_ARRAY | VT_UI1;
    V_ARRAY(&data) = ToSafeArray(stream.encoder.data());
    return data;
}

HRESULT NewPage(ComPtr<ITMWPageObjectInstance>& page) {
    comkit::ComObject<CPageObjectInstance>* created = nullptr;
    HRESULT hr = comkit::ComObject<CPageObjectInstance>::Create(&created);
    if (SUCCEEDED(hr)) page = ComPtr<ITMWPageObjectInstance>(created);
    return hr;
}

HRESULT Save(ITMWPageObjectInstance* page, IXMLDOMElement* element, bench::HostContext& context) {
    ComPtr<ITPersistXml> persist;
    HRESULT hr = page->QueryInterface(IID_ITPersistXml, persist.PutVoid());
    return SUCCEEDED(hr) ? persist->SaveToXml(element, 1, &context) : hr;
}

HRESULT Load(IXMLDOMElement* element, bench::HostContext& context, ComPtr<ITMWPageObjectInstance>& loaded) {
    HRESULT hr = NewPage(loaded);
    ComPtr<ITPersistXml> persist;
    if (SUCCEEDED(hr)) hr = loaded.As(persist);
    return SUCCEEDED(hr) ? persist->LoadFromXml(element, &context) : hr;
}

HRESULT Compare(ITMWPageObjectInstance* a, ITMWPageObjectInstance* b) {
    VARIANT_BOOL equal = VARIANT_FALSE;
    HRESULT hr = a->Equals(b, &equal);
    return FAILED(hr) ? hr : equal ? S_OK : S_FALSE;
}

// Elements of new documents, made before a timed step so that it times the step alone.
std::vector<ComPtr<IXMLDOMElement>> NewElements(std::vector<ComPtr<IXMLDOMDocument>>& documents, int n) {
    std::vector<ComPtr<IXMLDOMElement>> elements;
    documents.resize(size_t(n));
    for (int i = 0; i < n; ++i) elements.push_back(bench::NewElement(documents[size_t(i)]));
    return elements;
}

// The failure's HRESULT, the system's text for it and the description of the thread's error
// object, if any.
void PrintFailure(const char* step, HRESULT hr) {
    comkit::ComPtr<IErrorInfo> info;
    comkit::Bstr description;
    if (GetErrorInfo(0, info.Put()) == S_OK && info) info->GetDescription(description.Put());
    wchar_t system[256] = L"";
    FormatMessageW(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, static_cast<DWORD>(hr), 0,
                   system, 256, nullptr);
    for (wchar_t* end = system + wcslen(system); end > system && (end[-1] == L'\n' || end[-1] == L'\r');) *--end = 0;
    std::printf("scale case FAILED at %s: HRESULT 0x%08lX (%ls)%s%ls\n", step, static_cast<unsigned long>(hr), system,
                description.Get() ? ": " : "", description.CStr());
}

const int kRuns = 3;

// Every step of the 24,000-object page, floors and ratios; false when a step failed or a goal
// of correctness (equal clone, equal load) was missed.
bool RunPage() {
    const char* unit = "report object";
    PageStream stream = MakeStream();
    std::printf("page stream: %d report objects (%d sections of %d, %d lines, %d boxes), %u bytes, %u of texts\n",
                kReportObjects, kSections, kObjectsPerSection, kLines, kBoxes, unsigned(stream.encoder.data().size()),
                unsigned(stream.textBytes));
    VARIANT data = StreamVariant(stream);
    bool ok = true;

    unsigned long long sum = 0;
    const bench::StepTimes walk = bench::TimeRuns(kRuns, [&] { return WalkOnce(V_ARRAY(&data), &sum); });
    ComPtr<ITMWPageObjectInstance> page;
    const bench::StepTimes build = bench::TimeRuns(kRuns, [&] {
        page.Reset();
        return BuildOnce(data, page);
    });
    bench::PrintStep("(a) reader-only walk", walk, kReportObjects, unit);
    bench::PrintStep("(b) page build", build, kReportObjects, unit);
    bench::PrintRatio("(b) / (a), best of three", build.best / walk.best, 3);
    if (FAILED(walk.hr) || FAILED(build.hr)) {
        VariantClear(&data);
        return false;
    }

    // What the built page holds: the heap in use with the page, less the heap without it.
    page.Reset();
    const size_t without = HeapBytesInUse();
    HRESULT hr = BuildOnce(data, page);
    const size_t with = HeapBytesInUse();
    const double perObject = (double(with) - double(without) - double(stream.textBytes)) / kReportObjects;
    std::printf("memory %9.0f bytes per report object besides its texts (%u KiB in all; goal: under 1024)  %s\n",
                perObject, unsigned((with - without) / 1024), perObject < 1024 ? "met" : "NOT MET");
    VariantClear(&data);
    if (FAILED(hr)) return false;

    ComPtr<ITMWPageObjectInstance> clone;
    const bench::StepTimes cloned = bench::TimeRuns(kRuns, [&] {
        clone.Reset();
        return page->Clone(VARIANT_TRUE, clone.Put());
    });
    bench::PrintStep("deep clone", cloned, kReportObjects, unit);
    bench::PrintRatio("first clone / (b)", cloned.first / build.best, 1);
    const bench::StepTimes compared =
        bench::TimeRuns(kRuns, [&] { return clone ? Compare(page.Get(), clone.Get()) : E_FAIL; });
    bench::PrintStep("compare with the clone", compared, kReportObjects, unit);
    bench::PrintRatio("first compare / (b)", compared.first / build.best, 1);
    if (compared.hr != S_OK) std::printf("the clone DIFFERS FROM the page\n");
    ok = ok && SUCCEEDED(cloned.hr) && compared.hr == S_OK;

    bench::HostContext context;
    std::vector<ComPtr<IXMLDOMDocument>> saveDocuments;
    std::vector<ComPtr<IXMLDOMElement>> saveElements = NewElements(saveDocuments, kRuns);
    int run = 0;
    const bench::StepTimes saved =
        bench::TimeRuns(kRuns, [&] { return Save(page.Get(), saveElements[size_t(run++)].Get(), context); });
    bench::PrintStep("save to XML", saved, kReportObjects, unit);
    if (FAILED(saved.hr)) return false;
    ComPtr<IXMLDOMElement> element = saveElements[0];

    // The DOM's own build of the same elements, attributes and texts, from plain data.
    ComPtr<IXMLDOMNode> pageNode;
    element->QueryInterface(IID_IXMLDOMNode, pageNode.PutVoid());
    const bench::DomNode captured = bench::CaptureDom(pageNode.Get());
    bench::DomCounts counts;
    bench::WalkDom(pageNode.Get(), counts);
    std::printf("saved document: %ld elements, %ld attributes, %ld texts (%.1f elements per report object)\n",
                counts.elements, counts.attributes, counts.texts, double(counts.elements) / kReportObjects);
    std::vector<ComPtr<IXMLDOMDocument>> buildDocuments;
    std::vector<ComPtr<IXMLDOMElement>> buildElements = NewElements(buildDocuments, kRuns);
    run = 0;
    const bench::StepTimes domBuild = bench::TimeRuns(kRuns, [&] {
        const size_t i = size_t(run++);
        return bench::BuildDomInto(buildDocuments[i].Get(), buildElements[i].Get(), captured);
    });
    bench::PrintStep("DOM build, same nodes", domBuild, kReportObjects, unit);
    bench::PrintRatio("save / DOM build", saved.best / domBuild.best, 1.3);

    // The DOM's own parse of the saved text and its walk of every node.
    comkit::Bstr xml;
    saveDocuments[0]->get_xml(xml.Put());
    std::vector<ComPtr<IXMLDOMDocument>> parsed(kRuns);
    for (auto& document : parsed) {
        document = bench::NewDocument();
        if (document) document->put_preserveWhiteSpace(VARIANT_TRUE);
    }
    run = 0;
    const bench::StepTimes parse = bench::TimeRuns(kRuns, [&] {
        VARIANT_BOOL loaded = VARIANT_FALSE;
        HRESULT result = parsed[size_t(run++)]->loadXML(xml.Get(), &loaded);
        return FAILED(result) ? result : loaded ? S_OK : E_FAIL;
    });
    ComPtr<IXMLDOMElement> parsedRoot;
    if (SUCCEEDED(parse.hr)) parsed[0]->get_documentElement(parsedRoot.Put());
    const bench::StepTimes domWalk = bench::TimeRuns(kRuns, [&] {
        bench::DomCounts walked;
        ComPtr<IXMLDOMNode> root;
        if (parsedRoot) parsedRoot->QueryInterface(IID_IXMLDOMNode, root.PutVoid());
        if (root) bench::WalkDom(root.Get(), walked);
        return walked.elements >= counts.elements ? S_OK : E_FAIL;
    });
    bench::PrintStep("DOM parse", parse, kReportObjects, unit);
    bench::PrintStep("DOM walk", domWalk, kReportObjects, unit);

    ComPtr<ITMWPageObjectInstance> loaded;
    const bench::StepTimes load = bench::TimeRuns(kRuns, [&] {
        loaded.Reset();
        return Load(element.Get(), context, loaded);
    });
    bench::PrintStep("load from XML", load, kReportObjects, unit);
    bench::PrintRatio("load / (DOM parse + walk)", load.best / (parse.best + domWalk.best), 2);
    std::printf("  (load / DOM walk alone: %.2f)\n", load.best / domWalk.best);

    hr = SUCCEEDED(load.hr) ? Compare(loaded.Get(), page.Get()) : load.hr;
    std::printf("the loaded page %s the built one\n", hr == S_OK ? "equals" : "DIFFERS FROM");
    if (SUCCEEDED(load.hr) && hr != S_OK) PrintFirstDifference(page.Get(), loaded.Get());
    return ok && SUCCEEDED(load.hr) && hr == S_OK && SUCCEEDED(domBuild.hr) && SUCCEEDED(parse.hr);
}

// A page of 100,000 report objects, half of them pictures: built, deep-cloned three times with
// every clone kept, each clone compared with the page, saved and loaded back.
bool RunScale() {
    const int sections = 1000, objects = sections * kObjectsPerSection;
    const char* unit = "report object";
    std::printf("scale case: %d report objects, %d of them pictures\n", objects, objects / 2);
    PageStream stream = MakeStream(sections, -1, false);
    VARIANT data = StreamVariant(stream);
    ComPtr<ITMWPageObjectInstance> page;
    const bench::StepTimes build = bench::TimeRuns(1, [&] { return BuildOnce(data, page); });
    VariantClear(&data);
    bench::PrintStep("scale: build", build, objects, unit);
    if (FAILED(build.hr)) return PrintFailure("the build", build.hr), false;

    std::vector<ComPtr<ITMWPageObjectInstance>> clones(3);
    for (size_t i = 0; i < clones.size(); ++i) {
        const bench::StepTimes cloned = bench::TimeRuns(1, [&] { return page->Clone(VARIANT_TRUE, clones[i].Put()); });
        bench::PrintStep("scale: deep clone", cloned, objects, unit);
        if (FAILED(cloned.hr)) return PrintFailure("a deep clone", cloned.hr), false;
    }
    for (const auto& clone : clones) {
        const bench::StepTimes compared = bench::TimeRuns(1, [&] { return Compare(page.Get(), clone.Get()); });
        bench::PrintStep("scale: compare", compared, objects, unit);
        if (FAILED(compared.hr)) return PrintFailure("a compare", compared.hr), false;
        if (compared.hr != S_OK) return std::printf("scale case FAILED: a clone differs from the page\n"), false;
    }
    bench::HostContext context;
    ComPtr<IXMLDOMDocument> document;
    ComPtr<IXMLDOMElement> element = bench::NewElement(document);
    const bench::StepTimes saved = bench::TimeRuns(1, [&] { return Save(page.Get(), element.Get(), context); });
    bench::PrintStep("scale: save", saved, objects, unit);
    if (FAILED(saved.hr)) return PrintFailure("the save", saved.hr), false;
    ComPtr<ITMWPageObjectInstance> loaded;
    const bench::StepTimes load = bench::TimeRuns(1, [&] { return Load(element.Get(), context, loaded); });
    bench::PrintStep("scale: load", load, objects, unit);
    if (FAILED(load.hr)) return PrintFailure("the load", load.hr), false;
    const HRESULT hr = Compare(loaded.Get(), page.Get());
    if (FAILED(hr)) return PrintFailure("the compare after the load", hr), false;
    if (hr != S_OK) return std::printf("scale case FAILED: the loaded page differs from the built one\n"), false;
    std::printf("scale case passed: built, cloned three times, compared equal, saved and loaded equal\n");
    return true;
}

int Run() {
    bool ok = RunPage();
    PrintProfile();
    ok = RunScale() && ok;
    return ok ? 0 : 1;
}

}  // namespace

int main() {
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    g_module.Init(g_classTable, GetModuleHandleW(nullptr), &LIBID_VELLUMARKLib);
    LoadXmlTypeNames();
    int status = Run();
    g_module.Term();
    CoUninitialize();
    return status;
}
