#pragma once
// A text object on the page (tags 49 and 51): its line range and vertical offset, and its own
// paragraphs or, without them, its definition's. A field definition makes it a string field.
#include "src/QLDObjectModel/QLDParagraph.h"
#include "src/QLDObjectModel/QLDReportObjectInstance.h"

class CQLDTextObjectInstance : public CQLDReportObjectInstance {
public:
    CQLDTextObjectInstance() : CQLDTextObjectInstance(mwObjectInstanceKindTextObject) {}
    ~CQLDTextObjectInstance() override;

    BOOL Read(CQLDFactory* factory, ITSLVReader* reader, StringArena* arena) override;
    BOOL CreateObject(ITMWReportObjectInstance** out) override;
    UINT GetKindNameId() const override { return 110; }

    BOOL ReadRawValueFlag(ITSLVReader* reader);
    BOOL ReadValue(ITSLVReader* reader, StringArena* arena);
    BOOL ApplyTextProperties(ITMWTextObjectInstance* object) const;

    QLDParagraphList& Paragraphs() { return paragraphs_; }
    USHORT StartLineNumber() const { return startLine_; }
    USHORT EndLineNumber() const { return endLine_; }
    bool HasRawValue() const { return hasRawValue_; }
    const VARIANT& RawValue() const { return rawValue_; }

protected:
    explicit CQLDTextObjectInstance(MwObjectInstanceKindEnum kind);
    BOOL ReadLineNumbers(ITSLVReader* reader);
    // Items from the texts to the 16-bit value no build uses, which both text records share.
    BOOL ReadTextsValueAndBookmark(ITSLVReader* reader, StringArena* arena);
    // The string-field members a field definition gives: name, kind, value type, constant flag.
    void ApplyFieldDefinition(ITMWReportObjectInstance* object) const;

private:
    USHORT startLine_ = 0, endLine_ = 0;
    bool hasVerticalStartOffset_ = false;
    LONG verticalStartOffset_ = 0;
    QLDParagraphList paragraphs_;
    bool hasRawValue_ = false;
    VARIANT rawValue_;
    USHORT unused_ = 0;
};
