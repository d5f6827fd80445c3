#include "src/formatting/RuntimeParagraphTabElement.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

const comkit::InterfaceEntry* const CRuntimeParagraphTabElement::kInterfaces =
    InterfaceTable<CRuntimeParagraphTabElement, ITMWRuntimeParagraphTabElement,
                   comkit::Via<ITMWRuntimeParagraphElement, ITMWRuntimeParagraphTabElement>,
                   comkit::Via<IDispatch, ITMWRuntimeParagraphTabElement>, ITPersistXml, ISupportErrorInfo,
                   ITMWObject>::kEntries;

HRESULT CRuntimeParagraphTabElement::CopyOrCompare(ITMWRuntimeParagraphElement* other, VARIANT_BOOL deep,
                                                   VARIANT_BOOL* result, CopyOrCompareMode mode) {
    comkit::ComPtr<ITMWRuntimeParagraphTabElement> tab;
    HRESULT hr = BeginCopyOrCompare(other, tab, result, mode);
    if (hr != S_OK) return SUCCEEDED(hr) ? S_OK : hr;
    return CopyOrCompareElement(tab.Get(), deep, result, mode);
}

void CRuntimeParagraphTabElement::Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
    SerializeElement(element, load, context);
}

VELLUMARK_CLASS_CREATOR(RuntimeParagraphTabElement, comkit::Creator<CRuntimeParagraphTabElement>)
