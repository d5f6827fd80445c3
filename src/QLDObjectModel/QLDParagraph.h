#pragma once
// A paragraph of the open paragraph container (tag 30): its indents, line spacing, alignment
// and reading order, its text lines and its tab stops.
#include <windows.h>

#include <memory>
#include <vector>

#include "src/QLDObjectModel/QLDTabStop.h"
#include "src/QLDObjectModel/QLDTextLine.h"
#include "tslv.h"
#include "vellumark.h"

class CQLDFactory;

class CQLDParagraph {
public:
    explicit CQLDParagraph(CQLDFactory* factory) : factory_(factory) {}
    virtual ~CQLDParagraph() = default;
    CQLDParagraph(const CQLDParagraph&) = delete;
    CQLDParagraph& operator=(const CQLDParagraph&) = delete;

    virtual BOOL Read(ITSLVReader* reader);
    BOOL CreateObject(ITMWRuntimeParagraph** out) const;

    void AddTextLine(std::unique_ptr<CQLDTextLine> line) { lines_.push_back(std::move(line)); }
    void AddTabStop(std::unique_ptr<CQLDTabStop> tabStop) { tabStops_.push_back(std::move(tabStop)); }
    CQLDTextLine* LastTextLine() const { return lines_.empty() ? nullptr : lines_.back().get(); }

    LONG HorizontalAlignment() const { return horizontalAlignment_; }
    // The signed first-line indent when the record carries one, else the first one read.
    LONG FirstLineIndent() const { return hasSignedFirstLineIndent_ ? signedFirstLineIndent_ : firstLineIndent_; }
    LONG LeftIndent() const { return leftIndent_; }
    LONG RightIndent() const { return rightIndent_; }
    bool HasLineSpacing() const { return hasLineSpacing_; }
    LONG LineSpacingType() const { return lineSpacingType_; }
    ULONG LineSpacing() const { return lineSpacing_; }
    bool RightToLeftReading() const { return rightToLeft_; }
    size_t TextLineCount() const { return lines_.size(); }
    CQLDTextLine* TextLine(size_t i) const { return lines_[i].get(); }
    size_t TabStopCount() const { return tabStops_.size(); }
    CQLDTabStop* TabStop(size_t i) const { return tabStops_[i].get(); }

private:
    CQLDFactory* factory_;
    LONG horizontalAlignment_ = 1;
    LONG firstLineIndent_ = 0, leftIndent_ = 0, rightIndent_ = 0;
    bool hasLineSpacing_ = false;
    LONG lineSpacingType_ = 0;
    ULONG lineSpacing_ = 0;
    bool hasSignedFirstLineIndent_ = false;
    LONG signedFirstLineIndent_ = 0;
    bool rightToLeft_ = false;
    std::vector<std::unique_ptr<CQLDTextLine>> lines_;
    std::vector<std::unique_ptr<CQLDTabStop>> tabStops_;
};

// The paragraphs of a text definition or text instance: what tags 28, 49 and 59 open.
using QLDParagraphList = std::vector<std::unique_ptr<CQLDParagraph>>;
