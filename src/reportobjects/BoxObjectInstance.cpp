/*
 * Supplies what a box has beyond its drawing properties: fill colour, corner ellipse, closed ends
 * and drop shadow. The accessors work directly on the fields, numbers through GetValue and
 * SetValue, flags through GetFlag and PutFlag. CopyOrCompareOwn and SerializeOwn cover these six
 * properties alone, as the outline belongs to the drawing base. A new property therefore needs its
 * accessors, a step in the chain and a line in both the load and the save branch.
 */
#include "src/reportobjects/BoxObjectInstance.h"

#include "src/base/ClassTable.h"

using comkit::GetValue;
using comkit::SetValue;
using plain::GetFlag;
using plain::PutFlag;

STDMETHODIMP CBoxObjectInstance::get_FillColor(OLE_COLOR* pVal) { return GetValue(fillColor_, pVal); }
STDMETHODIMP CBoxObjectInstance::put_FillColor(OLE_COLOR newVal) { return SetValue(fillColor_, newVal); }
STDMETHODIMP CBoxObjectInstance::get_CornerEllipseWidth(LONG* pVal) { return GetValue(cornerEllipseWidth_, pVal); }
STDMETHODIMP CBoxObjectInstance::put_CornerEllipseWidth(LONG newVal) { return SetValue(cornerEllipseWidth_, newVal); }
STDMETHODIMP CBoxObjectInstance::get_CornerEllipseHeight(LONG* pVal) { return GetValue(cornerEllipseHeight_, pVal); }
STDMETHODIMP CBoxObjectInstance::put_CornerEllipseHeight(LONG newVal) {
    return SetValue(cornerEllipseHeight_, newVal);
}
// Flags are kept as bytes but travel as VARIANT_BOOL, where true is -1, so they need the flag
// helpers and not the plain value ones.
STDMETHODIMP CBoxObjectInstance::get_TopClosed(VARIANT_BOOL* pVal) { return GetFlag(topClosed_, pVal); }
STDMETHODIMP CBoxObjectInstance::put_TopClosed(VARIANT_BOOL newVal) { return PutFlag(topClosed_, newVal); }
STDMETHODIMP CBoxObjectInstance::get_BottomClosed(VARIANT_BOOL* pVal) { return GetFlag(bottomClosed_, pVal); }
STDMETHODIMP CBoxObjectInstance::put_BottomClosed(VARIANT_BOOL newVal) { return PutFlag(bottomClosed_, newVal); }
STDMETHODIMP CBoxObjectInstance::get_HasDropShadow(VARIANT_BOOL* pVal) { return GetFlag(hasDropShadow_, pVal); }
STDMETHODIMP CBoxObjectInstance::put_HasDropShadow(VARIANT_BOOL newVal) { return PutFlag(hasDropShadow_, newVal); }

// The deep argument is merely passed on: all six properties are plain values, with no child object
// to clone.
HRESULT CBoxObjectInstance::CopyOrCompareOwn(ITMWBoxObjectInstance* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                                             CopyOrCompareMode mode) {
    using I = ITMWBoxObjectInstance;
    // The flags are turned into bool before the step, so any nonzero byte counts as true: bytes 1
    // and 255 are the same value here.
    return CopyCompare<I>(other, deep, result, mode)
        .Value(fillColor_, &I::get_FillColor, &I::put_FillColor)
        .Value(cornerEllipseWidth_, &I::get_CornerEllipseWidth, &I::put_CornerEllipseWidth)
        .Value(cornerEllipseHeight_, &I::get_CornerEllipseHeight, &I::put_CornerEllipseHeight)
        .Bool(topClosed_ != 0, &I::get_TopClosed, &I::put_TopClosed)
        .Bool(bottomClosed_ != 0, &I::get_BottomClosed, &I::put_BottomClosed)
        .Bool(hasDropShadow_ != 0, &I::get_HasDropShadow, &I::put_HasDropShadow)
        .Result();
}

// The context stays unnamed because numbers and flags are written and read without it.
void CBoxObjectInstance::SerializeOwn(IXMLDOMElement* element, bool load, ITPersistXmlContext*) {
    using namespace plain;
    if (load) {
        // Values are read straight into the members, so each reader gets the address of a field of
        // its own type. The element names must equal those of the save branch, or saved values
        // would not be found again.
        ReadNumberElement(element, L"FillColor", &fillColor_);
        ReadNumberElement(element, L"CornerEllipseWidth", &cornerEllipseWidth_);
        ReadNumberElement(element, L"CornerEllipseHeight", &cornerEllipseHeight_);
        ReadFlagElement(element, L"TopClosed", &topClosed_);
        ReadFlagElement(element, L"BottomClosed", &bottomClosed_);
        ReadFlagElement(element, L"HasDropShadow", &hasDropShadow_);
        return;
    }
    // The colour is written as a number like the corner sizes, not as a colour name or as separate
    // parts.
    WriteNumberElement(element, L"FillColor", fillColor_);
    WriteNumberElement(element, L"CornerEllipseWidth", cornerEllipseWidth_);
    WriteNumberElement(element, L"CornerEllipseHeight", cornerEllipseHeight_);
    // The same nonzero test as in the comparison, so a flag byte of 255 is saved as true, just
    // like 1.
    _xml_util::WriteBoolElement(element, L"TopClosed", topClosed_ != 0);
    _xml_util::WriteBoolElement(element, L"BottomClosed", bottomClosed_ != 0);
    _xml_util::WriteBoolElement(element, L"HasDropShadow", hasDropShadow_ != 0);
}

VELLUMARK_CLASS_CREATOR(BoxObjectInstance, comkit::Creator<CBoxObjectInstance>)
