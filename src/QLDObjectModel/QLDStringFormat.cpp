/*
 * Reads the indents of a string format and later builds an indent object, which is filled first
 * and then set on a new field format.
 */
#include "src/QLDObjectModel/QLDStringFormat.h"

#include "comkit/ComPtr.h"
#include "src/QLDObjectModel/QLDRead.h"
#include "src/formatting/RuntimeIndentAndSpacingFormat.h"
#include "src/formatting/RuntimeStringFieldFormat.h"

BOOL CQLDStringFormat::Read(ITSLVReader* reader) {
    VARIANT_BOOL missing = VARIANT_FALSE;
    // Read to bring the reader to the left indent; CreateObject makes no use of the value.
    QLD_READ(reader->ReadLong(&unused_, &missing));
    QLD_READ(reader->ReadLong(&leftIndent_, &missing));
    QLD_READ(reader->ReadLong(&rightIndent_, &missing));
    // The first-line indent is optional at the end of the record, and the flag tells a stored 0
    // from an absent value.
    if (QLD_BYTES_REMAIN(reader)) {
        QLD_READ(reader->ReadInt32(&firstLineIndent_, &missing));
        hasFirstLineIndent_ = true;
    }
    return TRUE;
}

BOOL CQLDStringFormat::CreateObject(ITMWStringFieldFormat** out) const {
    // A null out gives FALSE, while a failed COM call throws; in both cases nothing is handed out.
    if (!out) return FALSE;
    comkit::ComObject<CTMWIndentAndSpacingFormat>* indentObject = nullptr;
    THROW_IF_FAILED(comkit::ComObject<CTMWIndentAndSpacingFormat>::Create(&indentObject));
    comkit::ComPtr<ITMWIndentAndSpacingFormat> indent(indentObject);
    // A record without the first-line indent leaves the object's own default in place.
    if (hasFirstLineIndent_) THROW_IF_FAILED(indent->put_FirstLineIndent(firstLineIndent_));
    THROW_IF_FAILED(indent->put_LeftIndent(leftIndent_));
    THROW_IF_FAILED(indent->put_RightIndent(rightIndent_));
    comkit::ComObject<CTMWStringFieldFormat>* formatObject = nullptr;
    THROW_IF_FAILED(comkit::ComObject<CTMWStringFieldFormat>::Create(&formatObject));
    comkit::ComPtr<ITMWStringFieldFormat> format(formatObject);
    // The indents are complete by now, so the format gets an object that needs no further changes.
    THROW_IF_FAILED(format->put_IndentAndSpacingFormat(indent.Get()));
    *out = format.Detach();
    return TRUE;
}
