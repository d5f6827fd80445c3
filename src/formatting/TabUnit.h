#pragma once
// The stretch of a text line that starts at one tab position: its alignment and position, the
// decimal-alignment anchor, and the runs after the tab with their visual order. The runs and
// the order are borrowed from their owner, on whom the tab unit keeps a reference.
#include "comkit/Dispatch.h"
#include "comkit/Object.h"
#include "src/formatting/ParagraphElementRuns.h"
#include "src/base/cloneable.h"
#include "src/base/itmwobjectimpl.h"
#include "src/xml/TypeNames.h"
#include "src/xml/itxmlserializableimpl.h"
#include "vellumark.h"
#include "vellumark_internal.h"

class CTabUnit : public comkit::SupportErrorInfoFor<ITMWTabUnit>,
                 public ITMWTabUnitEx,
                 public Cloneable<CTabUnit, comkit::DualInterface<ITMWTabUnit>, ITMWTabUnit>,
                 public ITMWObjectImpl<CTabUnit, ITMWTabUnit>,
                 public ITXmlSerializableImpl<CTabUnit>,
                 public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_TabUnit); }

    // ITMWTabUnitEx
    STDMETHODIMP getVisualToLogical(ULONG* count, LONG** ppVal) override;
    STDMETHODIMP getParagraphElements(_MWParagraphElement** ppVal) override;
    STDMETHODIMP setParagraphElementsAndOwner(_MWParagraphElement* pVal, ULONG count, LONG* visualToLogical,
                                              IUnknown* owner) override;

    // ITMWTabUnit
    STDMETHODIMP get_Alignment(QvAlignmentEnum* pVal) override;
    STDMETHODIMP put_Alignment(QvAlignmentEnum newVal) override;
    STDMETHODIMP get_Position(LONG* pVal) override;
    STDMETHODIMP put_Position(LONG newVal) override;
    STDMETHODIMP get_AlignRunIndex(LONG* pVal) override;
    STDMETHODIMP put_AlignRunIndex(LONG newVal) override;
    STDMETHODIMP get_AlignCharIndex(LONG* pVal) override;
    STDMETHODIMP put_AlignCharIndex(LONG newVal) override;
    STDMETHODIMP get_RunCount(LONG* pVal) override;
    STDMETHODIMP put_RunCount(LONG newVal) override;
    STDMETHODIMP get_VisualToLogical(VARIANT* pVal) override;
    STDMETHODIMP put_VisualToLogical(VARIANT newVal) override;
    STDMETHODIMP get_ParagraphElements(ITMWRuntimeParagraphElements** pVal) override;
    STDMETHODIMP put_ParagraphElements(ITMWRuntimeParagraphElements* newVal) override;

    HRESULT CopyOrCompare(ITMWTabUnit* other, VARIANT_BOOL deep, VARIANT_BOOL* result, CopyOrCompareMode mode) override;
    void Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) override;

private:
    template <class V>
    void Walk(V& v);

    QvAlignmentEnum alignment_ = qvAlignmentDefault;
    LONG position_ = 0;
    LONG alignRunIndex_ = 0;
    LONG alignCharIndex_ = 0;
    LONG runCount_ = 0;
    LONG* visualToLogical_ = nullptr;
    ULONG visualToLogicalLength_ = 0;  // what the array holds, whatever RunCount says
    _MWParagraphElement* runs_ = nullptr;
    RunOwner runOwner_;
};
