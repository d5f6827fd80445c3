#include "src/QLDObjectModel/QLDAnalysisObject.h"

#include "src/QLDObjectModel/QLDRead.h"

MwAnalysisGridEnum CQLDAnalysisObject::GridTypeOf(BYTE flags) {
    switch (flags & 0x0F) {
    case 2: return mwAnalysisGridDetail;
    case 4: return mwAnalysisGridCrossTab;
    case 8: return mwAnalysisGridOlap;
    default: return mwAnalysisGridGroup;
    }
}

BOOL CQLDAnalysisObject::ReadOwnFields(ITSLVReader* reader, StringArena*) {
    VARIANT_BOOL missing = VARIANT_FALSE;
    BYTE flags = 0;
    QLD_READ(reader->ReadByte(&flags, &missing));
    analysisGridType_ = GridTypeOf(flags);
    return TRUE;
}
