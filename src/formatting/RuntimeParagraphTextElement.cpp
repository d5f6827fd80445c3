#include "src/formatting/RuntimeParagraphTextElement.h"

#include "comkit/Property.h"
#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"
#include "src/shapes/propertywalks.h"

using comkit::GetOwnedTextCopy;
using comkit::GetVariantCopy;
using comkit::GetValue;
using comkit::SetOwnedText;
using comkit::SetValue;

const comkit::InterfaceEntry* const CRuntimeParagraphTextElement::kInterfaces =
    InterfaceTable<CRuntimeParagraphTextElement, ITMWRuntimeParagraphTextElement,
                   comkit::Via<ITMWRuntimeParagraphElement, ITMWRuntimeParagraphTextElement>,
                   comkit::Via<IDispatch, ITMWRuntimeParagraphTextElement>, ITPersistXml, ISupportErrorInfo,
                   ITMWObject>::kEntries;

namespace {

// The copy is made before the held value is cleared: the argument may share the held value's
// contents, and a failed copy keeps the old value.
HRESULT SetVariantCopy(VARIANT& held, const VARIANT& value) {
    VARIANT copy;
    VariantInit(&copy);
    HRESULT hr = VariantCopy(&copy, const_cast<VARIANT*>(&value));
    if (FAILED(hr)) return hr;
    VariantClear(&held);
    held = copy;
    return S_OK;
}

}  // namespace

CRuntimeParagraphTextElement::CRuntimeParagraphTextElement() {
    VariantInit(&needsToJoinTheNext_);
    VariantInit(&isWhiteSpace_);
}

CRuntimeParagraphTextElement::~CRuntimeParagraphTextElement() {
    SysFreeString(text_);
    VariantClear(&needsToJoinTheNext_);
    VariantClear(&isWhiteSpace_);
    SysFreeString(embeddedHyperlink_);
}

STDMETHODIMP CRuntimeParagraphTextElement::get_Text(BSTR* pVal) { return GetOwnedTextCopy(text_, pVal); }
STDMETHODIMP CRuntimeParagraphTextElement::put_Text(BSTR newVal) { return SetOwnedText(text_, newVal); }
STDMETHODIMP CRuntimeParagraphTextElement::get_CharacterSpacing(LONG* pVal) {
    return GetValue(characterSpacing_, pVal);
}
STDMETHODIMP CRuntimeParagraphTextElement::put_CharacterSpacing(LONG newVal) {
    return SetValue(characterSpacing_, newVal);
}
STDMETHODIMP CRuntimeParagraphTextElement::get_RightToLeftReading(VARIANT_BOOL* pVal) {
    return comkit::GetFlag(rightToLeftReading_, pVal);
}
STDMETHODIMP CRuntimeParagraphTextElement::put_RightToLeftReading(VARIANT_BOOL newVal) {
    return SetValue(rightToLeftReading_, newVal != 0);
}
STDMETHODIMP CRuntimeParagraphTextElement::get_NeedsToJoinTheNext(VARIANT* pVal) {
    return GetVariantCopy(needsToJoinTheNext_, pVal);
}
STDMETHODIMP CRuntimeParagraphTextElement::put_NeedsToJoinTheNext(VARIANT newVal) {
    return SetVariantCopy(needsToJoinTheNext_, newVal);
}
STDMETHODIMP CRuntimeParagraphTextElement::get_IsWhiteSpace(VARIANT* pVal) { return GetVariantCopy(isWhiteSpace_, pVal); }
STDMETHODIMP CRuntimeParagraphTextElement::put_IsWhiteSpace(VARIANT newVal) {
    return SetVariantCopy(isWhiteSpace_, newVal);
}
STDMETHODIMP CRuntimeParagraphTextElement::get_EmbeddedHyperlink(BSTR* pVal) {
    return GetOwnedTextCopy(embeddedHyperlink_, pVal);
}
STDMETHODIMP CRuntimeParagraphTextElement::put_EmbeddedHyperlink(BSTR newVal) {
    return SetOwnedText(embeddedHyperlink_, newVal);
}

// One list for copy, compare and XML, in the saved order, after the common properties.
template <class V>
void CRuntimeParagraphTextElement::Walk(V& v) {
    using I = ITMWRuntimeParagraphTextElement;
    v.Long(L"CharacterSpacing", characterSpacing_, &I::get_CharacterSpacing, &I::put_CharacterSpacing);
    v.PlainString(L"Text", text_, &I::get_Text, &I::put_Text);
    v.Bool(L"RightToLeftReading", rightToLeftReading_, &I::get_RightToLeftReading, &I::put_RightToLeftReading);
    v.FlagVariant(L"NeedsToJoinTheNext", needsToJoinTheNext_, &I::get_NeedsToJoinTheNext,
                  &I::put_NeedsToJoinTheNext);
    v.FlagVariant(L"IsWhiteSpace", isWhiteSpace_, &I::get_IsWhiteSpace, &I::put_IsWhiteSpace);
    v.PlainString(L"EmbeddedHyperlink", embeddedHyperlink_, &I::get_EmbeddedHyperlink, &I::put_EmbeddedHyperlink);
}

HRESULT CRuntimeParagraphTextElement::CopyOrCompare(ITMWRuntimeParagraphElement* other, VARIANT_BOOL deep,
                                                    VARIANT_BOOL* result, CopyOrCompareMode mode) {
    comkit::ComPtr<ITMWRuntimeParagraphTextElement> text;
    HRESULT hr = BeginCopyOrCompare(other, text, result, mode);
    if (hr != S_OK) return SUCCEEDED(hr) ? S_OK : hr;
    hr = CopyOrCompareElement(text.Get(), deep, result, mode);
    if (FAILED(hr) || (mode == kCompare && !*result)) return hr;
    return CopyOrCompareByWalk(text.Get(), deep, result, mode, [this](auto& v) { Walk(v); });
}

void CRuntimeParagraphTextElement::Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
    SerializeElement(element, load, context);
    if (load) {
        XmlLoadWalk walker(element, context);
        Walk(walker);
        return;
    }
    XmlSaveWalk walker(element, context);
    Walk(walker);
}

VELLUMARK_CLASS_CREATOR(RuntimeParagraphTextElement, comkit::Creator<CRuntimeParagraphTextElement>)
