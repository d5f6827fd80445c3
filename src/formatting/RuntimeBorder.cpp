/*
 * Keeps a border's values in plain fields and serves them through get and put pairs, through copy
 * or compare with another border, and through XML. The last two share one property list, Walk,
 * which CopyOrCompare and Serialize hand to helpers that supply the visitor. The override bits are
 * stored apart from the values: a property setter does not set its own bit, so whoever changes a
 * value has to update OverriddenInfo as well.
 */
#include "src/formatting/RuntimeBorder.h"

#include "comkit/Property.h"
#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"
#include "src/base/overriddenbits.h"
#include "src/shapes/propertywalks.h"

using comkit::GetFlag;
using comkit::GetValue;
using comkit::SetValue;

const comkit::InterfaceEntry* const CRuntimeBorder::kInterfaces =
    InterfaceTable<CRuntimeBorder, ITMWRuntimeBorder, comkit::Via<IDispatch, ITMWRuntimeBorder>, ITPersistXml,
                   ISupportErrorInfo, ITMWObject>::kEntries;

STDMETHODIMP CRuntimeBorder::get_LeftLineStyle(QvLineStyleEnum* pVal) { return GetValue(leftLineStyle_, pVal); }
STDMETHODIMP CRuntimeBorder::put_LeftLineStyle(QvLineStyleEnum newVal) { return SetValue(leftLineStyle_, newVal); }
STDMETHODIMP CRuntimeBorder::get_RightLineStyle(QvLineStyleEnum* pVal) { return GetValue(rightLineStyle_, pVal); }
STDMETHODIMP CRuntimeBorder::put_RightLineStyle(QvLineStyleEnum newVal) { return SetValue(rightLineStyle_, newVal); }
STDMETHODIMP CRuntimeBorder::get_TopLineStyle(QvLineStyleEnum* pVal) { return GetValue(topLineStyle_, pVal); }
STDMETHODIMP CRuntimeBorder::put_TopLineStyle(QvLineStyleEnum newVal) { return SetValue(topLineStyle_, newVal); }
STDMETHODIMP CRuntimeBorder::get_BottomLineStyle(QvLineStyleEnum* pVal) { return GetValue(bottomLineStyle_, pVal); }
STDMETHODIMP CRuntimeBorder::put_BottomLineStyle(QvLineStyleEnum newVal) { return SetValue(bottomLineStyle_, newVal); }
STDMETHODIMP CRuntimeBorder::get_HasDropShadow(VARIANT_BOOL* pVal) { return GetFlag(hasDropShadow_, pVal); }
// Any nonzero value counts as true, so a caller that passes 1 instead of VARIANT_TRUE (-1) still
// switches the shadow on.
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
    // Each mask is a single bit, so the answers are independent. With OverriddenInfo at 0x41, the
    // left line style (0x01) and the drop shadow (0x40) are overridden and the other six are not.
    // The masks must keep their values, since OverriddenInfo is saved as a number and older data
    // would otherwise be read differently.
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

// One list for copy, compare and XML, in the saved order.
template <class V>
void CRuntimeBorder::Walk(V& v) {
    using I = ITMWRuntimeBorder;
    // The four line styles share one tag map. A property added to the class needs an entry in this
    // list, or copy, compare and XML all pass over it.
    const _xml_util::CEnumXmlTag* styles = _xml_util::CLineStyleEnumTagMap::Instance();
    v.Long(L"OverriddenInfo", overriddenInfo_, &I::get_OverriddenInfo, &I::put_OverriddenInfo);
    v.Enum(L"LeftLineStyle", leftLineStyle_, styles, &I::get_LeftLineStyle, &I::put_LeftLineStyle);
    v.Enum(L"RightLineStyle", rightLineStyle_, styles, &I::get_RightLineStyle, &I::put_RightLineStyle);
    v.Enum(L"TopLineStyle", topLineStyle_, styles, &I::get_TopLineStyle, &I::put_TopLineStyle);
    v.Enum(L"BottomLineStyle", bottomLineStyle_, styles, &I::get_BottomLineStyle, &I::put_BottomLineStyle);
    v.Color(L"BackgroundColor", backgroundColor_, &I::get_BackgroundColor, &I::put_BackgroundColor);
    v.Color(L"BorderColor", borderColor_, &I::get_BorderColor, &I::put_BorderColor);
    v.Bool(L"HasDropShadow", hasDropShadow_, &I::get_HasDropShadow, &I::put_HasDropShadow);
    v.Bool(L"EnableTightHorizontal", enableTightHorizontal_, &I::get_EnableTightHorizontal,
           &I::put_EnableTightHorizontal);
}

HRESULT CRuntimeBorder::CopyOrCompare(ITMWRuntimeBorder* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                                      CopyOrCompareMode mode) {
    // The shared opening step comes first; when it fails, its error is returned before a single
    // property is visited.
    HRESULT hr = BeginCopyOrCompare(other, result, mode);
    if (FAILED(hr)) return hr;
    // The generic lambda lets the helper choose the visitor type, so the same Walk body is
    // compiled once for each kind of visitor.
    return CopyOrCompareByWalk(other, deep, result, mode, [this](auto& v) { Walk(v); });
}

void CRuntimeBorder::Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
    // The direction of the transfer is left to the helper through load, which keeps reading and
    // writing on the same names and the same order.
    SerializeByWalk(element, load, context, [this](auto& v) { Walk(v); });
}

VELLUMARK_CLASS_CREATOR(RuntimeBorder, comkit::Creator<CRuntimeBorder>)
