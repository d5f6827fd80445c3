#include "src/QLDObjectModel/QLDTextObject.h"

BOOL CQLDTextObject::Read(ITSLVReader* reader, StringArena* arena) {
    return CQLDReportObject::Read(reader, arena) && ReadToolTipText(reader, arena) && ReadObjectName(reader, arena);
}
