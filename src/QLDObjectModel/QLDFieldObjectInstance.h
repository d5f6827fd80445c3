#pragma once
// A field object on the page (tag 48): its field format and font colour by index, its display
// strings, the numeric affixes when it is a numeric field, and its raw value typed by the
// definition's field-value type.
#include "src/QLDObjectModel/QLDReportObjectInstance.h"

class CQLDFieldFormat;
class CQLDFieldObject;

class CQLDFieldObjectInstance : public CQLDReportObjectInstance {
public:
    CQLDFieldObjectInstance() : CQLDFieldObjectInstance(mwObjectInstanceKindFieldObject) {}
    ~CQLDFieldObjectInstance() override;

    BOOL Read(CQLDFactory* factory, ITSLVReader* reader, StringArena* arena) override;
    BOOL CreateObject(ITMWReportObjectInstance** out) override;
    BOOL ApplyCommonProperties(ITMWReportObjectInstance* object) override;

    // The field format, font colour, strings and affixes: what both field records read after the common part.
    virtual BOOL ReadFieldPart(CQLDFactory* factory, ITSLVReader* reader, StringArena* arena);
    BOOL ReadNumericAffixes(ITSLVReader* reader, StringArena* arena);
    BOOL ReadValue(ITSLVReader* reader, StringArena* arena);
    BOOL ApplyNumericAffixes(ITMWReportObjectInstance* object) const;

    const CQLDFieldObject* FieldDefinition() const;
    const CQLDFieldFormat* FieldFormat() const { return fieldFormat_; }
    LONG FontColorIndex() const { return fontColor_; }
    bool HasNumericAffixes() const { return hasNumericAffixes_; }
    bool FieldHasRawValue() const { return hasRawValue_; }
    const _MWStringListNode* FieldStrings() const { return fieldStrings_; }
    const VARIANT& RawValue() const { return rawValue_; }
    // The affixes in stream order: Prefix, PrefixReserve, Suffix, SuffixReserve, FixedLeft,
    // FixedLeftReserve, FixedRight, FixedRightReserve, LeftFill, RightFill.
    const wchar_t* Affix(int i) const { return affixes_[i]; }

protected:
    explicit CQLDFieldObjectInstance(MwObjectInstanceKindEnum kind);
    // What follows the strings in both field records: tool-tip text, hyperlink, raw value,
    // bookmark and the 16-bit value no build uses.
    BOOL ReadTextsValueAndBookmark(ITSLVReader* reader, StringArena* arena);
    // The field object, or the numeric field object when the record carries the affixes.
    comkit::ComPtr<ITMWReportObjectInstance> NewFieldObject() const {
        return hasNumericAffixes_ ? NewNumericObject() : NewPlainObject();
    }
    virtual comkit::ComPtr<ITMWReportObjectInstance> NewPlainObject() const;
    virtual comkit::ComPtr<ITMWReportObjectInstance> NewNumericObject() const;

private:
    enum Affix { kPrefix, kPrefixReserve, kSuffix, kSuffixReserve, kFixedLeft, kFixedLeftReserve, kFixedRight,
                 kFixedRightReserve, kLeftFill, kRightFill, kAffixCount };

    CQLDFieldFormat* fieldFormat_ = nullptr;
    LONG fontColor_ = -1;
    USHORT fieldStringCount_ = 0;
    bool leftAlignFixedLeft_ = false, rightAlignFixedRight_ = false, hasNumericAffixes_ = false;
    bool hasRawValue_ = false, allowClipping_ = false;
    const wchar_t* affixes_[kAffixCount] = {};
    _MWStringListNode* fieldStrings_ = nullptr;
    VARIANT rawValue_;
    USHORT unused_ = 0;
};
