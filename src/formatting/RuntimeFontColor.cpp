#include "src/formatting/RuntimeFontColor.h"

#include "comkit/Property.h"
#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"
#include "src/base/overriddenbits.h"
#include "src/shapes/propertywalks.h"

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

// One list for copy, compare and XML, in the saved order.
template <class V>
void CRuntimeFontColor::Walk(V& v) {
    using I = ITMWRuntimeFontColor;
    v.Long(L"OverriddenInfo", overriddenInfo_, &I::get_OverriddenInfo, &I::put_OverriddenInfo);
    v.Color(L"Color", color_, &I::get_Color, &I::put_Color);
    v.Object(L"Font", font_, &I::get_Font, &I::put_Font);
}

HRESULT CRuntimeFontColor::CopyOrCompare(ITMWRuntimeFontColor* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                                         CopyOrCompareMode mode) {
    HRESULT hr = BeginCopyOrCompare(other, result, mode);
    if (FAILED(hr)) return hr;
    return CopyOrCompareByWalk(other, deep, result, mode, [this](auto& v) { Walk(v); });
}

void CRuntimeFontColor::Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
    SerializeByWalk(element, load, context, [this](auto& v) { Walk(v); });
}

VELLUMARK_CLASS_CREATOR(RuntimeFontColor, comkit::Creator<CRuntimeFontColor>)
