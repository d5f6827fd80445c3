#include "src/QLDObjectModel/QLDAdornment.h"

#include "comkit/Property.h"
#include "src/QLDObjectModel/QLDRead.h"
#include "comkit/ComPtr.h"
#include "src/formatting/RuntimeBorder.h"

BOOL CQLDAdornment::Read(ITSLVReader* reader) {
    VARIANT_BOOL missing = VARIANT_FALSE;
    QLD_READ(reader->ReadInteger(&leftLineStyle_, &missing));
    QLD_READ(reader->ReadInteger(&rightLineStyle_, &missing));
    QLD_READ(reader->ReadInteger(&topLineStyle_, &missing));
    QLD_READ(reader->ReadInteger(&bottomLineStyle_, &missing));
    BYTE flags = 0;
    QLD_READ(reader->ReadByte(&flags, &missing));
    tightHorizontal_ = qld::Bit(flags, 0);
    flag1_ = qld::Bit(flags, 1);
    dropShadow_ = qld::Bit(flags, 2);
    flag3_ = qld::Bit(flags, 3);
    QLD_READ(reader->ReadUInt32(&borderColor_, &missing));
    QLD_READ(reader->ReadUInt32(&backgroundColor_, &missing));
    QLD_READ(reader->ReadLength(&lineThickness_, &missing));
    QLD_READ(reader->ReadInteger(&unused1_, &missing));
    QLD_READ(reader->ReadInteger(&unused2_, &missing));
    for (LONG& v : unusedLengths_) QLD_READ(reader->ReadLength(&v, &missing));
    if (QLD_BYTES_REMAIN(reader)) {
        QLD_READ(reader->ReadLength(&cornerWidth_, &missing));
        QLD_READ(reader->ReadLength(&cornerHeight_, &missing));
    }
    if (QLD_BYTES_REMAIN(reader)) QLD_READ(reader->ReadUInt32(&overriddenInfo_, &missing));
    return TRUE;
}

int CQLDAdornment::BitPosition(ULONG singleBit) {
    switch (singleBit) {
    case 2: return 1;
    case 4: return 2;
    case 8: return 3;
    default: return 0;
    }
}

BOOL CQLDAdornment::CreateObject(ITMWRuntimeBorder** out) const {
    if (!out) return FALSE;
    comkit::ComObject<CRuntimeBorder>* object = nullptr;
    THROW_IF_FAILED(comkit::ComObject<CRuntimeBorder>::Create(&object));
    comkit::ComPtr<ITMWRuntimeBorder> border(object);
    THROW_IF_FAILED(border->put_LeftLineStyle(static_cast<QvLineStyleEnum>(leftLineStyle_)));
    THROW_IF_FAILED(border->put_RightLineStyle(static_cast<QvLineStyleEnum>(rightLineStyle_)));
    THROW_IF_FAILED(border->put_TopLineStyle(static_cast<QvLineStyleEnum>(topLineStyle_)));
    THROW_IF_FAILED(border->put_BottomLineStyle(static_cast<QvLineStyleEnum>(bottomLineStyle_)));
    THROW_IF_FAILED(border->put_HasDropShadow(comkit::ToVariantBool(dropShadow_)));
    THROW_IF_FAILED(border->put_BackgroundColor(backgroundColor_));
    THROW_IF_FAILED(border->put_BorderColor(borderColor_));
    THROW_IF_FAILED(border->put_EnableTightHorizontal(comkit::ToVariantBool(tightHorizontal_)));
    THROW_IF_FAILED(border->put_OverriddenInfo(static_cast<LONG>(overriddenInfo_)));
    *out = border.Detach();
    return TRUE;
}
