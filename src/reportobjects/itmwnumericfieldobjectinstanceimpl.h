/*
 * Stores the strings that frame a formatted number and puts them around the field's first string
 * whenever the object's text is asked for. Copy, compare, XML load and XML save share one walk
 * over the strings, and each runs the field layer first. The text is served from a holder separate
 * from the field layer's, so a reset has to reach both. A further affix needs a member, an
 * accessor line, a walk entry and a place in the pointer array.
 */
#pragma once
// The numeric layer on the field layer: ten affix strings around the field's first string,
// and the object text built from them. The four Reserve strings travel with the others but
// never enter the text.
#include <windows.h>
#include <msxml2.h>

#include <array>

#include "src/reportobjects/itmwfieldobjectinstanceimpl.h"
#include "src/base/objecttext.h"
#include "src/shapes/xmlproperties.h"
#include "vask_util/ta_error.h"
#include "vellumark.h"
#include "vellumark_internal.h"

// The dispatch pair and the companion pair of one affix.
#define NUMERIC_AFFIX(name, member)                                                                   \
    STDMETHODIMP get_##name(BSTR* pVal) override { return member.Copy(pVal); }                       \
    STDMETHODIMP put_##name(BSTR newVal) override { return formatting_xml::SetReported(member, newVal); } \
    STDMETHODIMP get##name(LPWSTR* pVal) override { return member.Lend(pVal); }                      \
    STDMETHODIMP set##name(LPWSTR newVal) override { return member.Borrow(newVal); }

