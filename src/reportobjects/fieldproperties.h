#pragma once
// The properties that a field object and a string field share: the field's name (with the
// companion's raw pair), kind, value type and constancy, and the drill-down rule they give.
// Below is the layer this stands on (it carries the dispatch interface I); Ex is the companion
// interface with the raw name pair. Each layer walks the four in its own saved order.
#include <windows.h>

#include "comkit/Property.h"
#include "src/reportobjects/itmwreportobjectinstanceimpl.h"
#include "src/shapes/xmlproperties.h"
#include "src/xml/EnumXmlTags.h"
#include "vellumark.h"

template <class Below, class I, class Ex>
class FieldProperties : public Below, public Ex {
public:
    STDMETHODIMP get_FieldName(BSTR* pVal) override { return fieldName_.Copy(pVal); }
    STDMETHODIMP put_FieldName(BSTR newVal) override { return formatting_xml::SetReported(fieldName_, newVal); }
    STDMETHODIMP get_FieldType(MwRuntimeFieldKindEnum* pVal) override { return comkit::GetValue(fieldType_, pVal); }
    STDMETHODIMP put_FieldType(MwRuntimeFieldKindEnum newVal) override { return comkit::SetValue(fieldType_, newVal); }
    STDMETHODIMP get_FieldValueType(QbFieldValueTypeEnum* pVal) override {
        return comkit::GetValue(fieldValueType_, pVal);
    }
    STDMETHODIMP put_FieldValueType(QbFieldValueTypeEnum newVal) override {
        return comkit::SetValue(fieldValueType_, newVal);
    }
    STDMETHODIMP get_IsConstantField(VARIANT_BOOL* pVal) override { return comkit::GetFlag(isConstantField_, pVal); }
    STDMETHODIMP put_IsConstantField(VARIANT_BOOL newVal) override {
        return comkit::SetValue(isConstantField_, newVal != 0);
    }

    STDMETHODIMP getFieldName(LPWSTR* pVal) override { return fieldName_.Lend(pVal); }
    STDMETHODIMP setFieldName(LPWSTR newVal) override { return fieldName_.Borrow(newVal); }

    STDMETHODIMP CanBeDrillDown(VARIANT_BOOL* pvbCanBeDrillDown) override {
        return FieldCanBeDrillDown(fieldType_, pvbCanBeDrillDown);
    }

protected:
    FieldProperties() = default;

    template <class V>
    void WalkFieldName(V& v) {
        v.String(L"FieldName", fieldName_, &I::get_FieldName, &I::put_FieldName);
    }
    template <class V>
    void WalkIsConstantField(V& v) {
        v.Bool(L"IsConstantField", isConstantField_, &I::get_IsConstantField, &I::put_IsConstantField);
    }
    template <class V>
    void WalkFieldKinds(V& v) {
        v.Enum(L"FieldType", fieldType_, _xml_util::CRuntimeFieldKindEnumTagMap::Instance(), &I::get_FieldType,
               &I::put_FieldType);
        v.Enum(L"FieldValueType", fieldValueType_, _xml_util::CFieldValueTypeEnumTagMap::Instance(),
               &I::get_FieldValueType, &I::put_FieldValueType);
    }

    comkit::OwnedText fieldName_;
    MwRuntimeFieldKindEnum fieldType_ = mwRuntimeFieldKindDatabaseField;
    QbFieldValueTypeEnum fieldValueType_ = qbFieldValueTypeUnknown;
    bool isConstantField_ = false;
};
