#include "src/formatting/RuntimeTabStop.h"

#include "comkit/Property.h"
#include "src/base/ClassTable.h"
#include "src/shapes/xmlproperties.h"
#include "src/xml/EnumElements.h"

using comkit::GetValue;
using comkit::SetValue;

const comkit::InterfaceEntry CRuntimeTabStop::kInterfaces[] = {
    comkit::Expose<CRuntimeTabStop, ITMWTabStop>(),
    comkit::Expose<CRuntimeTabStop, IDispatch, ITMWTabStop>(),
    comkit::Expose<CRuntimeTabStop, ITPersistXml>(),
    comkit::Expose<CRuntimeTabStop, ITMWObject>(),
    {nullptr, nullptr},
};

STDMETHODIMP CRuntimeTabStop::get_XOffset(LONG* pVal) { return GetValue(xOffset_, pVal); }
STDMETHODIMP CRuntimeTabStop::put_XOffset(LONG newVal) { return SetValue(xOffset_, newVal); }
STDMETHODIMP CRuntimeTabStop::get_Alignment(QvAlignmentEnum* pVal) { return GetValue(alignment_, pVal); }
STDMETHODIMP CRuntimeTabStop::put_Alignment(QvAlignmentEnum newVal) { return SetValue(alignment_, newVal); }

HRESULT CRuntimeTabStop::CopyOrCompare(ITMWTabStop* other, VARIANT_BOOL deep, VARIANT_BOOL* result, int mode) {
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
        WriteEnumElement(element, L"Alignment", CAlignmentEnumTagMap::Instance(), alignment_, context);
        WriteLongElement(element, L"XOffset", xOffset_);
        return;
    }
    ReadEnumElement(element, L"Alignment", CAlignmentEnumTagMap::Instance(), &alignment_);
    ReadLongElement(element, L"XOffset", &xOffset_);
}

VELLUMARK_CLASS_CREATOR(RuntimeTabStop, comkit::Creator<CRuntimeTabStop>)
