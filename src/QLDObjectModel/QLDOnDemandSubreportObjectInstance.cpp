/*
 * Reads the fields of an on-demand subreport and later puts its index and display string on the
 * built object. ReadSubreportPart takes the index from the factory once and stores it, so building
 * the same record again gives the same index.
 */
#include "src/QLDObjectModel/QLDOnDemandSubreportObjectInstance.h"

#include "src/reportobjects/OnDemandSubreportObjectInstance.h"
#include "src/QLDObjectModel/QLDFactory.h"
#include "src/QLDObjectModel/QLDRead.h"

BOOL CQLDOnDemandSubreportObjectInstance::ReadSubreportPart(CQLDFactory* factory, ITSLVReader* reader,
                                                             StringArena* arena) {
    if (!factory || !reader) return FALSE;
    VARIANT_BOOL missing = VARIANT_FALSE;
    QLD_READ_STRING(reader, arena, &displayString_);
    QLD_READ_STRING(reader, arena, &tabText_);
    if (!ReadToolTipText(reader, arena) || !ReadHyperLink(reader, arena) || !ReadReportPartBookmark(reader, arena))
        return FALSE;
    // The three values form one group: if anything remains, all three are read. They serve only to
    // bring the reader to the content height.
    if (QLD_BYTES_REMAIN(reader)) {
        QLD_READ(reader->ReadWord(&unused1_, &missing));
        QLD_READ(reader->ReadWord(&unused2_, &missing));
        QLD_READ(reader->ReadLength(&unused3_, &missing));
    }
    if (!ReadContentHeight(reader)) return FALSE;
    // Taken as the last step, so a record that returns FALSE above uses up no number. The first
    // record of a parse gets 0 and the next one 1.
    index_ = factory->NextRunningNumber();
    return TRUE;
}

BOOL CQLDOnDemandSubreportObjectInstance::ApplySubreportProperties(ITMWReportObjectInstance* object) {
    // The base properties go on first. The index and the display string are then set through two
    // different interfaces of the same object.
    if (!object || !CQLDSubreportObjectInstanceBase::ApplySubreportProperties(object)) return FALSE;
    comkit::ComPtr<ITMWOnDemandSubreportObjectInstance> onDemand;
    comkit::ComPtr<ITMWOnDemandSubreportObjectInstanceEx> onDemandEx;
    THROW_IF_FAILED(object->QueryInterface(IID_ITMWOnDemandSubreportObjectInstance, onDemand.PutVoid()));
    THROW_IF_FAILED(onDemand->put_OnDemandSubreportIndex(index_));
    THROW_IF_FAILED(object->QueryInterface(IID_ITMWOnDemandSubreportObjectInstanceEx, onDemandEx.PutVoid()));
    THROW_IF_FAILED(onDemandEx->setOnDemandSubreportDisplayString(const_cast<LPWSTR>(displayString_)));
    return TRUE;
}

BOOL CQLDOnDemandSubreportObjectInstance::CreateObject(ITMWReportObjectInstance** out) {
    return BuildSubreport(
        out, [this] { return QLD_NEW_OBJECT(COnDemandSubreportObjectInstance, ITMWOnDemandSubreportObjectInstance); });
}
