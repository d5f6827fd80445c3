#pragma once
// A blob field's definition (tag 41): the graphic definition with the field's name.
#include "src/QLDObjectModel/QLDGraphObject.h"

class CQLDBlobFieldObject : public CQLDGraphObject {
public:
    static constexpr LONG kKindCode = 6;
    CQLDBlobFieldObject() : CQLDGraphObject(kKindCode) {}

    const wchar_t* FieldName() const { return fieldName_; }

private:
    BOOL ReadOwnFields(ITSLVReader* reader, StringArena* arena) override;

    const wchar_t* fieldName_ = nullptr;
};
