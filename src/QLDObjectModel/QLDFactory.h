#pragma once
// Turns one page stream into a page object tree: the bytes are read record by record through
// the outside record reader, each record is filed by its tag into the parse state kept here,
// then the shared formatting objects and the page are built. One call at a time per factory.
#include <windows.h>

#include <map>
#include <memory>
#include <vector>

#include "comkit/ComPtr.h"
#include "comkit/Dispatch.h"
#include "comkit/Object.h"
#include "src/QLDObjectModel/QLDParagraph.h"
#include "tslv.h"
#include "vellumark.h"

class CQLDAdornment;
class CQLDParagraph;
class CQLDTabStop;
class CQLDTabUnit;
class CQLDFieldFormat;
class CQLDFontColor;
class CQLDGridObjectInstance;
class CQLDOlapGridSectionHeadInstance;
class CQLDObjectFormat;
class CQLDPageObjectInstance;
class CQLDPrinterInfo;
class CQLDReport;
class CQLDReportObjectInstance;
class CQLDReportOptions;
class CQLDSectionInstance;
class CQLDSectionOptionsInstance;
class CQLDStyleSheetName;
class StringArena;
struct QLDDebugInformationRecord;
struct QLDGridLineRecord;
struct QLDViewContextRecord;

class CQLDFactory : public comkit::SupportErrorInfoFor<ITMWQLDFactory>,
                    public comkit::DualInterface<ITMWQLDFactory>,
                    public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry* const kInterfaces;

    CQLDFactory();
    ~CQLDFactory();

    // ITMWQLDFactory
    STDMETHODIMP GetPageObject(VARIANT qldData, ITMWPageObjectInstance** ppPageObject) override;
    STDMETHODIMP GetLocaleSpecificPageObject(VARIANT qldData, ULONG locale,
                                             ITMWPageObjectInstance** ppPageObject) override;

    // The parse, step by step.
    void Reset();
    // Reset, and the running number, image report indexes, open parents and OLE ignore flags
    // back to their start.
    void ClearParseState();
    HRESULT ReadRecordStream(IStream* stream);
    BOOL DispatchRecord(ULONG tag, BOOL* done, BOOL* skip);
    HRESULT CreateSharedObjects();
    HRESULT BuildPageObject(ITMWPageObjectInstance** out);
    HRESULT AttachViewContextAndDebugInformation(ITMWPageObjectInstance* page);

    // What the records ask of the parse state. List lookups give FALSE (out unchanged) outside the list.
    BOOL GetAdornment(int i, CQLDAdornment** out) const;
    BOOL GetObjectFormat(int i, CQLDObjectFormat** out) const;
    BOOL GetFieldFormat(int i, CQLDFieldFormat** out) const;
    BOOL GetStyleSheetName(int i, CQLDStyleSheetName** out) const;
    BOOL GetSectionOptions(int i, CQLDSectionOptionsInstance** out) const;
    BOOL GetCurrentReport(CQLDReport** out) const;
    BOOL GetCurrentPage(CQLDPageObjectInstance** out) const;
    BOOL GetLastFieldFormat(CQLDFieldFormat** out) const;
    BOOL GetPage(int i, CQLDPageObjectInstance** out) const;
    BOOL GetReport(int i, CQLDReport** out) const;
    // Grid-line style i and TRUE; out := null and FALSE outside the list.
    BOOL GetGridLine(int i, QLDGridLineRecord** out) const;
    CQLDGridObjectInstance* OpenGrid() const { return openGrid_; }
    CQLDOlapGridSectionHeadInstance* OpenOlapSectionHead() const { return openOlapHead_; }
    // The position of the open grid, else of the open OLAP section head; FALSE when neither is open.
    BOOL GetCurrentGridPosition(POINT* out) const;
    // S_OK with out unchanged outside the list; E_POINTER for a null out.
    HRESULT GetBorderObject(int i, ITMWRuntimeBorder** out) const;
    HRESULT GetFontColorObject(int i, ITMWRuntimeFontColor** out) const;
    // The localised object-kind name of a module string id in the factory's language, in the
    // current arena; null for id 0 or when none can be had.
    const wchar_t* LookupLocalizedName(UINT id);
    LONG NextRunningNumber() { return runningNumber_++; }

    // The paragraph services: each files into the open paragraph container's last paragraph
    // (its last line for runs and tab units) and gives FALSE when there is none.
    BOOL AppendParagraphElement(_MWParagraphElement* run);
    BOOL AddTabStop(std::unique_ptr<CQLDTabStop> tabStop);
    BOOL AddTabUnit(std::unique_ptr<CQLDTabUnit> tabUnit);

    // What a parse left, for the build and for in-process checks.
    StringArena* CurrentArena() const { return arena_; }
    const CQLDPrinterInfo* PrinterInfo() const { return printerInfo_.get(); }
    const CQLDReportOptions* ReportOptions() const { return reportOptions_.get(); }
    const QLDViewContextRecord* ViewContextRecord() const { return viewContext_.get(); }
    const QLDDebugInformationRecord* DebugInformationRecord() const { return debugInformation_.get(); }
    size_t ReportCount() const { return reports_.size(); }
    size_t PageCount() const { return pages_.size(); }
    size_t FieldFormatCount() const { return fieldFormats_.size(); }
    size_t BorderObjectCount() const { return borders_.size(); }
    size_t FontColorObjectCount() const { return fontColorObjects_.size(); }
    const std::vector<comkit::ComPtr<ITMWRuntimeFontColor>>& SharedFontColors() const { return fontColorObjects_; }
    CQLDSectionInstance* OpenSection() const { return openSection_; }
    QLDParagraphList* OpenParagraphContainer() const { return openParagraphs_; }
    bool IgnoresOleDefinitions() const { return ignoreOleDefinitions_ != 0; }
    bool IgnoresOleInstances() const { return ignoreOleInstances_ != 0; }
    LONG ImageReportIndexA() const { return imageReportA_; }
    LONG ImageReportIndexB() const { return imageReportB_; }
    LCID Locale() const { return locale_; }
    // The tag of the record that rejected the last stream.
    ULONG RejectedTag() const { return rejectedTag_; }

