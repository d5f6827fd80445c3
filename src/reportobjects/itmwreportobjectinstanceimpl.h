#pragma once
// The common record of every report object, with its dual interface, its companion interface
// and the walk over its properties that copy, compare and XML share. A family's layer derives
// from it, adds its own properties and walks them the same way after the record's.
#include <windows.h>
#include <comdef.h>
#include <msxml2.h>

#include <array>
#include <cstdint>
#include <exception>

#include "comkit/ComPtr.h"
#include "comkit/Dispatch.h"
#include "comkit/Property.h"
#include "src/base/cloneable.h"
#include "src/base/itmwobjectimpl.h"
#include "src/base/overriddenbits.h"
#include "src/base/positionandsize.h"
#include "src/base/StringArenaUser.h"
#include "src/shapes/propertywalks.h"
#include "src/shapes/xmlproperties.h"
#include "src/xml/EnumElements.h"
#include "src/xml/EnumXmlTags.h"
#include "src/xml/XmlUtil.h"
#include "src/xml/itxmlserializableimpl.h"
#include "vask_util/ta_error.h"
#include "vask_util/variantutil.h"
#include "vellumark.h"
#include "vellumark_internal.h"

// CanBeDrillDown of the field families: database, formula, summary and group-name fields.
inline HRESULT FieldCanBeDrillDown(MwRuntimeFieldKindEnum fieldType, VARIANT_BOOL* out) {
    if (!out) return E_POINTER;
    switch (fieldType) {
        case mwRuntimeFieldKindDatabaseField:
        case mwRuntimeFieldKindFormulaField:
        case mwRuntimeFieldKindSummaryField:
        case mwRuntimeFieldKindGroupNameField: *out = VARIANT_TRUE; break;
        default: *out = VARIANT_FALSE; break;
    }
    return S_OK;
}

// ---- the two GetObjectText operations ----
//
// The dispatch and the companion GetObjectText share one C++ signature (a BSTR is a wide
// string pointer), so each is given its own name in its own branch of the class.

template <class Main>
class ReportObjectDispatch : public comkit::DualInterface<Main> {
public:
    STDMETHODIMP GetObjectText(BSTR* pbsText) final { return GetObjectTextCopy(pbsText); }
    virtual HRESULT GetObjectTextCopy(BSTR* pbsText) = 0;
};

class ReportObjectCompanion : public ITMWReportObjectInstanceEx {
public:
    STDMETHODIMP GetObjectText(LPWSTR* pText) final { return GetObjectTextPointer(pText); }
    virtual HRESULT GetObjectTextPointer(LPWSTR* pText) = 0;
};

// ---- the record ----

