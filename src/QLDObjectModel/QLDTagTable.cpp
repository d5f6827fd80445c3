// The page stream's tag table: each record is created, read and filed by its tag, and the
// open parents change with the tags that open and close them. A record that a failed read
// or a missing parent leaves behind is deleted with its unique_ptr on every FALSE path and
// every rejection raised.
#include <memory>

#include "src/QLDObjectModel/QLDRead.h"

#include "src/QLDObjectModel/QLDAdornment.h"
#include "src/QLDObjectModel/QLDAnalysisObject.h"
#include "src/QLDObjectModel/QLDBlobFieldObject.h"
#include "src/QLDObjectModel/QLDBlobFieldObjectInstance.h"
#include "src/QLDObjectModel/QLDBoxObjectInstance.h"
#include "src/QLDObjectModel/QLDChartObjectInstance.h"
#include "src/QLDObjectModel/QLDDebugInformation.h"
#include "src/QLDObjectModel/QLDFactory.h"
#include "src/QLDObjectModel/QLDFieldFormat.h"
#include "src/QLDObjectModel/QLDFieldInstanceInGridObjectInstance.h"
#include "src/QLDObjectModel/QLDFieldObject.h"
#include "src/QLDObjectModel/QLDFieldObjectInstance.h"
#include "src/QLDObjectModel/QLDFlashObject.h"
#include "src/QLDObjectModel/QLDFlashObjectInstance.h"
#include "src/QLDObjectModel/QLDFontColor.h"
#include "src/QLDObjectModel/QLDGraphObject.h"
#include "src/QLDObjectModel/QLDGridLabel.h"
#include "src/QLDObjectModel/QLDGridLine.h"
#include "src/QLDObjectModel/QLDGridObject.h"
#include "src/QLDObjectModel/QLDGridObjectInstance.h"
#include "src/QLDObjectModel/QLDGridRow.h"
#include "src/QLDObjectModel/QLDOlapGridSectionHeadInstance.h"
#include "src/QLDObjectModel/QLDGraphicObjectInstance.h"
#include "src/QLDObjectModel/QLDImage.h"
#include "src/QLDObjectModel/QLDLineObject.h"
#include "src/QLDObjectModel/QLDLineObjectInstance.h"
#include "src/QLDObjectModel/QLDMapObjectInstance.h"
#include "src/QLDObjectModel/QLDParagraphElement.h"
#include "src/QLDObjectModel/QLDTextInstanceInGridObjectInstance.h"
#include "src/QLDObjectModel/QLDTextObject.h"
#include "src/QLDObjectModel/QLDTextObjectInstance.h"
#include "src/QLDObjectModel/QLDObjectFormat.h"
#include "src/QLDObjectModel/QLDOleObjectInstance.h"
#include "src/QLDObjectModel/QLDOnDemandSubreportObjectInstance.h"
#include "src/QLDObjectModel/QLDPageObjectInstance.h"
#include "src/QLDObjectModel/QLDPlaceHolderObjectInstance.h"
#include "src/QLDObjectModel/QLDPrinterInfo.h"
#include "src/QLDObjectModel/QLDReport.h"
#include "src/QLDObjectModel/QLDReportOptions.h"
#include "src/QLDObjectModel/QLDSectionInstance.h"
#include "src/QLDObjectModel/QLDSectionObject.h"
#include "src/QLDObjectModel/QLDSectionOptionsInstance.h"
#include "src/QLDObjectModel/QLDStringFormat.h"
#include "src/QLDObjectModel/QLDStyleSheetName.h"
#include "src/QLDObjectModel/QLDSubreportObject.h"
#include "src/QLDObjectModel/QLDSubreportObjectInstance.h"
#include "src/QLDObjectModel/QLDTotallerNodeID.h"
#include "src/QLDObjectModel/QLDViewContext.h"

