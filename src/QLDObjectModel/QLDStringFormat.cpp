#include "src/QLDObjectModel/QLDStringFormat.h"

#include "src/QLDObjectModel/QLDRead.h"

BOOL CQLDStringFormat::Read(ITSLVReader* reader) {
    VARIANT_BOOL missing = VARIANT_FALSE;
    QLD_READ(reader->ReadLong(&unused_, &missing));
    QLD_READ(reader->ReadLong(&leftIndent_, &missing));
    QLD_READ(reader->ReadLong(&rightIndent_, &missing));
    if (QLD_BYTES_REMAIN(reader)) {
        QLD_READ(reader->ReadInt32(&firstLineIndent_, &missing));
        hasFirstLineIndent_ = true;
    }
    return TRUE;
}
