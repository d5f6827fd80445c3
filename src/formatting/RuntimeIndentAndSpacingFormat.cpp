#include "src/formatting/RuntimeIndentAndSpacingFormat.h"

#include "comkit/Property.h"
#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"
#include "src/shapes/propertywalks.h"

using comkit::GetValue;
using comkit::SetValue;

const comkit::InterfaceEntry* const CTMWIndentAndSpacingFormat::kInterfaces =
    InterfaceTable<CTMWIndentAndSpacingFormat, ITMWIndentAndSpacingFormat,
                   comkit::Via<IDispatch, ITMWIndentAndSpacingFormat>, ISupportErrorInfo, ITPersistXml,
                   ITMWObject>::kEntries;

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

// One list for copy, compare and XML, in the saved order; line spacings compare as doubles,
// so a NaN equals nothing.
template <class V>
void CTMWIndentAndSpacingFormat::Walk(V& v) {
    using I = ITMWIndentAndSpacingFormat;
    v.Long(L"FirstLineIndent", firstLineIndent_, &I::get_FirstLineIndent, &I::put_FirstLineIndent);
    v.Long(L"LeftIndent", leftIndent_, &I::get_LeftIndent, &I::put_LeftIndent);
    v.Long(L"RightIndent", rightIndent_, &I::get_RightIndent, &I::put_RightIndent);
    v.Enum(L"LineSpacingType", lineSpacingType_, _xml_util::CLineSpacingTypeEnumTagMap::Instance(),
           &I::get_LineSpacingType, &I::put_LineSpacingType);
    v.Double(L"LineSpacing", lineSpacing_, &I::get_LineSpacing, &I::put_LineSpacing);
}

HRESULT CTMWIndentAndSpacingFormat::CopyOrCompare(ITMWIndentAndSpacingFormat* other, VARIANT_BOOL deep,
                                                  VARIANT_BOOL* result, CopyOrCompareMode mode) {
    HRESULT hr = BeginCopyOrCompare(other, result, mode);
    if (FAILED(hr)) return hr;
    return CopyOrCompareByWalk(other, deep, result, mode, [this](auto& v) { Walk(v); });
}

void CTMWIndentAndSpacingFormat::Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
    SerializeByWalk(element, load, context, [this](auto& v) { Walk(v); });
}

VELLUMARK_CLASS_CREATOR(RuntimeIndentAndSpacingFormat, comkit::Creator<CTMWIndentAndSpacingFormat>)
