#include "src/page/PageObjectInstance.h"

#include <new>

#include "comkit/Property.h"
#include "src/base/InterfaceTable.h"
#include "src/reportobjects/BoxObjectInstances.h"
#include "src/base/ClassTable.h"
#include "src/reportobjects/LineObjectInstances.h"
#include "src/page/SectionInstances.h"
#include "src/xml/XmlUtil.h"
#include "src/shapes/xmlproperties.h"
#include "vask_util/ta_error.h"

using comkit::ComPtr;
using comkit::GetFlag;
using comkit::GetValue;
using comkit::SetObject;
using comkit::SetValue;
using formatting_xml::ReadChild;
using formatting_xml::WriteChild;

const comkit::InterfaceEntry* const CPageObjectInstance::kInterfaces =
    InterfaceTable<CPageObjectInstance, ITMWPageObjectInstance, IMWDebugInfo,
                   comkit::Via<IDispatch, ITMWPageObjectInstance>, ITPersistXml, ISupportErrorInfo,
                   ITMWObject>::kEntries;

namespace {

HRESULT SetFlag(bool& flag, VARIANT_BOOL value) {
    flag = value != VARIANT_FALSE;
    return S_OK;
}

// Makes member with C's creation function when it is null; a failure is raised.
template <class C, class I>
void EnsureCollection(ComPtr<I>& member) {
    if (member) return;
    comkit::ComObject<C>* created = nullptr;
    THROW_IF_FAILED(comkit::ComObject<C>::Create(&created));
    member = static_cast<I*>(created);
}

template <class I>
HRESULT GetCollection(ComPtr<I>& member, void (CPageObjectInstance::*ensure)(), CPageObjectInstance* page,
                      I** out) {
    return COM_BOUNDARY([&]() -> HRESULT {
        (page->*ensure)();
        if (!out) THROW_IF_FAILED(E_POINTER);
        return member.CopyTo(out);
    });
}

}  // namespace

void CPageObjectInstance::EnsureSections() { EnsureCollection<CSectionInstances>(sections_); }
void CPageObjectInstance::EnsureLines() { EnsureCollection<CLineObjectInstances>(lines_); }
void CPageObjectInstance::EnsureBoxes() { EnsureCollection<CBoxObjectInstances>(boxes_); }

STDMETHODIMP CPageObjectInstance::get_PageWidth(LONG* pVal) { return GetValue(pageWidth_, pVal); }
STDMETHODIMP CPageObjectInstance::put_PageWidth(LONG newVal) { return SetValue(pageWidth_, newVal); }
STDMETHODIMP CPageObjectInstance::get_PageHeight(LONG* pVal) { return GetValue(pageHeight_, pVal); }
STDMETHODIMP CPageObjectInstance::put_PageHeight(LONG newVal) { return SetValue(pageHeight_, newVal); }
STDMETHODIMP CPageObjectInstance::get_LeftMargin(LONG* pVal) { return GetValue(leftMargin_, pVal); }
STDMETHODIMP CPageObjectInstance::put_LeftMargin(LONG newVal) { return SetValue(leftMargin_, newVal); }
STDMETHODIMP CPageObjectInstance::get_TopMargin(LONG* pVal) { return GetValue(topMargin_, pVal); }
STDMETHODIMP CPageObjectInstance::put_TopMargin(LONG newVal) { return SetValue(topMargin_, newVal); }
STDMETHODIMP CPageObjectInstance::get_RightMargin(LONG* pVal) { return GetValue(rightMargin_, pVal); }
STDMETHODIMP CPageObjectInstance::put_RightMargin(LONG newVal) { return SetValue(rightMargin_, newVal); }
STDMETHODIMP CPageObjectInstance::get_BottomMargin(LONG* pVal) { return GetValue(bottomMargin_, pVal); }
STDMETHODIMP CPageObjectInstance::put_BottomMargin(LONG newVal) { return SetValue(bottomMargin_, newVal); }
STDMETHODIMP CPageObjectInstance::get_PageNumber(LONG* pVal) { return GetValue(pageNumber_, pVal); }
STDMETHODIMP CPageObjectInstance::put_PageNumber(LONG newVal) { return SetValue(pageNumber_, newVal); }
STDMETHODIMP CPageObjectInstance::get_LastPageNumber(LONG* pVal) { return GetValue(lastPageNumber_, pVal); }
STDMETHODIMP CPageObjectInstance::put_LastPageNumber(LONG newVal) { return SetValue(lastPageNumber_, newVal); }
STDMETHODIMP CPageObjectInstance::get_IsPageComplete(VARIANT_BOOL* pVal) { return GetFlag(isPageComplete_, pVal); }
STDMETHODIMP CPageObjectInstance::put_IsPageComplete(VARIANT_BOOL newVal) { return SetFlag(isPageComplete_, newVal); }

