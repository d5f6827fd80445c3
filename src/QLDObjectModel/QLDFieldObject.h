#pragma once
// A field object's definition (tag 26): the field's name, the type of its raw value, its kind
// and two flags.
#include "src/QLDObjectModel/QLDReportObject.h"

class CQLDFieldObject : public CQLDReportObject {
public:
    static constexpr LONG kKindCode = 1;

    CQLDFieldObject() : CQLDReportObject(kKindCode) {}

    BOOL Read(ITSLVReader* reader, StringArena* arena) override;

    const wchar_t* FieldName() const { return fieldName_; }
    LONG FieldValueType() const { return fieldValueType_; }
    LONG FieldType() const { return fieldType_; }
    bool IsConstantField() const { return isConstantField_; }
    bool IsPrintTimeField() const { return isPrintTimeField_; }

private:
    const wchar_t* fieldName_ = nullptr;
    LONG fieldValueType_ = 0;
    LONG fieldType_ = 0;
    bool isConstantField_ = false, isPrintTimeField_ = false;
};
