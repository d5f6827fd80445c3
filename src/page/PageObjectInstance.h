#pragma once
// One formatted page of a report: size, margins, page numbers and flags, its sections and
// page-level lines and boxes, printer settings, the report's name and title, drill-down and
// subreport contexts, and the view context and debug information of its stream. A page built
// from a stream holds the stream's arena, as does every object in it that points into it.
#include <msxml2.h>

#include <vector>

#include "comkit/Dispatch.h"
#include "comkit/Object.h"
#include "src/base/DebugInfoHolder.h"
#include "src/base/StringArenaUser.h"
#include "src/base/cloneable.h"
#include "src/base/itmwobjectimpl.h"
#include "src/xml/TypeNames.h"
#include "src/xml/itxmlserializableimpl.h"
#include "vellumark.h"
#include "vellumark_internal.h"

class CPageObjectInstance : public comkit::SupportErrorInfoFor<ITMWPageObjectInstance>,
                            public DebugInfoHolder,
                            public ITXmlSerializableImpl<CPageObjectInstance>,
                            public Cloneable<CPageObjectInstance, comkit::DualInterface<ITMWPageObjectInstance>,
                                             ITMWPageObjectInstance>,
                            public ITMWObjectImpl<CPageObjectInstance, ITMWPageObjectInstance>,
                            public StringArenaUser,
                            public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_PageObjectInstance); }
    using ITXmlSerializableImpl<CPageObjectInstance>::ClassNameText;

    // ITMWPageObjectInstance
    STDMETHODIMP get_PageWidth(LONG* pVal) override;
    STDMETHODIMP put_PageWidth(LONG newVal) override;
    STDMETHODIMP get_PageHeight(LONG* pVal) override;
    STDMETHODIMP put_PageHeight(LONG newVal) override;
    STDMETHODIMP get_LeftMargin(LONG* pVal) override;
    STDMETHODIMP put_LeftMargin(LONG newVal) override;
    STDMETHODIMP get_TopMargin(LONG* pVal) override;
    STDMETHODIMP put_TopMargin(LONG newVal) override;
    STDMETHODIMP get_RightMargin(LONG* pVal) override;
    STDMETHODIMP put_RightMargin(LONG newVal) override;
    STDMETHODIMP get_BottomMargin(LONG* pVal) override;
    STDMETHODIMP put_BottomMargin(LONG newVal) override;
    STDMETHODIMP get_PageNumber(LONG* pVal) override;
    STDMETHODIMP put_PageNumber(LONG newVal) override;
    STDMETHODIMP get_LastPageNumber(LONG* pVal) override;
    STDMETHODIMP put_LastPageNumber(LONG newVal) override;
    STDMETHODIMP get_IsPageComplete(VARIANT_BOOL* pVal) override;
    STDMETHODIMP put_IsPageComplete(VARIANT_BOOL newVal) override;
    STDMETHODIMP get_SectionInstances(ITMWSectionInstances** pVal) override;
    STDMETHODIMP put_SectionInstances(ITMWSectionInstances* newVal) override;
    STDMETHODIMP get_LineObjectInstances(ITMWLineObjectInstances** pVal) override;
    STDMETHODIMP put_LineObjectInstances(ITMWLineObjectInstances* newVal) override;
    STDMETHODIMP get_BoxObjectInstances(ITMWBoxObjectInstances** pVal) override;
    STDMETHODIMP put_BoxObjectInstances(ITMWBoxObjectInstances* newVal) override;
    STDMETHODIMP get_ReportName(BSTR* pVal) override;
    STDMETHODIMP put_ReportName(BSTR newVal) override;
    STDMETHODIMP get_DrillDownContext(ITMWGroupTreeNodeID** pVal) override;
    STDMETHODIMP put_DrillDownContext(ITMWGroupTreeNodeID* newVal) override;
    STDMETHODIMP get_SubreportContext(ITMWSubreportContext** pVal) override;
    STDMETHODIMP put_SubreportContext(ITMWSubreportContext* newVal) override;
    STDMETHODIMP get_IsLastPage(VARIANT_BOOL* pVal) override;
    STDMETHODIMP put_IsLastPage(VARIANT_BOOL newVal) override;
    STDMETHODIMP get_ReportTitle(BSTR* pVal) override;
    STDMETHODIMP put_ReportTitle(BSTR newVal) override;
    STDMETHODIMP getPrinterInfo(LPWSTR* bstrDriverName, QvPaperOrientationEnum* paperOrientation,
                                QvPaperSizeEnum* paperSize, ULONG* pPaperWidth, ULONG* pPaperLength,
                                VARIANT_BOOL* pUseDefaultPrinter, VARIANT_BOOL* pUseDefaultPrinterSettings) override;
    STDMETHODIMP setPrinterInfo(LPWSTR bstrDriverName, QvPaperOrientationEnum paperOrientation,
                                QvPaperSizeEnum paperSize, ULONG paperWidth, ULONG paperLength,
                                VARIANT_BOOL vbUseDefaultPrinter, VARIANT_BOOL vbUseDefaultPrinterSettings) override;
    STDMETHODIMP get_IsLastPageKnown(VARIANT_BOOL* pVal) override;
    STDMETHODIMP put_IsLastPageKnown(VARIANT_BOOL newVal) override;
    STDMETHODIMP get_IsShowGroupTree(VARIANT_BOOL* pVal) override;
    STDMETHODIMP put_IsShowGroupTree(VARIANT_BOOL newVal) override;

    HRESULT CopyOrCompare(ITMWPageObjectInstance* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                          CopyOrCompareMode mode) override;
    void Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) override;

    // What the stream reader writes directly: the page record's numbers and flags, unchecked.
    struct Record {
        LONG pageWidth;
        LONG pageHeight;
        LONG leftMargin;
        LONG topMargin;
        LONG rightMargin;
        LONG bottomMargin;
        LONG pageNumber;
        LONG lastPageNumber;
        bool isLastPage;
        bool isPageComplete;
        bool isLastPageKnown;
    };
    void WriteRecord(const Record& record);

    // Keeps object alive as long as the page's arena lives (runs of the page's texts point at
    // the stream's shared font colours without a reference of their own). Before the arena is
    // handed over the page keeps it, and passes it on with the arena.
    HRESULT KeepAlive(IUnknown* object);
    // The stream's arena; also takes over what the page kept alive so far.
    HRESULT HoldArena(StringArena* arena);

