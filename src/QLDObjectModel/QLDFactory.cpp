#include "src/QLDObjectModel/QLDFactory.h"

#include <cstring>
#include <string>

#include "comkit/Property.h"
#include "lingtrove.h"
#include "src/base/ActivationScope.h"
#include "src/base/ClassTable.h"
#include "src/QLDObjectModel/QLDAdornment.h"
#include "src/QLDObjectModel/QLDDebugInformation.h"
#include "src/QLDObjectModel/QLDFieldFormat.h"
#include "src/QLDObjectModel/QLDFontColor.h"
#include "src/QLDObjectModel/QLDGridLine.h"
#include "src/QLDObjectModel/QLDGridObjectInstance.h"
#include "src/QLDObjectModel/QLDOlapGridSectionHeadInstance.h"
#include "src/QLDObjectModel/QLDObjectFormat.h"
#include "src/QLDObjectModel/QLDPageObjectInstance.h"
#include "src/QLDObjectModel/QLDPrinterInfo.h"
#include "src/QLDObjectModel/QLDReport.h"
#include "src/QLDObjectModel/QLDReportObjectInstance.h"
#include "src/QLDObjectModel/QLDReportOptions.h"
#include "src/QLDObjectModel/QLDSectionInstance.h"
#include "src/QLDObjectModel/QLDSectionOptionsInstance.h"
#include "src/QLDObjectModel/QLDStreamData.h"
#include "src/QLDObjectModel/QLDStyleSheetName.h"
#include "src/QLDObjectModel/QLDViewContext.h"
#include "src/base/InterfaceTable.h"
#include "src/module/ResComModule.h"
#include "src/base/StringArena.h"
#include "vask_util/ta_error.h"
#include "vellumark_internal.h"

using comkit::ComPtr;

namespace {

const size_t kLoaderCapacity = 255;

const wchar_t kRecordNotFiled[] = L"a value is missing, or it refers to a record that is not there or not of its kind";

const wchar_t kSharedObjectUnbuilt[] = L"A shared border or font colour could not be built from its record.";

// A part of the page that cannot be built, said where it is found.
[[noreturn]] void RaiseUnbuilt(const wchar_t* text) {
    vask::ThrowComError(0, E_FAIL, text, VASK_FILE, __LINE__, nullptr);
}

template <class Record>
BOOL ElementOf(const std::vector<std::unique_ptr<Record>>& list, int i, Record** out) {
    if (i < 0 || static_cast<size_t>(i) >= list.size()) return FALSE;
    *out = list[i].get();
    return TRUE;
}

template <class Record>
BOOL LastOf(const std::vector<std::unique_ptr<Record>>& list, Record** out) {
    if (list.empty()) return FALSE;
    *out = list.back().get();
    return TRUE;
}

template <class Itf>
HRESULT SharedObjectOf(const std::vector<ComPtr<Itf>>& list, int i, Itf** out) {
    if (!out) return E_POINTER;
    if (i < 0 || static_cast<size_t>(i) >= list.size()) return S_OK;
    return list[i].CopyTo(out);
}

}  // namespace

const comkit::InterfaceEntry* const CQLDFactory::kInterfaces =
    InterfaceTable<CQLDFactory, ITMWQLDFactory, comkit::Via<IDispatch, ITMWQLDFactory>, ISupportErrorInfo>::kEntries;

CQLDFactory::CQLDFactory() : locale_(GetUserDefaultLCID()) {}

CQLDFactory::~CQLDFactory() {
    Reset();
    ReleaseArena();
}

STDMETHODIMP CQLDFactory::GetPageObject(VARIANT qldData, ITMWPageObjectInstance** ppPageObject) {
    if (!ppPageObject) return E_POINTER;
    return COM_BOUNDARY([&]() -> HRESULT {
        *ppPageObject = nullptr;
        ActivationScope activations;
        ClearParseState();
        names_.clear();
        ComPtr<IStream> stream = qld::OpenByteStream(qld::StreamBytesOf(qldData, L"page"));
        adornments_.reserve(25);
        fontColors_.reserve(25);
        objectFormats_.reserve(25);
        fieldFormats_.reserve(25);
        styleSheets_.reserve(20);
        sectionOptions_.reserve(20);
        gridLines_.reserve(50);

        THROW_IF_FAILED(ReadRecordStream(stream.Get()));
        THROW_IF_FAILED(CreateSharedObjects());
        ComPtr<ITMWPageObjectInstance> page;
        THROW_IF_FAILED(BuildPageObject(page.Put()));
        *ppPageObject = page.Detach();
        return S_OK;
    });
}