// Main is the class's main interface (derived from ITMWReportObjectInstance); the kind is
// stored by the constructor. The family supplies GetObjectTextCopy, GetObjectTextPointer and
// CanBeDrillDown.
template <class T, MwObjectInstanceKindEnum Kind, class Main>
class ITMWReportObjectInstanceImpl : public PositionAndSize<ReportObjectDispatch<Main>>,
                                     public ReportObjectCompanion {
public:
    // ITMWReportObjectInstance (Clone, CopyTo, Equals and ClassName come from Cloneable; the
    // offset and size from PositionAndSize)
    STDMETHODIMP get_Kind(MwObjectInstanceKindEnum* pVal) override { return comkit::GetValue(kind_, pVal); }
    STDMETHODIMP put_Kind(MwObjectInstanceKindEnum newVal) override { return comkit::SetValue(kind_, newVal); }
    STDMETHODIMP get_Visible(VARIANT_BOOL* pVal) override { return GetBool(visible_, pVal); }
    STDMETHODIMP put_Visible(VARIANT_BOOL newVal) override { return SetValue(visible_, newVal != 0); }
    STDMETHODIMP get_ToolTipText(BSTR* pVal) override { return toolTipText_.Copy(pVal); }
    STDMETHODIMP put_ToolTipText(BSTR newVal) override { return formatting_xml::SetReported(toolTipText_, newVal); }
    STDMETHODIMP get_HyperLink(BSTR* pVal) override { return hyperLink_.Copy(pVal); }
    STDMETHODIMP put_HyperLink(BSTR newVal) override { return formatting_xml::SetReported(hyperLink_, newVal); }
    STDMETHODIMP get_Border(ITMWRuntimeBorder** pVal) override { return border_.CopyTo(pVal); }
    STDMETHODIMP put_Border(ITMWRuntimeBorder* newVal) override { return Hold(border_, newVal); }
    STDMETHODIMP get_SplitAtTop(VARIANT_BOOL* pVal) override { return GetBool(splitAtTop_, pVal); }
    STDMETHODIMP put_SplitAtTop(VARIANT_BOOL newVal) override { return SetValue(splitAtTop_, newVal != 0); }
    STDMETHODIMP get_SplitAtBottom(VARIANT_BOOL* pVal) override { return GetBool(splitAtBottom_, pVal); }
    STDMETHODIMP put_SplitAtBottom(VARIANT_BOOL newVal) override { return SetValue(splitAtBottom_, newVal != 0); }
    STDMETHODIMP get_ReportObjectName(BSTR* pVal) override { return reportObjectName_.Copy(pVal); }
    STDMETHODIMP put_ReportObjectName(BSTR newVal) override { return formatting_xml::SetReported(reportObjectName_, newVal); }
    STDMETHODIMP get_StyleSheetName(BSTR* pVal) override { return styleSheetName_.Copy(pVal); }
    STDMETHODIMP put_StyleSheetName(BSTR newVal) override { return formatting_xml::SetReported(styleSheetName_, newVal); }
    STDMETHODIMP get_Rotation(QvTextRotationAngleEnum* pVal) override { return comkit::GetValue(rotation_, pVal); }
    STDMETHODIMP put_Rotation(QvTextRotationAngleEnum newVal) override { return comkit::SetValue(rotation_, newVal); }
    STDMETHODIMP get_HorizontalAlignment(QvAlignmentEnum* pVal) override {
        return comkit::GetValue(horizontalAlignment_, pVal);
    }
    STDMETHODIMP put_HorizontalAlignment(QvAlignmentEnum newVal) override {
        return comkit::SetValue(horizontalAlignment_, newVal);
    }
    STDMETHODIMP get_DataContext(BSTR* pVal) override { return dataContext_.Copy(pVal); }
    STDMETHODIMP put_DataContext(BSTR newVal) override { return formatting_xml::SetReported(dataContext_, newVal); }
    STDMETHODIMP get_OverriddenInfo(LONG* pVal) override { return comkit::GetValue(overriddenInfo_, pVal); }
    STDMETHODIMP put_OverriddenInfo(LONG newVal) override { return comkit::SetValue(overriddenInfo_, newVal); }

    // Five properties have a bit of their own.
    STDMETHODIMP IsPropertyOverridden(MwOverriddenPropertyEnum Property, VARIANT_BOOL* pvbOverridden) override {
        static const OverriddenBit kBits[] = {
            {mwOverriddenPropertyVisible, 0x01},
            {mwOverriddenPropertyHorizontalAlignment, 0x08},
            {mwOverriddenPropertyRotation, 0x10},
            {mwOverriddenPropertyStyleSheetName, 0x20},
            {mwOverriddenPropertyVerticalAlignment, 0x40},
        };
        return GetPropertyOverridden(overriddenInfo_, kBits, Property, pvbOverridden);
    }

    STDMETHODIMP get_ReportPartBookmark(ITMWReportPartBookmark** pVal) override { return bookmark_.CopyTo(pVal); }
    STDMETHODIMP put_ReportPartBookmark(ITMWReportPartBookmark* newVal) override { return Hold(bookmark_, newVal); }

    STDMETHODIMP HasHyperLink(VARIANT_BOOL* pvbHasHyperLink) override {
        if (!pvbHasHyperLink) return E_POINTER;
        const wchar_t* link = hyperLink_.Current();
        *pvbHasHyperLink = comkit::ToVariantBool(link && *link);
        return S_OK;
    }
    STDMETHODIMP HasReportPartBookmark(VARIANT_BOOL* pvbHasBookmark) override {
        return HasNamedReportPart(hasBookmark_, pvbHasBookmark);
    }

    STDMETHODIMP get_Highlight(VARIANT_BOOL* pVal) override { return GetBool(highlight_, pVal); }
    STDMETHODIMP put_Highlight(VARIANT_BOOL newVal) override { return SetValue(highlight_, newVal == VARIANT_TRUE); }
    STDMETHODIMP get_GroupNamePath(BSTR* pVal) override { return groupNamePath_.Copy(pVal); }
    STDMETHODIMP put_GroupNamePath(BSTR newVal) override { return formatting_xml::SetReported(groupNamePath_, newVal); }
    STDMETHODIMP get_GroupName(BSTR* pVal) override { return groupName_.Copy(pVal); }
    STDMETHODIMP put_GroupName(BSTR newVal) override { return formatting_xml::SetReported(groupName_, newVal); }
    STDMETHODIMP get_HasObjectEnded(VARIANT_BOOL* pVal) override { return GetBool(hasObjectEnded_, pVal); }
    STDMETHODIMP put_HasObjectEnded(VARIANT_BOOL newVal) override {
        return SetValue(hasObjectEnded_, newVal == VARIANT_TRUE);
    }
    STDMETHODIMP put_HasBookmark(VARIANT_BOOL newVal) override { return SetValue(hasBookmark_, newVal != 0); }
    STDMETHODIMP put_HasPartsDrilldown(VARIANT_BOOL newVal) override {
        return SetValue(hasPartsDrilldown_, newVal != 0);
    }
    STDMETHODIMP HasReportPartDrilldown(VARIANT_BOOL* pvbHasDrilldown) override {
        return HasNamedReportPart(hasPartsDrilldown_, pvbHasDrilldown);
    }
    STDMETHODIMP get_VerticalAlignment(QvAlignmentEnum* pVal) override {
        return comkit::GetValue(verticalAlignment_, pVal);
    }
    STDMETHODIMP put_VerticalAlignment(QvAlignmentEnum newVal) override {
        return comkit::SetValue(verticalAlignment_, newVal);
    }
    STDMETHODIMP get_ContentHeight(LONG* pVal) override { return comkit::GetValue(contentHeight_, pVal); }
    STDMETHODIMP put_ContentHeight(LONG newVal) override { return comkit::SetValue(contentHeight_, newVal); }

    // ITMWReportObjectInstanceEx (GetObjectText comes from the family)
    STDMETHODIMP getToolTipText(LPWSTR* pVal) override { return toolTipText_.Lend(pVal); }
    STDMETHODIMP setToolTipText(LPWSTR newVal) override { return toolTipText_.Borrow(newVal); }
    STDMETHODIMP getHyperLink(LPWSTR* pVal) override { return hyperLink_.Lend(pVal); }
    STDMETHODIMP setHyperLink(LPWSTR newVal) override { return hyperLink_.Borrow(newVal); }
    STDMETHODIMP getReportObjectName(LPWSTR* pVal) override { return reportObjectName_.Lend(pVal); }
    STDMETHODIMP setReportObjectName(LPWSTR newVal) override { return reportObjectName_.Borrow(newVal); }
    STDMETHODIMP getStyleSheetName(LPWSTR* pVal) override { return styleSheetName_.Lend(pVal); }
    STDMETHODIMP setStyleSheetName(LPWSTR newVal) override { return styleSheetName_.Borrow(newVal); }
    STDMETHODIMP getDataContext(LPWSTR* pVal) override { return dataContext_.Lend(pVal); }
    STDMETHODIMP setDataContext(LPWSTR newVal) override { return dataContext_.Borrow(newVal); }
    STDMETHODIMP getGroupNamePath(LPWSTR* pVal) override { return groupNamePath_.Lend(pVal); }
    STDMETHODIMP setGroupNamePath(LPWSTR newVal) override { return groupNamePath_.Borrow(newVal); }
    STDMETHODIMP getGroupName(LPWSTR* pVal) override { return groupName_.Lend(pVal); }
    STDMETHODIMP setGroupName(LPWSTR newVal) override { return groupName_.Borrow(newVal); }

protected:
    ITMWReportObjectInstanceImpl() = default;

    // The record's part of the class routine: the other object comes through the record's
    // interface; S_OK with *result VARIANT_FALSE ends a compare.
    HRESULT CopyOrCompareRecord(ITMWReportObjectInstance* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                                CopyOrCompareMode mode) {
        CopyCompareWalk<ITMWReportObjectInstance> walk(other, deep, result, mode);
        // Every text setter of the record copies with SetReported, up to the terminator.
        if (OfSameClass(this, other)) walk.SetTextsCopiedToTerminator();
        WalkRecord(walk);
        return walk.Result();
    }

    // The record's part of the serialise routine: its 21 elements (the class frame has written
    // the element's version).
    void SerializeRecord(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
        if (load) {
            XmlLoadWalk walk(element, context);
            WalkRecord(walk);
            for (comkit::OwnedText* s : Strings()) s->PointAtOwned();
            return;
        }
        for (comkit::OwnedText* s : Strings()) formatting_xml::RefreshOwned(*s);
        XmlSaveWalk walk(element, context);
        WalkRecord(walk);
    }

    // True when the walk should stop: a failure, or a difference in a compare.
    static bool Stopped(HRESULT hr, VARIANT_BOOL* result, CopyOrCompareMode mode) {
        return FAILED(hr) || (mode == kCompare && *result == VARIANT_FALSE);
    }

    static HRESULT GetBool(bool value, VARIANT_BOOL* out) { return comkit::GetFlag(value, out); }
    static HRESULT SetValue(bool& member, bool value) {
        member = value;
        return S_OK;
    }
    // The object rule of every layer: the object is shared, not copied.
    template <class C>
    static HRESULT Hold(comkit::ComPtr<C>& member, C* value) {
        return comkit::SetObject(member, value);
    }

private:
    template <class V>
    void WalkRecord(V& v) {
        using I = ITMWReportObjectInstance;
        const auto* alignments = _xml_util::CAlignmentEnumTagMap::Instance();
        v.Long(L"OffsetX", this->offsetX_, &I::get_OffsetX, &I::put_OffsetX);
        v.Long(L"OffsetY", this->offsetY_, &I::get_OffsetY, &I::put_OffsetY);
        v.Long(L"Width", this->width_, &I::get_Width, &I::put_Width);
        v.Long(L"Height", this->height_, &I::get_Height, &I::put_Height);
        v.Long(L"ContentHeight", contentHeight_, &I::get_ContentHeight, &I::put_ContentHeight);
        v.Bool(L"Visible", visible_, &I::get_Visible, &I::put_Visible);
        v.Bool(L"SplitAtTop", splitAtTop_, &I::get_SplitAtTop, &I::put_SplitAtTop);
        v.Bool(L"SplitAtBottom", splitAtBottom_, &I::get_SplitAtBottom, &I::put_SplitAtBottom);
        v.Enum(L"Kind", kind_, _xml_util::CReportObjectInstanceTypeEnumTagMap::Instance(), &I::get_Kind,
               &I::put_Kind);
        v.Enum(L"HorizontalAlignment", horizontalAlignment_, alignments, &I::get_HorizontalAlignment,
               &I::put_HorizontalAlignment);
        v.Enum(L"VerticalAlignment", verticalAlignment_, alignments, &I::get_VerticalAlignment,
               &I::put_VerticalAlignment);
        v.Enum(L"Rotation", rotation_, _xml_util::CTextRotationAngleEnumTagMap::Instance(), &I::get_Rotation,
               &I::put_Rotation);
        v.String(L"ReportObjectName", reportObjectName_, &I::get_ReportObjectName, &I::put_ReportObjectName);
        v.String(L"DataContext", dataContext_, &I::get_DataContext, &I::put_DataContext);
        v.String(L"HyperLink", hyperLink_, &I::get_HyperLink, &I::put_HyperLink);
        v.String(L"ToolTipText", toolTipText_, &I::get_ToolTipText, &I::put_ToolTipText);
        v.String(L"StyleSheetName", styleSheetName_, &I::get_StyleSheetName, &I::put_StyleSheetName);
        v.LibraryObject(L"Border", border_, &I::get_Border, &I::put_Border);
        v.Object(L"ReportPartBookmark", bookmark_, &I::get_ReportPartBookmark, &I::put_ReportPartBookmark);
        v.Long(L"OverriddenInfo", overriddenInfo_, &I::get_OverriddenInfo, &I::put_OverriddenInfo);
        v.Bool(L"Highlight", highlight_, &I::get_Highlight, &I::put_Highlight);
    }

    std::array<comkit::OwnedText*, 7> Strings() {
        return {&toolTipText_, &hyperLink_, &reportObjectName_, &dataContext_,
                &styleSheetName_, &groupNamePath_, &groupName_};
    }

    // HasReportPartBookmark and HasReportPartDrilldown: the flag, a bookmark, and a
    // report-part ID with a name.
    HRESULT HasNamedReportPart(bool flag, VARIANT_BOOL* out) {
        if (!out) return E_POINTER;
        *out = VARIANT_FALSE;
        if (!flag || !bookmark_) return S_OK;
        return COM_BOUNDARY([&]() -> HRESULT {
            comkit::ComPtr<ITMWReportPartID> id;
            HRESULT hr = bookmark_->get_ReportPartID(id.Put());
            if (FAILED(hr)) THROW_WITH_LOCATION(vask::MakeComError(hr, __uuidof(ITMWReportPartBookmark)));
            if (!id) return S_OK;
            comkit::Bstr name;
            hr = id->get_Name(name.Put());
            if (FAILED(hr)) THROW_WITH_LOCATION(vask::MakeComError(hr, __uuidof(ITMWReportPartID)));
            if (name.Get() && name.Get()[0]) *out = VARIANT_TRUE;
            return S_OK;
        });
    }

    LONG contentHeight_ = 0;
    bool visible_ = true;
    bool splitAtTop_ = false;
    bool splitAtBottom_ = false;
    bool highlight_ = false;
    MwObjectInstanceKindEnum kind_ = Kind;
    QvAlignmentEnum horizontalAlignment_ = qvAlignmentDefault;
    QvAlignmentEnum verticalAlignment_ = qvAlignmentTop;
    QvTextRotationAngleEnum rotation_ = qvTextRotationAngleRotate0;
    comkit::ComPtr<ITMWRuntimeBorder> border_;
    comkit::ComPtr<ITMWReportPartBookmark> bookmark_;
    LONG overriddenInfo_ = 0;
    comkit::OwnedText toolTipText_;
    comkit::OwnedText hyperLink_;
    comkit::OwnedText reportObjectName_;
    comkit::OwnedText dataContext_;
    comkit::OwnedText styleSheetName_;
    comkit::OwnedText groupNamePath_;
    comkit::OwnedText groupName_;
    bool hasObjectEnded_ = true;
    bool hasBookmark_ = false;
    bool hasPartsDrilldown_ = false;
};