namespace {

// The texts travel as bare pointers to the record loop, which adds them to its error. Static
// storage keeps them valid after the exception has left the dispatch.
const wchar_t kNoReport[] = L"no report record comes before it";
const wchar_t kNoPage[] = L"no page record comes before it";
const wchar_t kNoSection[] = L"no section is open to take it";
const wchar_t kNoGrid[] = L"no grid is open to take it";
const wchar_t kNoParagraphs[] = L"no text object is open to take its paragraph";
const wchar_t kNoParagraph[] = L"no paragraph is open to take it";
const wchar_t kNoImageReport[] = L"the picture's report is not there";
const wchar_t kNoFieldFormat[] = L"no field format comes before it";

// Reads a new record into list; FALSE (and the record gone) when its read fails.
template <class Record, class List, class... Args>
BOOL ReadInto(List& list, Args... args) {
    // The record joins the list only after a good read, so a failed one takes no place and does
    // not shift the positions by which other records name entries.
    auto record = std::make_unique<Record>();
    if (!record->Read(args...)) return FALSE;
    list.push_back(std::move(record));
    return TRUE;
}

// Reads a report-object definition and files it into the current report.
template <class Record>
BOOL ReadDefinition(CQLDFactory* factory, ITSLVReader* reader, StringArena* arena) {
    // The body is read before the report is looked up, so a bad body is the failure that shows
    // when both are wrong.
    auto record = std::make_unique<Record>();
    if (!record->Read(reader, arena)) return FALSE;
    CQLDReport* report = nullptr;
    if (!factory->GetCurrentReport(&report)) qld::RejectRecord(kNoReport);
    report->AddReportObject(std::move(record));
    return TRUE;
}

// A definition whose body is read only when there is a report to file it into.
template <class Record>
BOOL ReadDefinitionOfReport(CQLDFactory* factory, ITSLVReader* reader, StringArena* arena) {
    // The lookup here serves as a check made ahead of the read; ReadDefinition then looks the
    // report up again to file the record.
    CQLDReport* report = nullptr;
    if (!factory->GetCurrentReport(&report)) qld::RejectRecord(kNoReport);
    return ReadDefinition<Record>(factory, reader, arena);
}

// Reads a line or box of the page and files it into the current page.
template <class Record, class File>
BOOL ReadDrawing(CQLDFactory* factory, ITSLVReader* reader, File file) {
    // File is a pointer to a member function of the page, which lets lines and boxes share this
    // code and still end up in separate lists.
    auto record = std::make_unique<Record>();
    CQLDPageObjectInstance* page = nullptr;
    if (!record->Read(factory, reader)) return FALSE;
    if (!factory->GetCurrentPage(&page)) qld::RejectRecord(kNoPage);
    (page->*file)(std::move(record));
    return TRUE;
}

// Reads a report-object instance and files it into the open section.
template <class Record>
BOOL ReadInstance(CQLDFactory* factory, ITSLVReader* reader, StringArena* arena) {
    auto record = std::make_unique<Record>();
    if (!record->Read(factory, reader, arena)) return FALSE;
    // The section is asked for after the read, and taking the record makes it the owner.
    CQLDSectionInstance* section = factory->OpenSection();
    if (!section) qld::RejectRecord(kNoSection);
    section->AddObjectInstance(std::move(record));
    return TRUE;
}

// Reads a record that replaces the one held.
template <class Record, class... Args>
BOOL ReadReplacing(std::unique_ptr<Record>& held, Args... args) {
    // The old record goes first, so when the new one cannot be read nothing is held, and the
    // earlier values do not pass for the current ones.
    held.reset();
    auto record = std::make_unique<Record>();
    if (!record->Read(args...)) return FALSE;
    held = std::move(record);
    return TRUE;
}

}  // namespace

BOOL CQLDFactory::ReadImage(MwImageFormatEnum kind, LONG reportIndex) {
    auto image = std::make_unique<CQLDImage>();
    if (!image->Read(reader_.Get())) return FALSE;
    // The picture's format follows from the record's tag, so the caller supplies it.
    image->SetKind(kind);
    CQLDReport* report = nullptr;
    // The report is found by the index passed in and need not be the current one.
    if (!GetReport(reportIndex, &report)) qld::RejectRecord(kNoImageReport);
    report->AddImage(std::move(image));
    return TRUE;
}

// Takes the cell only when it returns TRUE. On FALSE the caller's pointer is untouched, so the
// caller can still keep the cell or let it go. An open grid comes before an open section head when
// both are there.
BOOL CQLDFactory::FileCell(std::unique_ptr<CQLDReportObjectInstance>& cell) {
    if (openGrid_)
        openGrid_->AddCell(std::move(cell));
    else if (openOlapHead_)
        openOlapHead_->AddCell(std::move(cell));
    else
        return FALSE;
    return TRUE;
}

