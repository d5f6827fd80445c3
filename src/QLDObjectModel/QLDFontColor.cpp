#include "src/QLDObjectModel/QLDFontColor.h"

#include "src/QLDObjectModel/QLDRead.h"

BOOL CQLDFontColor::Read(ITSLVReader* reader, StringArena* arena) {
    VARIANT_BOOL missing = VARIANT_FALSE;
    QLD_READ(reader->ReadUInt32(&unused1_, &missing));
    QLD_READ_STRING(reader, arena, &fontName_);
    QLD_READ_STRING(reader, arena, &secondName_);
    QLD_READ(reader->ReadByte(&charset_, &missing));
    QLD_READ(reader->ReadByte(&unusedByte_, &missing));
    QLD_READ(reader->ReadUInt32(&unused2_, &missing));
    QLD_READ(reader->ReadLength(&size_, &missing));
    QLD_READ(reader->ReadLength(&unused3_, &missing));
    QLD_READ(reader->ReadUInt32(&style_, &missing));
    QLD_READ(reader->ReadUInt32(&weight_, &missing));
    QLD_READ(reader->ReadUInt32(&color_, &missing));
    if (QLD_BYTES_REMAIN(reader)) {
        BYTE flag = 0;
        QLD_READ(reader->ReadByte(&flag, &missing));
        flag_ = qld::Bit(flag, 0);
    }
    if (QLD_BYTES_REMAIN(reader)) QLD_READ(reader->ReadUInt32(&overriddenInfo_, &missing));
    return TRUE;
}
