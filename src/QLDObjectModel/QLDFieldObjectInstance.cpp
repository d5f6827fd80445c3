#include "src/QLDObjectModel/QLDFieldObjectInstance.h"

#include "comkit/Property.h"
#include "src/reportobjects/FieldObjectInstance.h"
#include "src/reportobjects/NumericFieldObjectInstance.h"
#include "src/QLDObjectModel/QLDFactory.h"
#include "src/QLDObjectModel/QLDFieldFormat.h"
#include "src/QLDObjectModel/QLDFieldObject.h"
#include "src/QLDObjectModel/QLDRead.h"
#include "src/base/StringArena.h"

CQLDFieldObjectInstance::CQLDFieldObjectInstance(MwObjectInstanceKindEnum kind) : CQLDReportObjectInstance(kind) {
    VariantInit(&rawValue_);
}

CQLDFieldObjectInstance::~CQLDFieldObjectInstance() { VariantClear(&rawValue_); }

const CQLDFieldObject* CQLDFieldObjectInstance::FieldDefinition() const {
    return definition_ && definition_->KindCode() == CQLDFieldObject::kKindCode
               ? static_cast<const CQLDFieldObject*>(definition_)
               : nullptr;
}

BOOL CQLDFieldObjectInstance::Read(CQLDFactory* factory, ITSLVReader* reader, StringArena* arena) {
    return CQLDReportObjectInstance::Read(factory, reader, arena) && ReadFieldPart(factory, reader, arena) &&
           ReadTextsValueAndBookmark(reader, arena) && ReadContentHeight(reader);
}

BOOL CQLDFieldObjectInstance::ReadFieldPart(CQLDFactory* factory, ITSLVReader* reader, StringArena* arena) {
    // Field properties read out of a text, line or grid definition would be another record's bytes.
    if (!FieldDefinition()) return FALSE;
    VARIANT_BOOL missing = VARIANT_FALSE;
    USHORT index = 0;
    QLD_READ(reader->ReadWord(&index, &missing));
    if (!factory->GetFieldFormat(index, &fieldFormat_)) return FALSE;
    QLD_READ(reader->ReadWord(&index, &missing));
    fontColor_ = index;
    QLD_READ(reader->ReadUInt16(&fieldStringCount_, &missing));
    BYTE flags = 0;
    QLD_READ(reader->ReadByte(&flags, &missing));
    leftAlignFixedLeft_ = qld::Bit(flags, 0);
    rightAlignFixedRight_ = qld::Bit(flags, 1);
    hasNumericAffixes_ = qld::Bit(flags, 2);
    hasRawValue_ = qld::Bit(flags, 3);
    allowClipping_ = qld::Bit(flags, 4);
    if (!ReadNumericAffixes(reader, arena)) return FALSE;
    _MWStringListNode** tail = &fieldStrings_;
    for (USHORT i = 0; i < fieldStringCount_; ++i) {
        const wchar_t* text = nullptr;
        QLD_READ_STRING(reader, arena, &text);
        if (!text) continue;
        auto node = static_cast<_MWStringListNode*>(arena->Allocate(sizeof(_MWStringListNode)));
        if (!node) return FALSE;
        node->pNext = nullptr;
        node->pString = const_cast<LPWSTR>(text);
        *tail = node;
        tail = &node->pNext;
    }
    return TRUE;
}

BOOL CQLDFieldObjectInstance::ReadNumericAffixes(ITSLVReader* reader, StringArena* arena) {
    if (!hasNumericAffixes_) return TRUE;
    VARIANT_BOOL missing = VARIANT_FALSE;
    for (const wchar_t*& affix : affixes_) QLD_READ_STRING(reader, arena, &affix);
    return TRUE;
}

BOOL CQLDFieldObjectInstance::ReadTextsValueAndBookmark(ITSLVReader* reader, StringArena* arena) {
    if (!ReadToolTipText(reader, arena) || !ReadHyperLink(reader, arena) || !ReadValue(reader, arena) ||
        !ReadReportPartBookmark(reader, arena))
        return FALSE;
    VARIANT_BOOL missing = VARIANT_FALSE;
    if (QLD_BYTES_REMAIN(reader)) QLD_READ(reader->ReadWord(&unused_, &missing));
    return TRUE;
}

BOOL CQLDFieldObjectInstance::ReadValue(ITSLVReader* reader, StringArena* arena) {
    if (!hasRawValue_) return TRUE;
    return qld::ReadRawValue(reader, arena, FieldDefinition()->FieldValueType(), &rawValue_);
}

comkit::ComPtr<ITMWReportObjectInstance> CQLDFieldObjectInstance::NewPlainObject() const {
    return QLD_NEW_OBJECT(CFieldObjectInstance, ITMWFieldObjectInstance);
}

