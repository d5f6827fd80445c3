// The page stream's tag table: each record is created, read and filed by its tag, and the
// open parents change with the tags that open and close them. A record that a failed read
// or a missing parent leaves behind is deleted with its unique_ptr on every FALSE path.
#include <memory>

#include "src/QLDObjectModel/QLDAdornment.h"
#include "src/QLDObjectModel/QLDDebugInformation.h"
#include "src/QLDObjectModel/QLDFactory.h"
#include "src/QLDObjectModel/QLDFieldFormat.h"
#include "src/QLDObjectModel/QLDFieldInstanceInGridObjectInstance.h"
#include "src/QLDObjectModel/QLDFieldObject.h"
#include "src/QLDObjectModel/QLDFieldObjectInstance.h"
#include "src/QLDObjectModel/QLDFontColor.h"
#include "src/QLDObjectModel/QLDParagraphElement.h"
#include "src/QLDObjectModel/QLDTextInstanceInGridObjectInstance.h"
#include "src/QLDObjectModel/QLDTextObject.h"
#include "src/QLDObjectModel/QLDTextObjectInstance.h"
#include "src/QLDObjectModel/QLDObjectFormat.h"
#include "src/QLDObjectModel/QLDPageObjectInstance.h"
#include "src/QLDObjectModel/QLDPrinterInfo.h"
#include "src/QLDObjectModel/QLDReport.h"
#include "src/QLDObjectModel/QLDReportOptions.h"
#include "src/QLDObjectModel/QLDSectionInstance.h"
#include "src/QLDObjectModel/QLDSectionObject.h"
#include "src/QLDObjectModel/QLDSectionOptionsInstance.h"
#include "src/QLDObjectModel/QLDStringFormat.h"
#include "src/QLDObjectModel/QLDStyleSheetName.h"
#include "src/QLDObjectModel/QLDTotallerNodeID.h"
#include "src/QLDObjectModel/QLDViewContext.h"

namespace {

// Reads a new record into list; FALSE (and the record gone) when its read fails.
template <class Record, class List, class... Args>
BOOL ReadInto(List& list, Args... args) {
    auto record = std::make_unique<Record>();
    if (!record->Read(args...)) return FALSE;
    list.push_back(std::move(record));
    return TRUE;
}

// Reads a report-object definition and files it into the current report.
template <class Record>
BOOL ReadDefinition(CQLDFactory* factory, ITSLVReader* reader, StringArena* arena) {
    auto record = std::make_unique<Record>();
    if (!record->Read(reader, arena)) return FALSE;
    CQLDReport* report = nullptr;
    if (!factory->GetCurrentReport(&report)) return FALSE;
    report->AddReportObject(std::move(record));
    return TRUE;
}

// Reads a report-object instance and files it into the open section.
template <class Record>
BOOL ReadInstance(CQLDFactory* factory, ITSLVReader* reader, StringArena* arena) {
    auto record = std::make_unique<Record>();
    if (!record->Read(factory, reader, arena)) return FALSE;
    CQLDSectionInstance* section = factory->OpenSection();
    if (!section) return FALSE;
    section->AddObjectInstance(std::move(record));
    return TRUE;
}

// Reads a record that replaces the one held.
template <class Record, class... Args>
BOOL ReadReplacing(std::unique_ptr<Record>& held, Args... args) {
    held.reset();
    auto record = std::make_unique<Record>();
    if (!record->Read(args...)) return FALSE;
    held = std::move(record);
    return TRUE;
}

}  // namespace

