#include "src/page/SectionInstance.h"

#include <comdef.h>

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"
#include "src/reportobjects/ReportObjectInstances.h"
#include "src/base/overriddenbits.h"
#include "src/xml/EnumXmlTags.h"
#include "src/xml/XmlUtil.h"
#include "src/shapes/xmlproperties.h"
#include "vask_util/ta_error.h"

using comkit::ComPtr;
using comkit::GetFlag;
using comkit::GetRawText;
using comkit::GetTextCopy;
using comkit::GetValue;
using comkit::SetObject;
using comkit::SetValue;
using formatting_xml::ReadChild;
using formatting_xml::ReadOwnedText;
using formatting_xml::WriteChild;
using formatting_xml::WriteOwnedText;

const comkit::InterfaceEntry* const CSectionInstance::kInterfaces =
    InterfaceTable<CSectionInstance, ITMWSectionInstance, ITMWSectionInstanceEx,
                   comkit::Via<IDispatch, ITMWSectionInstance>, ITPersistXml, ISupportErrorInfo, ITMWObject>::kEntries;

STDMETHODIMP CSectionInstance::get_OffsetInPageX(LONG* pVal) { return GetValue(offsetInPageX_, pVal); }
STDMETHODIMP CSectionInstance::put_OffsetInPageX(LONG newVal) { return SetValue(offsetInPageX_, newVal); }
STDMETHODIMP CSectionInstance::get_OffsetInPageY(LONG* pVal) { return GetValue(offsetInPageY_, pVal); }
STDMETHODIMP CSectionInstance::put_OffsetInPageY(LONG newVal) { return SetValue(offsetInPageY_, newVal); }
STDMETHODIMP CSectionInstance::get_Width(LONG* pVal) { return GetValue(width_, pVal); }
STDMETHODIMP CSectionInstance::put_Width(LONG newVal) { return SetValue(width_, newVal); }
STDMETHODIMP CSectionInstance::get_Height(LONG* pVal) { return GetValue(height_, pVal); }
STDMETHODIMP CSectionInstance::put_Height(LONG newVal) { return SetValue(height_, newVal); }
STDMETHODIMP CSectionInstance::get_BackgroundColor(OLE_COLOR* pVal) { return GetValue(backgroundColor_, pVal); }
STDMETHODIMP CSectionInstance::put_BackgroundColor(OLE_COLOR newVal) { return SetValue(backgroundColor_, newVal); }
STDMETHODIMP CSectionInstance::get_Kind(QvAreaSectionKindEnum* pVal) { return GetValue(kind_, pVal); }
STDMETHODIMP CSectionInstance::put_Kind(QvAreaSectionKindEnum newVal) { return SetValue(kind_, newVal); }

STDMETHODIMP CSectionInstance::get_GroupTreeNodeID(ITMWGroupTreeNodeID** pVal) { return nodeID_.CopyTo(pVal); }
STDMETHODIMP CSectionInstance::put_GroupTreeNodeID(ITMWGroupTreeNodeID* newVal) { return SetObject(nodeID_, newVal); }

STDMETHODIMP CSectionInstance::get_EnableUnderlaySection(VARIANT_BOOL* pVal) {
    return GetFlag(enableUnderlaySection_, pVal);
}
STDMETHODIMP CSectionInstance::put_EnableUnderlaySection(VARIANT_BOOL newVal) {
    enableUnderlaySection_ = newVal != VARIANT_FALSE;
    return S_OK;
}

void CSectionInstance::EnsureReportObjects() {
    if (reportObjects_) return;
    comkit::ComObject<CReportObjectInstances>* created = nullptr;
    THROW_IF_FAILED(comkit::ComObject<CReportObjectInstances>::Create(&created));
    reportObjects_ = static_cast<ITMWReportObjectInstances*>(created);
}

STDMETHODIMP CSectionInstance::get_ReportObjectInstances(ITMWReportObjectInstances** pVal) {
    return COM_BOUNDARY([&]() -> HRESULT {
        EnsureReportObjects();
        if (!reportObjects_) return E_FAIL;
        if (!pVal) THROW_IF_FAILED(E_POINTER);
        return reportObjects_.CopyTo(pVal);
    });
}
STDMETHODIMP CSectionInstance::put_ReportObjectInstances(ITMWReportObjectInstances* newVal) {
    return SetObject(reportObjects_, newVal);
}

