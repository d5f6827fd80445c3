#include "src/QLDObjectModel/QLDFontColor.h"

#include "src/QLDObjectModel/QLDRead.h"
#include "comkit/ComPtr.h"
#include "src/formatting/RuntimeFont.h"
#include "src/formatting/RuntimeFontColor.h"
#include "vellumark_internal.h"

BOOL CQLDFontColor::Read(ITSLVReader* reader, StringArena* arena) {
    VARIANT_BOOL missing = VARIANT_FALSE;
    QLD_READ(reader->ReadUInt32(&unused1_, &missing));
    QLD_READ_STRING(reader, arena, &fontName_);
    QLD_READ_STRING(reader, arena, &secondName_);
    QLD_READ(reader->ReadByte(&charset_, &missing));
    QLD_READ(reader->ReadByte(&unusedByte_, &missing));
    QLD_READ(reader->ReadUInt32(&unused2_, &missing));
    QLD_READ(reader->ReadLength(&size_, &missing));
    QLD_READ(reader->ReadLength(&unused3_, &missing));
    QLD_READ(reader->ReadUInt32(&style_, &missing));
    QLD_READ(reader->ReadUInt32(&weight_, &missing));
    QLD_READ(reader->ReadUInt32(&color_, &missing));
    if (QLD_BYTES_REMAIN(reader)) {
        BYTE flag = 0;
        QLD_READ(reader->ReadByte(&flag, &missing));
        flag_ = qld::Bit(flag, 0);
    }
    if (QLD_BYTES_REMAIN(reader)) QLD_READ(reader->ReadUInt32(&overriddenInfo_, &missing));
    return TRUE;
}

BOOL CQLDFontColor::CreateObject(ITMWRuntimeFontColor** out) const {
    if (!out) return FALSE;
    comkit::ComObject<CRuntimeFont>* fontObject = nullptr;
    THROW_IF_FAILED(comkit::ComObject<CRuntimeFont>::Create(&fontObject));
    comkit::ComPtr<ITMWFont> font(fontObject);
    comkit::ComPtr<ITMWFontEx> fontEx;
    THROW_IF_FAILED(font.As(fontEx));
    THROW_IF_FAILED(fontEx->setName(fontName_ && *fontName_ ? fontName_ : L""));
    CY size;
    size.int64 = static_cast<LONGLONG>(static_cast<ULONG>(size_));
    fontObject->WriteRecord({size, static_cast<SHORT>(weight_ & 0xFFFF), static_cast<SHORT>(charset_),
                             weight_ >= FW_BOLD, qld::Bit(style_, 1), qld::Bit(style_, 2), qld::Bit(style_, 3)});

    comkit::ComObject<CRuntimeFontColor>* colorObject = nullptr;
    THROW_IF_FAILED(comkit::ComObject<CRuntimeFontColor>::Create(&colorObject));
    comkit::ComPtr<ITMWRuntimeFontColor> fontColor(colorObject);
    if (!fontColor) return FALSE;
    THROW_IF_FAILED(fontColor->put_Font(font.Get()));
    THROW_IF_FAILED(fontColor->put_Color(color_));
    THROW_IF_FAILED(fontColor->put_OverriddenInfo(static_cast<LONG>(overriddenInfo_)));
    *out = fontColor.Detach();
    return TRUE;
}
