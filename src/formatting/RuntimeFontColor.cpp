#include "src/formatting/RuntimeFontColor.h"

#include "comkit/Property.h"
#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"
#include "src/base/overriddenbits.h"
#include "src/shapes/xmlproperties.h"

using comkit::GetValue;
using comkit::SetValue;

const comkit::InterfaceEntry* const CRuntimeFontColor::kInterfaces =
    InterfaceTable<CRuntimeFontColor, ITMWRuntimeFontColor, comkit::Via<IDispatch, ITMWRuntimeFontColor>, ITPersistXml,
                   ISupportErrorInfo, ITMWObject>::kEntries;

STDMETHODIMP CRuntimeFontColor::get_Font(ITMWFont** pVal) { return font_.CopyTo(pVal); }
STDMETHODIMP CRuntimeFontColor::put_Font(ITMWFont* newVal) {
    return comkit::SetObject(font_, newVal);
}
STDMETHODIMP CRuntimeFontColor::get_Color(OLE_COLOR* pVal) { return GetValue(color_, pVal); }
STDMETHODIMP CRuntimeFontColor::put_Color(OLE_COLOR newVal) { return SetValue(color_, newVal); }
STDMETHODIMP CRuntimeFontColor::get_OverriddenInfo(LONG* pVal) { return GetValue(overriddenInfo_, pVal); }
STDMETHODIMP CRuntimeFontColor::put_OverriddenInfo(LONG newVal) { return SetValue(overriddenInfo_, newVal); }

STDMETHODIMP CRuntimeFontColor::IsPropertyOverridden(MwOverriddenPropertyEnum Property, VARIANT_BOOL* pvbOverridden) {
    static const OverriddenBit kBits[] = {{mwOverriddenPropertyColor, 0x01}, {mwOverriddenPropertyFont, 0x02}};
    return GetPropertyOverridden(overriddenInfo_, kBits, Property, pvbOverridden);
}

HRESULT CRuntimeFontColor::CopyOrCompare(ITMWRuntimeFontColor* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                                         CopyOrCompareMode mode) {
    HRESULT hr = BeginCopyOrCompare(other, result, mode);
    if (FAILED(hr)) return hr;
    using I = ITMWRuntimeFontColor;
    return CopyCompare<I>(other, deep, result, mode)
        .Value(overriddenInfo_, &I::get_OverriddenInfo, &I::put_OverriddenInfo)
        .Value(color_, &I::get_Color, &I::put_Color)
        .Object(font_.Get(), &I::get_Font, &I::put_Font)
        .Result();
}

void CRuntimeFontColor::Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
    using namespace _xml_util;
    if (!load) {
        WriteVersion(element, context, L"2");
        WriteLongElement(element, L"OverriddenInfo", overriddenInfo_);
        WriteLongElement(element, L"Color", static_cast<LONG>(color_));
        formatting_xml::WriteChild(element, L"Font", font_.Get(), context);
        return;
    }
    ReadLongElement(element, L"OverriddenInfo", &overriddenInfo_);
    LONG color = 0;
    ReadLongElement(element, L"Color", &color);
    color_ = static_cast<OLE_COLOR>(color);
    formatting_xml::ReadChild(element, L"Font", font_, context);
}

VELLUMARK_CLASS_CREATOR(RuntimeFontColor, comkit::Creator<CRuntimeFontColor>)