private:
    template <class Record>
    using List = std::vector<std::unique_ptr<Record>>;

    void ReleaseArena();
    // An image record of the kind, filed into the picture table of report number reportIndex.
    BOOL ReadImage(MwImageFormatEnum kind, LONG reportIndex);
    // A cell goes to the open grid, else to the open OLAP section head; FALSE (the cell handed
    // back) when neither is open.
    BOOL FileCell(std::unique_ptr<CQLDReportObjectInstance>& cell);
    BOOL ReadSectionHead(ITSLVReader* reader, StringArena* arena);
    CQLDParagraph* LastParagraph() const;
    CQLDTextLine* LastTextLine() const;

    comkit::ComPtr<ITSLVReader> reader_;
    List<CQLDAdornment> adornments_;
    List<CQLDFontColor> fontColors_;
    List<CQLDObjectFormat> objectFormats_;
    List<CQLDFieldFormat> fieldFormats_;
    List<CQLDStyleSheetName> styleSheets_;
    List<CQLDSectionOptionsInstance> sectionOptions_;
    List<CQLDReport> reports_;
    List<CQLDPageObjectInstance> pages_;
    // Records that no parent took (a text cell outside any grid); kept until the next reset,
    // since one of them may hold the open paragraph container.
    List<CQLDReportObjectInstance> orphans_;
    std::vector<comkit::ComPtr<ITMWRuntimeBorder>> borders_;
    std::vector<comkit::ComPtr<ITMWRuntimeFontColor>> fontColorObjects_;
    CQLDSectionInstance* openSection_ = nullptr;
    CQLDGridObjectInstance* openGrid_ = nullptr;
    CQLDOlapGridSectionHeadInstance* openOlapHead_ = nullptr;
    std::vector<std::unique_ptr<QLDGridLineRecord>> gridLines_;
    QLDParagraphList* openParagraphs_ = nullptr;
    LONG imageReportA_ = 0, imageReportB_ = 0;
    LONG runningNumber_ = 0;
    std::unique_ptr<CQLDReportOptions> reportOptions_;
    std::unique_ptr<CQLDPrinterInfo> printerInfo_;
    std::unique_ptr<QLDViewContextRecord> viewContext_;
    std::unique_ptr<QLDDebugInformationRecord> debugInformation_;
    StringArena* arena_ = nullptr;  // one reference while a parse runs
    LONG ignoreOleDefinitions_ = 0, ignoreOleInstances_ = 0;
    std::map<UINT, const wchar_t*> names_;
    LCID locale_;
    ULONG rejectedTag_ = 0;
};