BOOL CQLDFactory::DispatchRecord(ULONG tag, BOOL* done, BOOL* skip) {
    *done = FALSE;
    *skip = FALSE;
    ITSLVReader* reader = reader_.Get();
    StringArena* arena = arena_;
    CQLDReport* report = nullptr;

    switch (tag) {
    case 0:
        *done = TRUE;
        return TRUE;

    case 3:
    case 5:
        return ReadInto<CQLDReport>(reports_, reader);

    case 9:
        return ReadInto<CQLDPageObjectInstance>(pages_, reader);
    case 11:
        // The body is left for the reader to step over; every field keeps its default.
        pages_.push_back(std::make_unique<CQLDPageObjectInstance>());
        return TRUE;

    case 13:
        return ReadInto<CQLDFontColor>(fontColors_, reader, arena);
    case 14:
        return ReadInto<CQLDObjectFormat>(objectFormats_, this, reader);
    case 15:
        return ReadInto<CQLDAdornment>(adornments_, reader);
    case 16:
        fieldFormats_.push_back(std::make_unique<CQLDFieldFormat>());
        *skip = TRUE;
        return TRUE;
    case 21: {
        auto format = std::make_unique<CQLDStringFormat>();
        if (!format->Read(reader)) return FALSE;
        CQLDFieldFormat* fieldFormat = nullptr;
        if (!GetLastFieldFormat(&fieldFormat)) return FALSE;
        fieldFormat->SetStringFormat(std::move(format));
        return TRUE;
    }

    case 26:
        return ReadDefinition<CQLDFieldObject>(this, reader, arena);
    case 27:
        return ReadDefinition<CQLDTextObject>(this, reader, arena);
    case 28: {
        auto text = std::make_unique<CQLDTextObject>();
        if (!text->Read(reader, arena) || !GetCurrentReport(&report)) return FALSE;
        openParagraphs_ = &text->Paragraphs();
        report->AddReportObject(std::move(text));
        return TRUE;
    }
    case 29:
        openParagraphs_ = nullptr;
        *skip = TRUE;
        return TRUE;
    case 30: {
        auto paragraph = std::make_unique<CQLDParagraph>(this);
        if (!paragraph->Read(reader) || !openParagraphs_) return FALSE;
        openParagraphs_->push_back(std::move(paragraph));
        return TRUE;
    }
    case 32: {
        auto line = std::make_unique<CQLDTextLine>(arena);
        CQLDParagraph* paragraph = LastParagraph();
        if (!line->Read(reader) || !paragraph) return FALSE;
        paragraph->AddTextLine(std::move(line));
        return TRUE;
    }
    case 34: {
        auto tabStop = std::make_unique<CQLDTabStop>();
        return tabStop->Read(reader) && AddTabStop(std::move(tabStop));
    }
    case 35:
    case 36: {
        // A run that cannot be filed stays in the arena, which frees it with the rest.
        _MWParagraphElement* run = nullptr;
        BOOL read = tag == 35 ? CQLDTextElement::Read(reader, arena, &run) : CQLDTabElement::Read(reader, arena, &run);
        return read && AppendParagraphElement(run);
    }
    case 95: {
        auto tabUnit = std::make_unique<CQLDTabUnit>();
        return tabUnit->Read(reader, arena) && AddTabUnit(std::move(tabUnit));
    }

    case 48:
        return ReadInstance<CQLDFieldObjectInstance>(this, reader, arena);
    case 49:
    case 51: {
        auto text = std::make_unique<CQLDTextObjectInstance>();
        if (!text->Read(this, reader, arena) || !openSection_) return FALSE;
        if (tag == 49) openParagraphs_ = &text->Paragraphs();
        openSection_->AddObjectInstance(std::move(text));
        return TRUE;
    }
    case 50:
    case 60:
        openParagraphs_ = nullptr;
        *skip = TRUE;
        return TRUE;
    case 59: {
        // Outside a grid the cell is filed nowhere, but it still collects its paragraphs.
        auto cell = std::make_unique<CQLDTextInstanceInGridObjectInstance>();
        if (!cell->Read(this, reader, arena)) return FALSE;
        openParagraphs_ = &cell->Paragraphs();
        orphans_.push_back(std::move(cell));
        return TRUE;
    }
    case 61: {
        auto cell = std::make_unique<CQLDTextInstanceInGridObjectInstance>();
        return cell->Read(this, reader, arena);
    }
    case 58: {
        // A cell belongs to the open grid; with none open it is dropped and the parse goes on.
        auto cell = std::make_unique<CQLDFieldInstanceInGridObjectInstance>();
        return cell->Read(this, reader, arena);
    }

    // Definitions whose report is looked up before their body is read: without one the stream
    // is rejected unread. OLE definitions inside a 114 ... 115 bracket are stepped over first.
    case 38:
    case 39:
    case 40:
    case 41:
    case 42:
    case 45:
    case 78:
    case 84:
        *skip = TRUE;
        if (tag == 45 && ignoreOleDefinitions_) return TRUE;
        return GetCurrentReport(&report);

    case 46: {
        auto section = std::make_unique<CQLDSectionInstance>();
        if (!section->Read(this, reader, arena)) return FALSE;
        CQLDPageObjectInstance* page = nullptr;
        if (!GetCurrentPage(&page)) return FALSE;
        openSection_ = section.get();
        page->AddSection(std::move(section));
        return TRUE;
    }
    case 47:
        openSection_ = nullptr;
        *skip = TRUE;
        return TRUE;

    case 71:
        ++imageReportA_;
        *skip = TRUE;
        return TRUE;

    case 76: {
        auto nodeId = std::make_unique<CQLDTotallerNodeID>();
        if (!nodeId->Read(reader, arena)) return FALSE;
        if (!GetCurrentReport(&report)) return FALSE;
        report->AddTotallerNodeID(std::move(nodeId));
        return TRUE;
    }

    case 81:
        return ReadReplacing(printerInfo_, reader, arena);
    case 82:
        return ReadReplacing(reportOptions_, reader);

    case 91: {
        auto section = std::make_unique<CQLDSectionObject>();
        if (!section->Read(reader, arena)) return FALSE;
        if (!GetCurrentReport(&report)) return FALSE;
        report->AddSectionObject(std::move(section));
        return TRUE;
    }
    case 92:
        return ReadInto<CQLDSectionOptionsInstance>(sectionOptions_, this, reader, arena);
    case 93:
        return ReadInto<CQLDStyleSheetName>(styleSheets_, reader, arena);
    case 94: {
        viewContext_.reset();
        auto record = std::make_unique<QLDViewContextRecord>();
        *record = {};
        if (!ReadViewContextRecord(record.get(), reader, arena)) return FALSE;
        viewContext_ = std::move(record);
        return TRUE;
    }
    case 105: {
        debugInformation_.reset();
        auto record = std::make_unique<QLDDebugInformationRecord>();
        *record = {};
        if (!ReadDebugInformationRecord(record.get(), reader, arena)) return FALSE;
        debugInformation_ = std::move(record);
        return TRUE;
    }

    // Bodies neither read nor skipped: the reader finds the next record by itself.
    case 37:
    case 96: case 97: case 98: case 99: case 100: case 101: case 102: case 103: case 104:
    case 107:
    case 108:
    case 110:
        return TRUE;
    case 53:
        return TRUE;  // closes the open grid
    case 111:
        ++imageReportB_;
        return TRUE;

    case 114:
        ignoreOleDefinitions_ = 1;
        *skip = TRUE;
        return TRUE;
    case 115:
        ignoreOleDefinitions_ = 0;
        *skip = TRUE;
        return TRUE;
    case 116:
        ignoreOleInstances_ = 1;
        *skip = TRUE;
        return TRUE;
    case 117:
        ignoreOleInstances_ = 0;
        *skip = TRUE;
        return TRUE;

    default:
        // Tags above the table, the skipped tags, and the report-object, text, graphic, grid,
        // image and subreport records that this reader steps over.
        *skip = TRUE;
        return TRUE;
    }
}
