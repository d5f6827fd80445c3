#include "src/QLDObjectModel/QLDReportObjectInstance.h"

#include "comkit/Property.h"
#include "src/QLDObjectModel/QLDFactory.h"
#include "src/QLDObjectModel/QLDObjectFormat.h"
#include "src/QLDObjectModel/QLDRead.h"
#include "src/QLDObjectModel/QLDReport.h"
#include "src/QLDObjectModel/QLDReportObject.h"
#include "src/QLDObjectModel/QLDReportPartBookmark.h"
#include "src/QLDObjectModel/QLDStyleSheetName.h"

namespace {

const USHORT kReportPartBookmarkTag = 107;

}  // namespace

CQLDReportObjectInstance::CQLDReportObjectInstance(MwObjectInstanceKindEnum kind) : kind_(kind) {}
CQLDReportObjectInstance::~CQLDReportObjectInstance() = default;

BOOL CQLDReportObjectInstance::Read(CQLDFactory* factory, ITSLVReader* reader, StringArena* arena) {
    if (!factory) return FALSE;
    factory_ = factory;
    arena_ = arena;
    VARIANT_BOOL missing = VARIANT_FALSE;
    BYTE flags = 0;
    QLD_READ(reader->ReadByte(&flags, &missing));
    splitAtTop_ = qld::Bit(flags, 0);
    splitAtBottom_ = qld::Bit(flags, 1);
    hasOwnGeometry_ = qld::Bit(flags, 2);
    visible_ = qld::Bit(flags, 3);
    hasBookmark_ = qld::Bit(flags, 4);
    hasPartsDrilldown_ = qld::Bit(flags, 5);
    hasContentHeight_ = qld::Bit(flags, 6);
    USHORT index = 0;
    QLD_READ(reader->ReadWord(&index, &missing));
    if (!factory->GetObjectFormat(index, &objectFormat_)) return FALSE;
    QLD_READ(reader->ReadWord(&index, &missing));
    adornment_ = index;
    QLD_READ(reader->ReadWord(&index, &missing));
    CQLDReport* report = nullptr;
    if (!factory->GetCurrentReport(&report) || !report->GetReportObject(index, &definition_)) return FALSE;
    if (hasOwnGeometry_) {
        QLD_READ(reader->ReadPoint(&x_, &y_, &missing));
        QLD_READ(reader->ReadSize(&width_, &height_, &missing));
    } else {
        x_ = definition_->Position().x;
        y_ = definition_->Position().y;
        width_ = definition_->Size().cx;
        height_ = definition_->Size().cy;
    }
    if (hasContentHeight_) QLD_READ(reader->ReadLength(&contentHeight_, &missing));
    return TRUE;
}

BOOL CQLDReportObjectInstance::ReadToolTipText(ITSLVReader* reader, StringArena* arena) {
    return QLD_READ_OPTIONAL_STRING(reader, arena, &toolTipText_);
}

BOOL CQLDReportObjectInstance::ReadHyperLink(ITSLVReader* reader, StringArena* arena) {
    return QLD_READ_OPTIONAL_STRING(reader, arena, &hyperLink_);
}

BOOL CQLDReportObjectInstance::ReadContentHeight(ITSLVReader* reader) {
    VARIANT_BOOL missing = VARIANT_FALSE;
    if (QLD_BYTES_REMAIN(reader)) QLD_READ(reader->ReadLength(&contentHeight_, &missing));
    return TRUE;
}

BOOL CQLDReportObjectInstance::ReadReportPartBookmark(ITSLVReader* reader, StringArena* arena) {
    if (!hasBookmark_ && !hasPartsDrilldown_) return TRUE;
    if (!QLD_BYTES_REMAIN(reader)) return TRUE;
    USHORT tag = 0;
    VARIANT_BOOL missing = VARIANT_FALSE;
    THROW_IF_FAILED(reader->ReadRecordTag(&tag, &missing));
    // A tag the record does not hold, or another embedded record, is no bookmark and no failure.
    if (!QLD_BYTES_REMAIN(reader) || missing || tag != kReportPartBookmarkTag) return TRUE;
    auto bookmark = std::make_unique<CQLDReportPartBookmark>();
    if (!bookmark->Read(reader, arena)) return FALSE;
    bookmark_ = std::move(bookmark);
    return TRUE;
}

const wchar_t* CQLDReportObjectInstance::GetToolTipText() const {
    if (toolTipText_) return toolTipText_;
    const wchar_t* text = definition_ ? definition_->GetToolTipText() : nullptr;
    if (!text && !definitionTextOnly_ && factory_) text = factory_->LookupLocalizedName(GetKindNameId());
    return text;
}

BOOL CQLDReportObjectInstance::ApplyCommonProperties(ITMWReportObjectInstance* object) {
    if (!object) return FALSE;
    THROW_IF_FAILED(object->put_OffsetX(x_));
    THROW_IF_FAILED(object->put_OffsetY(y_));
    THROW_IF_FAILED(object->put_Width(width_));
    THROW_IF_FAILED(object->put_Height(height_));
    THROW_IF_FAILED(object->put_Visible(comkit::ToVariantBool(visible_)));
    THROW_IF_FAILED(object->put_SplitAtTop(comkit::ToVariantBool(splitAtTop_)));
    THROW_IF_FAILED(object->put_SplitAtBottom(comkit::ToVariantBool(splitAtBottom_)));
    THROW_IF_FAILED(object->put_ContentHeight(contentHeight_));
    comkit::ComPtr<ITMWReportObjectInstanceEx> ex;
    THROW_IF_FAILED(object->QueryInterface(IID_ITMWReportObjectInstanceEx, ex.PutVoid()));
    THROW_IF_FAILED(ex->setToolTipText(const_cast<LPWSTR>(GetToolTipText())));
    THROW_IF_FAILED(ex->setHyperLink(const_cast<LPWSTR>(hyperLink_)));
    if (adornment_ >= 0) {
        comkit::ComPtr<ITMWRuntimeBorder> border;
        THROW_IF_FAILED(factory_->GetBorderObject(adornment_, border.Put()));
        THROW_IF_FAILED(object->put_Border(border.Get()));
    }
    if (definition_) THROW_IF_FAILED(ex->setReportObjectName(const_cast<LPWSTR>(definition_->ObjectName())));
    if (objectFormat_) {
        if (objectFormat_->StyleSheet())
            THROW_IF_FAILED(ex->setStyleSheetName(const_cast<LPWSTR>(objectFormat_->StyleSheet()->Name())));
        THROW_IF_FAILED(object->put_HorizontalAlignment(static_cast<QvAlignmentEnum>(objectFormat_->HorizontalAlignment())));
        THROW_IF_FAILED(object->put_VerticalAlignment(static_cast<QvAlignmentEnum>(objectFormat_->VerticalAlignment())));
        THROW_IF_FAILED(object->put_Rotation(static_cast<QvTextRotationAngleEnum>(objectFormat_->RotationCode())));
        THROW_IF_FAILED(object->put_OverriddenInfo(static_cast<LONG>(objectFormat_->OverriddenInfo())));
    }
    THROW_IF_FAILED(object->put_HasBookmark(comkit::ToVariantBool(hasBookmark_)));
    THROW_IF_FAILED(object->put_HasPartsDrilldown(comkit::ToVariantBool(hasPartsDrilldown_)));
    if (bookmark_) {
        comkit::ComPtr<ITMWReportPartBookmark> bookmark;
        if (!bookmark_->CreateObject(bookmark.Put())) return FALSE;
        THROW_IF_FAILED(object->put_ReportPartBookmark(bookmark.Get()));
    }
    return TRUE;
}
