#include "src/QLDObjectModel/QLDSectionInstance.h"

#include "src/QLDObjectModel/QLDFactory.h"
#include "src/QLDObjectModel/QLDRead.h"
#include "src/QLDObjectModel/QLDReport.h"

namespace {

const LONG kGroupHeader = 3, kGroupFooter = 5;

}  // namespace

LONG CQLDSectionInstance::KindOfCode(BYTE code) {
    switch (code) {
    case 1: return kGroupHeader;
    case 2: return kGroupFooter;
    case 4: return 1;   // report header
    case 8: return 8;   // report footer
    case 16: return 2;  // page header
    case 32: return 7;  // page footer
    case 64: return 4;  // detail
    default: return 0;
    }
}

BOOL CQLDSectionInstance::Read(CQLDFactory* factory, ITSLVReader* reader, StringArena*) {
    VARIANT_BOOL missing = VARIANT_FALSE;
    QLD_READ(reader->ReadPoint(&x_, &y_, &missing));
    QLD_READ(reader->ReadSize(&width_, &height_, &missing));
    QLD_READ(reader->ReadUInt32(&backgroundColor_, &missing));
    BYTE kindByte = 0;
    QLD_READ(reader->ReadByte(&kindByte, &missing));
    kind_ = KindOfCode(kindByte & 0x7F);
    underlay_ = qld::Bit(kindByte, 7);

    // Without a current report the indexes are read and nothing is looked up.
    CQLDReport* report = nullptr;
    factory->GetCurrentReport(&report);
    auto lookUpNodeId = [&](USHORT index) {
        return !report || report->GetTotallerNodeID(index, &nodeId_);
    };

    USHORT index = 0;
    if (kind_ == kGroupHeader || kind_ == kGroupFooter) {
        QLD_READ(reader->ReadWord(&index, &missing));
        if (!lookUpNodeId(index)) return FALSE;
    }
    if (!QLD_BYTES_REMAIN(reader)) return TRUE;
    QLD_READ(reader->ReadWord(&index, &missing));
    if (report) report->GetSectionObject(index, &sectionObject_);
    if (!QLD_BYTES_REMAIN(reader)) return TRUE;
    QLD_READ(reader->ReadWord(&index, &missing));
    if (!factory->GetSectionOptions(index, &options_)) return FALSE;
    if (!QLD_BYTES_REMAIN(reader)) return TRUE;
    QLD_READ(reader->ReadWord(&index, &missing));
    if (!QLD_BYTES_REMAIN(reader)) return TRUE;
    BYTE flags = 0;
    QLD_READ(reader->ReadByte(&flags, &missing));
    if (qld::Bit(flags, 0)) {
        // Looked up, so that it must exist, and kept by nothing.
        CQLDTotallerNodeID* extra = nullptr;
        QLD_READ(reader->ReadWord(&index, &missing));
        if (report && !report->GetTotallerNodeID(index, &extra)) return FALSE;
    }
    if (qld::Bit(flags, 1)) {
        QLD_READ(reader->ReadWord(&index, &missing));
        if (!lookUpNodeId(index)) return FALSE;
    }
    return TRUE;
}
