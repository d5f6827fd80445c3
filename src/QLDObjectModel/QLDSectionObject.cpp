/*
 * Reads the section's name into a pointer that the object itself never frees.
 */
#include "src/QLDObjectModel/QLDSectionObject.h"

#include "src/QLDObjectModel/QLDRead.h"

BOOL CQLDSectionObject::Read(ITSLVReader* reader, StringArena* arena) {
    VARIANT_BOOL missing = VARIANT_FALSE;
    QLD_READ_STRING(reader, arena, &name_);
    return TRUE;
}