STDMETHODIMP CQLDFactory::GetLocaleSpecificPageObject(VARIANT qldData, ULONG locale,
                                                      ITMWPageObjectInstance** ppPageObject) {
    locale_ = locale;
    return GetPageObject(qldData, ppPageObject);
}

void CQLDFactory::Reset() {
    adornments_.clear();
    fontColors_.clear();
    objectFormats_.clear();
    fieldFormats_.clear();
    styleSheets_.clear();
    sectionOptions_.clear();
    orphans_.clear();
    gridLines_.clear();
    pages_.clear();
    reports_.clear();
    borders_.clear();
    fontColorObjects_.clear();
    reportOptions_.reset();
    printerInfo_.reset();
    viewContext_.reset();
    debugInformation_.reset();
}

void CQLDFactory::ClearParseState() {
    Reset();
    runningNumber_ = 0;
    imageReportA_ = imageReportB_ = 0;
    openSection_ = nullptr;
    openGrid_ = nullptr;
    openOlapHead_ = nullptr;
    openParagraphs_ = nullptr;
    // A stream that stopped inside an OLE bracket must not drop the next stream's objects.
    ignoreOleDefinitions_ = ignoreOleInstances_ = 0;
    rejectedTag_ = 0;
}

void CQLDFactory::ReleaseArena() {
    if (arena_) arena_->Release();
    arena_ = nullptr;
}

HRESULT CQLDFactory::ReadRecordStream(IStream* stream) {
    qld::AttachReader(reader_, stream);
    ReleaseArena();
    arena_ = StringArena::Create();
    THROW_IF_NULL_ALLOC(arena_);
    return qld::ReadRecords(reader_.Get(), L"page", kRecordNotFiled, &rejectedTag_,
                            [this](USHORT tag, BOOL* done, BOOL* skip) { return DispatchRecord(tag, done, skip); });
}

HRESULT CQLDFactory::CreateSharedObjects() {
    borders_.reserve(adornments_.size());
    for (const auto& adornment : adornments_) {
        ComPtr<ITMWRuntimeBorder> border;
        if (!adornment || !adornment->CreateObject(border.Put()) || !border) RaiseUnbuilt(kSharedObjectUnbuilt);
        borders_.push_back(border);
    }
    fontColorObjects_.reserve(fontColors_.size());
    for (const auto& fontColor : fontColors_) {
        ComPtr<ITMWRuntimeFontColor> object;
        if (!fontColor || !fontColor->CreateObject(object.Put()) || !object) RaiseUnbuilt(kSharedObjectUnbuilt);
        fontColorObjects_.push_back(object);
    }
    return S_OK;
}

BOOL CQLDFactory::GetAdornment(int i, CQLDAdornment** out) const { return ElementOf(adornments_, i, out); }
BOOL CQLDFactory::GetObjectFormat(int i, CQLDObjectFormat** out) const { return ElementOf(objectFormats_, i, out); }
BOOL CQLDFactory::GetFieldFormat(int i, CQLDFieldFormat** out) const { return ElementOf(fieldFormats_, i, out); }
BOOL CQLDFactory::GetStyleSheetName(int i, CQLDStyleSheetName** out) const { return ElementOf(styleSheets_, i, out); }
BOOL CQLDFactory::GetSectionOptions(int i, CQLDSectionOptionsInstance** out) const {
    return ElementOf(sectionOptions_, i, out);
}
BOOL CQLDFactory::GetCurrentReport(CQLDReport** out) const { return LastOf(reports_, out); }
BOOL CQLDFactory::GetCurrentPage(CQLDPageObjectInstance** out) const { return LastOf(pages_, out); }
BOOL CQLDFactory::GetLastFieldFormat(CQLDFieldFormat** out) const { return LastOf(fieldFormats_, out); }
BOOL CQLDFactory::GetPage(int i, CQLDPageObjectInstance** out) const {
    *out = nullptr;
    return ElementOf(pages_, i, out);
}
BOOL CQLDFactory::GetReport(int i, CQLDReport** out) const { return ElementOf(reports_, i, out); }
CQLDParagraph* CQLDFactory::LastParagraph() const {
    return openParagraphs_ && !openParagraphs_->empty() ? openParagraphs_->back().get() : nullptr;
}

CQLDTextLine* CQLDFactory::LastTextLine() const {
    CQLDParagraph* paragraph = LastParagraph();
    return paragraph ? paragraph->LastTextLine() : nullptr;
}

BOOL CQLDFactory::AppendParagraphElement(_MWParagraphElement* run) {
    CQLDTextLine* line = LastTextLine();
    if (!line) return FALSE;
    line->AppendParagraphElement(run);
    return TRUE;
}

