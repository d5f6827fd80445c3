#pragma once
// Enumeration-to-tag tables: saved XML carries enumerated properties as tag words, never as
// numbers. The module holds one read-only instance of each table, built at load.
#include <wtypes.h>

#include <cstddef>
#include <cstdint>
#include <map>

namespace _xml_util {

class CEnumXmlTag {
public:
    // Value to tag; the tags are the module's string literals, stored and never copied.
    using Entries = std::map<int32_t, const wchar_t*>;

    virtual ~CEnumXmlTag();
    CEnumXmlTag(const CEnumXmlTag&) = delete;
    CEnumXmlTag& operator=(const CEnumXmlTag&) = delete;

    // The value of the first entry (in ascending order of value) whose tag equals tag exactly
    // and case-sensitively; for no such entry or a null tag, the default value when the table
    // has a default tag, else fallback.
    int32_t TagToEnum(const wchar_t* tag, int32_t fallback) const;
    // Always writes *tag: a new BSTR of the value's tag, else of the default tag, else null.
    void EnumToTag(int32_t value, BSTR* tag) const;
    // The tags of the entries whose bits are all in flags, joined by ", " (an entry of value
    // 0 always matches); an empty list gives the default tag or null. Raises E_OUTOFMEMORY.
    void EnumToTagList(uint32_t flags, BSTR* list) const;
    // The values of the comma-separated words OR-ed; no known word (or a null list) gives the
    // default value when the table has a default tag, else 0. Raises E_OUTOFMEMORY.
    int32_t TagListToEnum(const wchar_t* list) const;

    const Entries& GetEntries() const { return entries_; }
    const wchar_t* DefaultTag() const { return defaultTag_; }
    int32_t DefaultValue() const { return defaultValue_; }

protected:
    CEnumXmlTag() = default;
    CEnumXmlTag(int32_t defaultValue, const wchar_t* defaultTag);

