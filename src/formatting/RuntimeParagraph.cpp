#include "src/formatting/RuntimeParagraph.h"

#include "comkit/Property.h"
#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"
#include "src/formatting/RuntimeTabStops.h"
#include "src/formatting/TextLines.h"
#include "src/base/lazychild.h"
#include "src/shapes/propertywalks.h"

using comkit::GetValue;
using comkit::SetObject;
using comkit::SetValue;

const comkit::InterfaceEntry* const CRuntimeParagraph::kInterfaces =
    InterfaceTable<CRuntimeParagraph, ITMWRuntimeParagraph, comkit::Via<IDispatch, ITMWRuntimeParagraph>, ITPersistXml,
                   ISupportErrorInfo, ITMWObject>::kEntries;

// The builder supplies the format; the getter never makes one.
STDMETHODIMP CRuntimeParagraph::get_IndentAndSpacingFormat(ITMWIndentAndSpacingFormat** pVal) {
    return indentAndSpacingFormat_.CopyTo(pVal);
}
STDMETHODIMP CRuntimeParagraph::put_IndentAndSpacingFormat(ITMWIndentAndSpacingFormat* newVal) {
    return SetObject(indentAndSpacingFormat_, newVal);
}

STDMETHODIMP CRuntimeParagraph::get_HorizontalAlignment(QvAlignmentEnum* pVal) {
    return GetValue(horizontalAlignment_, pVal);
}
STDMETHODIMP CRuntimeParagraph::put_HorizontalAlignment(QvAlignmentEnum newVal) {
    return SetValue(horizontalAlignment_, newVal);
}

// A null out pointer is a located failure here, after the collection is made.
STDMETHODIMP CRuntimeParagraph::get_TextLines(ITMWTextLines** pVal) {
    return COM_BOUNDARY([&]() -> HRESULT {
        ENSURE_CHILD(CTextLines, textLines_);
        if (!pVal) THROW_IF_FAILED(E_POINTER);
        return textLines_.CopyTo(pVal);
    });
}
STDMETHODIMP CRuntimeParagraph::put_TextLines(ITMWTextLines* newVal) { return SetObject(textLines_, newVal); }

// A null out pointer is a plain E_POINTER here, after the collection is made.
STDMETHODIMP CRuntimeParagraph::get_TabStops(ITMWTabStops** pVal) {
    return COM_BOUNDARY([&]() -> HRESULT {
        ENSURE_CHILD(CRuntimeTabStops, tabStops_);
        return tabStops_.CopyTo(pVal);
    });
}
STDMETHODIMP CRuntimeParagraph::put_TabStops(ITMWTabStops* newVal) { return SetObject(tabStops_, newVal); }

STDMETHODIMP CRuntimeParagraph::get_RightToLeftReading(VARIANT_BOOL* pVal) {
    return comkit::GetFlag(rightToLeftReading_, pVal);
}
STDMETHODIMP CRuntimeParagraph::put_RightToLeftReading(VARIANT_BOOL newVal) {
    return SetValue(rightToLeftReading_, newVal != 0);
}

// One list for copy, compare and XML, in the saved order.
template <class V>
void CRuntimeParagraph::Walk(V& v) {
    using I = ITMWRuntimeParagraph;
    v.Bool(L"RightToLeftReading", rightToLeftReading_, &I::get_RightToLeftReading, &I::put_RightToLeftReading);
    v.Enum(L"HorizontalAlignment", horizontalAlignment_, _xml_util::CAlignmentEnumTagMap::Instance(),
           &I::get_HorizontalAlignment, &I::put_HorizontalAlignment);
    v.MadeOnDemand(
        L"TabStops", tabStops_, [this](ITMWTabStops** out) { return get_TabStops(out); }, &I::get_TabStops,
        &I::put_TabStops);
    v.MadeOnDemand(
        L"TextLines", textLines_, [this](ITMWTextLines** out) { return get_TextLines(out); }, &I::get_TextLines,
        &I::put_TextLines);
    v.Object(L"IndentAndSpacingFormat", indentAndSpacingFormat_, &I::get_IndentAndSpacingFormat,
             &I::put_IndentAndSpacingFormat);
}

// A compare makes both paragraphs' collections where they are missing; a copy makes none.
HRESULT CRuntimeParagraph::CopyOrCompare(ITMWRuntimeParagraph* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                                         CopyOrCompareMode mode) {
    HRESULT hr = BeginCopyOrCompare(other, result, mode);
    if (FAILED(hr)) return hr;
    return CopyOrCompareByWalk(other, deep, result, mode, [this](auto& v) { Walk(v); });
}

// The held children are saved as they are: a save makes no collection.
void CRuntimeParagraph::Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
    SerializeByWalk(element, load, context, [this](auto& v) { Walk(v); });
}

VELLUMARK_CLASS_CREATOR(RuntimeParagraph, comkit::Creator<CRuntimeParagraph>)