comkit::ComPtr<ITMWReportObjectInstance> CQLDFieldObjectInstance::NewNumericObject() const {
    return QLD_NEW_OBJECT(CNumericFieldObjectInstance, ITMWNumericFieldObjectInstance);
}

BOOL CQLDFieldObjectInstance::ApplyNumericAffixes(ITMWReportObjectInstance* object) const {
    if (!object) return FALSE;
    comkit::ComPtr<ITMWNumericFieldObjectInstanceEx> numeric;
    THROW_IF_FAILED(object->QueryInterface(IID_ITMWNumericFieldObjectInstanceEx, numeric.PutVoid()));
    auto text = [this](int i) { return const_cast<LPWSTR>(affixes_[i]); };
    THROW_IF_FAILED(numeric->setFixedLeft(text(kFixedLeft)));
    THROW_IF_FAILED(numeric->setFixedLeftReserve(text(kFixedLeftReserve)));
    THROW_IF_FAILED(numeric->setFixedRight(text(kFixedRight)));
    THROW_IF_FAILED(numeric->setFixedRightReserve(text(kFixedRightReserve)));
    THROW_IF_FAILED(numeric->setLeftFill(text(kLeftFill)));
    THROW_IF_FAILED(numeric->setRightFill(text(kRightFill)));
    THROW_IF_FAILED(numeric->setPrefix(text(kPrefix)));
    THROW_IF_FAILED(numeric->setPrefixReserve(text(kPrefixReserve)));
    THROW_IF_FAILED(numeric->setSuffix(text(kSuffix)));
    THROW_IF_FAILED(numeric->setSuffixReserve(text(kSuffixReserve)));
    return TRUE;
}

BOOL CQLDFieldObjectInstance::CreateObject(ITMWReportObjectInstance** out) {
    if (!out) return FALSE;
    comkit::ComPtr<ITMWReportObjectInstance> object = NewFieldObject();
    if (hasNumericAffixes_ && !ApplyNumericAffixes(object.Get())) return FALSE;
    if (!ApplyCommonProperties(object.Get())) return FALSE;
    *out = object.Detach();
    return TRUE;
}

BOOL CQLDFieldObjectInstance::ApplyCommonProperties(ITMWReportObjectInstance* object) {
    if (!CQLDReportObjectInstance::ApplyCommonProperties(object)) return FALSE;
    comkit::ComPtr<ITMWFieldObjectInstance> field;
    comkit::ComPtr<ITMWFieldObjectInstanceEx> fieldEx;
    THROW_IF_FAILED(object->QueryInterface(IID_ITMWFieldObjectInstance, field.PutVoid()));
    THROW_IF_FAILED(object->QueryInterface(IID_ITMWFieldObjectInstanceEx, fieldEx.PutVoid()));
    const CQLDFieldObject* definition = FieldDefinition();
    if (!definition) return FALSE;
    THROW_IF_FAILED(fieldEx->setFieldName(const_cast<LPWSTR>(definition->FieldName())));
    THROW_IF_FAILED(field->put_FieldType(static_cast<MwRuntimeFieldKindEnum>(definition->FieldType())));
    THROW_IF_FAILED(field->put_FieldValueType(static_cast<QbFieldValueTypeEnum>(definition->FieldValueType())));
    THROW_IF_FAILED(field->put_IsConstantField(comkit::ToVariantBool(definition->IsConstantField())));
    THROW_IF_FAILED(field->put_IsPrintTimeField(comkit::ToVariantBool(definition->IsPrintTimeField())));
    if (fontColor_ >= 0) {
        comkit::ComPtr<ITMWRuntimeFontColor> fontColor;
        THROW_IF_FAILED(factory_->GetFontColorObject(fontColor_, fontColor.Put()));
        THROW_IF_FAILED(field->put_FontColor(fontColor.Get()));
    }
    if (fieldFormat_) {
        comkit::ComPtr<ITMWFieldFormat> format;
        if (!fieldFormat_->CreateObject(format.Put())) return FALSE;
        THROW_IF_FAILED(field->put_FieldFormat(format.Get()));
    }
    THROW_IF_FAILED(field->put_LeftAlignFixedLeft(comkit::ToVariantBool(leftAlignFixedLeft_)));
    THROW_IF_FAILED(field->put_RightAlignFixedRight(comkit::ToVariantBool(rightAlignFixedRight_)));
    THROW_IF_FAILED(field->put_AllowClipping(comkit::ToVariantBool(allowClipping_)));
    THROW_IF_FAILED(field->put_FieldHasRawValue(comkit::ToVariantBool(hasRawValue_)));
    THROW_IF_FAILED(fieldEx->setFieldStrings(fieldStrings_));
    // The object takes a copy: the record stays as it was, so a page record built twice gives equal pages.
    THROW_IF_FAILED(field->put_RawData(rawValue_));
    return TRUE;
}
