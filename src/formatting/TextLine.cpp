#include "src/formatting/TextLine.h"

#include "comkit/Property.h"
#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"
#include "src/formatting/TabUnits.h"
#include "src/base/lazychild.h"
#include "src/shapes/xmlproperties.h"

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

// A copy shares the source's runs and their owner, so that a cloned page keeps its text.
HRESULT CTextLine::CopyOrCompare(ITMWTextLine* other, VARIANT_BOOL deep, VARIANT_BOOL* result, CopyOrCompareMode mode) {
    HRESULT hr = BeginCopyOrCompare(other, result, mode);
    if (FAILED(hr)) return hr;
    using I = ITMWTextLine;
    comkit::ComPtr<ITMWTabUnits> tabUnits = tabUnits_;
    if (mode == kCompare) {
        tabUnits.Reset();
        hr = get_TabUnits(tabUnits.Put());
        if (FAILED(hr)) return hr;
    }
    hr = CopyCompare<I>(other, deep, result, mode)
             .Object(tabUnits.Get(), &I::get_TabUnits, &I::put_TabUnits)
             .Value(baseLine_, &I::get_BaseLine, &I::put_BaseLine)
             .Result();
    if (FAILED(hr) || mode == kCompare) return hr;
    comkit::ComPtr<ITMWTextLineEx> target;
    if (FAILED(other->QueryInterface(IID_ITMWTextLineEx, target.PutVoid()))) return S_OK;
    return target->setParagraphElementsAndOwner(runs_, runOwner_.Get());
}

// The runs are not saved; a loaded line keeps the runs it had.
void CTextLine::Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
    using namespace _xml_util;
    if (!load) {
        WriteVersion(element, context, L"2");
        formatting_xml::WriteChild(element, L"TabUnits", tabUnits_.Get(), context);
        WriteLongElement(element, L"BaseLine", baseLine_);
        return;
    }
    formatting_xml::ReadChild(element, L"TabUnits", tabUnits_, context);
    ReadLongElement(element, L"BaseLine", &baseLine_);
}

VELLUMARK_CLASS_CREATOR(TextLine, comkit::Creator<CTextLine>)
