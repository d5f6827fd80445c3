#include "src/formatting/RuntimeTabStop.h"

#include "comkit/Property.h"
#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"
#include "src/shapes/xmlproperties.h"

using comkit::GetValue;
using comkit::SetValue;

const comkit::InterfaceEntry* const CRuntimeTabStop::kInterfaces =
    InterfaceTable<CRuntimeTabStop, ITMWTabStop, ITPersistXml, comkit::Via<IDispatch, ITMWTabStop>,
                   ITMWObject>::kEntries;

STDMETHODIMP CRuntimeTabStop::get_XOffset(LONG* pVal) { return GetValue(xOffset_, pVal); }
STDMETHODIMP CRuntimeTabStop::put_XOffset(LONG newVal) { return SetValue(xOffset_, newVal); }
STDMETHODIMP CRuntimeTabStop::get_Alignment(QvAlignmentEnum* pVal) { return GetValue(alignment_, pVal); }
STDMETHODIMP CRuntimeTabStop::put_Alignment(QvAlignmentEnum newVal) { return SetValue(alignment_, newVal); }

HRESULT CRuntimeTabStop::CopyOrCompare(ITMWTabStop* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                                       CopyOrCompareMode mode) {
    HRESULT hr = BeginCopyOrCompare(other, result, mode);
    if (FAILED(hr)) return hr;
    using I = ITMWTabStop;
    return CopyCompare<I>(other, deep, result, mode)
        .Value(alignment_, &I::get_Alignment, &I::put_Alignment)
        .Value(xOffset_, &I::get_XOffset, &I::put_XOffset)
        .Result();
}

void CRuntimeTabStop::Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
    using namespace _xml_util;
    if (!load) {
        WriteVersion(element, context, L"2");
        formatting_xml::WriteTag<CAlignmentEnumTagMap>(element, L"Alignment", alignment_, context);
        WriteLongElement(element, L"XOffset", xOffset_);
        return;
    }
    formatting_xml::ReadTag<CAlignmentEnumTagMap>(element, L"Alignment", &alignment_);
    ReadLongElement(element, L"XOffset", &xOffset_);
}

VELLUMARK_CLASS_CREATOR(RuntimeTabStop, comkit::Creator<CRuntimeTabStop>)
