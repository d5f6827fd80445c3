/*
 * Declares a COM object that keeps five plain settings and one child object, with the copy, XML
 * and error-information behaviour mixed in through base classes. Cloneable, ITMWObjectImpl and
 * ITXmlSerializableImpl take the class itself as a template argument, and the overrides of
 * CopyOrCompare and Serialize supply the part that depends on the properties. Both overrides run
 * over the private Walk, so a new field needs accessors and an entry there to be copied, compared
 * and saved.
 */
#pragma once
// The formatting of a string field: its indent and spacing, character spacing, line limit,
// text format, reading order and word wrap.
#include "comkit/Dispatch.h"
#include "comkit/Object.h"
#include "src/base/cloneable.h"
#include "src/base/itmwobjectimpl.h"
#include "src/xml/TypeNames.h"
#include "src/xml/itxmlserializableimpl.h"
#include "vellumark.h"
#include "vellumark_internal.h"

class CTMWStringFieldFormat
    : public Cloneable<CTMWStringFieldFormat, comkit::DualInterface<ITMWStringFieldFormat>, ITMWStringFieldFormat>,
      public ITMWObjectImpl<CTMWStringFieldFormat, ITMWStringFieldFormat>,
      public comkit::SupportErrorInfoFor<ITMWStringFieldFormat>,
      public ITXmlSerializableImpl<CTMWStringFieldFormat>,
      public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_RuntimeStringFieldFormat); }

    STDMETHODIMP get_IndentAndSpacingFormat(ITMWIndentAndSpacingFormat** pVal) override;
    STDMETHODIMP put_IndentAndSpacingFormat(ITMWIndentAndSpacingFormat* newVal) override;
    STDMETHODIMP get_CharacterSpacing(LONG* pVal) override;
    STDMETHODIMP put_CharacterSpacing(LONG newVal) override;
    STDMETHODIMP get_MaxNumberOfLines(LONG* pVal) override;
    STDMETHODIMP put_MaxNumberOfLines(LONG newVal) override;
    STDMETHODIMP get_TextFormat(QvTextFormatEnum* pVal) override;
    STDMETHODIMP put_TextFormat(QvTextFormatEnum newVal) override;
    STDMETHODIMP get_ReadingOrder(QvReadingOrderEnum* pVal) override;
    STDMETHODIMP put_ReadingOrder(QvReadingOrderEnum newVal) override;
    STDMETHODIMP get_EnableWordWrap(VARIANT_BOOL* pVal) override;
    STDMETHODIMP put_EnableWordWrap(VARIANT_BOOL newVal) override;

    HRESULT CopyOrCompare(ITMWStringFieldFormat* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                          CopyOrCompareMode mode) override;
    void Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) override;

private:
    // Defined in the .cpp file, where CopyOrCompare and Serialize instantiate it; a use from
    // another source file would not link.
    template <class V>
    void Walk(V& v);

    // May be empty until a caller reads or sets it or a walk has it made, so code that needs a
    // child goes through the getter.
    comkit::ComPtr<ITMWIndentAndSpacingFormat> indentAndSpacingFormat_;
    LONG characterSpacing_ = 0;
    LONG maxNumberOfLines_ = 0;
    QvTextFormatEnum textFormat_ = qvTextFormatStandardText;
    QvReadingOrderEnum readingOrder_ = qvReadingOrderLeftToRight;
    VARIANT_BOOL enableWordWrap_ = VARIANT_TRUE;
};
