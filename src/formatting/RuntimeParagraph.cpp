#include "src/formatting/RuntimeParagraph.h"

#include "comkit/Property.h"
#include "src/base/ClassTable.h"
#include "src/formatting/RuntimeTabStops.h"
#include "src/formatting/TextLines.h"
#include "src/base/lazychild.h"
#include "src/shapes/xmlproperties.h"
#include "src/xml/EnumElements.h"

using comkit::GetValue;
using comkit::SetObject;
using comkit::SetValue;

const comkit::InterfaceEntry CRuntimeParagraph::kInterfaces[] = {
    comkit::Expose<CRuntimeParagraph, ITMWRuntimeParagraph>(),
    comkit::Expose<CRuntimeParagraph, IDispatch, ITMWRuntimeParagraph>(),
    comkit::Expose<CRuntimeParagraph, ITPersistXml>(),
    comkit::Expose<CRuntimeParagraph, ISupportErrorInfo>(),
    comkit::Expose<CRuntimeParagraph, ITMWObject>(),
    {nullptr, nullptr},
};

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

// A compare makes both paragraphs' collections where they are missing; a copy makes none.
HRESULT CRuntimeParagraph::CopyOrCompare(ITMWRuntimeParagraph* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                                         int mode) {
    HRESULT hr = BeginCopyOrCompare(other, result, mode);
    if (FAILED(hr)) return hr;
    using I = ITMWRuntimeParagraph;
    comkit::ComPtr<ITMWTabStops> tabStops = tabStops_;
    comkit::ComPtr<ITMWTextLines> textLines = textLines_;
    auto steps = CopyCompare<I>(other, deep, result, mode);
    steps.Bool(rightToLeftReading_, &I::get_RightToLeftReading, &I::put_RightToLeftReading)
        .Value(horizontalAlignment_, &I::get_HorizontalAlignment, &I::put_HorizontalAlignment);
    if (steps.Done()) return steps.Result();
    if (mode == kCompare && FAILED(hr = get_TabStops(tabStops.Put()))) return hr;
    steps.Object(tabStops.Get(), &I::get_TabStops, &I::put_TabStops);
    if (steps.Done()) return steps.Result();
    if (mode == kCompare && FAILED(hr = get_TextLines(textLines.Put()))) return hr;
    return steps.Object(textLines.Get(), &I::get_TextLines, &I::put_TextLines)
        .Object(indentAndSpacingFormat_.Get(), &I::get_IndentAndSpacingFormat, &I::put_IndentAndSpacingFormat)
        .Result();
}

// The held children are saved as they are: a save makes no collection.
void CRuntimeParagraph::Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
    using namespace _xml_util;
    using formatting_xml::ReadChild;
    using formatting_xml::WriteChild;
    if (!load) {
        WriteVersion(element, context, L"2");
        WriteBoolElement(element, L"RightToLeftReading", rightToLeftReading_);
        WriteEnumElement(element, L"HorizontalAlignment", CAlignmentEnumTagMap::Instance(), horizontalAlignment_,
                         context);
        WriteChild(element, L"TabStops", tabStops_.Get(), context);
        WriteChild(element, L"TextLines", textLines_.Get(), context);
        WriteChild(element, L"IndentAndSpacingFormat", indentAndSpacingFormat_.Get(), context);
        return;
    }
    ReadBoolElement(element, L"RightToLeftReading", &rightToLeftReading_);
    ReadEnumElement(element, L"HorizontalAlignment", CAlignmentEnumTagMap::Instance(), &horizontalAlignment_);
    ReadChild(element, L"TabStops", tabStops_, context);
    ReadChild(element, L"TextLines", textLines_, context);
    ReadChild(element, L"IndentAndSpacingFormat", indentAndSpacingFormat_, context);
}

VELLUMARK_CLASS_CREATOR(RuntimeParagraph, comkit::Creator<CRuntimeParagraph>)
