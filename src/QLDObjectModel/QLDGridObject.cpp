/*
 * Reads the two grid definitions, each as the common part, its own fields if it has some, then the
 * tool tip and the object name.
 */
#include "src/QLDObjectModel/QLDGridObject.h"

#include "src/QLDObjectModel/QLDRead.h"

BOOL CQLDGridObject::Read(ITSLVReader* reader, StringArena* arena) {
    if (!CQLDReportObject::Read(reader, arena)) return FALSE;
    VARIANT_BOOL missing = VARIANT_FALSE;
    BYTE flags = 0;
    QLD_READ(reader->ReadByte(&flags, &missing));
    // Each of the bits 0 to 3 becomes a 0 or 1 of its own.
    for (int bit = 0; bit < 4; ++bit) flags_[bit] = qld::Bit(flags, bit) ? 1 : 0;
    QLD_READ(reader->ReadUInt32(&value_, &missing));
    QLD_READ(reader->ReadWord(&first_, &missing));
    QLD_READ(reader->ReadWord(&second_, &missing));
    // The short circuit keeps stream order and stops at the first failure.
    return ReadToolTipText(reader, arena) && ReadObjectName(reader, arena);
}

BOOL CQLDOlapSectionHead::Read(ITSLVReader* reader, StringArena* arena) {
    return CQLDReportObject::Read(reader, arena) && ReadToolTipText(reader, arena) && ReadObjectName(reader, arena);
}
