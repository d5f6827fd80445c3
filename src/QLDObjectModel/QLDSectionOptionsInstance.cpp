/*
 * Reads a style sheet index, turned at once into a pointer, and then an unsigned 32-bit value.
 */
#include "src/QLDObjectModel/QLDSectionOptionsInstance.h"

#include "src/QLDObjectModel/QLDFactory.h"
#include "src/QLDObjectModel/QLDRead.h"

BOOL CQLDSectionOptionsInstance::Read(CQLDFactory* factory, ITSLVReader* reader, StringArena*) {
    VARIANT_BOOL missing = VARIANT_FALSE;
    SHORT styleSheet = -1;
    QLD_READ(reader->ReadInt16(&styleSheet, &missing));
    // An index below 0, such as the initial -1, means no style sheet; from 0 up the factory must
    // know it or the record fails.
    if (styleSheet >= 0 && !factory->GetStyleSheetName(styleSheet, &styleSheet_)) return FALSE;
    QLD_READ(reader->ReadUInt32(&overriddenInfo_, &missing));
    return TRUE;
}
