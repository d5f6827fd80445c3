#include "src/formatting/RuntimeBorder.h"

#include "comkit/Property.h"
#include "src/base/ClassTable.h"
#include "src/base/overriddenbits.h"
#include "src/shapes/xmlproperties.h"
#include "src/xml/EnumElements.h"

using comkit::GetFlag;
using comkit::GetValue;
using comkit::SetValue;

const comkit::InterfaceEntry CRuntimeBorder::kInterfaces[] = {
    comkit::Expose<CRuntimeBorder, ITMWRuntimeBorder>(),
    comkit::Expose<CRuntimeBorder, IDispatch, ITMWRuntimeBorder>(),
    comkit::Expose<CRuntimeBorder, ITPersistXml>(),
    comkit::Expose<CRuntimeBorder, ISupportErrorInfo>(),
    comkit::Expose<CRuntimeBorder, ITMWObject>(),
    {nullptr, nullptr},
};

STDMETHODIMP CRuntimeBorder::get_LeftLineStyle(QvLineStyleEnum* pVal) { return GetValue(leftLineStyle_, pVal); }
STDMETHODIMP CRuntimeBorder::put_LeftLineStyle(QvLineStyleEnum newVal) { return SetValue(leftLineStyle_, newVal); }
STDMETHODIMP CRuntimeBorder::get_RightLineStyle(QvLineStyleEnum* pVal) { return GetValue(rightLineStyle_, pVal); }
STDMETHODIMP CRuntimeBorder::put_RightLineStyle(QvLineStyleEnum newVal) { return SetValue(rightLineStyle_, newVal); }
STDMETHODIMP CRuntimeBorder::get_TopLineStyle(QvLineStyleEnum* pVal) { return GetValue(topLineStyle_, pVal); }
STDMETHODIMP CRuntimeBorder::put_TopLineStyle(QvLineStyleEnum newVal) { return SetValue(topLineStyle_, newVal); }
STDMETHODIMP CRuntimeBorder::get_BottomLineStyle(QvLineStyleEnum* pVal) { return GetValue(bottomLineStyle_, pVal); }
STDMETHODIMP CRuntimeBorder::put_BottomLineStyle(QvLineStyleEnum newVal) { return SetValue(bottomLineStyle_, newVal); }
STDMETHODIMP CRuntimeBorder::get_HasDropShadow(VARIANT_BOOL* pVal) { return GetFlag(hasDropShadow_, pVal); }
STDMETHODIMP CRuntimeBorder::put_HasDropShadow(VARIANT_BOOL newVal) { return SetValue(hasDropShadow_, newVal != 0); }
STDMETHODIMP CRuntimeBorder::get_BackgroundColor(OLE_COLOR* pVal) { return GetValue(backgroundColor_, pVal); }
STDMETHODIMP CRuntimeBorder::put_BackgroundColor(OLE_COLOR newVal) { return SetValue(backgroundColor_, newVal); }
STDMETHODIMP CRuntimeBorder::get_BorderColor(OLE_COLOR* pVal) { return GetValue(borderColor_, pVal); }
STDMETHODIMP CRuntimeBorder::put_BorderColor(OLE_COLOR newVal) { return SetValue(borderColor_, newVal); }
STDMETHODIMP CRuntimeBorder::get_EnableTightHorizontal(VARIANT_BOOL* pVal) { return GetFlag(enableTightHorizontal_, pVal); }
STDMETHODIMP CRuntimeBorder::put_EnableTightHorizontal(VARIANT_BOOL newVal) {
    return SetValue(enableTightHorizontal_, newVal != 0);
}
STDMETHODIMP CRuntimeBorder::get_OverriddenInfo(LONG* pVal) { return GetValue(overriddenInfo_, pVal); }
STDMETHODIMP CRuntimeBorder::put_OverriddenInfo(LONG newVal) { return SetValue(overriddenInfo_, newVal); }

