/*
 * Reads the style sheet's one string into a pointer the object never frees.
 */
#include "src/QLDObjectModel/QLDStyleSheetName.h"

#include "src/QLDObjectModel/QLDRead.h"

BOOL CQLDStyleSheetName::Read(ITSLVReader* reader, StringArena* arena) {
    VARIANT_BOOL missing = VARIANT_FALSE;
    QLD_READ_STRING(reader, arena, &name_);
    return TRUE;
}
