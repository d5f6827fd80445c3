/*
 * Reads a tab stop's offset and alignment and later builds the runtime tab stop from them.
 */
#include "src/QLDObjectModel/QLDTabStop.h"

#include "comkit/ComPtr.h"
#include "src/QLDObjectModel/QLDRead.h"
#include "src/formatting/RuntimeTabStop.h"

BOOL CQLDTabStop::Read(ITSLVReader* reader) {
    VARIANT_BOOL missing = VARIANT_FALSE;
    QLD_READ(reader->ReadLong(&xOffset_, &missing));
    QLD_READ(reader->ReadInteger(&alignment_, &missing));
    return TRUE;
}

BOOL CQLDTabStop::CreateObject(ITMWTabStop** out) const {
    // FALSE is for a null out; failures while the object is built are thrown, and *out is then
    // left as it was.
    if (!out) return FALSE;
    comkit::ComObject<CRuntimeTabStop>* object = nullptr;
    THROW_IF_FAILED(comkit::ComObject<CRuntimeTabStop>::Create(&object));
    comkit::ComPtr<ITMWTabStop> tabStop(object);
    THROW_IF_FAILED(tabStop->put_XOffset(xOffset_));
    // The alignment goes on as the number the record held.
    THROW_IF_FAILED(tabStop->put_Alignment(static_cast<QvAlignmentEnum>(alignment_)));
    *out = tabStop.Detach();
    return TRUE;
}
