#include "src/reportobjects/PlaceHolderObjectInstance.h"

#include "comkit/Property.h"
#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"
#include "src/shapes/plainproperties.h"
#include "src/xml/XmlUtil.h"

using comkit::GetValue;
using comkit::SetValue;

const comkit::InterfaceEntry* const CPlaceHolderObjectInstance::kInterfaces =
    InterfaceTable<CPlaceHolderObjectInstance, ITMWPlaceHolderObjectInstance, ITMWPlaceHolderObjectInstanceEx,
                   comkit::Via<IDispatch, ITMWPlaceHolderObjectInstance>, ITPersistXml, ISupportErrorInfo,
                   ITMWObject>::kEntries;

STDMETHODIMP CPlaceHolderObjectInstance::get_OffsetX(LONG* pVal) { return GetValue(offsetX_, pVal); }
STDMETHODIMP CPlaceHolderObjectInstance::put_OffsetX(LONG newVal) { return SetValue(offsetX_, newVal); }
STDMETHODIMP CPlaceHolderObjectInstance::get_OffsetY(LONG* pVal) { return GetValue(offsetY_, pVal); }
STDMETHODIMP CPlaceHolderObjectInstance::put_OffsetY(LONG newVal) { return SetValue(offsetY_, newVal); }
STDMETHODIMP CPlaceHolderObjectInstance::get_Width(LONG* pVal) { return GetValue(width_, pVal); }
STDMETHODIMP CPlaceHolderObjectInstance::put_Width(LONG newVal) { return SetValue(width_, newVal); }
STDMETHODIMP CPlaceHolderObjectInstance::get_Height(LONG* pVal) { return GetValue(height_, pVal); }
STDMETHODIMP CPlaceHolderObjectInstance::put_Height(LONG newVal) { return SetValue(height_, newVal); }
STDMETHODIMP CPlaceHolderObjectInstance::get_ToolTipText(BSTR* pVal) { return toolTipText_.Copy(pVal); }
STDMETHODIMP CPlaceHolderObjectInstance::put_ToolTipText(BSTR newVal) { return formatting_xml::SetReported(toolTipText_, newVal); }

// The reader's text is kept as given, not copied; its owner outlives the placeholder.
STDMETHODIMP CPlaceHolderObjectInstance::getToolTipText(LPWSTR* pVal) { return toolTipText_.Lend(pVal); }
STDMETHODIMP CPlaceHolderObjectInstance::setToolTipText(LPWSTR newVal) { return toolTipText_.Borrow(newVal); }

// The other object is used as it was passed: an object that is not a placeholder arrives null.
HRESULT CPlaceHolderObjectInstance::CopyOrCompare(ITMWPlaceHolderObjectInstance* other, VARIANT_BOOL deep,
                                                  VARIANT_BOOL* result, CopyOrCompareMode mode) {
    HRESULT hr = BeginCopyOrCompare(other, result, mode);
    if (FAILED(hr)) return hr;
    using I = ITMWPlaceHolderObjectInstance;
    return CopyCompare<I>(other, deep, result, mode)
        .Value(offsetX_, &I::get_OffsetX, &I::put_OffsetX)
        .Value(offsetY_, &I::get_OffsetY, &I::put_OffsetY)
        .Value(width_, &I::get_Width, &I::put_Width)
        .Value(height_, &I::get_Height, &I::put_Height)
        .String(toolTipText_.Current(), &I::get_ToolTipText, &I::put_ToolTipText)
        .Result();
}

// A tool-tip set through the companion is saved from an owned copy made first.
void CPlaceHolderObjectInstance::Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
    using namespace plain;
    if (load) {
        ReadNumberElement(element, L"OffsetX", &offsetX_);
        ReadNumberElement(element, L"OffsetY", &offsetY_);
        ReadNumberElement(element, L"Width", &width_);
        ReadNumberElement(element, L"Height", &height_);
        formatting_xml::ReadOwnedText(element, L"ToolTipText", toolTipText_);
        return;
    }
    _xml_util::WriteVersion(element, context, L"2");
    formatting_xml::RefreshOwned(toolTipText_);
    WriteNumberElement(element, L"OffsetX", offsetX_);
    WriteNumberElement(element, L"OffsetY", offsetY_);
    WriteNumberElement(element, L"Width", width_);
    WriteNumberElement(element, L"Height", height_);
    formatting_xml::WriteOwned(element, L"ToolTipText", toolTipText_, context);
}

VELLUMARK_CLASS_CREATOR(PlaceHolderObjectInstance, comkit::NoAggregationCreator<CPlaceHolderObjectInstance>)
