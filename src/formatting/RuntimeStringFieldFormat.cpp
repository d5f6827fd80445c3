/*
 * Stores the string field's settings behind COM getters and setters and carries them through copy,
 * compare and XML. The plain values go straight to and from their fields, while the
 * indent-and-spacing child is an object of its own that is made when first needed. CopyOrCompare
 * and Serialize both hand a visitor to Walk, which names each property once with its tag, field
 * and accessors, so a property added there takes part in all three operations.
 */
#include "src/formatting/RuntimeStringFieldFormat.h"

#include "comkit/Property.h"
#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"
#include "src/formatting/RuntimeIndentAndSpacingFormat.h"
#include "src/base/lazychild.h"
#include "src/shapes/propertywalks.h"

using comkit::GetValue;
using comkit::SetValue;

// An IDispatch query is answered through ITMWStringFieldFormat, so late-bound callers reach the
// same properties as callers of the dual interface.
const comkit::InterfaceEntry* const CTMWStringFieldFormat::kInterfaces =
    InterfaceTable<CTMWStringFieldFormat, ITMWStringFieldFormat, comkit::Via<IDispatch, ITMWStringFieldFormat>,
                   ISupportErrorInfo, ITPersistXml, ITMWObject>::kEntries;

STDMETHODIMP CTMWStringFieldFormat::get_IndentAndSpacingFormat(ITMWIndentAndSpacingFormat** pVal) {
    return COM_BOUNDARY([&]() -> HRESULT {
        // The child is made before the copy-out, so a read can change the object: a format that
        // held none holds a default one afterwards, and later reads return that same child.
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
    // A nonzero input is stored as VARIANT_TRUE: a caller's 1 becomes -1, so a compare sees no
    // difference between two formats switched on with 1 and with -1.
    return SetValue(enableWordWrap_, comkit::ToVariantBool(newVal != 0));
}

// One list for copy, compare and XML, in the saved order.
template <class V>
void CTMWStringFieldFormat::Walk(V& v) {
    using I = ITMWStringFieldFormat;
    v.Long(L"MaxNumberOfLines", maxNumberOfLines_, &I::get_MaxNumberOfLines, &I::put_MaxNumberOfLines);
    v.Long(L"CharacterSpacing", characterSpacing_, &I::get_CharacterSpacing, &I::put_CharacterSpacing);
    v.Enum(L"TextFormat", textFormat_, _xml_util::CTextFormatEnumTagMap::Instance(), &I::get_TextFormat,
           &I::put_TextFormat);
    // The getter passed as a lambda is this object's own, which lets the visitor have the missing
    // child made; reading the field alone would show null.
    v.MadeOnDemand(
        L"IndentAndSpacingFormat", indentAndSpacingFormat_,
        [this](ITMWIndentAndSpacingFormat** out) { return get_IndentAndSpacingFormat(out); },
        &I::get_IndentAndSpacingFormat, &I::put_IndentAndSpacingFormat);
    v.Enum(L"ReadingOrder", readingOrder_, _xml_util::CReadingOrderEnumTagMap::Instance(), &I::get_ReadingOrder,
           &I::put_ReadingOrder);
    v.Flag(L"EnableWordWrap", enableWordWrap_, &I::get_EnableWordWrap, &I::put_EnableWordWrap);
}

// A compare gives both formats a default indent-and-spacing format where they have none; a
// copy hands over the held one (or none) and makes nothing.
HRESULT CTMWStringFieldFormat::CopyOrCompare(ITMWStringFieldFormat* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                                             CopyOrCompareMode mode) {
    // A failure here goes back before the walk reads or writes a property.
    HRESULT hr = BeginCopyOrCompare(other, result, mode);
    if (FAILED(hr)) return hr;
    return CopyOrCompareByWalk(other, deep, result, mode, [this](auto& v) { Walk(v); });
}

void CTMWStringFieldFormat::Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
    SerializeByWalk(element, load, context, [this](auto& v) { Walk(v); });
}

VELLUMARK_CLASS_CREATOR(RuntimeStringFieldFormat, comkit::Creator<CTMWStringFieldFormat>)