STDMETHODIMP CPageObjectInstance::get_SectionInstances(ITMWSectionInstances** pVal) {
    return GetCollection(sections_, &CPageObjectInstance::EnsureSections, this, pVal);
}
STDMETHODIMP CPageObjectInstance::put_SectionInstances(ITMWSectionInstances* newVal) {
    return SetObject(sections_, newVal);
}
STDMETHODIMP CPageObjectInstance::get_LineObjectInstances(ITMWLineObjectInstances** pVal) {
    return GetCollection(lines_, &CPageObjectInstance::EnsureLines, this, pVal);
}
STDMETHODIMP CPageObjectInstance::put_LineObjectInstances(ITMWLineObjectInstances* newVal) {
    return SetObject(lines_, newVal);
}
STDMETHODIMP CPageObjectInstance::get_BoxObjectInstances(ITMWBoxObjectInstances** pVal) {
    return GetCollection(boxes_, &CPageObjectInstance::EnsureBoxes, this, pVal);
}
STDMETHODIMP CPageObjectInstance::put_BoxObjectInstances(ITMWBoxObjectInstances* newVal) {
    return SetObject(boxes_, newVal);
}

STDMETHODIMP CPageObjectInstance::get_ReportName(BSTR* pVal) {
    return comkit::GetOwnedTextCopy(reportName_.Get(), pVal);
}
STDMETHODIMP CPageObjectInstance::put_ReportName(BSTR newVal) { return comkit::ReplaceOwnedText(reportName_, newVal); }

STDMETHODIMP CPageObjectInstance::get_DrillDownContext(ITMWGroupTreeNodeID** pVal) {
    return drillDownContext_.CopyTo(pVal);
}
STDMETHODIMP CPageObjectInstance::put_DrillDownContext(ITMWGroupTreeNodeID* newVal) {
    return SetObject(drillDownContext_, newVal);
}
STDMETHODIMP CPageObjectInstance::get_SubreportContext(ITMWSubreportContext** pVal) {
    return subreportContext_.CopyTo(pVal);
}
STDMETHODIMP CPageObjectInstance::put_SubreportContext(ITMWSubreportContext* newVal) {
    return SetObject(subreportContext_, newVal);
}

STDMETHODIMP CPageObjectInstance::get_IsLastPage(VARIANT_BOOL* pVal) { return GetFlag(isLastPage_, pVal); }
STDMETHODIMP CPageObjectInstance::put_IsLastPage(VARIANT_BOOL newVal) { return SetFlag(isLastPage_, newVal); }
STDMETHODIMP CPageObjectInstance::get_ReportTitle(BSTR* pVal) {
    return comkit::GetOwnedTextCopy(reportTitle_.Get(), pVal);
}
STDMETHODIMP CPageObjectInstance::put_ReportTitle(BSTR newVal) { return comkit::ReplaceOwnedText(reportTitle_, newVal); }

// The driver name handed out is the page's own copy: the caller must not free it.
STDMETHODIMP CPageObjectInstance::getPrinterInfo(LPWSTR* bstrDriverName, QvPaperOrientationEnum* paperOrientation,
                                                 QvPaperSizeEnum* paperSize, ULONG* pPaperWidth, ULONG* pPaperLength,
                                                 VARIANT_BOOL* pUseDefaultPrinter,
                                                 VARIANT_BOOL* pUseDefaultPrinterSettings) {
    if (!bstrDriverName || !paperOrientation || !paperSize || !pPaperWidth || !pPaperLength || !pUseDefaultPrinter ||
        !pUseDefaultPrinterSettings)
        return E_POINTER;
    *bstrDriverName = driverName_.Get();
    *paperOrientation = paperOrientation_;
    *paperSize = paperSize_;
    *pPaperWidth = paperWidth_;
    *pPaperLength = paperLength_;
    *pUseDefaultPrinter = useDefaultPrinter_;
    *pUseDefaultPrinterSettings = useDefaultPrinterSettings_;
    return S_OK;
}

