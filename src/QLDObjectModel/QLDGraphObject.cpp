#include "src/QLDObjectModel/QLDGraphObject.h"

BOOL CQLDGraphObject::Read(ITSLVReader* reader, StringArena* arena) {
    return CQLDReportObject::Read(reader, arena) && ReadOwnFields(reader, arena) && ReadToolTipText(reader, arena) &&
           ReadObjectName(reader, arena);
}
