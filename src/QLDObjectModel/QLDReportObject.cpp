#include "src/QLDObjectModel/QLDReportObject.h"

#include "src/QLDObjectModel/QLDRead.h"

BOOL CQLDReportObject::Read(ITSLVReader* reader, StringArena*) {
    VARIANT_BOOL missing = VARIANT_FALSE;
    QLD_READ(reader->ReadPoint(&x_, &y_, &missing));
    QLD_READ(reader->ReadSize(&width_, &height_, &missing));
    QLD_READ(reader->ReadRectangle(&rectangle_[0], &rectangle_[1], &rectangle_[2], &rectangle_[3], &missing));
    return TRUE;
}

BOOL CQLDReportObject::ReadToolTipText(ITSLVReader* reader, StringArena* arena) {
    return QLD_READ_OPTIONAL_STRING(reader, arena, &toolTipText_);
}

BOOL CQLDReportObject::ReadObjectName(ITSLVReader* reader, StringArena* arena) {
    return QLD_READ_OPTIONAL_STRING(reader, arena, &objectName_);
}
