#include "src/QLDObjectModel/QLDFieldObject.h"

#include "src/QLDObjectModel/QLDRead.h"

BOOL CQLDFieldObject::Read(ITSLVReader* reader, StringArena* arena) {
    if (!CQLDReportObject::Read(reader, arena)) return FALSE;
    VARIANT_BOOL missing = VARIANT_FALSE;
    QLD_READ_STRING(reader, arena, &fieldName_);
    QLD_READ(reader->ReadInteger(&fieldValueType_, &missing));
    BYTE flags = 0;
    QLD_READ(reader->ReadByte(&flags, &missing));
    fieldType_ = flags & 0x0F;
    isConstantField_ = qld::Bit(flags, 4);
    isPrintTimeField_ = qld::Bit(flags, 5);
    return ReadToolTipText(reader, arena) && ReadObjectName(reader, arena);
}