BOOL CQLDFactory::AddTabStop(std::unique_ptr<CQLDTabStop> tabStop) {
    CQLDParagraph* paragraph = LastParagraph();
    if (!paragraph) return FALSE;
    paragraph->AddTabStop(std::move(tabStop));
    return TRUE;
}

BOOL CQLDFactory::AddTabUnit(std::unique_ptr<CQLDTabUnit> tabUnit) {
    CQLDTextLine* line = LastTextLine();
    if (!line) return FALSE;
    line->AddTabUnit(std::move(tabUnit));
    return TRUE;
}

BOOL CQLDFactory::GetCurrentGridPosition(POINT* out) const {
    const CQLDReportObjectInstance* open = openGrid_ ? static_cast<const CQLDReportObjectInstance*>(openGrid_)
                                                     : openOlapHead_;
    if (!open) return FALSE;
    *out = {open->OffsetX(), open->OffsetY()};
    return TRUE;
}
BOOL CQLDFactory::GetGridLine(int i, QLDGridLineRecord** out) const {
    *out = nullptr;
    if (i < 0 || static_cast<size_t>(i) >= gridLines_.size()) return FALSE;
    *out = gridLines_[i].get();
    return TRUE;
}
HRESULT CQLDFactory::GetBorderObject(int i, ITMWRuntimeBorder** out) const { return SharedObjectOf(borders_, i, out); }
HRESULT CQLDFactory::GetFontColorObject(int i, ITMWRuntimeFontColor** out) const {
    return SharedObjectOf(fontColorObjects_, i, out);
}

const wchar_t* CQLDFactory::LookupLocalizedName(UINT id) {
    if (id == 0 || !arena_) return nullptr;
    auto cached = names_.find(id);
    if (cached != names_.end()) return cached->second;
    // One character more than the loader may fill, so the terminator always has its place.
    wchar_t buffer[kLoaderCapacity + 1];
    int n = LtLoadModuleString(ModuleStringsHandle(), LANGIDFROMLCID(locale_), id, buffer, int(kLoaderCapacity));
    if (n <= 0) return nullptr;
    if (static_cast<size_t>(n) > kLoaderCapacity) n = int(kLoaderCapacity);
    buffer[n] = L'\0';
    size_t bytes = (size_t(n) + 1) * sizeof(wchar_t);
    auto copy = static_cast<wchar_t*>(arena_->Allocate(bytes));
    if (!copy) return nullptr;
    std::memcpy(copy, buffer, bytes);
    names_[id] = copy;
    return copy;
}

HRESULT CQLDFactory::AttachViewContextAndDebugInformation(ITMWPageObjectInstance* page) {
    return qld::AttachViewContextAndDebugInformation(page, viewContext_.get(), debugInformation_.get(), arena_);
}

HRESULT CQLDFactory::BuildPageObject(ITMWPageObjectInstance** out) {
    if (!out) return E_POINTER;
    *out = nullptr;
    CQLDPageObjectInstance* first = nullptr;
    if (!GetPage(0, &first))
        vask::ThrowComError(0, E_FAIL, L"Build Page Object failed - page is empty", VASK_FILE, __LINE__, nullptr);
    if (!printerInfo_) RaiseUnbuilt(L"The page stream holds no printer information.");
    if (!reportOptions_) RaiseUnbuilt(L"The page stream holds no report options.");
    first->SetArena(arena_);
    ComPtr<ITMWPageObjectInstance> page;
    if (!first->CreateObject(page.Put(), fontColorObjects_))
        RaiseUnbuilt(L"A section or report object could not be built from its record.");
    THROW_IF_FAILED(page->setPrinterInfo(const_cast<LPWSTR>(printerInfo_->DriverName()),
                                         static_cast<QvPaperOrientationEnum>(printerInfo_->PaperOrientation()),
                                         static_cast<QvPaperSizeEnum>(printerInfo_->PaperSize()),
                                         printerInfo_->PaperWidth(), printerInfo_->PaperLength(),
                                         comkit::ToVariantBool(printerInfo_->UseDefaultPrinter()),
                                         comkit::ToVariantBool(printerInfo_->UseDefaultPrinterSettings())));
    THROW_IF_FAILED(page->put_IsShowGroupTree(comkit::ToVariantBool(reportOptions_->ShowGroupTree())));
    THROW_IF_FAILED(AttachViewContextAndDebugInformation(page.Get()));
    // The page holds the arena now, and so do its view context and debug information.
    ReleaseArena();
    *out = page.Detach();
    return S_OK;
}

VELLUMARK_CLASS_CREATOR(QLDFactory, comkit::Creator<CQLDFactory>)
