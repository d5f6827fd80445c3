/*
 * Reads a format record that may end after any field from the horizontal alignment on. A field the
 * record doesn't reach keeps its member initialiser, and the read still succeeds.
 */
#include "src/QLDObjectModel/QLDObjectFormat.h"

#include "src/QLDObjectModel/QLDFactory.h"
#include "src/QLDObjectModel/QLDRead.h"

BOOL CQLDObjectFormat::Read(CQLDFactory* factory, ITSLVReader* reader) {
    VARIANT_BOOL missing = VARIANT_FALSE;
    BYTE flags = 0;
    QLD_READ(reader->ReadByte(&flags, &missing));
    flag0_ = qld::Bit(flags, 0);
    flag1_ = qld::Bit(flags, 1);
    flag2_ = qld::Bit(flags, 2);
    QLD_READ(reader->ReadInteger(&horizontalAlignment_, &missing));
    // A record that ends here leaves rotation 0, no style sheet and vertical alignment 6.
    if (!QLD_BYTES_REMAIN(reader)) return TRUE;
    QLD_READ(reader->ReadWord(&rotation_, &missing));
    if (!QLD_BYTES_REMAIN(reader)) return TRUE;
    SHORT styleSheet = -1;
    QLD_READ(reader->ReadInt16(&styleSheet, &missing));
    // A negative index, such as the initial -1, means no style sheet and skips the lookup; an
    // index the factory can't resolve fails the whole read.
    if (styleSheet >= 0 && !factory->GetStyleSheetName(styleSheet, &styleSheet_)) return FALSE;
    if (!QLD_BYTES_REMAIN(reader)) return TRUE;
    QLD_READ(reader->ReadUInt32(&overriddenInfo_, &missing));
    if (!QLD_BYTES_REMAIN(reader)) return TRUE;
    QLD_READ(reader->ReadInteger(&verticalAlignment_, &missing));
    return TRUE;
}