private:
    // The three collections, made on first read; a failure is raised.
    void EnsureSections();
    void EnsureLines();
    void EnsureBoxes();

    LONG pageWidth_ = 0;
    LONG pageHeight_ = 0;
    LONG leftMargin_ = 0;
    LONG rightMargin_ = 0;
    LONG topMargin_ = 0;
    LONG bottomMargin_ = 0;
    LONG pageNumber_ = 0;
    LONG lastPageNumber_ = 0;
    bool isPageComplete_ = true;
    bool isLastPage_ = false;
    bool isLastPageKnown_ = false;
    bool isShowGroupTree_ = true;
    comkit::Bstr driverName_;
    QvPaperOrientationEnum paperOrientation_ = static_cast<QvPaperOrientationEnum>(0);
    QvPaperSizeEnum paperSize_ = static_cast<QvPaperSizeEnum>(0);
    ULONG paperWidth_ = 0;
    ULONG paperLength_ = 0;
    VARIANT_BOOL useDefaultPrinter_ = VARIANT_FALSE;
    VARIANT_BOOL useDefaultPrinterSettings_ = VARIANT_FALSE;
    comkit::ComPtr<ITMWSectionInstances> sections_;
    comkit::ComPtr<ITMWLineObjectInstances> lines_;
    comkit::ComPtr<ITMWBoxObjectInstances> boxes_;
    comkit::ComPtr<ITMWGroupTreeNodeID> drillDownContext_;
    comkit::ComPtr<ITMWSubreportContext> subreportContext_;
    comkit::Bstr reportName_;
    comkit::Bstr reportTitle_;
    std::vector<comkit::ComPtr<IUnknown>> kept_;
};