// A section head attaches to the grid instance just read, in place of an earlier head; one
// that finds no grid is kept unbuilt. Either way it is the open section head.
BOOL CQLDFactory::ReadSectionHead(ITSLVReader* reader, StringArena* arena) {
    auto head = std::make_unique<CQLDOlapGridSectionHeadInstance>();
    if (!head->Read(this, reader, arena)) return FALSE;
    // Checked before openOlapHead_ is set, so a rejected head, which is deleted on the way out,
    // leaves no pointer to itself behind.
    if (!openSection_) qld::RejectRecord(kNoSection);
    // The plain pointer stays good through the moves below, since moving a unique_ptr leaves the
    // object where it is.
    openOlapHead_ = head.get();
    CQLDReportObjectInstance* last = nullptr;
    // Looks at the last object of the section and not at openGrid_, so a head that comes after the
    // grid's closing tag 53 still finds its grid. The kind check is what makes the cast below
    // valid.
    if (openSection_->GetLastObjectInstance(&last) && last->Kind() == mwObjectInstanceKindCrossTabObject) {
        std::unique_ptr<CQLDOlapGridSectionHeadInstance> replaced =
            static_cast<CQLDGridObjectInstance*>(last)->AttachSectionHead(std::move(head));
        // The earlier head is kept alive, because openParagraphs_ may still point into one of its
        // cells.
        if (replaced) orphans_.push_back(std::move(replaced));
    } else {
        orphans_.push_back(std::move(head));
    }
    return TRUE;
}