// The driver name is copied, so the caller's text may go away.
STDMETHODIMP CPageObjectInstance::setPrinterInfo(LPWSTR bstrDriverName, QvPaperOrientationEnum paperOrientation,
                                                 QvPaperSizeEnum paperSize, ULONG paperWidth, ULONG paperLength,
                                                 VARIANT_BOOL vbUseDefaultPrinter,
                                                 VARIANT_BOOL vbUseDefaultPrinterSettings) {
    HRESULT hr = comkit::ReplaceOwnedText(driverName_, bstrDriverName);
    if (FAILED(hr)) return hr;
    paperOrientation_ = paperOrientation;
    paperSize_ = paperSize;
    paperWidth_ = paperWidth;
    paperLength_ = paperLength;
    useDefaultPrinter_ = vbUseDefaultPrinter;
    useDefaultPrinterSettings_ = vbUseDefaultPrinterSettings;
    return S_OK;
}

STDMETHODIMP CPageObjectInstance::get_IsLastPageKnown(VARIANT_BOOL* pVal) { return GetFlag(isLastPageKnown_, pVal); }
STDMETHODIMP CPageObjectInstance::put_IsLastPageKnown(VARIANT_BOOL newVal) {
    return SetFlag(isLastPageKnown_, newVal);
}
STDMETHODIMP CPageObjectInstance::get_IsShowGroupTree(VARIANT_BOOL* pVal) { return GetFlag(isShowGroupTree_, pVal); }
STDMETHODIMP CPageObjectInstance::put_IsShowGroupTree(VARIANT_BOOL newVal) {
    return SetFlag(isShowGroupTree_, newVal);
}

// Neither copied nor compared: IsLastPage, IsLastPageKnown, IsShowGroupTree, ReportTitle, the
// printer information, the view context, the debug information and the arena. A compare reads
// the collections through both pages' getters and so makes missing ones; a copy does not.
HRESULT CPageObjectInstance::CopyOrCompare(ITMWPageObjectInstance* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                                           CopyOrCompareMode mode) {
    HRESULT hr = BeginCopyOrCompare(other, result, mode);
    if (FAILED(hr)) return hr;
    if (mode == kCompare) {
        EnsureSections();
        EnsureLines();
        EnsureBoxes();
    }
    using I = ITMWPageObjectInstance;
    return CopyCompare<I>(other, deep, result, mode)
        .Object(sections_.Get(), &I::get_SectionInstances, &I::put_SectionInstances)
        .Object(lines_.Get(), &I::get_LineObjectInstances, &I::put_LineObjectInstances)
        .Object(boxes_.Get(), &I::get_BoxObjectInstances, &I::put_BoxObjectInstances)
        .Value(pageWidth_, &I::get_PageWidth, &I::put_PageWidth)
        .Value(pageHeight_, &I::get_PageHeight, &I::put_PageHeight)
        .Value(leftMargin_, &I::get_LeftMargin, &I::put_LeftMargin)
        .Value(rightMargin_, &I::get_RightMargin, &I::put_RightMargin)
        .Value(topMargin_, &I::get_TopMargin, &I::put_TopMargin)
        .Value(bottomMargin_, &I::get_BottomMargin, &I::put_BottomMargin)
        .Value(pageNumber_, &I::get_PageNumber, &I::put_PageNumber)
        .Value(lastPageNumber_, &I::get_LastPageNumber, &I::put_LastPageNumber)
        .Bool(isPageComplete_, &I::get_IsPageComplete, &I::put_IsPageComplete)
        .String(reportName_.Get(), &I::get_ReportName, &I::put_ReportName)
        .Object(drillDownContext_.Get(), &I::get_DrillDownContext, &I::put_DrillDownContext)
        .Object(subreportContext_.Get(), &I::get_SubreportContext, &I::put_SubreportContext)
        .Result();
}