// Bit 0x20 belongs to no property.
STDMETHODIMP CRuntimeBorder::IsPropertyOverridden(MwOverriddenPropertyEnum Property, VARIANT_BOOL* pvbOverridden) {
    static const OverriddenBit kBits[] = {
        {mwOverriddenPropertyLeftLineStyle, 0x01},
        {mwOverriddenPropertyRightLineStyle, 0x02},
        {mwOverriddenPropertyTopLineStyle, 0x04},
        {mwOverriddenPropertyBottomLineStyle, 0x08},
        {mwOverriddenPropertyEnableTightHorizontal, 0x10},
        {mwOverriddenPropertyHasDropShadow, 0x40},
        {mwOverriddenPropertyBorderColor, 0x80},
        {mwOverriddenPropertyBackgroundColor, 0x100},
    };
    return GetPropertyOverridden(overriddenInfo_, kBits, Property, pvbOverridden);
}

HRESULT CRuntimeBorder::CopyOrCompare(ITMWRuntimeBorder* other, VARIANT_BOOL deep, VARIANT_BOOL* result, int mode) {
    HRESULT hr = BeginCopyOrCompare(other, result, mode);
    if (FAILED(hr)) return hr;
    using I = ITMWRuntimeBorder;
    return CopyCompare<I>(other, deep, result, mode)
        .Value(overriddenInfo_, &I::get_OverriddenInfo, &I::put_OverriddenInfo)
        .Value(leftLineStyle_, &I::get_LeftLineStyle, &I::put_LeftLineStyle)
        .Value(rightLineStyle_, &I::get_RightLineStyle, &I::put_RightLineStyle)
        .Value(topLineStyle_, &I::get_TopLineStyle, &I::put_TopLineStyle)
        .Value(bottomLineStyle_, &I::get_BottomLineStyle, &I::put_BottomLineStyle)
        .Value(backgroundColor_, &I::get_BackgroundColor, &I::put_BackgroundColor)
        .Value(borderColor_, &I::get_BorderColor, &I::put_BorderColor)
        .Bool(hasDropShadow_, &I::get_HasDropShadow, &I::put_HasDropShadow)
        .Bool(enableTightHorizontal_, &I::get_EnableTightHorizontal, &I::put_EnableTightHorizontal)
        .Result();
}

void CRuntimeBorder::Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
    using namespace _xml_util;
    using Styles = CLineStyleEnumTagMap;
    if (!load) {
        WriteVersion(element, context, L"2");
        WriteLongElement(element, L"OverriddenInfo", overriddenInfo_);
        WriteEnumElement(element, L"LeftLineStyle", Styles::Instance(), leftLineStyle_, context);
        WriteEnumElement(element, L"RightLineStyle", Styles::Instance(), rightLineStyle_, context);
        WriteEnumElement(element, L"TopLineStyle", Styles::Instance(), topLineStyle_, context);
        WriteEnumElement(element, L"BottomLineStyle", Styles::Instance(), bottomLineStyle_, context);
        WriteLongElement(element, L"BackgroundColor", static_cast<LONG>(backgroundColor_));
        WriteLongElement(element, L"BorderColor", static_cast<LONG>(borderColor_));
        WriteBoolElement(element, L"HasDropShadow", hasDropShadow_);
        WriteBoolElement(element, L"EnableTightHorizontal", enableTightHorizontal_);
        return;
    }
    ReadLongElement(element, L"OverriddenInfo", &overriddenInfo_);
    ReadEnumElement(element, L"LeftLineStyle", Styles::Instance(), &leftLineStyle_);
    ReadEnumElement(element, L"RightLineStyle", Styles::Instance(), &rightLineStyle_);
    ReadEnumElement(element, L"TopLineStyle", Styles::Instance(), &topLineStyle_);
    ReadEnumElement(element, L"BottomLineStyle", Styles::Instance(), &bottomLineStyle_);
    LONG color = 0;
    ReadLongElement(element, L"BackgroundColor", &color);
    backgroundColor_ = static_cast<OLE_COLOR>(color);
    ReadLongElement(element, L"BorderColor", &color);
    borderColor_ = static_cast<OLE_COLOR>(color);
    ReadBoolElement(element, L"HasDropShadow", &hasDropShadow_);
    ReadBoolElement(element, L"EnableTightHorizontal", &enableTightHorizontal_);
}

VELLUMARK_CLASS_CREATOR(RuntimeBorder, comkit::Creator<CRuntimeBorder>)
