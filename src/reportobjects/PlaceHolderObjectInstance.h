#pragma once
// A placeholder: a rectangle of a page with a tool-tip and no content of its own. It has no
// class factory; the page reader, Clone and the XML road make it through its creation function.
// It stands among a page's report objects without offering their common interface, but says,
// as they do, that the common interface carries error objects.
#include <msxml2.h>

#include "comkit/Dispatch.h"
#include "comkit/Object.h"
#include "src/base/cloneable.h"
#include "src/base/itmwobjectimpl.h"
#include "src/shapes/xmlproperties.h"
#include "src/xml/itxmlserializableimpl.h"
#include "vellumark.h"
#include "vellumark_internal.h"

class CPlaceHolderObjectInstance
    : public comkit::SupportErrorInfoFor<ITMWPlaceHolderObjectInstance, ITMWReportObjectInstance>,
      public ITMWPlaceHolderObjectInstanceEx,
      public ITXmlSerializableImpl<CPlaceHolderObjectInstance>,
      public Cloneable<CPlaceHolderObjectInstance, comkit::DualInterface<ITMWPlaceHolderObjectInstance>,
                       ITMWPlaceHolderObjectInstance>,
      public ITMWObjectImpl<CPlaceHolderObjectInstance, ITMWPlaceHolderObjectInstance>,
      public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    // Fixed: no ProgID is registered to read it from.
    static const wchar_t* XmlTypeName() { return L"Marrowind13.PlaceHolderObjectInstance"; }
    using ITXmlSerializableImpl<CPlaceHolderObjectInstance>::ClassNameText;

    // ITMWPlaceHolderObjectInstance
    STDMETHODIMP get_OffsetX(LONG* pVal) override;
    STDMETHODIMP put_OffsetX(LONG newVal) override;
    STDMETHODIMP get_OffsetY(LONG* pVal) override;
    STDMETHODIMP put_OffsetY(LONG newVal) override;
    STDMETHODIMP get_Width(LONG* pVal) override;
    STDMETHODIMP put_Width(LONG newVal) override;
    STDMETHODIMP get_Height(LONG* pVal) override;
    STDMETHODIMP put_Height(LONG newVal) override;
    STDMETHODIMP get_ToolTipText(BSTR* pVal) override;
    STDMETHODIMP put_ToolTipText(BSTR newVal) override;

    // ITMWPlaceHolderObjectInstanceEx
    STDMETHODIMP getToolTipText(LPWSTR* pVal) override;
    STDMETHODIMP setToolTipText(LPWSTR newVal) override;

    HRESULT CopyOrCompare(ITMWPlaceHolderObjectInstance* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                          CopyOrCompareMode mode) override;
    void Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) override;

private:
    LONG offsetX_ = 0;
    LONG offsetY_ = 0;
    LONG width_ = 0;
    LONG height_ = 0;
    comkit::OwnedText toolTipText_;
};
