/*
 * Keeps a tab stop's offset and alignment and moves them through copy, compare and XML. The
 * accessors go straight to the two fields, and Walk lists both properties for the visitors that
 * CopyOrCompare and Serialize send through it.
 */
#include "src/formatting/RuntimeTabStop.h"

#include "comkit/Property.h"
#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"
#include "src/shapes/propertywalks.h"

using comkit::GetValue;
using comkit::SetValue;

// ISupportErrorInfo is absent from the table, so a query for it fails and automation clients have
// to rely on the HRESULT alone.
const comkit::InterfaceEntry* const CRuntimeTabStop::kInterfaces =
    InterfaceTable<CRuntimeTabStop, ITMWTabStop, ITPersistXml, comkit::Via<IDispatch, ITMWTabStop>,
                   ITMWObject>::kEntries;

STDMETHODIMP CRuntimeTabStop::get_XOffset(LONG* pVal) { return GetValue(xOffset_, pVal); }
STDMETHODIMP CRuntimeTabStop::put_XOffset(LONG newVal) { return SetValue(xOffset_, newVal); }
STDMETHODIMP CRuntimeTabStop::get_Alignment(QvAlignmentEnum* pVal) { return GetValue(alignment_, pVal); }
STDMETHODIMP CRuntimeTabStop::put_Alignment(QvAlignmentEnum newVal) { return SetValue(alignment_, newVal); }

// One list for copy, compare and XML, in the saved order.
template <class V>
void CRuntimeTabStop::Walk(V& v) {
    using I = ITMWTabStop;
    // Alignment stands before XOffset although the accessors are in the other order; swapping the
    // two would change the saved order of the XML.
    v.Enum(L"Alignment", alignment_, _xml_util::CAlignmentEnumTagMap::Instance(), &I::get_Alignment,
           &I::put_Alignment);
    v.Long(L"XOffset", xOffset_, &I::get_XOffset, &I::put_XOffset);
}

HRESULT CRuntimeTabStop::CopyOrCompare(ITMWTabStop* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                                       CopyOrCompareMode mode) {
    HRESULT hr = BeginCopyOrCompare(other, result, mode);
    if (FAILED(hr)) return hr;
    return CopyOrCompareByWalk(other, deep, result, mode, [this](auto& v) { Walk(v); });
}

void CRuntimeTabStop::Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
    SerializeByWalk(element, load, context, [this](auto& v) { Walk(v); });
}

VELLUMARK_CLASS_CREATOR(RuntimeTabStop, comkit::Creator<CRuntimeTabStop>)