// Not saved and not loaded: the flags other than IsPageComplete, ReportTitle, the printer
// information, the view context, the debug information and the arena.
void CPageObjectInstance::Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
    using namespace _xml_util;
    if (!load) {
        WriteVersion(element, context, L"2");
        WriteChild(element, L"SectionInstances", sections_.Get(), context);
        WriteChild(element, L"LineObjectInstances", lines_.Get(), context);
        WriteChild(element, L"BoxObjectInstances", boxes_.Get(), context);
        WriteLongElement(element, L"PageWidth", pageWidth_);
        WriteLongElement(element, L"PageHeight", pageHeight_);
        WriteLongElement(element, L"LeftMargin", leftMargin_);
        WriteLongElement(element, L"RightMargin", rightMargin_);
        WriteLongElement(element, L"TopMargin", topMargin_);
        WriteLongElement(element, L"BottomMargin", bottomMargin_);
        WriteLongElement(element, L"PageNumber", pageNumber_);
        WriteLongElement(element, L"LastPageNumber", lastPageNumber_);
        WriteBoolElement(element, L"IsPageComplete", isPageComplete_);
        BSTR reportName = reportName_.Get();
        WriteBSTRElement(element, L"ReportName", &reportName, context);
        WriteChild(element, L"DrillDownContext", drillDownContext_.Get(), context);
        WriteChild(element, L"SubreportContext", subreportContext_.Get(), context);
        return;
    }
    ReadChild(element, L"SectionInstances", sections_, context);
    ReadChild(element, L"LineObjectInstances", lines_, context);
    ReadChild(element, L"BoxObjectInstances", boxes_, context);
    ReadLongElement(element, L"PageWidth", &pageWidth_);
    ReadLongElement(element, L"PageHeight", &pageHeight_);
    ReadLongElement(element, L"LeftMargin", &leftMargin_);
    ReadLongElement(element, L"RightMargin", &rightMargin_);
    ReadLongElement(element, L"TopMargin", &topMargin_);
    ReadLongElement(element, L"BottomMargin", &bottomMargin_);
    ReadLongElement(element, L"PageNumber", &pageNumber_);
    ReadLongElement(element, L"LastPageNumber", &lastPageNumber_);
    ReadBoolElement(element, L"IsPageComplete", &isPageComplete_);
    comkit::Bstr reportName;
    ReadBSTRElement(element, L"ReportName", reportName.Put());
    reportName_ = std::move(reportName);
    ReadChild(element, L"DrillDownContext", drillDownContext_, context);
    ReadChild(element, L"SubreportContext", subreportContext_, context);
}

void CPageObjectInstance::WriteRecord(const Record& record) {
    pageWidth_ = record.pageWidth;
    pageHeight_ = record.pageHeight;
    leftMargin_ = record.leftMargin;
    topMargin_ = record.topMargin;
    rightMargin_ = record.rightMargin;
    bottomMargin_ = record.bottomMargin;
    pageNumber_ = record.pageNumber;
    lastPageNumber_ = record.lastPageNumber;
    isLastPage_ = record.isLastPage;
    isPageComplete_ = record.isPageComplete;
    isLastPageKnown_ = record.isLastPageKnown;
}

HRESULT CPageObjectInstance::KeepAlive(IUnknown* object) {
    if (!object) return E_POINTER;
    if (StringArena* arena = HeldArena()) return arena->KeepAlive(object);
    try {
        kept_.emplace_back(object);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    return S_OK;
}

HRESULT CPageObjectInstance::HoldArena(StringArena* arena) {
    StringArenaUser::HoldArena(arena);
    if (!arena) return S_OK;
    while (!kept_.empty()) {
        HRESULT hr = arena->KeepAlive(kept_.back().Get());
        if (FAILED(hr)) return hr;
        kept_.pop_back();
    }
    return S_OK;
}

VELLUMARK_CLASS_CREATOR(PageObjectInstance, comkit::Creator<CPageObjectInstance>)
