#include "src/formatting/TextLine.h"

#include "comkit/Property.h"
#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"
#include "src/formatting/TabUnits.h"
#include "src/base/lazychild.h"
#include "src/shapes/propertywalks.h"

using comkit::GetValue;
using comkit::SetValue;

const comkit::InterfaceEntry* const CTextLine::kInterfaces =
    InterfaceTable<CTextLine, ITMWTextLine, ITMWTextLineEx, comkit::Via<IDispatch, ITMWTextLine>, ITPersistXml,
                   ISupportErrorInfo, ITMWObject>::kEntries;

STDMETHODIMP CTextLine::getParagraphElements(_MWParagraphElement** ppVal) { return GetValue(runs_, ppVal); }

// A chain handed over without its owner: the caller keeps it alive.
STDMETHODIMP CTextLine::setParagraphElements(_MWParagraphElement* pVal) {
    runs_ = pVal;
    runOwner_.Reset();
    return S_OK;
}

STDMETHODIMP CTextLine::setParagraphElementsAndOwner(_MWParagraphElement* pVal, IUnknown* owner) {
    runOwner_ = owner;
    runs_ = pVal;
    return S_OK;
}

// The runs are reached through the companion interface only.
STDMETHODIMP CTextLine::get_ParagraphElements(ITMWRuntimeParagraphElements**) { return E_NOTIMPL; }
STDMETHODIMP CTextLine::put_ParagraphElements(ITMWRuntimeParagraphElements*) { return E_NOTIMPL; }

STDMETHODIMP CTextLine::get_BaseLine(LONG* pVal) { return GetValue(baseLine_, pVal); }
STDMETHODIMP CTextLine::put_BaseLine(LONG newVal) { return SetValue(baseLine_, newVal); }

STDMETHODIMP CTextLine::get_TabUnits(ITMWTabUnits** pVal) {
    return COM_BOUNDARY([&]() -> HRESULT {
        ENSURE_CHILD(CTabUnits, tabUnits_);
        return tabUnits_.CopyTo(pVal);
    });
}
STDMETHODIMP CTextLine::put_TabUnits(ITMWTabUnits* newVal) {
    return comkit::SetObject(tabUnits_, newVal);
}

// One list for copy, compare and XML, in the saved order.
template <class V>
void CTextLine::Walk(V& v) {
    using I = ITMWTextLine;
    v.MadeOnDemand(
        L"TabUnits", tabUnits_, [this](ITMWTabUnits** out) { return get_TabUnits(out); }, &I::get_TabUnits,
        &I::put_TabUnits);
    v.Long(L"BaseLine", baseLine_, &I::get_BaseLine, &I::put_BaseLine);
}

// A copy shares the source's runs and their owner, so that a cloned page keeps its text.
HRESULT CTextLine::CopyOrCompare(ITMWTextLine* other, VARIANT_BOOL deep, VARIANT_BOOL* result, CopyOrCompareMode mode) {
    HRESULT hr = BeginCopyOrCompare(other, result, mode);
    if (FAILED(hr)) return hr;
    hr = CopyOrCompareByWalk(other, deep, result, mode, [this](auto& v) { Walk(v); });
    if (FAILED(hr) || mode == kCompare) return hr;
    comkit::ComPtr<ITMWTextLineEx> target;
    if (FAILED(other->QueryInterface(IID_ITMWTextLineEx, target.PutVoid()))) return S_OK;
    return target->setParagraphElementsAndOwner(runs_, runOwner_.Get());
}

// The runs are not saved; a loaded line keeps the runs it had.
void CTextLine::Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
    SerializeByWalk(element, load, context, [this](auto& v) { Walk(v); });
}

VELLUMARK_CLASS_CREATOR(TextLine, comkit::Creator<CTextLine>)
