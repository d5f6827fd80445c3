/*
 * Reads the common part, a flag byte of which bit 0 is kept, and the object name; boxes inherit it
 * unchanged.
 */
#include "src/QLDObjectModel/QLDLineObject.h"

#include "src/QLDObjectModel/QLDRead.h"

BOOL CQLDLineObject::Read(ITSLVReader* reader, StringArena* arena) {
    if (!CQLDReportObject::Read(reader, arena)) return FALSE;
    VARIANT_BOOL missing = VARIANT_FALSE;
    BYTE flags = 0;
    QLD_READ(reader->ReadByte(&flags, &missing));
    flag_ = qld::Bit(flags, 0);
    return ReadObjectName(reader, arena);
}
