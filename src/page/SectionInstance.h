#pragma once
// One band of a page: its rectangle, colour and kind, its report objects, its group-tree node
// identifier and three names. Each name is held twice (see comkit::OwnedText); a section that
// shows texts of a stream's arena holds the arena.
#include <msxml2.h>

#include "comkit/Dispatch.h"
#include "comkit/Object.h"
#include "comkit/Property.h"
#include "src/base/StringArenaUser.h"
#include "src/base/cloneable.h"
#include "src/base/itmwobjectimpl.h"
#include "src/xml/TypeNames.h"
#include "src/xml/itxmlserializableimpl.h"
#include "vellumark.h"
#include "vellumark_internal.h"

class CSectionInstance : public comkit::SupportErrorInfoFor<ITMWSectionInstance>,
                         public ITMWSectionInstanceEx,
                         public ITXmlSerializableImpl<CSectionInstance>,
                         public Cloneable<CSectionInstance, comkit::DualInterface<ITMWSectionInstance>,
                                          ITMWSectionInstance>,
                         public ITMWObjectImpl<CSectionInstance, ITMWSectionInstance>,
                         public StringArenaUser,
                         public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_SectionInstance); }
    using ITXmlSerializableImpl<CSectionInstance>::ClassNameText;

    // The OverriddenInfo bits the section interprets.
    static constexpr LONG kEnableUnderlaySectionBit = 0x80;
    static constexpr LONG kBackgroundColorBit = 0x100;
    static constexpr LONG kStyleSheetNameBit = 0x400;

    // ITMWSectionInstance
    STDMETHODIMP get_OffsetInPageX(LONG* pVal) override;
    STDMETHODIMP put_OffsetInPageX(LONG newVal) override;
    STDMETHODIMP get_OffsetInPageY(LONG* pVal) override;
    STDMETHODIMP put_OffsetInPageY(LONG newVal) override;
    STDMETHODIMP get_Width(LONG* pVal) override;
    STDMETHODIMP put_Width(LONG newVal) override;
    STDMETHODIMP get_Height(LONG* pVal) override;
    STDMETHODIMP put_Height(LONG newVal) override;
    STDMETHODIMP get_BackgroundColor(OLE_COLOR* pVal) override;
    STDMETHODIMP put_BackgroundColor(OLE_COLOR newVal) override;
    STDMETHODIMP get_Kind(QvAreaSectionKindEnum* pVal) override;
    STDMETHODIMP put_Kind(QvAreaSectionKindEnum newVal) override;
    STDMETHODIMP get_GroupTreeNodeID(ITMWGroupTreeNodeID** pVal) override;
    STDMETHODIMP put_GroupTreeNodeID(ITMWGroupTreeNodeID* newVal) override;
    STDMETHODIMP get_EnableUnderlaySection(VARIANT_BOOL* pVal) override;
    STDMETHODIMP put_EnableUnderlaySection(VARIANT_BOOL newVal) override;
    STDMETHODIMP get_ReportObjectInstances(ITMWReportObjectInstances** pVal) override;
    STDMETHODIMP put_ReportObjectInstances(ITMWReportObjectInstances* newVal) override;
    STDMETHODIMP get_StyleSheetName(BSTR* pVal) override;
    STDMETHODIMP put_StyleSheetName(BSTR newVal) override;
    STDMETHODIMP get_SectionName(BSTR* pVal) override;
    STDMETHODIMP put_SectionName(BSTR newVal) override;
    STDMETHODIMP get_OverriddenInfo(LONG* pVal) override;
    STDMETHODIMP put_OverriddenInfo(LONG newVal) override;
    STDMETHODIMP IsPropertyOverridden(MwOverriddenPropertyEnum property, VARIANT_BOOL* pOverridden) override;
    STDMETHODIMP get_Highlight(VARIANT_BOOL* pVal) override;
    STDMETHODIMP put_Highlight(VARIANT_BOOL newVal) override;
    STDMETHODIMP get_GroupNamePath(BSTR* pVal) override;
    STDMETHODIMP put_GroupNamePath(BSTR newVal) override;

    // ITMWSectionInstanceEx: raw pointers, nothing copied.
    STDMETHODIMP getStyleSheetName(LPWSTR* pVal) override;
    STDMETHODIMP setStyleSheetName(LPWSTR newVal) override;
    STDMETHODIMP getSectionName(LPWSTR* pVal) override;
    STDMETHODIMP setSectionName(LPWSTR newVal) override;
    STDMETHODIMP getGroupNamePath(LPWSTR* pVal) override;
    STDMETHODIMP setGroupNamePath(LPWSTR newVal) override;

    HRESULT CopyOrCompare(ITMWSectionInstance* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                          CopyOrCompareMode mode) override;
    void Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) override;

private:
    // Makes the report-object collection when there is none; a failure is raised.
    void EnsureReportObjects();

    LONG height_ = 0;
    LONG width_ = 0;
    LONG offsetInPageY_ = 0;
    LONG offsetInPageX_ = 0;
    OLE_COLOR backgroundColor_ = 0;
    LONG overriddenInfo_ = 0;
    bool enableUnderlaySection_ = false;
    bool highlight_ = false;
    comkit::OwnedText sectionName_;
    comkit::OwnedText styleSheetName_;
    comkit::OwnedText groupNamePath_;
    comkit::ComPtr<ITMWReportObjectInstances> reportObjects_;
    comkit::ComPtr<ITMWGroupTreeNodeID> nodeID_;
    QvAreaSectionKindEnum kind_ = static_cast<QvAreaSectionKindEnum>(0);
};
