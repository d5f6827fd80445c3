/*
 * Reads a placeholder's position, size and optional tool tip in stream order, after refusing a
 * null reader or arena.
 */
#include "src/QLDObjectModel/QLDPlaceHolderObjectInstance.h"

#include "src/QLDObjectModel/QLDRead.h"

BOOL CQLDPlaceHolderObjectInstance::Read(ITSLVReader* reader, StringArena* arena) {
    if (!reader || !arena) return FALSE;
    VARIANT_BOOL missing = VARIANT_FALSE;
    QLD_READ(reader->ReadPoint(&x_, &y_, &missing));
    QLD_READ(reader->ReadSize(&width_, &height_, &missing));
    return QLD_READ_OPTIONAL_STRING(reader, arena, &toolTipText_);
}
