#include "src/QLDObjectModel/QLDTextObjectInstance.h"

#include "comkit/Property.h"
#include "src/QLDObjectModel/QLDFieldObject.h"
#include "src/QLDObjectModel/QLDRead.h"
#include "src/QLDObjectModel/QLDTextObject.h"
#include "src/reportobjects/StringFieldObjectInstance.h"
#include "src/reportobjects/TextObjectInstance.h"

CQLDTextObjectInstance::CQLDTextObjectInstance(MwObjectInstanceKindEnum kind) : CQLDReportObjectInstance(kind) {
    VariantInit(&rawValue_);
}

CQLDTextObjectInstance::~CQLDTextObjectInstance() { VariantClear(&rawValue_); }

BOOL CQLDTextObjectInstance::Read(CQLDFactory* factory, ITSLVReader* reader, StringArena* arena) {
    return CQLDReportObjectInstance::Read(factory, reader, arena) && ReadLineNumbers(reader) &&
           ReadTextsValueAndBookmark(reader, arena) && ReadContentHeight(reader);
}

BOOL CQLDTextObjectInstance::ReadLineNumbers(ITSLVReader* reader) {
    VARIANT_BOOL missing = VARIANT_FALSE;
    QLD_READ(reader->ReadWord(&startLine_, &missing));
    QLD_READ(reader->ReadWord(&endLine_, &missing));
    return TRUE;
}

BOOL CQLDTextObjectInstance::ReadTextsValueAndBookmark(ITSLVReader* reader, StringArena* arena) {
    if (!ReadToolTipText(reader, arena) || !ReadHyperLink(reader, arena)) return FALSE;
    VARIANT_BOOL missing = VARIANT_FALSE;
    if (QLD_BYTES_REMAIN(reader)) {
        QLD_READ(reader->ReadLength(&verticalStartOffset_, &missing));
        hasVerticalStartOffset_ = true;
    }
    if (!ReadRawValueFlag(reader) || !ReadValue(reader, arena) || !ReadReportPartBookmark(reader, arena))
        return FALSE;
    if (QLD_BYTES_REMAIN(reader)) QLD_READ(reader->ReadWord(&unused_, &missing));
    return TRUE;
}

BOOL CQLDTextObjectInstance::ReadRawValueFlag(ITSLVReader* reader) {
    VARIANT_BOOL missing = VARIANT_FALSE;
    if (QLD_BYTES_REMAIN(reader)) {
        BYTE flags = 0;
        QLD_READ(reader->ReadByte(&flags, &missing));
        hasRawValue_ = qld::Bit(flags, 0);
    }
    return TRUE;
}

BOOL CQLDTextObjectInstance::ReadValue(ITSLVReader* reader, StringArena* arena) {
    if (!hasRawValue_) return TRUE;
    // Only a field definition says what type the value has; reading it by another's bytes
    // would be guesswork.
    if (!definition_ || definition_->KindCode() != CQLDFieldObject::kKindCode) return FALSE;
    return qld::ReadRawValue(reader, arena, static_cast<const CQLDFieldObject*>(definition_)->FieldValueType(),
                             &rawValue_);
}

void CQLDTextObjectInstance::ApplyFieldDefinition(ITMWReportObjectInstance* object) const {
    auto definition = static_cast<const CQLDFieldObject*>(definition_);
    comkit::ComPtr<ITMWStringFieldObjectInstance> field;
    comkit::ComPtr<ITMWStringFieldObjectInstanceEx> fieldEx;
    THROW_IF_FAILED(object->QueryInterface(IID_ITMWStringFieldObjectInstance, field.PutVoid()));
    THROW_IF_FAILED(object->QueryInterface(IID_ITMWStringFieldObjectInstanceEx, fieldEx.PutVoid()));
    THROW_IF_FAILED(fieldEx->setFieldName(const_cast<LPWSTR>(definition->FieldName())));
    THROW_IF_FAILED(field->put_FieldType(static_cast<MwRuntimeFieldKindEnum>(definition->FieldType())));
    THROW_IF_FAILED(field->put_FieldValueType(static_cast<QbFieldValueTypeEnum>(definition->FieldValueType())));
    THROW_IF_FAILED(field->put_IsConstantField(comkit::ToVariantBool(definition->IsConstantField())));
}

BOOL CQLDTextObjectInstance::CreateObject(ITMWReportObjectInstance** out) {
    if (!out) return FALSE;
    bool isField = definition_ && definition_->KindCode() == CQLDFieldObject::kKindCode;
    comkit::ComPtr<ITMWReportObjectInstance> object =
        isField ? QLD_NEW_OBJECT(CStringFieldObjectInstance, ITMWStringFieldObjectInstance)
                : QLD_NEW_OBJECT(CTextObjectInstance, ITMWTextObjectInstance);
    if (isField) ApplyFieldDefinition(object.Get());
    comkit::ComPtr<ITMWTextObjectInstance> text;
    THROW_IF_FAILED(object.As(text));
    if (!ApplyTextProperties(text.Get()) || !ApplyCommonProperties(object.Get())) return FALSE;
    *out = object.Detach();
    return TRUE;
}

BOOL CQLDTextObjectInstance::ApplyTextProperties(ITMWTextObjectInstance* object) const {
    if (!object) return FALSE;
    THROW_IF_FAILED(object->put_StartLineNumber(startLine_));
    THROW_IF_FAILED(object->put_EndLineNumber(endLine_));
    // A record without the offset leaves the object's own.
    if (hasVerticalStartOffset_) THROW_IF_FAILED(object->put_VerticalStartOffset(verticalStartOffset_));
    const QLDParagraphList* paragraphs = &paragraphs_;
    if (paragraphs->empty() && definition_ && definition_->KindCode() == CQLDTextObject::kKindCode)
        paragraphs = &static_cast<const CQLDTextObject*>(definition_)->Paragraphs();
    if (paragraphs->empty()) return TRUE;
    comkit::ComPtr<ITMWRuntimeParagraphs> collection;
    THROW_IF_FAILED(object->get_Paragraphs(collection.Put()));
    if (!collection) return FALSE;
    for (const auto& record : *paragraphs) {
        comkit::ComPtr<ITMWRuntimeParagraph> paragraph;
        if (!record->CreateObject(paragraph.Put())) return FALSE;
        THROW_IF_FAILED(collection->Add(paragraph.Get()));
    }
    return TRUE;
}
