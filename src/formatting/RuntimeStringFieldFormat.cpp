#include "src/formatting/RuntimeStringFieldFormat.h"

#include "comkit/Property.h"
#include "src/base/ClassTable.h"
#include "src/formatting/RuntimeIndentAndSpacingFormat.h"
#include "src/base/lazychild.h"
#include "src/shapes/xmlproperties.h"
#include "src/xml/EnumElements.h"

using comkit::GetValue;
using comkit::SetValue;

const comkit::InterfaceEntry CTMWStringFieldFormat::kInterfaces[] = {
    comkit::Expose<CTMWStringFieldFormat, ITMWStringFieldFormat>(),
    comkit::Expose<CTMWStringFieldFormat, IDispatch, ITMWStringFieldFormat>(),
    comkit::Expose<CTMWStringFieldFormat, ISupportErrorInfo>(),
    comkit::Expose<CTMWStringFieldFormat, ITPersistXml>(),
    comkit::Expose<CTMWStringFieldFormat, ITMWObject>(),
    {nullptr, nullptr},
};

STDMETHODIMP CTMWStringFieldFormat::get_IndentAndSpacingFormat(ITMWIndentAndSpacingFormat** pVal) {
    return COM_BOUNDARY([&]() -> HRESULT {
        ENSURE_CHILD(CTMWIndentAndSpacingFormat, indentAndSpacingFormat_);
        return indentAndSpacingFormat_.CopyTo(pVal);
    });
}
STDMETHODIMP CTMWStringFieldFormat::put_IndentAndSpacingFormat(ITMWIndentAndSpacingFormat* newVal) {
    return comkit::SetObject(indentAndSpacingFormat_, newVal);
}
STDMETHODIMP CTMWStringFieldFormat::get_CharacterSpacing(LONG* pVal) { return GetValue(characterSpacing_, pVal); }
STDMETHODIMP CTMWStringFieldFormat::put_CharacterSpacing(LONG newVal) { return SetValue(characterSpacing_, newVal); }
STDMETHODIMP CTMWStringFieldFormat::get_MaxNumberOfLines(LONG* pVal) { return GetValue(maxNumberOfLines_, pVal); }
STDMETHODIMP CTMWStringFieldFormat::put_MaxNumberOfLines(LONG newVal) { return SetValue(maxNumberOfLines_, newVal); }
STDMETHODIMP CTMWStringFieldFormat::get_TextFormat(QvTextFormatEnum* pVal) { return GetValue(textFormat_, pVal); }
STDMETHODIMP CTMWStringFieldFormat::put_TextFormat(QvTextFormatEnum newVal) { return SetValue(textFormat_, newVal); }
STDMETHODIMP CTMWStringFieldFormat::get_ReadingOrder(QvReadingOrderEnum* pVal) { return GetValue(readingOrder_, pVal); }
STDMETHODIMP CTMWStringFieldFormat::put_ReadingOrder(QvReadingOrderEnum newVal) {
    return SetValue(readingOrder_, newVal);
}
STDMETHODIMP CTMWStringFieldFormat::get_EnableWordWrap(VARIANT_BOOL* pVal) { return GetValue(enableWordWrap_, pVal); }
STDMETHODIMP CTMWStringFieldFormat::put_EnableWordWrap(VARIANT_BOOL newVal) {
    return SetValue(enableWordWrap_, comkit::ToVariantBool(newVal != 0));
}

// A compare gives both formats a default indent-and-spacing format where they have none; a
// copy hands over the held one (or none) and makes nothing.
HRESULT CTMWStringFieldFormat::CopyOrCompare(ITMWStringFieldFormat* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                                             int mode) {
    HRESULT hr = BeginCopyOrCompare(other, result, mode);
    if (FAILED(hr)) return hr;
    using I = ITMWStringFieldFormat;
    comkit::ComPtr<ITMWIndentAndSpacingFormat> format = indentAndSpacingFormat_;
    auto steps = CopyCompare<I>(other, deep, result, mode);
    steps.Value(maxNumberOfLines_, &I::get_MaxNumberOfLines, &I::put_MaxNumberOfLines)
        .Value(characterSpacing_, &I::get_CharacterSpacing, &I::put_CharacterSpacing)
        .Value(textFormat_, &I::get_TextFormat, &I::put_TextFormat);
    if (steps.Done()) return steps.Result();
    if (mode == kCompare) {
        hr = get_IndentAndSpacingFormat(format.Put());
        if (FAILED(hr)) return hr;
    }
    return steps.Object(format.Get(), &I::get_IndentAndSpacingFormat, &I::put_IndentAndSpacingFormat)
        .Value(readingOrder_, &I::get_ReadingOrder, &I::put_ReadingOrder)
        .Bool(enableWordWrap_ != VARIANT_FALSE, &I::get_EnableWordWrap, &I::put_EnableWordWrap)
        .Result();
}

void CTMWStringFieldFormat::Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
    using namespace _xml_util;
    if (!load) {
        WriteVersion(element, context, L"2");
        WriteIntElement(element, L"MaxNumberOfLines", maxNumberOfLines_);
        WriteIntElement(element, L"CharacterSpacing", characterSpacing_);
        WriteEnumElement(element, L"TextFormat", CTextFormatEnumTagMap::Instance(), textFormat_, context);
        formatting_xml::WriteChild(element, L"IndentAndSpacingFormat", indentAndSpacingFormat_.Get(), context);
        WriteEnumElement(element, L"ReadingOrder", CReadingOrderEnumTagMap::Instance(), readingOrder_, context);
        WriteBoolElement(element, L"EnableWordWrap", enableWordWrap_ != VARIANT_FALSE);
        return;
    }
    ReadLongElement(element, L"MaxNumberOfLines", &maxNumberOfLines_);
    ReadLongElement(element, L"CharacterSpacing", &characterSpacing_);
    ReadEnumElement(element, L"TextFormat", CTextFormatEnumTagMap::Instance(), &textFormat_);
    formatting_xml::ReadChild(element, L"IndentAndSpacingFormat", indentAndSpacingFormat_, context);
    ReadEnumElement(element, L"ReadingOrder", CReadingOrderEnumTagMap::Instance(), &readingOrder_);
    formatting_xml::ReadFlag(element, L"EnableWordWrap", &enableWordWrap_);
}

VELLUMARK_CLASS_CREATOR(RuntimeStringFieldFormat, comkit::Creator<CTMWStringFieldFormat>)
