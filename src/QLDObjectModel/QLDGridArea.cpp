#include "src/QLDObjectModel/QLDGridArea.h"

#include "src/QLDObjectModel/QLDRead.h"

BOOL CQLDGridArea::Read(ITSLVReader* reader) {
    VARIANT_BOOL missing = VARIANT_FALSE;
    QLD_READ(reader->ReadPoint(&x_, &y_, &missing));
    QLD_READ(reader->ReadSize(&width_, &height_, &missing));
    QLD_READ(reader->ReadUInt32(&backgroundColor_, &missing));
    return TRUE;
}

HRESULT CQLDGridArea::Build(POINT origin, ITMWGridAreaInstance* object) const {
    if (!object) return E_INVALIDARG;
    THROW_IF_FAILED(object->put_OffsetX(x_ - origin.x));
    THROW_IF_FAILED(object->put_OffsetY(y_ - origin.y));
    THROW_IF_FAILED(object->put_Width(width_));
    THROW_IF_FAILED(object->put_Height(height_));
    THROW_IF_FAILED(object->put_BackgroundColor(backgroundColor_));
    return S_OK;
}
