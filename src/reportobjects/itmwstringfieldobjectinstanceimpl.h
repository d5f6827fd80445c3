#pragma once
// The string-field layer on the text layer: the name, kind, value type and constancy of the
// field that the text shows. The text itself still comes from the paragraphs alone.
#include <windows.h>
#include <msxml2.h>

#include "comkit/Property.h"
#include "src/reportobjects/itmwtextobjectinstanceimpl.h"
#include "src/shapes/xmlproperties.h"
#include "src/xml/EnumXmlTags.h"
#include "src/xml/XmlUtil.h"
#include "vellumark.h"
#include "vellumark_internal.h"

template <class T, MwObjectInstanceKindEnum Kind, class Main>
class ITMWStringFieldObjectInstanceImpl : public ITMWTextObjectInstanceImpl<T, Kind, Main>,
                                          public ITMWStringFieldObjectInstanceEx {
    using Text = ITMWTextObjectInstanceImpl<T, Kind, Main>;

public:
    // ITMWStringFieldObjectInstance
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
    STDMETHODIMP get_IsConstantField(VARIANT_BOOL* pVal) override { return Text::GetBool(isConstantField_, pVal); }
    STDMETHODIMP put_IsConstantField(VARIANT_BOOL newVal) override {
        return Text::SetValue(isConstantField_, newVal != 0);
    }

    // ITMWStringFieldObjectInstanceEx
    STDMETHODIMP getFieldName(LPWSTR* pVal) override { return fieldName_.Lend(pVal); }
    STDMETHODIMP setFieldName(LPWSTR newVal) override { return fieldName_.Borrow(newVal); }

    // A string field answers as the field objects do, where a text object never drills down.
    STDMETHODIMP CanBeDrillDown(VARIANT_BOOL* pvbCanBeDrillDown) override {
        return FieldCanBeDrillDown(fieldType_, pvbCanBeDrillDown);
    }

    HRESULT CopyOrCompareLayer(ITMWStringFieldObjectInstance* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                               int mode) {
        HRESULT hr = Text::CopyOrCompareLayer(other, deep, result, mode);
        if (Text::Stopped(hr, result, mode)) return hr;
        CopyCompareWalk<ITMWStringFieldObjectInstance> walk(other, deep, result, mode);
        WalkStringField(walk);
        return walk.Result();
    }

    void SerializeLayer(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
        if (load) {
            Text::SerializeLayer(element, true, context);
            XmlLoadWalk walk(element, context);
            WalkStringField(walk);
            fieldName_.PointAtOwned();
            return;
        }
        formatting_xml::RefreshOwned(fieldName_);
        Text::SerializeLayer(element, false, context);
        XmlSaveWalk walk(element, context);
        WalkStringField(walk);
    }

protected:
    ITMWStringFieldObjectInstanceImpl() = default;

private:
    template <class V>
    void WalkStringField(V& v) {
        using I = ITMWStringFieldObjectInstance;
        v.String(L"FieldName", fieldName_, &I::get_FieldName, &I::put_FieldName);
        v.Bool(L"IsConstantField", isConstantField_, &I::get_IsConstantField, &I::put_IsConstantField);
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
