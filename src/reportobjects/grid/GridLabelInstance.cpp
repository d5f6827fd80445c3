#include "src/reportobjects/grid/GridLabelInstance.h"

#include "src/base/ClassTable.h"

using comkit::GetValue;
using comkit::SetValue;

// The range is stored as given, an end before its start included.
STDMETHODIMP CGridLabelInstance::get_StartRowNumber(LONG* pVal) { return GetValue(startRowNumber_, pVal); }
STDMETHODIMP CGridLabelInstance::put_StartRowNumber(LONG newVal) { return SetValue(startRowNumber_, newVal); }
STDMETHODIMP CGridLabelInstance::get_EndRowNumber(LONG* pVal) { return GetValue(endRowNumber_, pVal); }
STDMETHODIMP CGridLabelInstance::put_EndRowNumber(LONG newVal) { return SetValue(endRowNumber_, newVal); }
STDMETHODIMP CGridLabelInstance::get_StartColumnNumber(LONG* pVal) { return GetValue(startColumnNumber_, pVal); }
STDMETHODIMP CGridLabelInstance::put_StartColumnNumber(LONG newVal) { return SetValue(startColumnNumber_, newVal); }
STDMETHODIMP CGridLabelInstance::get_EndColumnNumber(LONG* pVal) { return GetValue(endColumnNumber_, pVal); }
STDMETHODIMP CGridLabelInstance::put_EndColumnNumber(LONG newVal) { return SetValue(endColumnNumber_, newVal); }
STDMETHODIMP CGridLabelInstance::get_HasText(VARIANT_BOOL* pVal) { return plain::GetFlag(hasText_, pVal); }
STDMETHODIMP CGridLabelInstance::put_HasText(VARIANT_BOOL newVal) { return plain::PutFlag(hasText_, newVal); }

HRESULT CGridLabelInstance::CopyOrCompareOwn(ITMWGridLabelInstance* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                                             CopyOrCompareMode mode) {
    using I = ITMWGridLabelInstance;
    return CopyCompare<I>(other, deep, result, mode)
        .Value(startRowNumber_, &I::get_StartRowNumber, &I::put_StartRowNumber)
        .Value(endRowNumber_, &I::get_EndRowNumber, &I::put_EndRowNumber)
        .Value(startColumnNumber_, &I::get_StartColumnNumber, &I::put_StartColumnNumber)
        .Value(endColumnNumber_, &I::get_EndColumnNumber, &I::put_EndColumnNumber)
        .Bool(hasText_, &I::get_HasText, &I::put_HasText)
        .Result();
}

// A saved label without "HasText" loads as having none, unlike a new one.
void CGridLabelInstance::SerializeOwn(IXMLDOMElement* element, bool load, ITPersistXmlContext*) {
    using namespace plain;
    if (load) {
        ReadNumberElement(element, L"StartRowNumber", &startRowNumber_);
        ReadNumberElement(element, L"EndRowNumber", &endRowNumber_);
        ReadNumberElement(element, L"StartColumnNumber", &startColumnNumber_);
        ReadNumberElement(element, L"EndColumnNumber", &endColumnNumber_);
        ReadFlagElement(element, L"HasText", &hasText_);
    } else {
        WriteNumberElement(element, L"StartRowNumber", startRowNumber_);
        WriteNumberElement(element, L"EndRowNumber", endRowNumber_);
        WriteNumberElement(element, L"StartColumnNumber", startColumnNumber_);
        WriteNumberElement(element, L"EndColumnNumber", endColumnNumber_);
        _xml_util::WriteBoolElement(element, L"HasText", hasText_);
    }
}

VELLUMARK_CLASS_CREATOR(GridLabelInstance, comkit::Creator<CGridLabelInstance>)
