/*
 * Reads the printer's strings and paper values in a fixed order, then a flag byte if the record
 * still has one.
 */
#include "src/QLDObjectModel/QLDPrinterInfo.h"

#include "src/QLDObjectModel/QLDRead.h"

BOOL CQLDPrinterInfo::Read(ITSLVReader* reader, StringArena* arena) {
    VARIANT_BOOL missing = VARIANT_FALSE;
    QLD_READ_STRING(reader, arena, &driverName_);
    QLD_READ_STRING(reader, arena, &second_);
    QLD_READ_STRING(reader, arena, &third_);
    // The members are LONG, so the 16-bit values are read into locals first and widened without a
    // sign: 40000 stays 40000.
    USHORT orientation = 0, size = 0;
    QLD_READ(reader->ReadUInt16(&orientation, &missing));
    QLD_READ(reader->ReadUInt16(&size, &missing));
    paperOrientation_ = orientation;
    paperSize_ = size;
    QLD_READ(reader->ReadUInt16(&paperLength_, &missing));
    QLD_READ(reader->ReadUInt16(&paperWidth_, &missing));
    // Without this byte both flags stay false.
    if (QLD_BYTES_REMAIN(reader)) {
        BYTE flags = 0;
        QLD_READ(reader->ReadByte(&flags, &missing));
        useDefaultPrinter_ = qld::Bit(flags, 0);
        useDefaultPrinterSettings_ = qld::Bit(flags, 1);
    }
    return TRUE;
}
