#include "src/QLDObjectModel/QLDFlashObjectInstance.h"

#include "comkit/Property.h"
#include "src/reportobjects/FlashObjectInstance.h"
#include "src/QLDObjectModel/QLDFactory.h"
#include "src/QLDObjectModel/QLDFlashObject.h"
#include "src/QLDObjectModel/QLDImage.h"
#include "src/QLDObjectModel/QLDRead.h"
#include "src/QLDObjectModel/QLDReport.h"

namespace {

// A list node for text in the arena; null when the arena has no room.
_MWStringListNode* NewNode(StringArena* arena, const wchar_t* text) {
    auto node = static_cast<_MWStringListNode*>(arena->Allocate(sizeof(_MWStringListNode)));
    if (!node) return nullptr;
    node->pNext = nullptr;
    node->pString = const_cast<LPWSTR>(text);
    return node;
}

}  // namespace

BOOL CQLDFlashObjectInstance::Read(CQLDFactory* factory, ITSLVReader* reader, StringArena* arena) {
    if (!factory || !CQLDReportObjectInstance::Read(factory, reader, arena)) return FALSE;
    VARIANT_BOOL missing = VARIANT_FALSE;
    QLD_READ(reader->ReadWord(&unused_, &missing));
    if (!ReadToolTipText(reader, arena) || !ReadHyperLink(reader, arena)) return FALSE;
    QLD_READ(reader->ReadWord(&imageId_, &missing));
    QLD_READ_STRING(reader, arena, &swfLocation_);
    USHORT count = 0;
    QLD_READ(reader->ReadWord(&count, &missing));
    _MWStringListNode** names = &paramNames_;
    _MWStringListNode** values = &paramValues_;
    for (USHORT i = 0; i < count; ++i) {
        const wchar_t* name = nullptr;
        const wchar_t* value = nullptr;
        QLD_READ_STRING(reader, arena, &name);
        QLD_READ_STRING(reader, arena, &value);
        // A pair with a null text is left out whole, so that names and values stay in step.
        if (!name || !value) continue;
        _MWStringListNode* nameNode = NewNode(arena, name);
        _MWStringListNode* valueNode = nameNode ? NewNode(arena, value) : nullptr;
        if (!valueNode) return FALSE;
        *names = nameNode;
        names = &nameNode->pNext;
        *values = valueNode;
        values = &valueNode->pNext;
    }
    if (!ReadReportPartBookmark(reader, arena)) return FALSE;
    return factory->GetCurrentReport(&report_);
}

BOOL CQLDFlashObjectInstance::ApplyCommonProperties(ITMWReportObjectInstance* object) {
    if (!CQLDReportObjectInstance::ApplyCommonProperties(object)) return FALSE;
    comkit::ComPtr<ITMWFlashObjectInstance> flash;
    comkit::ComPtr<ITMWFlashObjectInstanceEx> flashEx;
    if (FAILED(object->QueryInterface(IID_ITMWFlashObjectInstance, flash.PutVoid())) ||
        FAILED(flash->QueryInterface(IID_ITMWFlashObjectInstanceEx, flashEx.PutVoid())))
        return FALSE;
    THROW_IF_FAILED(flashEx->setSWFLocation(const_cast<LPWSTR>(swfLocation_)));
    THROW_IF_FAILED(flashEx->setParamNames(paramNames_));
    THROW_IF_FAILED(flashEx->setParamValues(paramValues_));
    return TRUE;
}

BOOL CQLDFlashObjectInstance::CreateObject(ITMWReportObjectInstance** out) {
    if (!out) return FALSE;
    comkit::ComPtr<ITMWReportObjectInstance> object = QLD_NEW_OBJECT(CFlashObjectInstance, ITMWFlashObjectInstance);
    if (!ApplyCommonProperties(object.Get())) return FALSE;
    if (!definition_ || definition_->KindCode() != CQLDFlashObject::kKindCode) return FALSE;
    const bool embedded = static_cast<const CQLDFlashObject*>(definition_)->IsEmbedded();
    comkit::ComPtr<ITMWFlashObjectInstance> flash;
    THROW_IF_FAILED(object->QueryInterface(IID_ITMWFlashObjectInstance, flash.PutVoid()));
    THROW_IF_FAILED(flash->put_IsEmbedded(comkit::ToVariantBool(embedded)));
    if (embedded) {
        CQLDImage* movie = nullptr;
        if (!report_ || !report_->GetFlashImage(imageId_, &movie)) return FALSE;
        movie->ShowOn(flash.Get());
    }
    *out = object.Detach();
    return TRUE;
}
