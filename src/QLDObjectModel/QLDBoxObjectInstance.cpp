#include "src/QLDObjectModel/QLDBoxObjectInstance.h"

#include "comkit/ComPtr.h"
#include "comkit/Object.h"
#include "comkit/Property.h"
#include "src/reportobjects/BoxObjectInstance.h"
#include "src/QLDObjectModel/QLDAdornment.h"
#include "src/QLDObjectModel/QLDRead.h"

BOOL CQLDBoxObjectInstance::Read(CQLDFactory* factory, ITSLVReader* reader) {
    if (!CQLDLineObjectInstance::Read(factory, reader)) return FALSE;
    VARIANT_BOOL missing = VARIANT_FALSE;
    BYTE flags = 0;
    QLD_READ(reader->ReadByte(&flags, &missing));
    topClosed_ = qld::Bit(flags, 0);
    bottomClosed_ = qld::Bit(flags, 1);
    return TRUE;
}

BOOL CQLDBoxObjectInstance::CreateObject(ITMWBoxObjectInstance** out) const {
    if (!out) return FALSE;
    comkit::ComObject<CBoxObjectInstance>* created = nullptr;
    THROW_IF_FAILED(comkit::ComObject<CBoxObjectInstance>::Create(&created));
    comkit::ComPtr<ITMWBoxObjectInstance> box(created);
    if (!ApplyDrawingProperties(box.Get())) return FALSE;
    if (const CQLDAdornment* border = Adornment()) {
        THROW_IF_FAILED(box->put_FillColor(border->BackgroundColor()));
        THROW_IF_FAILED(box->put_CornerEllipseWidth(border->CornerEllipseWidth()));
        THROW_IF_FAILED(box->put_CornerEllipseHeight(border->CornerEllipseHeight()));
        THROW_IF_FAILED(box->put_HasDropShadow(comkit::ToVariantBool(border->HasDropShadow())));
    }
    THROW_IF_FAILED(box->put_TopClosed(comkit::ToVariantBool(topClosed_)));
    THROW_IF_FAILED(box->put_BottomClosed(comkit::ToVariantBool(bottomClosed_)));
    *out = box.Detach();
    return TRUE;
}