// The class routine over the class's main interface Main: the argument checks, the other
// object through Main (a copy fails with E_NOINTERFACE, a compare is unequal), then the
// class's top layer.
template <class Main, class Layer>
HRESULT CopyOrCompareAs(Layer* self, ITMWReportObjectInstance* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                        CopyOrCompareMode mode) {
    comkit::ComPtr<Main> main;
    HRESULT hr = BeginCopyOrCompare<Main>(other, main, result, mode);
    if (hr != S_OK) return SUCCEEDED(hr) ? S_OK : hr;
    return self->CopyOrCompareLayer(main.Get(), deep, result, mode);
}

// The frame of every report-object class T: error information for its main interface Main,
// the clone interface over its top layer Layer, the generic object interface and XML
// persistence. The module lock is taken first and given back last, after every member is
// released. An object built from a stream holds that stream's arena, which its texts point
// into. T supplies kInterfaces and XmlTypeName; Layer supplies CopyOrCompareLayer (the
// other object through Main) and SerializeLayer.
template <class T, class Layer, class Main>
class ReportObjectInstanceClass : public comkit::ObjectRoot,
                                  public StringArenaUser,
                                  public comkit::SupportErrorInfoFor<Main>,
                                  public Cloneable<T, Layer, ITMWReportObjectInstance>,
                                  public ITMWObjectImpl<T, ITMWReportObjectInstance>,
                                  public ITXmlSerializableImpl<T> {
public:
    HRESULT CopyOrCompare(ITMWReportObjectInstance* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                          CopyOrCompareMode mode) override {
        return CopyOrCompareAs<Main>(static_cast<T*>(this), other, deep, result, mode);
    }

    void Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) override {
        if (!load) _xml_util::WriteVersion(element, context, L"2");
        static_cast<T*>(this)->SerializeLayer(element, load, context);
    }
};