// Handles one record for the record loop. TRUE accepts it; FALSE or a rejection makes the loop
// raise an error with the tag. Setting *done ends the loop, and *skip has it step over the rest of
// the body. openSection_, openGrid_, openOlapHead_ and openParagraphs_ are plain pointers to
// objects owned elsewhere, set by one tag and used by later ones, so the order of records matters.
// A new case should set such a pointer only once nothing can reject the record any more.
BOOL CQLDFactory::DispatchRecord(ULONG tag, BOOL* done, BOOL* skip) {
    *done = FALSE;
    *skip = FALSE;
    ITSLVReader* reader = reader_.Get();
    StringArena* arena = arena_;
    CQLDReport* report = nullptr;

    switch (tag) {
    // The end record; the loop returns without asking for another.
    case 0:
        *done = TRUE;
        return TRUE;

    case 3:
    case 5:
        return ReadInto<CQLDReport>(reports_, reader);

    case 9:
        return ReadInto<CQLDPageObjectInstance>(pages_, reader);
    // The page has no content here but still takes a place in pages_, so the places of later
    // pages, by which subreports name them, stay right.
    case 11:
        // The body is left for the reader to step over; every field keeps its default.
        pages_.push_back(std::make_unique<CQLDPageObjectInstance>());
        return TRUE;

    // Font colours are named by their position in this list, so records must be added in stream
    // order.
    case 13:
        return ReadInto<CQLDFontColor>(fontColors_, reader, arena);
    case 14:
        return ReadInto<CQLDObjectFormat>(objectFormats_, this, reader);
    case 15:
        return ReadInto<CQLDAdornment>(adornments_, reader);
    // Nothing of this body is kept; the empty format is there for a later tag 21 to put its
    // indents into.
    case 16:
        fieldFormats_.push_back(std::make_unique<CQLDFieldFormat>());
        *skip = TRUE;
        return TRUE;
    case 21: {
        auto format = std::make_unique<CQLDStringFormat>();
        if (!format->Read(reader)) return FALSE;
        CQLDFieldFormat* fieldFormat = nullptr;
        // The indents belong to the field format added last, so a tag 21 with no tag 16 before it
        // is rejected.
        if (!GetLastFieldFormat(&fieldFormat)) qld::RejectRecord(kNoFieldFormat);
        fieldFormat->SetStringFormat(std::move(format));
        return TRUE;
    }

    case 26:
        return ReadDefinition<CQLDFieldObject>(this, reader, arena);
    case 27:
        return ReadDefinition<CQLDTextObject>(this, reader, arena);
    // Like tag 27, but the text object also stays open for paragraphs, which ReadDefinition has no
    // means to do.
    case 28: {
        auto text = std::make_unique<CQLDTextObject>();
        if (!text->Read(reader, arena)) return FALSE;
        if (!GetCurrentReport(&report)) qld::RejectRecord(kNoReport);
        // Taken before the move, after which text is null. The list lies inside the object, so its
        // address holds while the report owns it.
        openParagraphs_ = &text->Paragraphs();
        report->AddReportObject(std::move(text));
        return TRUE;
    }
    // Closes the text object, so that a paragraph coming later is rejected and not added to a
    // finished text.
    case 29:
        openParagraphs_ = nullptr;
        *skip = TRUE;
        return TRUE;
    case 30: {
        auto paragraph = std::make_unique<CQLDParagraph>(this);
        if (!paragraph->Read(reader)) return FALSE;
        // Needs a text opened by tag 28, 49 or 59, whichever came last.
        if (!openParagraphs_) qld::RejectRecord(kNoParagraphs);
        openParagraphs_->push_back(std::move(paragraph));
        return TRUE;
    }
    case 32: {
        auto line = std::make_unique<CQLDTextLine>(arena);
        // A line record carries no parent of its own; it goes to the paragraph added last.
        CQLDParagraph* paragraph = LastParagraph();
        if (!line->Read(reader)) return FALSE;
        if (!paragraph) qld::RejectRecord(kNoParagraph);
        paragraph->AddTextLine(std::move(line));
        return TRUE;
    }
    case 34: {
        auto tabStop = std::make_unique<CQLDTabStop>();
        // The tab stop is added only after a good read; a FALSE from either call fails the record
        // with the loop's general reason.
        return tabStop->Read(reader) && AddTabStop(std::move(tabStop));
    }
    case 35:
    case 36: {
        // A run that cannot be filed stays in the arena, which frees it with the rest.
        _MWParagraphElement* run = nullptr;
        BOOL read = tag == 35 ? CQLDTextElement::Read(reader, arena, &run) : CQLDTabElement::Read(reader, arena, &run);
        // A failed read ends here, so a null or unfinished run is not appended.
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
        if (!text->Read(this, reader, arena)) return FALSE;
        if (!openSection_) qld::RejectRecord(kNoSection);
        // Both tags file the text alike, but 51 opens no paragraph list and leaves the one that is
        // open, if any, as it was.
        if (tag == 49) openParagraphs_ = &text->Paragraphs();
        openSection_->AddObjectInstance(std::move(text));
        return TRUE;
    }
    // One closing step serves the section's text objects (49) and the grid's text cells (59),
    // since they share the one pointer.
    case 50:
    case 60:
        openParagraphs_ = nullptr;
        *skip = TRUE;
        return TRUE;
    case 59: {
        // Outside a grid the cell is filed nowhere, but it still collects its paragraphs.
        auto text = std::make_unique<CQLDTextInstanceInGridObjectInstance>();
        if (!text->Read(this, reader, arena)) return FALSE;
        openParagraphs_ = &text->Paragraphs();
        // FileCell takes a reference to a pointer of the base type, to which a pointer of the
        // derived type cannot bind.
        std::unique_ptr<CQLDReportObjectInstance> cell = std::move(text);
        // The cell has to live on, because openParagraphs_ points into it and the next paragraphs
        // are pushed there.
        if (!FileCell(cell)) orphans_.push_back(std::move(cell));
        return TRUE;
    }
    case 58:
    case 61: {
        // A cell belongs to the open grid or section head; with neither open it is dropped.
        std::unique_ptr<CQLDReportObjectInstance> cell;
        if (tag == 58)
            cell = std::make_unique<CQLDFieldInstanceInGridObjectInstance>();
        else
            cell = std::make_unique<CQLDTextInstanceInGridObjectInstance>();
        if (!cell->Read(this, reader, arena)) return FALSE;
        // The result can be ignored: a cell that was not filed is deleted with the local pointer,
        // and nothing refers to it, as neither tag opens a paragraph list.
        FileCell(cell);
        return TRUE;
    }

    case 52: {
        auto grid = std::make_unique<CQLDGridObjectInstance>();
        if (!grid->Read(this, reader, arena)) return FALSE;
        if (!openSection_) qld::RejectRecord(kNoSection);
        // Set only after the section check and before the move, so it refers to a grid that the
        // section is about to own.
        openGrid_ = grid.get();
        openSection_->AddObjectInstance(std::move(grid));
        return TRUE;
    }
    // Ends the filing of cells, areas and lines into this grid; the grid itself stays with its
    // section.
    case 53:
        openGrid_ = nullptr;
        return TRUE;
    case 54:
    case 55:
    case 56: {
        std::unique_ptr<CQLDGridArea> area;
        if (tag == 54)
            area = std::make_unique<CQLDGridRow>();
        else if (tag == 55)
            area = std::make_unique<CQLDGridColumn>();
        else
            area = std::make_unique<CQLDGridLabel>();
        if (!area->Read(reader)) return FALSE;
        // Rows, columns and labels need a real grid; an open section head, which is enough for
        // cells, does not count here.
        if (!openGrid_) qld::RejectRecord(kNoGrid);
        openGrid_->AddArea(std::move(area));
        return TRUE;
    }
    case 85:
        return ReadSectionHead(reader, arena);
    // The head stays alive with its grid or in orphans_; what ends is its part in taking cells.
    case 86:
        openOlapHead_ = nullptr;
        *skip = TRUE;
        return TRUE;
    case 87: {
        auto style = std::make_unique<QLDGridLineRecord>();
        // Read by a free function into a plain record, so ReadInto, which calls a Read method,
        // does not fit.
        if (!ReadGridLineRecord(style.get(), reader)) return FALSE;
        // Styles are kept by the factory and not by a grid, so they may come while no grid is
        // open; the lines of tag 88 need one.
        gridLines_.push_back(std::move(style));
        return TRUE;
    }
    case 88: {
        auto line = std::make_unique<QLDGridLineInstanceRecord>();
        if (!ReadGridLineInstanceRecord(line.get(), this, reader)) return FALSE;
        if (!openGrid_) qld::RejectRecord(kNoGrid);
        openGrid_->AddGridLine(std::move(line));
        return TRUE;
    }

    case 39:
        return ReadDefinitionOfReport<CQLDGraphObject>(this, reader, arena);
    case 40:
        return ReadDefinitionOfReport<CQLDChartObject>(this, reader, arena);
    case 41:
        return ReadDefinitionOfReport<CQLDBlobFieldObject>(this, reader, arena);
    case 42: {
        // The definition composes its tool-tip text through the factory's localised names.
        if (!GetCurrentReport(&report)) qld::RejectRecord(kNoReport);
        // The constructor needs the factory, while ReadDefinitionOfReport makes its records
        // without arguments, so the same order of check, read and filing is written out here.
        auto subreport = std::make_unique<CQLDSubreportObject>(this);
        if (!subreport->Read(reader, arena)) return FALSE;
        report->AddReportObject(std::move(subreport));
        return TRUE;
    }
    case 66:
        return ReadInstance<CQLDSubreportObjectInstance>(this, reader, arena);
    case 80:
        return ReadInstance<CQLDOnDemandSubreportObjectInstance>(this, reader, arena);
    case 43:
        return ReadDefinition<CQLDLineObject>(this, reader, arena);
    case 44:
        return ReadDefinition<CQLDBoxObject>(this, reader, arena);
    case 45:
        // The flag is set by tag 114 and cleared by 115. Definitions between the two are stepped
        // over and accepted, even when no report is there.
        if (ignoreOleDefinitions_) {
            *skip = TRUE;
            return TRUE;
        }
        return ReadDefinitionOfReport<CQLDOleObject>(this, reader, arena);
    case 78:
        return ReadDefinitionOfReport<CQLDMapObject>(this, reader, arena);
    case 109:
        return ReadDefinition<CQLDFlashObject>(this, reader, arena);

    case 62:
        return ReadInstance<CQLDGraphicObjectInstance>(this, reader, arena);
    case 63:
        return ReadInstance<CQLDChartObjectInstance>(this, reader, arena);
    case 64:
    case 65:
        return ReadInstance<CQLDBlobFieldObjectInstance>(this, reader, arena);
    case 69:
        // Has its own flag, set by tag 116 and cleared by 117, so instances can be left out while
        // definitions are still read, or the other way round.
        if (ignoreOleInstances_) {
            *skip = TRUE;
            return TRUE;
        }
        return ReadInstance<CQLDOleObjectInstance>(this, reader, arena);
    case 79: {
        auto map = std::make_unique<CQLDMapObjectInstance>();
        if (!map->Read(this, reader, arena)) return FALSE;
        // A map with an image id from this limit up is read and then dropped. The test comes
        // before the section lookup, so such a map is accepted even with no section open.
        if (map->ImageId() >= CQLDMapObjectInstance::kFirstDroppedImageId) return TRUE;
        CQLDSectionInstance* section = OpenSection();
        if (!section) qld::RejectRecord(kNoSection);
        section->AddObjectInstance(std::move(map));
        return TRUE;
    }
    case 112:
        return ReadInstance<CQLDFlashObjectInstance>(this, reader, arena);

    // Lines and boxes belong to the page and not to a section, so they can come when no section is
    // open.
    case 67:
        return ReadDrawing<CQLDLineObjectInstance>(this, reader, &CQLDPageObjectInstance::AddLine);
    case 68:
        return ReadDrawing<CQLDBoxObjectInstance>(this, reader, &CQLDPageObjectInstance::AddBox);
    case 83: {
        auto placeHolder = std::make_unique<CQLDPlaceHolderObjectInstance>();
        CQLDPageObjectInstance* page = nullptr;
        // Read without the factory, unlike the lines and boxes above, and so not through
        // ReadDrawing.
        if (!placeHolder->Read(reader, arena)) return FALSE;
        if (!GetCurrentPage(&page)) qld::RejectRecord(kNoPage);
        page->AddPlaceHolder(std::move(placeHolder));
        return TRUE;
    }

    case 72:
        // The counter, moved on by tag 71, picks the report. After one more tag 71 the next
        // picture goes to the report that follows, whichever report is current.
        return ReadImage(mwImageFormatDIB, imageReportA_);
    case 73:
        return ReadImage(mwImageFormatJPEG, imageReportA_);
    case 106:
        return ReadImage(mwImageFormatEnhancedMetafile, imageReportA_);
    case 113:
        // This format goes by a second counter, which tag 111 moves on, so the two groups of
        // pictures advance through the reports independently.
        return ReadImage(mwImageFormatSWF, imageReportB_);
    case 38:
        return ReadDefinitionOfReport<CQLDGridObject>(this, reader, arena);
    case 84:
        return ReadDefinitionOfReport<CQLDOlapSectionHead>(this, reader, arena);

    case 46: {
        auto section = std::make_unique<CQLDSectionInstance>();
        if (!section->Read(this, reader, arena)) return FALSE;
        CQLDPageObjectInstance* page = nullptr;
        if (!GetCurrentPage(&page)) qld::RejectRecord(kNoPage);
        // Set after the page lookup, so a section rejected for want of a page does not stay open
        // as a pointer to a deleted object.
        openSection_ = section.get();
        page->AddSection(std::move(section));
        return TRUE;
    }
    // Closes the section alone; a grid, section head or paragraph list has its own closing tag.
    case 47:
        openSection_ = nullptr;
        *skip = TRUE;
        return TRUE;

    case 71:
        // Moves the pictures of tags 72, 73 and 106 on to the next report.
        ++imageReportA_;
        *skip = TRUE;
        return TRUE;

    case 76: {
        auto nodeId = std::make_unique<CQLDTotallerNodeID>();
        // The body is read first, so a read failure is reported ahead of a missing report.
        if (!nodeId->Read(reader, arena)) return FALSE;
        if (!GetCurrentReport(&report)) qld::RejectRecord(kNoReport);
        report->AddTotallerNodeID(std::move(nodeId));
        return TRUE;
    }

    // At most one printer record and one options record are held, and the latest read decides.
    case 81:
        return ReadReplacing(printerInfo_, reader, arena);
    case 82:
        return ReadReplacing(reportOptions_, reader);

    case 91: {
        auto section = std::make_unique<CQLDSectionObject>();
        if (!section->Read(reader, arena)) return FALSE;
        if (!GetCurrentReport(&report)) qld::RejectRecord(kNoReport);
        report->AddSectionObject(std::move(section));
        return TRUE;
    }
    case 92:
        // Options turn their style sheet index into a pointer while they are read, so the tag 93
        // record they name must come earlier in the stream.
        return ReadInto<CQLDSectionOptionsInstance>(sectionOptions_, this, reader, arena);
    case 93:
        // The list holds unique_ptr entries, so the pointers that options keep to these names stay
        // valid as the list grows.
        return ReadInto<CQLDStyleSheetName>(styleSheets_, reader, arena);
    case 94: {
        // Cleared before the read, as in ReadReplacing, so a failure leaves no view context rather
        // than the earlier one.
        viewContext_.reset();
        auto record = std::make_unique<QLDViewContextRecord>();
        *record = {};
        if (!ReadViewContextRecord(record.get(), reader, arena)) return FALSE;
        viewContext_ = std::move(record);
        return TRUE;
    }
    case 105: {
        // A second record takes the place of the first, and a failed one leaves none.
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
    // Counts for the pictures of tag 113 and, unlike tag 71, leaves the body without asking for a
    // skip.
    case 111:
        ++imageReportB_;
        return TRUE;

    // These four tags act as switches: each holds from its place in the stream until its
    // counterpart comes, so an object read earlier is not affected.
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

    // An unknown tag is accepted and not rejected, so a record this table does not list does not
    // by itself stop the page from loading.
    default:
        // Tags above the table, the skipped tags, and the report-object, text, graphic, grid,
        // image and subreport records that this reader steps over.
        *skip = TRUE;
        return TRUE;
    }
}
