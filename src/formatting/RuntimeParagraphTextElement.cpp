#include "src/formatting/RuntimeParagraphTextElement.h"

#include "comkit/Property.h"
#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"
#include "vask_util/variantutil.h"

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

HRESULT CRuntimeParagraphTextElement::CopyOrCompare(ITMWRuntimeParagraphElement* other, VARIANT_BOOL deep,
                                                    VARIANT_BOOL* result, CopyOrCompareMode mode) {
    using I = ITMWRuntimeParagraphTextElement;
    comkit::ComPtr<I> text;
    HRESULT hr = BeginCopyOrCompare(other, text, result, mode);
    if (hr != S_OK) return SUCCEEDED(hr) ? S_OK : hr;
    hr = CopyOrCompareElement(text.Get(), deep, result, mode);
    if (FAILED(hr) || (mode == kCompare && !*result)) return hr;
    hr = CopyCompare<I>(text.Get(), deep, result, mode)
             .Value(characterSpacing_, &I::get_CharacterSpacing, &I::put_CharacterSpacing)
             .String(text_, &I::get_Text, &I::put_Text)
             .Bool(rightToLeftReading_, &I::get_RightToLeftReading, &I::put_RightToLeftReading)
             .Result();
    if (FAILED(hr) || (mode == kCompare && !*result)) return hr;
    for (auto flags : {std::make_pair(&needsToJoinTheNext_, &I::get_NeedsToJoinTheNext),
                       std::make_pair(&isWhiteSpace_, &I::get_IsWhiteSpace)}) {
        if (mode == kCopy) continue;
        VARIANT theirs;
        VariantInit(&theirs);
        hr = (text.Get()->*flags.second)(&theirs);
        const bool equal = SUCCEEDED(hr) && vask::VariantEquals(*flags.first, theirs);
        VariantClear(&theirs);
        if (FAILED(hr)) return hr;
        if (!equal) return *result = VARIANT_FALSE, S_OK;
    }
    if (mode == kCopy) {
        hr = text->put_NeedsToJoinTheNext(needsToJoinTheNext_);
        if (SUCCEEDED(hr)) hr = text->put_IsWhiteSpace(isWhiteSpace_);
        if (FAILED(hr)) return hr;
    }
    return CopyCompare<I>(text.Get(), deep, result, mode)
        .String(embeddedHyperlink_, &I::get_EmbeddedHyperlink, &I::put_EmbeddedHyperlink)
        .Result();
}

void CRuntimeParagraphTextElement::Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
    using namespace _xml_util;
    SerializeElement(element, load, context);
    if (!load) {
        WriteLongElement(element, L"CharacterSpacing", characterSpacing_);
        WriteBSTRElement(element, L"Text", &text_, context);
        WriteBoolElement(element, L"RightToLeftReading", rightToLeftReading_);
        WriteVariantElement(element, L"NeedsToJoinTheNext", &needsToJoinTheNext_, context);
        WriteVariantElement(element, L"IsWhiteSpace", &isWhiteSpace_, context);
        WriteBSTRElement(element, L"EmbeddedHyperlink", &embeddedHyperlink_, context);
        return;
    }
    ReadLongElement(element, L"CharacterSpacing", &characterSpacing_);
    ReadBSTRElement(element, L"Text", &text_);
    ReadBoolElement(element, L"RightToLeftReading", &rightToLeftReading_);
    VariantClear(&needsToJoinTheNext_);
    ReadVariantElement(element, L"NeedsToJoinTheNext", &needsToJoinTheNext_, nullptr, context);
    VariantClear(&isWhiteSpace_);
    ReadVariantElement(element, L"IsWhiteSpace", &isWhiteSpace_, nullptr, context);
    ReadBSTRElement(element, L"EmbeddedHyperlink", &embeddedHyperlink_);
}

VELLUMARK_CLASS_CREATOR(RuntimeParagraphTextElement, comkit::Creator<CRuntimeParagraphTextElement>)