template <class T, MwObjectInstanceKindEnum Kind, class Main>
class ITMWNumericFieldObjectInstanceImpl : public ITMWFieldObjectInstanceImpl<T, Kind, Main>,
                                           public ITMWNumericFieldObjectInstanceEx {
    using Field = ITMWFieldObjectInstanceImpl<T, Kind, Main>;

public:
    // ITMWNumericFieldObjectInstance and ITMWNumericFieldObjectInstanceEx
    NUMERIC_AFFIX(FixedLeft, fixedLeft_)
    NUMERIC_AFFIX(FixedLeftReserve, fixedLeftReserve_)
    NUMERIC_AFFIX(FixedRight, fixedRight_)
    NUMERIC_AFFIX(FixedRightReserve, fixedRightReserve_)
    NUMERIC_AFFIX(LeftFill, leftFill_)
    NUMERIC_AFFIX(RightFill, rightFill_)
    NUMERIC_AFFIX(Prefix, prefix_)
    NUMERIC_AFFIX(PrefixReserve, prefixReserve_)
    NUMERIC_AFFIX(Suffix, suffix_)
    NUMERIC_AFFIX(SuffixReserve, suffixReserve_)

    // The numeric text replaces the field layer's.
    HRESULT GetObjectTextCopy(BSTR* pbsText) override {
        // Copy and pointer requests share this holder and the same builder, so both answer with
        // the same framed text.
        return numericText_.Copy(pbsText, VASK_FILE, __LINE__, [this](TextBuffer& text) { AppendNumber(text); });
    }
    HRESULT GetObjectTextPointer(LPWSTR* pText) override {
        return numericText_.Point(pText, VASK_FILE, __LINE__, [this](TextBuffer& text) { AppendNumber(text); });
    }

    HRESULT CopyOrCompareLayer(ITMWNumericFieldObjectInstance* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                               CopyOrCompareMode mode) {
        HRESULT hr = Field::CopyOrCompareLayer(other, deep, result, mode);
        // A compare that has found a difference returns S_OK with *result VARIANT_FALSE, so
        // testing hr alone would carry on into the affixes.
        if (Field::Stopped(hr, result, mode)) return hr;
        CopyCompareWalk<ITMWNumericFieldObjectInstance> walk(other, deep, result, mode);
        WalkAffixes(walk);
        return walk.Result();
    }

    void SerializeLayer(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
        if (load) {
            Field::SerializeLayer(element, true, context);
            XmlLoadWalk walk(element, context);
            WalkAffixes(walk);
            return;
        }
        // Refreshed before the save walk below reads them, as the record does with its own
        // strings.
        for (comkit::OwnedText* affix : Affixes()) formatting_xml::RefreshOwned(*affix);
        Field::SerializeLayer(element, false, context);
        XmlSaveWalk walk(element, context);
        WalkAffixes(walk);
    }

protected:
    ITMWNumericFieldObjectInstanceImpl() = default;

    // The qualified call clears the field layer's state without coming back into this override.
    // Without it, whatever that layer resets here would stay stale.
    void ForgetObjectText() override {
        Field::ForgetObjectText();
        numericText_.Forget();
    }

private:
    // V is the copy/compare walk or one of the two XML walks. The names reach the XML walks too,
    // so changing one changes the saved form.
    template <class V>
    void WalkAffixes(V& v) {
        using I = ITMWNumericFieldObjectInstance;
        v.String(L"FixedLeft", fixedLeft_, &I::get_FixedLeft, &I::put_FixedLeft);
        // The Reserve strings take part in a compare, so two objects with the same visible text
        // can still be unequal.
        v.String(L"FixedLeftReserve", fixedLeftReserve_, &I::get_FixedLeftReserve, &I::put_FixedLeftReserve);
        v.String(L"FixedRight", fixedRight_, &I::get_FixedRight, &I::put_FixedRight);
        v.String(L"FixedRightReserve", fixedRightReserve_, &I::get_FixedRightReserve, &I::put_FixedRightReserve);
        v.String(L"LeftFill", leftFill_, &I::get_LeftFill, &I::put_LeftFill);
        v.String(L"RightFill", rightFill_, &I::get_RightFill, &I::put_RightFill);
        v.String(L"Prefix", prefix_, &I::get_Prefix, &I::put_Prefix);
        v.String(L"PrefixReserve", prefixReserve_, &I::get_PrefixReserve, &I::put_PrefixReserve);
        v.String(L"Suffix", suffix_, &I::get_Suffix, &I::put_Suffix);
        v.String(L"SuffixReserve", suffixReserve_, &I::get_SuffixReserve, &I::put_SuffixReserve);
    }

    // The size must match the list: too many entries do not compile, while too few leave null
    // pointers that the save loop would dereference.
    std::array<comkit::OwnedText*, 10> Affixes() {
        return {&fixedLeft_, &fixedLeftReserve_, &fixedRight_, &fixedRightReserve_, &leftFill_,
                &rightFill_, &prefix_, &prefixReserve_, &suffix_, &suffixReserve_};
    }

    // The first field string framed by the affixes; without a first string there is no text.
    void AppendNumber(TextBuffer& text) const {
        const _MWStringListNode* first = this->FieldStringList();
        // Leaving before the first Append keeps a lone prefix or fill from showing when the field
        // has no value.
        if (!first || !first->pString || !first->pString[0]) return;
        // The order runs from the outside in, then out again. With FixedLeft "(", LeftFill "**",
        // Prefix "$", first string "12.50", Suffix "CR", an empty RightFill and FixedRight ")",
        // the text is "(**$12.50CR)".
        text.Append(fixedLeft_.Current());
        text.Append(leftFill_.Current());
        text.Append(prefix_.Current());
        text.Append(first->pString);
        text.Append(suffix_.Current());
        text.Append(rightFill_.Current());
        text.Append(fixedRight_.Current());
    }

    ObjectText numericText_;
    comkit::OwnedText fixedLeft_;
    comkit::OwnedText fixedLeftReserve_;
    comkit::OwnedText fixedRight_;
    comkit::OwnedText fixedRightReserve_;
    comkit::OwnedText leftFill_;
    comkit::OwnedText rightFill_;
    comkit::OwnedText prefix_;
    comkit::OwnedText prefixReserve_;
    comkit::OwnedText suffix_;
    comkit::OwnedText suffixReserve_;
};

#undef NUMERIC_AFFIX
