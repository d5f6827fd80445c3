#include "src/QLDObjectModel/QLDBlobFieldObject.h"

#include "src/QLDObjectModel/QLDRead.h"

BOOL CQLDBlobFieldObject::ReadOwnFields(ITSLVReader* reader, StringArena* arena) {
    VARIANT_BOOL missing = VARIANT_FALSE;
    QLD_READ_STRING(reader, arena, &fieldName_);
    return TRUE;
}