    // A second Add for one value replaces its tag.
    void Add(int32_t value, const wchar_t* tag);
    virtual void Populate() = 0;
    // Runs Populate; an allocation failure keeps the entries added so far, so loading goes on.
    void Fill() noexcept;

private:
    Entries entries_;
    const wchar_t* defaultTag_ = nullptr;
    int32_t defaultValue_ = 0;
};

// Every table class, in load order: construction at module load follows this list and
// destruction at unload runs in reverse.
#define VELLUMARK_XML_ENUM_TABLES(X)             \
    X(CDateConditionEnumTagMap)                  \
    X(CBooleanConditionEnumTagMap)               \
    X(CFieldValueTypeEnumTagMap)                 \
    X(CSelectionOperationEnumTagMap)             \
    X(CFormulaSyntaxEnumTagMap)                  \
    X(CParameterFieldTypeEnumTagMap)             \
    X(CParameterSortOrderEnumTagMap)             \
    X(CParameterSortMethodEnumTagMap)            \
    X(CSummaryOperationEnumTagMap)               \
    X(CRunningTotalConditionEnumTagMap)          \
    X(CSortDirectionEnumTagMap)                  \
    X(CSpecialFieldTypeEnumTagMap)               \
    X(CUnspecifiedValuesTypeEnumTagMap)          \
    X(CTableJoinTypeEnumTagMap)                  \
    X(CMWParameterValueRangeKindEnumTagMap)      \
    X(CMWRangeValueBoundTypeEnumTagMap)          \
    X(CDirectoryItemTypeEnumTagMap)              \
    X(CFormulaFieldOptionsEnumTagMap)            \
    X(CTotallerNodeOptionsEnumTagMap)            \
    X(CConnectionInfoKindEnumTagMap)             \
    X(CSQLFunctionOptionsEnumMap)                \
    X(CFieldKindEnumMap)                         \
    X(CFieldDisplayNameTypeEnumMap)              \
    X(CCursorTypeEnumMap)                        \
    X(CTableJoinOperatorEnumTagMap)              \
    X(CTableJoinEnforcedEnumTagMap)              \
    X(CFieldLinkOperatorEnumTagMap)              \
    X(CParameterFieldUsageEnumTagMap)            \
    X(CParameterDefaultValueDisplayTypeEnumTagMap) \
    X(CFormulaNullTreatmentEnumTagMap)           \
    X(CTopNConditionFormulaTypeEnumTagMap)       \
    X(CGroupOptionsConditionFormulaTypeEnumTagMap) \
    X(CBooleanOutputTypeEnumTagMap)              \
    X(CPaperOrientationEnumTagMap)               \
    X(CPaperSizeEnumTagMap)                      \
    X(CPaperSourceEnumTagMap)                    \
    X(CPrinterDuplexEnumTagMap)                  \
    X(CChartTypeEnumTagMap)                      \
    X(CChartStyleTypeEnumTagMap)                 \
    X(CChartColorEnumTagMap)                     \
    X(CLegendPositionEnumTagMap)                 \
    X(CBarSizeEnumTagMap)                        \
    X(CPieSizeEnumTagMap)                        \
    X(CSliceDetachmentEnumTagMap)                \
    X(CMarkerSizeEnumTagMap)                     \
    X(CFieldKindEnumTagMap)                      \
    X(CMarkerShapeEnumTagMap)                    \
    X(CGridTypeEnumTagMap)                       \
    X(CNumberFormatEnumTagMap)                   \
    X(CDivisionMethodEnumTagMap)                 \
    X(CChartDataPointEnumTagMap)                 \
    X(CViewingAngleEnumTagMap)                   \
    X(CLegendLayoutEnumTagMap)                   \
    X(CYearFormatEnumTagMap)                     \
    X(CMonthFormatEnumTagMap)                    \
    X(CDayFormatEnumTagMap)                      \
    X(CDateTimeOrderEnumTagMap)                  \
    X(CTimeBaseTypeEnumTagMap)                   \
    X(CAMPMTypeEnumTagMap)                       \
    X(CHourTypeEnumTagMap)                       \
    X(CMinuteTypeEnumTagMap)                     \
    X(CSecondTypeEnumTagMap)                     \
    X(CLineStyleEnumTagMap)                      \
    X(CAlignmentEnumTagMap)                      \
    X(CCurrencySymbolTypeEnumTagMap)             \
    X(CRoundingTypeEnumTagMap)                   \
    X(CNegativeTypeEnumTagMap)                   \
    X(CAreaSectionKindEnumTagMap)                \
    X(CExportPageAreaKindEnumTagMap)             \
    X(CReportObjectKindEnumTagMap)               \
    X(CConvertDateTimeTypeEnumTagMap)            \
    X(CReportDocumentViewEnumTagMap)             \
    X(CPictureTypeTagMap)                        \
    X(CDateSystemDefaultTypeTagMap)              \
    X(CDateOrderTagMap)                          \
    X(CDayOfWeekTypeTagMap)                      \
    X(CDayOfWeekPositionTypeTagMap)              \
    X(CDateEraTypeTagMap)                        \
    X(CDateCalendarTypeTagMap)                   \
    X(CTextRotationAngleEnumTagMap)              \
    X(CTextFormatEnumTagMap)                     \
    X(CCurrencyPositionFormatEnumTagMap)         \
    X(CParagraphElementKindEnumTagMap)           \
    X(CBorderFormulaTypeEnumTagMap)              \
    X(CPageMarginFormulaTypeEnumTagMap)          \
    X(CObjectFormatFormulaTypeEnumTagMap)        \
    X(CCommonFieldFormatFormulaTypeEnumTagMap)   \
    X(CBooleanFieldFormatFormulaTypeEnumTagMap)  \
    X(CDateTimeFieldFormatFormulaTypeEnumTagMap) \
    X(CDateFieldFormatFormulaTypeEnumTagMap)     \
    X(CTimeFieldFormatFormulaTypeEnumTagMap)     \
    X(CNumericFieldFormatFormulaTypeEnumTagMap)  \
    X(CSectionAreaFormatFormulaTypeEnumTagMap)   \
    X(CFontColorFormulaTypeEnumTagMap)           \
    X(CReportStyleEnumTagMap)                    \
    X(CRptrReportFlagEnumTagMap)                 \
    X(CReportExportFormatEnumTagMap)             \
    X(CHyperlinkTypeEnumTagMap)                  \
    X(CReadingOrderEnumTagMap)                   \
    X(CLineSpacingTypeEnumTagMap)                \
    X(CCSVExportModeEnumTagMap)                  \
    X(CCSVExportSectionsOptionEnumTagMap)        \
    X(CCrossTabChartOrientationEnumTagMap)       \
    X(CSearchModeEnumTagMap)                     \
    X(CExportCharsetTypeEnumTagMap)              \
    X(CPageAreaExportTypeEnumTagMap)             \
    X(CReportKindEnumTagMap)                     \
    X(CReportObjectInstanceTypeEnumTagMap)       \
    X(CAnalysisGridTypeEnumTagMap)               \
    X(CImageFormatEnumTagMap)                    \
    X(CGridLineTypeEnumTagMap)                   \
    X(COverriddenPropertyEnumTagMap)             \
    X(CRuntimeParagraphElementKindEnumTagMap)    \
    X(CRuntimeFieldKindEnumTagMap)

#define VELLUMARK_DECLARE_XML_ENUM_TABLE(name)                         \
    class name final : public CEnumXmlTag {                            \
    public:                                                            \
        static constexpr const name* Instance() { return &instance_; } \
                                                                       \
    private:                                                           \
        name(int32_t defaultValue, const wchar_t* defaultTag);         \
        void Populate() override;                                      \
        static const name instance_;                                   \
    };
VELLUMARK_XML_ENUM_TABLES(VELLUMARK_DECLARE_XML_ENUM_TABLE)
#undef VELLUMARK_DECLARE_XML_ENUM_TABLE

struct EnumXmlTagTableInfo {
    const wchar_t* className;
    const CEnumXmlTag* table;
};

#define VELLUMARK_COUNT_XML_ENUM_TABLE(name) +1
constexpr size_t kEnumXmlTagTableCount = 0 VELLUMARK_XML_ENUM_TABLES(VELLUMARK_COUNT_XML_ENUM_TABLE);
#undef VELLUMARK_COUNT_XML_ENUM_TABLE

// The kEnumXmlTagTableCount tables, in load order.
const EnumXmlTagTableInfo* EnumXmlTagTables();

}  // namespace _xml_util
