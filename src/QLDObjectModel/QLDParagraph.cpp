/*
 * Reads a paragraph's layout and builds the runtime paragraph from it. Read takes the alignment,
 * the indents and the optional trailing groups, while text lines and tab stops are added
 * separately, so the build has to come after both. CreateObject makes the indent format, attaches
 * it to a new paragraph and then fills the collections that the paragraph supplies. Text lines are
 * given factory_ as they are built, so the factory must still be alive then.
 */
#include "src/QLDObjectModel/QLDParagraph.h"

#include "comkit/ComPtr.h"
#include "comkit/Property.h"
#include "src/QLDObjectModel/QLDRead.h"
#include "src/formatting/RuntimeIndentAndSpacingFormat.h"
#include "src/formatting/RuntimeParagraph.h"

BOOL CQLDParagraph::Read(ITSLVReader* reader) {
    VARIANT_BOOL missing = VARIANT_FALSE;
    QLD_READ(reader->ReadInteger(&horizontalAlignment_, &missing));
    QLD_READ(reader->ReadLength(&firstLineIndent_, &missing));
    QLD_READ(reader->ReadLength(&leftIndent_, &missing));
    QLD_READ(reader->ReadLength(&rightIndent_, &missing));
    // The optional groups are told apart by position alone: a record can end before any of them,
    // but a later group can't come without the earlier ones. Type and value are read as a pair, so
    // one flag stands for both.
    if (QLD_BYTES_REMAIN(reader)) {
        QLD_READ(reader->ReadInteger(&lineSpacingType_, &missing));
        QLD_READ(reader->ReadUInt32(&lineSpacing_, &missing));
        hasLineSpacing_ = true;
    }
    if (QLD_BYTES_REMAIN(reader)) {
        QLD_READ(reader->ReadInt32(&signedFirstLineIndent_, &missing));
        // A flag is needed because 0 is a valid indent: with 360 read first and a signed 0 after
        // it, FirstLineIndent() gives 0; without the signed value it gives 360.
        hasSignedFirstLineIndent_ = true;
    }
    if (QLD_BYTES_REMAIN(reader)) {
        BYTE flags = 0;
        QLD_READ(reader->ReadByte(&flags, &missing));
        rightToLeft_ = qld::Bit(flags, 0);
    }
    return TRUE;
}

BOOL CQLDParagraph::CreateObject(ITMWRuntimeParagraph** out) const {
    if (!out) return FALSE;
    comkit::ComObject<CTMWIndentAndSpacingFormat>* indentObject = nullptr;
    THROW_IF_FAILED(comkit::ComObject<CTMWIndentAndSpacingFormat>::Create(&indentObject));
    comkit::ComPtr<ITMWIndentAndSpacingFormat> indent(indentObject);
    // Goes through the accessor, not the field, so that a signed indent takes precedence.
    THROW_IF_FAILED(indent->put_FirstLineIndent(FirstLineIndent()));
    THROW_IF_FAILED(indent->put_LeftIndent(leftIndent_));
    THROW_IF_FAILED(indent->put_RightIndent(rightIndent_));
    // A record without the spacing pair leaves the format's own single spacing.
    if (hasLineSpacing_) {
        THROW_IF_FAILED(indent->put_LineSpacingType(static_cast<QvLineSpacingTypeEnum>(lineSpacingType_)));
        // The value is converted but not scaled: 240 becomes 240.0.
        THROW_IF_FAILED(indent->put_LineSpacing(static_cast<double>(lineSpacing_)));
    }
    comkit::ComObject<CRuntimeParagraph>* object = nullptr;
    THROW_IF_FAILED(comkit::ComObject<CRuntimeParagraph>::Create(&object));
    comkit::ComPtr<ITMWRuntimeParagraph> paragraph(object);
    THROW_IF_FAILED(paragraph->put_IndentAndSpacingFormat(indent.Get()));
    THROW_IF_FAILED(paragraph->put_HorizontalAlignment(static_cast<QvAlignmentEnum>(horizontalAlignment_)));
    comkit::ComPtr<ITMWTextLines> lines;
    THROW_IF_FAILED(paragraph->get_TextLines(lines.Put()));
    // A missing collection fails the build even when there are no lines to add.
    if (!lines) return FALSE;
    for (const auto& record : lines_) {
        comkit::ComPtr<ITMWTextLine> line;
        // One failed line discards the whole paragraph, since the caller's pointer is set only at
        // the end. Tab stops below follow the same rule.
        if (!record->CreateObject(factory_, line.Put())) return FALSE;
        THROW_IF_FAILED(lines->Add(line.Get()));
    }
    comkit::ComPtr<ITMWTabStops> tabStops;
    THROW_IF_FAILED(paragraph->get_TabStops(tabStops.Put()));
    if (!tabStops) return FALSE;
    for (const auto& record : tabStops_) {
        comkit::ComPtr<ITMWTabStop> tabStop;
        if (!record->CreateObject(tabStop.Put())) return FALSE;
        THROW_IF_FAILED(tabStops->Add(tabStop.Get()));
    }
    THROW_IF_FAILED(paragraph->put_RightToLeftReading(comkit::ToVariantBool(rightToLeft_)));
    *out = paragraph.Detach();
    return TRUE;
}