STDMETHODIMP CSectionInstance::get_StyleSheetName(BSTR* pVal) { return GetTextCopy(styleSheetName_.Current(), pVal); }
STDMETHODIMP CSectionInstance::put_StyleSheetName(BSTR newVal) { return styleSheetName_.Set(newVal); }
STDMETHODIMP CSectionInstance::get_SectionName(BSTR* pVal) { return GetTextCopy(sectionName_.Current(), pVal); }
STDMETHODIMP CSectionInstance::put_SectionName(BSTR newVal) { return sectionName_.Set(newVal); }

STDMETHODIMP CSectionInstance::get_OverriddenInfo(LONG* pVal) { return GetValue(overriddenInfo_, pVal); }
STDMETHODIMP CSectionInstance::put_OverriddenInfo(LONG newVal) { return SetValue(overriddenInfo_, newVal); }

STDMETHODIMP CSectionInstance::IsPropertyOverridden(MwOverriddenPropertyEnum property, VARIANT_BOOL* pOverridden) {
    static const OverriddenBit kBits[] = {
        {mwOverriddenPropertyEnableUnderlaySection, kEnableUnderlaySectionBit},
        {mwOverriddenPropertyBackgroundColor, kBackgroundColorBit},
        {mwOverriddenPropertyStyleSheetName, kStyleSheetNameBit},
    };
    return GetPropertyOverridden(overriddenInfo_, kBits, property, pOverridden);
}

STDMETHODIMP CSectionInstance::get_Highlight(VARIANT_BOOL* pVal) { return GetFlag(highlight_, pVal); }
// Only VARIANT_TRUE itself counts as true here.
STDMETHODIMP CSectionInstance::put_Highlight(VARIANT_BOOL newVal) {
    highlight_ = newVal == VARIANT_TRUE;
    return S_OK;
}

// Without a path of its own the section answers its node identifier's.
STDMETHODIMP CSectionInstance::get_GroupNamePath(BSTR* pVal) {
    if (!pVal) return E_POINTER;
    if (groupNamePath_.Current() || !nodeID_) return GetTextCopy(groupNamePath_.Current(), pVal);
    return nodeID_->get_GroupNamePath(pVal);
}

// An empty text clears the path, so that the identifier's shows through.
STDMETHODIMP CSectionInstance::put_GroupNamePath(BSTR newVal) {
    if (newVal && !*newVal) {
        groupNamePath_.Clear();
        return S_OK;
    }
    return groupNamePath_.Set(newVal);
}

STDMETHODIMP CSectionInstance::getStyleSheetName(LPWSTR* pVal) { return GetRawText(styleSheetName_.Current(), pVal); }
STDMETHODIMP CSectionInstance::setStyleSheetName(LPWSTR newVal) {
    styleSheetName_.Borrow(newVal);
    return S_OK;
}
STDMETHODIMP CSectionInstance::getSectionName(LPWSTR* pVal) { return GetRawText(sectionName_.Current(), pVal); }
STDMETHODIMP CSectionInstance::setSectionName(LPWSTR newVal) {
    sectionName_.Borrow(newVal);
    return S_OK;
}

// An identifier of another implementation that lacks the companion gives no path.
STDMETHODIMP CSectionInstance::getGroupNamePath(LPWSTR* pVal) {
    if (!pVal) return E_POINTER;
    *pVal = const_cast<LPWSTR>(groupNamePath_.Current());
    if (*pVal || !nodeID_) return S_OK;
    ComPtr<ITMWGroupTreeNodeIDEx> nodeIDEx;
    if (FAILED(nodeID_->QueryInterface(IID_ITMWGroupTreeNodeIDEx, nodeIDEx.PutVoid()))) return S_OK;
    return nodeIDEx->getGroupNamePath(pVal);
}
STDMETHODIMP CSectionInstance::setGroupNamePath(LPWSTR newVal) {
    groupNamePath_.Borrow(newVal);
    return S_OK;
}

