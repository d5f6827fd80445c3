#include "src/QLDObjectModel/QLDFlashObject.h"

#include "src/QLDObjectModel/QLDRead.h"

BOOL CQLDFlashObject::Read(ITSLVReader* reader, StringArena* arena) {
    if (!CQLDGraphObject::Read(reader, arena)) return FALSE;
    VARIANT_BOOL missing = VARIANT_FALSE;
    BYTE flags = 0;
    QLD_READ(reader->ReadByte(&flags, &missing));
    isEmbedded_ = qld::Bit(flags, 0);
    return TRUE;
}
