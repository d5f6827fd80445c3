#pragma once
// A text object's definition (tags 27 and 28); tag 28 brings the paragraphs that instances
// without paragraphs of their own show.
#include "src/QLDObjectModel/QLDParagraph.h"
#include "src/QLDObjectModel/QLDReportObject.h"

class CQLDTextObject : public CQLDReportObject {
public:
    static constexpr LONG kKindCode = 2;

    CQLDTextObject() : CQLDReportObject(kKindCode) {}

    BOOL Read(ITSLVReader* reader, StringArena* arena) override;
    QLDParagraphList& Paragraphs() { return paragraphs_; }
    const QLDParagraphList& Paragraphs() const { return paragraphs_; }

private:
    QLDParagraphList paragraphs_;
};
