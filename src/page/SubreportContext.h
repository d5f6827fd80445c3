/*
 * Builds a COM object from small bases: error info, XML persistence, cloning and the common object
 * interface each come from one of them. The class itself adds the properties, MatchSubreport and
 * the two overrides through which the bases reach its fields.
 */
#pragma once
// Which subreport a page belongs to: its name, index, page number and containing group.
#include <msxml2.h>

#include "comkit/Dispatch.h"
#include "comkit/Object.h"
#include "src/base/cloneable.h"
#include "src/base/itmwobjectimpl.h"
#include "src/xml/TypeNames.h"
#include "src/xml/itxmlserializableimpl.h"
#include "vellumark.h"
#include "vellumark_internal.h"

// The class passes itself to the templates, so they can call its members without knowing it
// beforehand.
class CSubreportContext : public comkit::SupportErrorInfoFor<ITMWSubreportContext>,
                          public ITXmlSerializableImpl<CSubreportContext>,
                          public Cloneable<CSubreportContext, comkit::DualInterface<ITMWSubreportContext>,
                                           ITMWSubreportContext>,
                          public ITMWObjectImpl<CSubreportContext, ITMWSubreportContext>,
                          public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_SubreportContext); }
    using ITXmlSerializableImpl<CSubreportContext>::ClassNameText;

    // ITMWSubreportContext
    STDMETHODIMP get_SubreportName(BSTR* pVal) override;
    STDMETHODIMP put_SubreportName(BSTR newVal) override;
    STDMETHODIMP get_SubreportIndex(LONG* pVal) override;
    STDMETHODIMP put_SubreportIndex(LONG newVal) override;
    STDMETHODIMP get_PageNumber(LONG* pVal) override;
    STDMETHODIMP put_PageNumber(LONG newVal) override;
    STDMETHODIMP get_ContainingGroupInfo(ITMWGroupTreeNodeID** pVal) override;
    STDMETHODIMP put_ContainingGroupInfo(ITMWGroupTreeNodeID* newVal) override;
    STDMETHODIMP MatchSubreport(ITMWSubreportContext* context, VARIANT_BOOL* pMatched) override;

    // Handles both jobs over the same four properties; mode selects which.
    HRESULT CopyOrCompare(ITMWSubreportContext* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                          CopyOrCompareMode mode) override;
    // The direction is set by load: true replaces the fields from the element, false writes them
    // to it.
    void Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) override;

private:
    comkit::Bstr name_;
    // A new context has index and page 0, no name and no group.
    LONG index_ = 0;
    LONG pageNumber_ = 0;
    // A counted reference, so the group lives at least as long as this context holds it.
    comkit::ComPtr<ITMWGroupTreeNodeID> containingGroup_;
};
