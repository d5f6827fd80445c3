#include "src/formatting/RuntimeIndentAndSpacingFormat.h"

#include "comkit/Property.h"
#include "src/base/ClassTable.h"
#include "src/shapes/xmlproperties.h"
#include "src/xml/EnumElements.h"

using comkit::GetValue;
using comkit::SetValue;

const comkit::InterfaceEntry CTMWIndentAndSpacingFormat::kInterfaces[] = {
    comkit::Expose<CTMWIndentAndSpacingFormat, ITMWIndentAndSpacingFormat>(),
    comkit::Expose<CTMWIndentAndSpacingFormat, IDispatch, ITMWIndentAndSpacingFormat>(),
    comkit::Expose<CTMWIndentAndSpacingFormat, ISupportErrorInfo>(),
    comkit::Expose<CTMWIndentAndSpacingFormat, ITPersistXml>(),
    comkit::Expose<CTMWIndentAndSpacingFormat, ITMWObject>(),
    {nullptr, nullptr},
};

STDMETHODIMP CTMWIndentAndSpacingFormat::get_FirstLineIndent(LONG* pVal) { return GetValue(firstLineIndent_, pVal); }
STDMETHODIMP CTMWIndentAndSpacingFormat::put_FirstLineIndent(LONG newVal) { return SetValue(firstLineIndent_, newVal); }
STDMETHODIMP CTMWIndentAndSpacingFormat::get_LeftIndent(LONG* pVal) { return GetValue(leftIndent_, pVal); }
STDMETHODIMP CTMWIndentAndSpacingFormat::put_LeftIndent(LONG newVal) { return SetValue(leftIndent_, newVal); }
STDMETHODIMP CTMWIndentAndSpacingFormat::get_RightIndent(LONG* pVal) { return GetValue(rightIndent_, pVal); }
STDMETHODIMP CTMWIndentAndSpacingFormat::put_RightIndent(LONG newVal) { return SetValue(rightIndent_, newVal); }
STDMETHODIMP CTMWIndentAndSpacingFormat::get_LineSpacingType(QvLineSpacingTypeEnum* pVal) {
    return GetValue(lineSpacingType_, pVal);
}
STDMETHODIMP CTMWIndentAndSpacingFormat::put_LineSpacingType(QvLineSpacingTypeEnum newVal) {
    return SetValue(lineSpacingType_, newVal);
}
STDMETHODIMP CTMWIndentAndSpacingFormat::get_LineSpacing(double* pVal) { return GetValue(lineSpacing_, pVal); }
STDMETHODIMP CTMWIndentAndSpacingFormat::put_LineSpacing(double newVal) { return SetValue(lineSpacing_, newVal); }

// Line spacings compare as doubles, so a NaN equals nothing.
HRESULT CTMWIndentAndSpacingFormat::CopyOrCompare(ITMWIndentAndSpacingFormat* other, VARIANT_BOOL deep,
                                                  VARIANT_BOOL* result, int mode) {
    HRESULT hr = BeginCopyOrCompare(other, result, mode);
    if (FAILED(hr)) return hr;
    using I = ITMWIndentAndSpacingFormat;
    return CopyCompare<I>(other, deep, result, mode)
        .Value(firstLineIndent_, &I::get_FirstLineIndent, &I::put_FirstLineIndent)
        .Value(leftIndent_, &I::get_LeftIndent, &I::put_LeftIndent)
        .Value(rightIndent_, &I::get_RightIndent, &I::put_RightIndent)
        .Value(lineSpacingType_, &I::get_LineSpacingType, &I::put_LineSpacingType)
        .Value(lineSpacing_, &I::get_LineSpacing, &I::put_LineSpacing)
        .Result();
}

void CTMWIndentAndSpacingFormat::Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
    using namespace _xml_util;
    using Types = CLineSpacingTypeEnumTagMap;
    if (!load) {
        WriteVersion(element, context, L"2");
        WriteIntElement(element, L"FirstLineIndent", firstLineIndent_);
        WriteIntElement(element, L"LeftIndent", leftIndent_);
        WriteIntElement(element, L"RightIndent", rightIndent_);
        WriteEnumElement(element, L"LineSpacingType", Types::Instance(), lineSpacingType_, context);
        WriteDoubleElement(element, L"LineSpacing", lineSpacing_);
        return;
    }
    ReadLongElement(element, L"FirstLineIndent", &firstLineIndent_);
    ReadLongElement(element, L"LeftIndent", &leftIndent_);
    ReadLongElement(element, L"RightIndent", &rightIndent_);
    ReadEnumElement(element, L"LineSpacingType", Types::Instance(), &lineSpacingType_);
    ReadDoubleElement(element, L"LineSpacing", &lineSpacing_);
}

VELLUMARK_CLASS_CREATOR(RuntimeIndentAndSpacingFormat, comkit::Creator<CTMWIndentAndSpacingFormat>)
