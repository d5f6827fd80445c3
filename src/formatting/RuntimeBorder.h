/*
 * Holds the whole state of a border as enums, flags, colours and a bit mask, with no child
 * objects, so a copy of these fields shares nothing with its source. The base classes bring error
 * info, XML, cloning and object identity, and they reach the state through CopyOrCompare and
 * Serialize, which this class overrides.
 */
#pragma once
// The frame of a report object: four line styles, a drop shadow, two colours and the
// tight-horizontal flag, with the bits that say which of them are overridden.
#include "comkit/Dispatch.h"
#include "comkit/Object.h"
#include "src/base/cloneable.h"
#include "src/base/itmwobjectimpl.h"
#include "src/xml/TypeNames.h"
#include "src/xml/itxmlserializableimpl.h"
#include "vellumark.h"
#include "vellumark_internal.h"

class CRuntimeBorder : public comkit::SupportErrorInfoFor<ITMWRuntimeBorder>,
                       public ITXmlSerializableImpl<CRuntimeBorder>,
                       public Cloneable<CRuntimeBorder, comkit::DualInterface<ITMWRuntimeBorder>, ITMWRuntimeBorder>,
                       public ITMWObjectImpl<CRuntimeBorder, ITMWRuntimeBorder>,
                       public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_RuntimeBorder); }

    // ITMWRuntimeBorder
    STDMETHODIMP get_LeftLineStyle(QvLineStyleEnum* pVal) override;
    STDMETHODIMP put_LeftLineStyle(QvLineStyleEnum newVal) override;
    STDMETHODIMP get_RightLineStyle(QvLineStyleEnum* pVal) override;
    STDMETHODIMP put_RightLineStyle(QvLineStyleEnum newVal) override;
    STDMETHODIMP get_TopLineStyle(QvLineStyleEnum* pVal) override;
    STDMETHODIMP put_TopLineStyle(QvLineStyleEnum newVal) override;
    STDMETHODIMP get_BottomLineStyle(QvLineStyleEnum* pVal) override;
    STDMETHODIMP put_BottomLineStyle(QvLineStyleEnum newVal) override;
    STDMETHODIMP get_HasDropShadow(VARIANT_BOOL* pVal) override;
    STDMETHODIMP put_HasDropShadow(VARIANT_BOOL newVal) override;
    STDMETHODIMP get_BackgroundColor(OLE_COLOR* pVal) override;
    STDMETHODIMP put_BackgroundColor(OLE_COLOR newVal) override;
    STDMETHODIMP get_BorderColor(OLE_COLOR* pVal) override;
    STDMETHODIMP put_BorderColor(OLE_COLOR newVal) override;
    STDMETHODIMP get_EnableTightHorizontal(VARIANT_BOOL* pVal) override;
    STDMETHODIMP put_EnableTightHorizontal(VARIANT_BOOL newVal) override;
    STDMETHODIMP get_OverriddenInfo(LONG* pVal) override;
    STDMETHODIMP put_OverriddenInfo(LONG newVal) override;
    STDMETHODIMP IsPropertyOverridden(MwOverriddenPropertyEnum Property, VARIANT_BOOL* pvbOverridden) override;

    HRESULT CopyOrCompare(ITMWRuntimeBorder* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                          CopyOrCompareMode mode) override;
    void Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) override;

private:
    // The body stands in the source file, so Walk can only be instantiated there, next to
    // CopyOrCompare and Serialize, which use it.
    template <class V>
    void Walk(V& v);

    // A new border draws no line on any side until a style is set.
    QvLineStyleEnum leftLineStyle_ = qvLineStyleNoLine;
    QvLineStyleEnum rightLineStyle_ = qvLineStyleNoLine;
    QvLineStyleEnum topLineStyle_ = qvLineStyleNoLine;
    QvLineStyleEnum bottomLineStyle_ = qvLineStyleNoLine;
    // Flags are kept as bool and turned into VARIANT_BOOL at the interface, so two borders set
    // with different nonzero values hold the same state.
    bool hasDropShadow_ = false;
    bool enableTightHorizontal_ = false;
    // OLE_COLOR holds blue, green and red from the high byte down; 0xFFFFFF is white.
    OLE_COLOR backgroundColor_ = 0xFFFFFF;
    OLE_COLOR borderColor_ = 0xFFFFFF;
    // Zero means that no property is overridden, whatever the values above are.
    LONG overriddenInfo_ = 0;
};
