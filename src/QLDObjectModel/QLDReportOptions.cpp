#include "src/QLDObjectModel/QLDReportOptions.h"

#include "src/QLDObjectModel/QLDRead.h"

BOOL CQLDReportOptions::Read(ITSLVReader* reader) {
    VARIANT_BOOL missing = VARIANT_FALSE;
    BYTE flags = 0;
    QLD_READ(reader->ReadByte(&flags, &missing));
    showGroupTree_ = qld::Bit(flags, 0) ? 1 : 0;
    QLD_READ(reader->ReadInt16(&unused_, &missing));
    return TRUE;
}
