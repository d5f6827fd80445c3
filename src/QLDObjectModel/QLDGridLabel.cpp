/*
 * Reads a grid label's span and text flag behind the common area part, and carries them over to a
 * label object. Build sets the label's own properties after the base class has set the area's.
 */
#include "src/QLDObjectModel/QLDGridLabel.h"

#include "comkit/Property.h"
#include "src/reportobjects/grid/GridLabelInstance.h"
#include "src/QLDObjectModel/QLDRead.h"

BOOL CQLDGridLabel::Read(ITSLVReader* reader) {
    if (!CQLDGridArea::Read(reader)) return FALSE;
    VARIANT_BOOL missing = VARIANT_FALSE;
    // The stream gives both starts before both ends, row before column each time; the members are
    // declared in another order, so keep to this sequence.
    QLD_READ(reader->ReadWord(&startRow_, &missing));
    QLD_READ(reader->ReadWord(&startColumn_, &missing));
    QLD_READ(reader->ReadWord(&endRow_, &missing));
    QLD_READ(reader->ReadWord(&endColumn_, &missing));
    // The record may end after the span; hasText_ then stays false.
    if (QLD_BYTES_REMAIN(reader)) {
        BYTE flags = 0;
        QLD_READ(reader->ReadByte(&flags, &missing));
        // Only bit 2 is kept.
        hasText_ = qld::Bit(flags, 2);
    }
    return TRUE;
}

HRESULT CQLDGridLabel::CreateObject(POINT origin, ITMWGridAreaInstance** out) const {
    return NewArea<CGridLabelInstance, ITMWGridLabelInstance>(origin, out);
}

HRESULT CQLDGridLabel::Build(POINT origin, ITMWGridAreaInstance* object) const {
    THROW_IF_FAILED(CQLDGridArea::Build(origin, object));
    comkit::ComPtr<ITMWGridLabelInstance> label;
    THROW_IF_FAILED(object->QueryInterface(IID_ITMWGridLabelInstance, label.PutVoid()));
    THROW_IF_FAILED(label->put_StartRowNumber(startRow_));
    THROW_IF_FAILED(label->put_EndRowNumber(endRow_));
    THROW_IF_FAILED(label->put_StartColumnNumber(startColumn_));
    THROW_IF_FAILED(label->put_EndColumnNumber(endColumn_));
    THROW_IF_FAILED(label->put_HasText(comkit::ToVariantBool(hasText_)));
    return S_OK;
}