// GroupNamePath and Highlight are neither copied nor compared. A compare reads both sections'
// report objects through their getters, so it makes missing collections; a copy does not.
HRESULT CSectionInstance::CopyOrCompare(ITMWSectionInstance* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                                        CopyOrCompareMode mode) {
    HRESULT hr = BeginCopyOrCompare(other, result, mode);
    if (FAILED(hr)) return hr;
    if (mode == kCompare) EnsureReportObjects();
    using I = ITMWSectionInstance;
    return CopyCompare<I>(other, deep, result, mode)
        .Value(overriddenInfo_, &I::get_OverriddenInfo, &I::put_OverriddenInfo)
        .String(styleSheetName_.Current(), &I::get_StyleSheetName, &I::put_StyleSheetName)
        .String(sectionName_.Current(), &I::get_SectionName, &I::put_SectionName)
        .Value(kind_, &I::get_Kind, &I::put_Kind)
        .Object(nodeID_.Get(), &I::get_GroupTreeNodeID, &I::put_GroupTreeNodeID)
        .Object(reportObjects_.Get(), &I::get_ReportObjectInstances, &I::put_ReportObjectInstances)
        .Value(backgroundColor_, &I::get_BackgroundColor, &I::put_BackgroundColor)
        .Bool(enableUnderlaySection_, &I::get_EnableUnderlaySection, &I::put_EnableUnderlaySection)
        .Value(offsetInPageX_, &I::get_OffsetInPageX, &I::put_OffsetInPageX)
        .Value(offsetInPageY_, &I::get_OffsetInPageY, &I::put_OffsetInPageY)
        .Value(width_, &I::get_Width, &I::put_Width)
        .Value(height_, &I::get_Height, &I::put_Height)
        .Result();
}

void CSectionInstance::Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
    using namespace _xml_util;
    const CEnumXmlTag* kinds = CAreaSectionKindEnumTagMap::Instance();
    if (!load) {
        WriteVersion(element, context, L"2");
        THROW_IF_FAILED(groupNamePath_.SyncOwned());
        WriteLongElement(element, L"OverriddenInfo", overriddenInfo_);
        WriteOwnedText(element, L"StyleSheetName", styleSheetName_, context);
        WriteOwnedText(element, L"SectionName", sectionName_, context);
        BSTR tagText = nullptr;
        kinds->EnumToTag(kind_, &tagText);
        _bstr_t tag(tagText, false);
        WriteStringElement(element, L"Kind", &tag, context);
        WriteChild(element, L"GroupTreeNodeID", nodeID_.Get(), context);
        WriteChild(element, L"ReportObjectInstances", reportObjects_.Get(), context);
        WriteLongElement(element, L"BackgroundColor", static_cast<LONG>(backgroundColor_));
        WriteBoolElement(element, L"EnableUnderlaySection", enableUnderlaySection_);
        WriteLongElement(element, L"OffsetInPageX", offsetInPageX_);
        WriteLongElement(element, L"OffsetInPageY", offsetInPageY_);
        WriteLongElement(element, L"Width", width_);
        WriteLongElement(element, L"Height", height_);
        return;
    }
    ReadLongElement(element, L"OverriddenInfo", &overriddenInfo_);
    ReadOwnedText(element, L"StyleSheetName", styleSheetName_);
    ReadOwnedText(element, L"SectionName", sectionName_);
    _bstr_t tag;
    ReadStringElement(element, L"Kind", &tag);
    kind_ = static_cast<QvAreaSectionKindEnum>(kinds->TagToEnum(tag, kind_));
    ReadChild(element, L"GroupTreeNodeID", nodeID_, context);
    ReadChild(element, L"ReportObjectInstances", reportObjects_, context);
    LONG color = 0;
    ReadLongElement(element, L"BackgroundColor", &color);
    backgroundColor_ = static_cast<OLE_COLOR>(color);
    ReadBoolElement(element, L"EnableUnderlaySection", &enableUnderlaySection_);
    ReadLongElement(element, L"OffsetInPageX", &offsetInPageX_);
    ReadLongElement(element, L"OffsetInPageY", &offsetInPageY_);
    ReadLongElement(element, L"Width", &width_);
    ReadLongElement(element, L"Height", &height_);
    groupNamePath_.PointAtOwned();
}

VELLUMARK_CLASS_CREATOR(SectionInstance, comkit::Creator<CSectionInstance>)
