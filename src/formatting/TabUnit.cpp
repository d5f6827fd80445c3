/*
 * Holds one tab unit's numbers together with borrowed pointers to its runs and their visual order.
 * The numbers have plain accessors and pass through Walk for copy, compare and XML; the pointers
 * come in together through setParagraphElementsAndOwner and go out through the two lower-case
 * getters. A copy therefore takes two steps, first the walk and then the hand-over of the pointers
 * with their owner, whose reference keeps them valid.
 */
#include "src/formatting/TabUnit.h"

#include <algorithm>

#include "comkit/Property.h"
#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"
#include "src/shapes/propertywalks.h"

using comkit::GetValue;
using comkit::SetValue;

const comkit::InterfaceEntry* const CTabUnit::kInterfaces =
    InterfaceTable<CTabUnit, ITMWTabUnit, ITMWTabUnitEx, comkit::Via<IDispatch, ITMWTabUnit>, ITPersistXml,
                   ISupportErrorInfo, ITMWObject>::kEntries;

// RunCount may have been set to anything: the count handed out never passes the array's end.
STDMETHODIMP CTabUnit::getVisualToLogical(ULONG* count, LONG** ppVal) {
    // runCount_ is raised to 0 before the cast, because -1 as a ULONG would be 4294967295 and the
    // minimum would then hand out the whole array. With 3 entries held, a RunCount of 5 gives 3, 2
    // gives 2 and -1 gives 0.
    if (!count || !ppVal) return E_POINTER;
    *count = std::min(static_cast<ULONG>(std::max(runCount_, 0L)), visualToLogicalLength_);
    *ppVal = visualToLogical_;
    return S_OK;
}

// The caller gets the bare pointer without a reference of its own, so it must not use it after the
// owner is gone.
STDMETHODIMP CTabUnit::getParagraphElements(_MWParagraphElement** ppVal) { return GetValue(runs_, ppVal); }

STDMETHODIMP CTabUnit::setParagraphElementsAndOwner(_MWParagraphElement* pVal, ULONG count, LONG* visualToLogical,
                                                    IUnknown* owner) {
    runOwner_ = owner;
    runs_ = pVal;
    visualToLogical_ = visualToLogical;
    // Without an array the length is 0 whatever count says, so getVisualToLogical then reports no
    // entries.
    visualToLogicalLength_ = visualToLogical ? count : 0;
    return S_OK;
}

STDMETHODIMP CTabUnit::get_Alignment(QvAlignmentEnum* pVal) { return GetValue(alignment_, pVal); }
STDMETHODIMP CTabUnit::put_Alignment(QvAlignmentEnum newVal) { return SetValue(alignment_, newVal); }
STDMETHODIMP CTabUnit::get_Position(LONG* pVal) { return GetValue(position_, pVal); }
STDMETHODIMP CTabUnit::put_Position(LONG newVal) { return SetValue(position_, newVal); }
STDMETHODIMP CTabUnit::get_AlignRunIndex(LONG* pVal) { return GetValue(alignRunIndex_, pVal); }
STDMETHODIMP CTabUnit::put_AlignRunIndex(LONG newVal) { return SetValue(alignRunIndex_, newVal); }
STDMETHODIMP CTabUnit::get_AlignCharIndex(LONG* pVal) { return GetValue(alignCharIndex_, pVal); }
STDMETHODIMP CTabUnit::put_AlignCharIndex(LONG newVal) { return SetValue(alignCharIndex_, newVal); }
STDMETHODIMP CTabUnit::get_RunCount(LONG* pVal) { return GetValue(runCount_, pVal); }
STDMETHODIMP CTabUnit::put_RunCount(LONG newVal) { return SetValue(runCount_, newVal); }

// The order and the runs are reached through the companion interface only.
STDMETHODIMP CTabUnit::get_VisualToLogical(VARIANT* pVal) { return pVal ? E_NOTIMPL : E_POINTER; }
STDMETHODIMP CTabUnit::put_VisualToLogical(VARIANT) { return E_NOTIMPL; }
STDMETHODIMP CTabUnit::get_ParagraphElements(ITMWRuntimeParagraphElements**) { return E_NOTIMPL; }
STDMETHODIMP CTabUnit::put_ParagraphElements(ITMWRuntimeParagraphElements*) { return E_NOTIMPL; }

// One list for copy, compare and XML, in the saved order.
template <class V>
void CTabUnit::Walk(V& v) {
    using I = ITMWTabUnit;
    v.Long(L"Position", position_, &I::get_Position, &I::put_Position);
    v.Long(L"AlignRunIndex", alignRunIndex_, &I::get_AlignRunIndex, &I::put_AlignRunIndex);
    v.Long(L"AlignCharIndex", alignCharIndex_, &I::get_AlignCharIndex, &I::put_AlignCharIndex);
    v.Long(L"RunCount", runCount_, &I::get_RunCount, &I::put_RunCount);
    v.Enum(L"Alignment", alignment_, _xml_util::CAlignmentEnumTagMap::Instance(), &I::get_Alignment,
           &I::put_Alignment);
}

// A copy shares the source's runs, order and owner, so that a cloned page keeps its text.
HRESULT CTabUnit::CopyOrCompare(ITMWTabUnit* other, VARIANT_BOOL deep, VARIANT_BOOL* result, CopyOrCompareMode mode) {
    HRESULT hr = BeginCopyOrCompare(other, result, mode);
    if (FAILED(hr)) return hr;
    hr = CopyOrCompareByWalk(other, deep, result, mode, [this](auto& v) { Walk(v); });
    // A compare ends here: runs and order take no part in it, so two units with equal numbers but
    // different runs compare as equal.
    if (FAILED(hr) || mode == kCompare) return hr;
    comkit::ComPtr<ITMWTabUnitEx> target;
    // A target without the companion interface still counts as copied, with its properties only.
    if (FAILED(other->QueryInterface(IID_ITMWTabUnitEx, target.PutVoid()))) return S_OK;
    // The array's real length is passed, not RunCount, so the copy's own getVisualToLogical stays
    // within the array.
    return target->setParagraphElementsAndOwner(runs_, visualToLogicalLength_, visualToLogical_, runOwner_.Get());
}

// Neither the runs nor the order are saved; a loaded tab unit keeps what it had.
void CTabUnit::Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
    SerializeByWalk(element, load, context, [this](auto& v) { Walk(v); });
}

VELLUMARK_CLASS_CREATOR(TabUnit, comkit::Creator<CTabUnit>)
