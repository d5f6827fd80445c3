/*
 * Supplies what an OLE record has beyond a plain picture: one extra field to read and its own
 * class of object to build.
 */
#include "src/QLDObjectModel/QLDOleObjectInstance.h"

#include "src/reportobjects/OleObjectInstance.h"
#include "src/QLDObjectModel/QLDRead.h"

BOOL CQLDOleObjectInstance::ReadBeforeBookmark(ITSLVReader* reader) {
    VARIANT_BOOL missing = VARIANT_FALSE;
    // The value is optional, but when present it has to be consumed here, or the next field would
    // be read from the wrong position.
    if (QLD_BYTES_REMAIN(reader)) QLD_READ(reader->ReadInt16(&unused_, &missing));
    return TRUE;
}

BOOL CQLDOleObjectInstance::CreateObject(ITMWReportObjectInstance** out) {
    return BuildObject(out, [this] { return QLD_NEW_OBJECT(COleObjectInstance, ITMWOleObjectInstance); });
}
