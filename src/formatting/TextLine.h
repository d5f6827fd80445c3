/*
 * Declares a COM object for a line that mixes two kinds of state: the baseline and tab units,
 * which are copied, compared and saved through Walk, and the run pointer, which only a copy
 * carries along, sharing it together with its owner. The runs pass through the ITMWTextLineEx
 * methods; the ITMWTextLine property for them returns E_NOTIMPL.
 */
#pragma once
// One laid-out line of a paragraph: its baseline, the runs before its first tab and its tab
// units. The runs are borrowed from their owner, on whom the line keeps a reference.
#include "comkit/Dispatch.h"
#include "comkit/Object.h"
#include "src/formatting/ParagraphElementRuns.h"
#include "src/base/cloneable.h"
#include "src/base/itmwobjectimpl.h"
#include "src/xml/TypeNames.h"
#include "src/xml/itxmlserializableimpl.h"
#include "vellumark.h"
#include "vellumark_internal.h"

class CTextLine : public comkit::SupportErrorInfoFor<ITMWTextLine>,
                  public ITMWTextLineEx,
                  public Cloneable<CTextLine, comkit::DualInterface<ITMWTextLine>, ITMWTextLine>,
                  public ITMWObjectImpl<CTextLine, ITMWTextLine>,
                  public ITXmlSerializableImpl<CTextLine>,
                  public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_TextLine); }

    // ITMWTextLineEx
    STDMETHODIMP getParagraphElements(_MWParagraphElement** ppVal) override;
    STDMETHODIMP setParagraphElements(_MWParagraphElement* pVal) override;
    // Keeps the owner referenced while the line points at its runs, unlike setParagraphElements,
    // which drops an owner held before.
    STDMETHODIMP setParagraphElementsAndOwner(_MWParagraphElement* pVal, IUnknown* owner) override;

    // ITMWTextLine
    STDMETHODIMP get_ParagraphElements(ITMWRuntimeParagraphElements** pVal) override;
    STDMETHODIMP put_ParagraphElements(ITMWRuntimeParagraphElements* newVal) override;
    STDMETHODIMP get_BaseLine(LONG* pVal) override;
    STDMETHODIMP put_BaseLine(LONG newVal) override;
    STDMETHODIMP get_TabUnits(ITMWTabUnits** pVal) override;
    STDMETHODIMP put_TabUnits(ITMWTabUnits* newVal) override;

    HRESULT CopyOrCompare(ITMWTextLine* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                          CopyOrCompareMode mode) override;
    void Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) override;

private:
    template <class V>
    void Walk(V& v);

    LONG baseLine_ = 0;
    _MWParagraphElement* runs_ = nullptr;
    RunOwner runOwner_;
    // May be null until get_TabUnits makes a collection on demand, so code that needs one goes
    // through that getter.
    comkit::ComPtr<ITMWTabUnits> tabUnits_;
};
