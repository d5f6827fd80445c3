#pragma once
// A font paired with a text colour, shared by field objects, text runs and default texts.
#include "comkit/Dispatch.h"
#include "comkit/Object.h"
#include "src/base/cloneable.h"
#include "src/base/itmwobjectimpl.h"
#include "src/xml/TypeNames.h"
#include "src/xml/itxmlserializableimpl.h"
#include "vellumark.h"
#include "vellumark_internal.h"

class CRuntimeFontColor
    : public comkit::SupportErrorInfoFor<ITMWRuntimeFontColor>,
      public ITXmlSerializableImpl<CRuntimeFontColor>,
      public Cloneable<CRuntimeFontColor, comkit::DualInterface<ITMWRuntimeFontColor>, ITMWRuntimeFontColor>,
      public ITMWObjectImpl<CRuntimeFontColor, ITMWRuntimeFontColor>,
      public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_RuntimeFontColor); }

    // ITMWRuntimeFontColor
    STDMETHODIMP get_Font(ITMWFont** pVal) override;
    STDMETHODIMP put_Font(ITMWFont* newVal) override;
    STDMETHODIMP get_Color(OLE_COLOR* pVal) override;
    STDMETHODIMP put_Color(OLE_COLOR newVal) override;
    STDMETHODIMP get_OverriddenInfo(LONG* pVal) override;
    STDMETHODIMP put_OverriddenInfo(LONG newVal) override;
    STDMETHODIMP IsPropertyOverridden(MwOverriddenPropertyEnum Property, VARIANT_BOOL* pvbOverridden) override;

    HRESULT CopyOrCompare(ITMWRuntimeFontColor* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                          CopyOrCompareMode mode) override;
    void Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) override;

private:
    template <class V>
    void Walk(V& v);

    comkit::ComPtr<ITMWFont> font_;
    OLE_COLOR color_ = 0;
    LONG overriddenInfo_ = 0;
};
