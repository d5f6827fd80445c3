// Enumeration-to-tag tables: every table in load order with its entries and defaults, the
// single-value lookups and the flag lists.
#include <gtest/gtest.h>

#include <cstdint>
#include <cwchar>
#include <new>
#include <string>

#include "src/xml/EnumXmlTags.h"
#include "tests/support/TestSupport.h"

using namespace _xml_util;
using test::Bstr;

namespace {

// Quotes keep a null apart from real text in comparisons and messages: null shows as (null), an
// empty string as a pair of quotes, and the text (null) would show inside quotes.
std::wstring Shown(const wchar_t* text) { return text ? L"\"" + std::wstring(text) + L"\"" : L"(null)"; }

// Compares a tag with the expected text, where null matches only null. The length check catches a
// BSTR whose length prefix disagrees with its characters, which a comparison up to the terminator
// cannot see. The caller still owns the string.
void ExpectText(const wchar_t* expected, BSTR actual) {
    EXPECT_EQ(Shown(expected), Shown(actual));
    if (expected && actual) {
        EXPECT_EQ(std::wcslen(expected), SysStringLen(actual));
    }
}

// One value and its tag, as they should appear at an end of a table.
struct Entry {
    int32_t value;
    const wchar_t* tag;
};

// What one table must look like from outside. Only its two ends are spelled out; the entries
// between them are covered by the count here and by the save and read-back test further down.
struct TableExpectation {
    // Counted from 1, while the table array is indexed from 0.
    int position;
    const wchar_t* className;
    size_t count;
    // Null when the table has no default. Whether this is null decides what a failed lookup
    // returns; the default value alone does not.
    const wchar_t* defaultTag;
    // Rows without a default tag carry -1 here, yet a failed single lookup in them returns the
    // caller's fallback, not -1.
    int32_t defaultValue;
    // The entry with the lowest value, since a table keeps its entries in value order and not in
    // the order they were added.
    Entry first;
    // The entry with the highest value. In a table of one entry, such as position 19, it equals
    // the first.
    Entry last;
};

// Load order, entry count, defaults and the first and last entry of every table.
const TableExpectation kTables[] = {
    {1, L"CDateConditionEnumTagMap", 12, nullptr, -1, {0, L"Daily"}, {11, L"by AmPm"}},
    {2, L"CBooleanConditionEnumTagMap", 6, nullptr, -1, {1, L"ToYes"}, {6, L"NextIsNo"}},
    {3, L"CFieldValueTypeEnumTagMap", 26, nullptr, -1, {0, L"xsd:byte"}, {255, L"unknown"}},
    {4, L"CSelectionOperationEnumTagMap", 28, nullptr, -1, {0, L"AnyValue"}, {27, L"IsNotNull"}},
    {5, L"CFormulaSyntaxEnumTagMap", 3, nullptr, -1, {-1, L"SQL"}, {2, L"Basic"}},
    {6, L"CParameterFieldTypeEnumTagMap", 5, nullptr, -1, {0, L"ReportParameter"}, {4, L"MetaDataParameter"}},
    {7, L"CParameterSortOrderEnumTagMap", 7, nullptr, -1, {0, L"NoSort"}, {6, L"DateTimeDescending"}},
    {8, L"CParameterSortMethodEnumTagMap", 2, nullptr, -1, {0, L"BasedOnValue"}, {1, L"BasedOnDescription"}},
    {9, L"CSummaryOperationEnumTagMap", 19, nullptr, -1, {0, L"Sum"}, {18, L"NthMostFrequent"}},
    {10, L"CRunningTotalConditionEnumTagMap", 4, nullptr, -1, {0, L"NoCondition"}, {3, L"OnFormula"}},
    {11, L"CSortDirectionEnumTagMap", 7, nullptr, -1, {0, L"AscendingOrder"}, {7, L"BottomNPercentage"}},
    {12, L"CSpecialFieldTypeEnumTagMap", 21, nullptr, -1, {0, L"RecordKey"}, {21, L"RecordGroupNamePath"}},
    {13, L"CUnspecifiedValuesTypeEnumTagMap", 3, nullptr, -1, {0, L"MergeValues"}, {2, L"SeperateValues"}},
    {14, L"CTableJoinTypeEnumTagMap", 10, nullptr, -1, {0, L"EqualJoin"}, {9, L"Advance"}},
    {15, L"CMWParameterValueRangeKindEnumTagMap", 3, nullptr, -1, {0, L"Range"}, {2, L"DiscreteAndRange"}},
    {16, L"CMWRangeValueBoundTypeEnumTagMap", 3, nullptr, -1, {0, L"Unbounded"}, {2, L"Inclusive"}},
    {17, L"CDirectoryItemTypeEnumTagMap", 11, L"Unknown", 0, {1, L"Server"}, {2147483647, L"All"}},
    {18, L"CFormulaFieldOptionsEnumTagMap", 9, nullptr, -1, {1, L"HasSideEffects"}, {256, L"DependentOnCurrentFieldValue"}},
    {19, L"CTotallerNodeOptionsEnumTagMap", 1, nullptr, -1, {1, L"IsLeafNode"}, {1, L"IsLeafNode"}},
    {20, L"CConnectionInfoKindEnumTagMap", 11, nullptr, -1, {0, L"UnknownConnection"}, {10, L"ServerConnection"}},
    {21, L"CSQLFunctionOptionsEnumMap", 1, nullptr, -1, {1, L"EmptyBracket"}, {1, L"EmptyBracket"}},
    {22, L"CFieldKindEnumMap", 6, nullptr, -1, {1, L"DatabaseField"}, {6, L"GroupNameField"}},
    {23, L"CFieldDisplayNameTypeEnumMap", 6, nullptr, -1, {0, L"Name"}, {5, L"HeadingText"}},
    {24, L"CCursorTypeEnumMap", 2, nullptr, -1, {0, L"ReadOnly"}, {1, L"ReadWrite"}},
    {25, L"CTableJoinOperatorEnumTagMap", 11, nullptr, -1, {0, L"Unknown"}, {512, L"TableRelation"}},
    {26, L"CTableJoinEnforcedEnumTagMap", 4, nullptr, -1, {1, L"NotEnforced"}, {8, L"Both"}},
    {27, L"CFieldLinkOperatorEnumTagMap", 13, nullptr, -1, {1, L"And"}, {4096, L"Unknown"}},
    {28, L"CParameterFieldUsageEnumTagMap", 7, L"Unknown", 0, {1, L"InUse"}, {64, L"IsLinked"}},
    {29, L"CParameterDefaultValueDisplayTypeEnumTagMap", 2, nullptr, -1, {0, L"DescriptionOnly"}, {1, L"DescriptionAndValue"}},
    {30, L"CFormulaNullTreatmentEnumTagMap", 2, nullptr, -1, {0, L"Exception"}, {1, L"Default"}},
    {31, L"CTopNConditionFormulaTypeEnumTagMap", 1, nullptr, -1, {0, L"Count"}, {0, L"Count"}},
    {32, L"CGroupOptionsConditionFormulaTypeEnumTagMap", 2, nullptr, -1, {0, L"SortDirection"}, {1, L"GroupName"}},
    {33, L"CBooleanOutputTypeEnumTagMap", 5, nullptr, -1, {0, L"TrueOrFalse"}, {4, L"OneOrZero"}},
    {34, L"CPaperOrientationEnumTagMap", 3, nullptr, -1, {0, L"Default"}, {2, L"Landscape"}},
    {35, L"CPaperSizeEnumTagMap", 43, nullptr, -1, {0, L"Default"}, {256, L"User"}},
    {36, L"CPaperSourceEnumTagMap", 13, nullptr, -1, {1, L"Upper"}, {15, L"FormSource"}},
    {37, L"CPrinterDuplexEnumTagMap", 4, nullptr, -1, {0, L"Default"}, {3, L"Horizontal"}},
    {38, L"CChartTypeEnumTagMap", 4, nullptr, -1, {0, L"Group"}, {3, L"OLAP"}},
    {39, L"CChartStyleTypeEnumTagMap", 19, L"Unknown", 100, {0, L"Bar"}, {100, L"Unknown"}},
    {40, L"CChartColorEnumTagMap", 2, nullptr, -1, {0, L"Color"}, {1, L"BW"}},
    {41, L"CLegendPositionEnumTagMap", 5, nullptr, -1, {0, L"UpperRight"}, {4, L"Left"}},
    {42, L"CBarSizeEnumTagMap", 5, nullptr, -1, {0, L"Min"}, {4, L"Max"}},
    {43, L"CPieSizeEnumTagMap", 5, nullptr, -1, {0, L"Max"}, {64, L"Min"}},
    {44, L"CSliceDetachmentEnumTagMap", 3, nullptr, -1, {0, L"NoDetachment"}, {2, L"LargestSlice"}},
    {45, L"CMarkerSizeEnumTagMap", 5, nullptr, -1, {0, L"Small"}, {4, L"Large"}},
    {46, L"CFieldKindEnumTagMap", 7, nullptr, -1, {1, L"DatabaseField"}, {7, L"RunningTotalField"}},
    {47, L"CMarkerShapeEnumTagMap", 4, nullptr, -1, {1, L"Rectangle"}, {8, L"Triangle"}},
    {48, L"CGridTypeEnumTagMap", 4, nullptr, -1, {0, L"None"}, {3, L"Both"}},
    {49, L"CNumberFormatEnumTagMap", 8, nullptr, -1, {0, L"NoDecimal"}, {7, L"PercentTwoDecimal"}},
    {50, L"CDivisionMethodEnumTagMap", 2, nullptr, -1, {0, L"Automatic"}, {1, L"Manual"}},
    {51, L"CChartDataPointEnumTagMap", 3, nullptr, -1, {0, L"None"}, {2, L"ShowValue"}},
    {52, L"CViewingAngleEnumTagMap", 16, nullptr, -1, {1, L"Standard"}, {16, L"MaxView"}},
    {53, L"CLegendLayoutEnumTagMap", 4, nullptr, -1, {-1, L"Invalid"}, {2, L"Custom"}},
    {54, L"CYearFormatEnumTagMap", 3, nullptr, -1, {0, L"ShortYear"}, {2, L"NoYear"}},
    {55, L"CMonthFormatEnumTagMap", 5, nullptr, -1, {0, L"NumericMonth"}, {4, L"NoMonth"}},
    {56, L"CDayFormatEnumTagMap", 3, nullptr, -1, {0, L"NumericDay"}, {2, L"NoDay"}},
    {57, L"CDateTimeOrderEnumTagMap", 4, nullptr, -1, {0, L"DateThenTime"}, {3, L"TimeOnly"}},
    {58, L"CTimeBaseTypeEnumTagMap", 2, nullptr, -1, {0, L"12Hour"}, {1, L"24Hour"}},
    {59, L"CAMPMTypeEnumTagMap", 2, nullptr, -1, {0, L"Before"}, {1, L"After"}},
    {60, L"CHourTypeEnumTagMap", 3, nullptr, -1, {0, L"NumericHour"}, {2, L"NoHour"}},
    {61, L"CMinuteTypeEnumTagMap", 3, nullptr, -1, {0, L"NumericMinute"}, {2, L"NoMinute"}},
    {62, L"CSecondTypeEnumTagMap", 3, nullptr, -1, {0, L"NumericSecond"}, {2, L"NoSecond"}},
    {63, L"CLineStyleEnumTagMap", 5, nullptr, -1, {0, L"NoLine"}, {4, L"Dotted"}},
    {64, L"CAlignmentEnumTagMap", 9, nullptr, -1, {0, L"Default"}, {8, L"Bottom"}},
    {65, L"CCurrencySymbolTypeEnumTagMap", 3, nullptr, -1, {0, L"NoSymbol"}, {2, L"FloatingSymbol"}},
    {66, L"CRoundingTypeEnumTagMap", 17, nullptr, -1, {1, L"TenBillionth"}, {17, L"Million"}},
    {67, L"CNegativeTypeEnumTagMap", 4, nullptr, -1, {0, L"NotNegative"}, {3, L"Bracketed"}},
    {68, L"CAreaSectionKindEnumTagMap", 9, nullptr, -1, {0, L"Invalid"}, {255, L"WholeReport"}},
    {69, L"CExportPageAreaKindEnumTagMap", 3, nullptr, -1, {0, L"NoPageAreaPair"}, {2, L"ForEachPage"}},
    {70, L"CReportObjectKindEnumTagMap", 14, nullptr, -1, {0, L"Invalid"}, {13, L"Flash"}},
    {71, L"CConvertDateTimeTypeEnumTagMap", 3, nullptr, -1, {1, L"ToString"}, {3, L"KeepDateTimeType"}},
    {72, L"CReportDocumentViewEnumTagMap", 4, nullptr, -1, {1, L"QueryView"}, {4, L"ExcelView"}},
    {73, L"CPictureTypeTagMap", 2, nullptr, -1, {0, L"Unknown"}, {1, L"Bitmap"}},
    {74, L"CDateSystemDefaultTypeTagMap", 3, nullptr, -1, {0, L"LongDate"}, {2, L"NotUsingDefaults"}},
    {75, L"CDateOrderTagMap", 3, nullptr, -1, {0, L"YearMonthDay"}, {2, L"MonthDayYear"}},
    {76, L"CDayOfWeekTypeTagMap", 3, nullptr, -1, {0, L"ShortType"}, {2, L"NoType"}},
    {77, L"CDayOfWeekPositionTypeTagMap", 2, nullptr, -1, {0, L"LeadingPosition"}, {1, L"TrailingPosition"}},
    {78, L"CDateEraTypeTagMap", 3, nullptr, -1, {0, L"ShortEra"}, {2, L"NoEra"}},
    {79, L"CDateCalendarTypeTagMap", 12, nullptr, -1, {1, L"GregorianCalendar"}, {12, L"GregorianXlitFrenchCalendar"}},
    {80, L"CTextRotationAngleEnumTagMap", 3, nullptr, -1, {0, L"Rotate0"}, {2, L"Rotate270"}},
    {81, L"CTextFormatEnumTagMap", 3, nullptr, -1, {0, L"StandardText"}, {2, L"HTMLText"}},
    {82, L"CCurrencyPositionFormatEnumTagMap", 4, nullptr, -1, {0, L"LeadingCurrencyInsideNegative"}, {3, L"TrailingCurrencyOutsideNegative"}},
    {83, L"CParagraphElementKindEnumTagMap", 4, nullptr, -1, {0, L"Invalid"}, {3, L"Tab"}},
    {84, L"CBorderFormulaTypeEnumTagMap", 9, nullptr, -1, {0, L"LeftLineStyle"}, {8, L"TightVertical"}},
    {85, L"CPageMarginFormulaTypeEnumTagMap", 4, nullptr, -1, {0, L"Top"}, {3, L"Right"}},
    {86, L"CObjectFormatFormulaTypeEnumTagMap", 13, nullptr, -1, {0, L"EnableSuppress"}, {12, L"VerticalAlignment"}},
    {87, L"CCommonFieldFormatFormulaTypeEnumTagMap", 2, nullptr, -1, {0, L"SuppressIfDuplicated"}, {1, L"UseSystemDefault"}},
    {88, L"CBooleanFieldFormatFormulaTypeEnumTagMap", 1, nullptr, -1, {0, L"OutputFormat"}, {0, L"OutputFormat"}},
    {89, L"CDateTimeFieldFormatFormulaTypeEnumTagMap", 2, nullptr, -1, {0, L"DateTimeOrder"}, {1, L"DateTimeSeparator"}},
    {90, L"CDateFieldFormatFormulaTypeEnumTagMap", 14, nullptr, -1, {0, L"YearFormat"}, {13, L"DateSuffixSeparator"}},
    {91, L"CTimeFieldFormatFormulaTypeEnumTagMap", 9, nullptr, -1, {0, L"TimeBase"}, {8, L"HourMinuteSeparator"}},
    {92, L"CNumericFieldFormatFormulaTypeEnumTagMap", 14, nullptr, -1, {0, L"NDecimalPlaces"}, {13, L"ZeroValueString"}},
    {93, L"CSectionAreaFormatFormulaTypeEnumTagMap", 13, nullptr, -1, {0, L"EnableSuppress"}, {12, L"EnableClampPageFooter"}},
    {94, L"CFontColorFormulaTypeEnumTagMap", 6, nullptr, -1, {0, L"Color"}, {5, L"Underline"}},
    {95, L"CReportStyleEnumTagMap", 12, L"None", 255, {0, L"Standard"}, {256, L"WithChart"}},
    {96, L"CRptrReportFlagEnumTagMap", 2, L"False", 0, {0, L"False"}, {1, L"True"}},
    {97, L"CReportExportFormatEnumTagMap", 18, nullptr, -1, {0, L"Marrowind"}, {17, L"RPTR"}},
    {98, L"CHyperlinkTypeEnumTagMap", 9, nullptr, -1, {0, L"Website"}, {8, L"ReportObject"}},
    {99, L"CReadingOrderEnumTagMap", 2, nullptr, -1, {0, L"LeftToRight"}, {1, L"RightToLeft"}},
    {100, L"CLineSpacingTypeEnumTagMap", 2, nullptr, -1, {0, L"Multiple"}, {1, L"Exact"}},
    {101, L"CCSVExportModeEnumTagMap", 2, nullptr, -1, {-1, L"Legacy"}, {0, L"Standard"}},
    {102, L"CCSVExportSectionsOptionEnumTagMap", 3, nullptr, -1, {0, L"Export"}, {2, L"DoNotExport"}},
    {103, L"CCrossTabChartOrientationEnumTagMap", 7, nullptr, -1, {0, L"FirstRow"}, {6, L"NoData"}},
    {104, L"CSearchModeEnumTagMap", 2, nullptr, -1, {0, L"Forward"}, {1, L"Backward"}},
    {105, L"CExportCharsetTypeEnumTagMap", 3, nullptr, -1, {0, L"UTF-8"}, {2, L"UTF-16BE"}},
    {106, L"CPageAreaExportTypeEnumTagMap", 3, nullptr, -1, {0, L"AsInReport"}, {2, L"DoNotExport"}},
    {107, L"CReportKindEnumTagMap", 3, L"ColumnarReport", 0, {0, L"ColumnarReport"}, {2, L"MultiColumnReport"}},
    {108, L"CReportObjectInstanceTypeEnumTagMap", 18, nullptr, -1, {1, L"FieldObjectInstance"}, {18, L"FlashObjectInstance"}},
    {109, L"CAnalysisGridTypeEnumTagMap", 4, nullptr, -1, {0, L"GroupAnalysisGrid"}, {3, L"OlapAnalysisGrid"}},
    {110, L"CImageFormatEnumTagMap", 5, nullptr, -1, {1, L"DIBImage"}, {5, L"SWF"}},
    {111, L"CGridLineTypeEnumTagMap", 21, nullptr, -1, {-1, L"GridLineTypeUndefined"}, {19, L"ColumnLabelGrandTotalLine"}},
    {112, L"COverriddenPropertyEnumTagMap", 16, nullptr, -1, {0, L"LeftLineStyle"}, {15, L"VerticalAlignment"}},
    {113, L"CRuntimeParagraphElementKindEnumTagMap", 4, nullptr, -1, {0, L"Invalid"}, {3, L"TabElement"}},
    {114, L"CRuntimeFieldKindEnumTagMap", 10, nullptr, -1, {0, L"UnknownField"}, {9, L"PromptingVarField"}},
};

TEST(EnumXmlTagTables, AreListedInLoadOrderWithTheirCountsAndDefaults) {
    // These two checks stop the test at once, because the loop below uses one bound to index both
    // arrays and a shorter expectation list would be read past its end.
    ASSERT_EQ(114u, kEnumXmlTagTableCount);
    ASSERT_EQ(kEnumXmlTagTableCount, sizeof(kTables) / sizeof(kTables[0]));
    const EnumXmlTagTableInfo* tables = EnumXmlTagTables();
    for (size_t i = 0; i < kEnumXmlTagTableCount; ++i) {
        const TableExpectation& expected = kTables[i];
        SCOPED_TRACE(testing::Message() << "position " << expected.position);
        // Guards the expectation list itself: index 0 must hold position 1, so a row that was
        // dropped, doubled or moved shows up here and not as a puzzling mismatch further on.
        EXPECT_EQ(static_cast<int>(i) + 1, expected.position);
        EXPECT_STREQ(expected.className, tables[i].className);
        const CEnumXmlTag::Entries& entries = tables[i].table->GetEntries();
        EXPECT_EQ(expected.count, entries.size());
        EXPECT_EQ(Shown(expected.defaultTag), Shown(tables[i].table->DefaultTag()));
        EXPECT_EQ(expected.defaultValue, tables[i].table->DefaultValue());
        // Stops the test on an empty table, since begin() and rbegin() may not be dereferenced
        // there.
        ASSERT_FALSE(entries.empty());
        EXPECT_EQ(expected.first.value, entries.begin()->first);
        EXPECT_STREQ(expected.first.tag, entries.begin()->second);
        EXPECT_EQ(expected.last.value, entries.rbegin()->first);
        EXPECT_STREQ(expected.last.tag, entries.rbegin()->second);
    }
}

// Adding or removing an entry in a table means changing this total as well as that table's count
// in the list above.
TEST(EnumXmlTagTables, HoldSevenHundredEightySixEntriesInAll) {
    size_t total = 0;
    for (size_t i = 0; i < kEnumXmlTagTableCount; ++i) total += EnumXmlTagTables()[i].table->GetEntries().size();
    EXPECT_EQ(786u, total);
}

TEST(EnumXmlTagTables, EachClassInstanceIsTheListedTable) {
// Turns each class name into a row of its wide name and its instance. The empty wide literal in
// front makes the joined literal wide, so CAlignmentEnumTagMap gives L"CAlignmentEnumTagMap" with
// CAlignmentEnumTagMap::Instance().
#define INSTANCE_ROW(name) {L"" #name, name::Instance()},
    // Built from the class list itself, so its order is the list's order. The loop below relies on
    // the list naming kEnumXmlTagTableCount classes.
    const EnumXmlTagTableInfo byClass[] = {VELLUMARK_XML_ENUM_TABLES(INSTANCE_ROW)};
#undef INSTANCE_ROW
    for (size_t i = 0; i < kEnumXmlTagTableCount; ++i) {
        EXPECT_STREQ(byClass[i].className, EnumXmlTagTables()[i].className);
        // Compares addresses: Instance() must return the very object in the table array, not an
        // equal copy.
        EXPECT_EQ(byClass[i].table, EnumXmlTagTables()[i].table);
    }
}

TEST(EnumXmlTagTables, EveryEntrySavesAsItsTagAndReadsBack) {
    // Has to differ from the entry's value, or a lookup that found nothing would pass as a match.
    // In a table with a default tag a miss gives that table's default value instead.
    constexpr int32_t kFallback = 0x5A5A5A5A;
    for (size_t i = 0; i < kEnumXmlTagTableCount; ++i) {
        const CEnumXmlTag* table = EnumXmlTagTables()[i].table;
        for (const auto& entry : table->GetEntries()) {
            SCOPED_TRACE(testing::Message() << EnumXmlTagTables()[i].className << " " << entry.first);
            Bstr tag;
            table->EnumToTag(entry.first, tag.Put());
            ExpectText(entry.second, tag.Get());
            // Holds only while no two values of a table share a tag: the lookup returns the lowest
            // value that has the tag, so the higher one would not read back.
            EXPECT_EQ(entry.first, table->TagToEnum(tag.Get(), kFallback));
        }
    }
}

// Tries the values of a range one by one and counts those with a tag. Gaps are allowed: the field
// value types take 256 values from 0 to 255, of which 26 have a tag.
TEST(EnumXmlTagTables, ConsultedTablesCoverTheirRangesWithoutADefault) {
    struct Range {
        const CEnumXmlTag* table;
        // Both ends belong to the range.
        int32_t low, high;
        size_t tagged;  // the values of the range that have a tag
    } ranges[] = {
        {CReportObjectInstanceTypeEnumTagMap::Instance(), 1, 18, 18},
        {CTextRotationAngleEnumTagMap::Instance(), 0, 2, 3},
        {CAlignmentEnumTagMap::Instance(), 0, 8, 9},
        {CImageFormatEnumTagMap::Instance(), 1, 5, 5},
        {CLineStyleEnumTagMap::Instance(), 0, 4, 5},
        {CAnalysisGridTypeEnumTagMap::Instance(), 0, 3, 4},
        {CRuntimeFieldKindEnumTagMap::Instance(), 0, 9, 10},
        {CFieldValueTypeEnumTagMap::Instance(), 0, 255, 26},
        {CGridLineTypeEnumTagMap::Instance(), -1, 19, 21},
        {CLineSpacingTypeEnumTagMap::Instance(), 0, 1, 2},
        {CRuntimeParagraphElementKindEnumTagMap::Instance(), 0, 3, 4},
        {CTextFormatEnumTagMap::Instance(), 0, 2, 3},
        {CReadingOrderEnumTagMap::Instance(), 0, 1, 2},
        {CAreaSectionKindEnumTagMap::Instance(), 0, 255, 9},
    };
    for (const Range& r : ranges) {
        size_t tagged = 0;
        // The inclusive bound needs a high end below the largest int32_t, or the increment would
        // overflow; the largest used here is 255.
        for (int32_t v = r.low; v <= r.high; ++v) {
            Bstr tag;
            r.table->EnumToTag(v, tag.Put());
            // Counting non-null results works only because these tables have no default tag. With
            // one, a value without an entry would get that tag and be counted too.
            if (tag.Get()) ++tagged;
        }
        EXPECT_EQ(r.tagged, tagged) << r.low << ".." << r.high;
        // The range yields as many tagged values as the table has entries, so no entry lies
        // outside it.
        EXPECT_EQ(r.tagged, r.table->GetEntries().size());
        EXPECT_EQ(nullptr, r.table->DefaultTag());
        EXPECT_EQ(-1, r.table->DefaultValue());
    }
}

// The cases cover the three outcomes in turn. Image format 5 has an entry and gives SWF. Directory
// item type 3 has none, so the table's default tag Unknown is given. Image format 6 has neither an
// entry nor a default tag and gives null.
TEST(EnumXmlTagTables, EnumToTagGivesTheEntryElseTheDefaultTagElseNull) {
    struct Case {
        const CEnumXmlTag* table;
        int32_t value;
        const wchar_t* tag;
    } cases[] = {
        {CTextRotationAngleEnumTagMap::Instance(), 1, L"Rotate90"},
        {CImageFormatEnumTagMap::Instance(), 5, L"SWF"},
        {CImageFormatEnumTagMap::Instance(), 6, nullptr},
        {CImageFormatEnumTagMap::Instance(), 4, L"EnhancedMetafile"},
        {CAreaSectionKindEnumTagMap::Instance(), 6, nullptr},
        {CAreaSectionKindEnumTagMap::Instance(), 255, L"WholeReport"},
        {CGridLineTypeEnumTagMap::Instance(), -1, L"GridLineTypeUndefined"},
        {CGridLineTypeEnumTagMap::Instance(), -2, nullptr},
        {CRuntimeParagraphElementKindEnumTagMap::Instance(), 0, L"Invalid"},
        {CRuntimeParagraphElementKindEnumTagMap::Instance(), 1, L"FieldElement"},
        {CRuntimeParagraphElementKindEnumTagMap::Instance(), 2, L"TextElement"},
        {CRuntimeParagraphElementKindEnumTagMap::Instance(), 3, L"TabElement"},
        {CReportObjectInstanceTypeEnumTagMap::Instance(), 0, nullptr},
        {CReportObjectInstanceTypeEnumTagMap::Instance(), 19, nullptr},
        {CSpecialFieldTypeEnumTagMap::Instance(), 9, nullptr},
        {CDirectoryItemTypeEnumTagMap::Instance(), 3, L"Unknown"},
        {CDirectoryItemTypeEnumTagMap::Instance(), 2147483647, L"All"},
        {CRptrReportFlagEnumTagMap::Instance(), 5, L"False"},
        {CReportStyleEnumTagMap::Instance(), 256, L"WithChart"},
        {CDateConditionEnumTagMap::Instance(), 8, L"by Second"},
        {CExportCharsetTypeEnumTagMap::Instance(), 1, L"UTF-16LE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.value);
        // The output starts as a real string, so a call that left it alone would show up as the
        // text "stale" where another tag or null is expected.
        BSTR stale = SysAllocString(L"stale");
        BSTR tag = stale;
        c.table->EnumToTag(c.value, &tag);  // always written; the old string is not the table's to free
        ExpectText(c.tag, tag);
        // Frees the result only if it replaced the start value; otherwise the next line would free
        // the same string twice. A null result is fine, as SysFreeString ignores null.
        if (tag != stale) SysFreeString(tag);
        SysFreeString(stale);
    }
}

// Matching is by exact characters, with no trimming and no case folding. A miss gives the default
// value if the table has a default tag, else the caller's fallback: "rotate90" gives 7, the
// fallback, while "all" among the directory item types gives their default 0. Null and empty tags
// count as misses.
TEST(EnumXmlTagTables, TagToEnumMatchesExactlyElseGivesTheDefaultValueOrTheFallback) {
    // Shade among the report styles is also 7, but the two cannot be confused: a miss in that
    // table gives its default 255, as the "shade" case shows.
    constexpr int32_t kFallback = 7;
    struct Case {
        const CEnumXmlTag* table;
        const wchar_t* tag;
        int32_t expected;
    } cases[] = {
        {CTextRotationAngleEnumTagMap::Instance(), L"Rotate90", 1},
        {CTextRotationAngleEnumTagMap::Instance(), L"rotate90", kFallback},
        {CTextRotationAngleEnumTagMap::Instance(), L"ROTATE90", kFallback},
        {CTextRotationAngleEnumTagMap::Instance(), L" Rotate90", kFallback},
        {CTextRotationAngleEnumTagMap::Instance(), L"Rotate90 ", kFallback},
        {CTextRotationAngleEnumTagMap::Instance(), L"Rotate9", kFallback},
        {CTextRotationAngleEnumTagMap::Instance(), L"", kFallback},
        {CTextRotationAngleEnumTagMap::Instance(), nullptr, kFallback},
        {CAreaSectionKindEnumTagMap::Instance(), nullptr, kFallback},
        {CGridLineTypeEnumTagMap::Instance(), L"GridLineTypeUndefined", -1},
        {CLineSpacingTypeEnumTagMap::Instance(), L"Multiple", 0},
        {CLineSpacingTypeEnumTagMap::Instance(), L"Exact", 1},
        {CFieldValueTypeEnumTagMap::Instance(), L"unknown", 255},
        {CFieldValueTypeEnumTagMap::Instance(), L"decimal", 16},
        {CFieldValueTypeEnumTagMap::Instance(), L"xsd:decimal", 6},
        {CDirectoryItemTypeEnumTagMap::Instance(), L"Unknown", 0},
        {CDirectoryItemTypeEnumTagMap::Instance(), L"All", 2147483647},
        {CDirectoryItemTypeEnumTagMap::Instance(), L"all", 0},
        {CDirectoryItemTypeEnumTagMap::Instance(), nullptr, 0},
        {CChartStyleTypeEnumTagMap::Instance(), L"NoSuchStyle", 100},
        {CChartStyleTypeEnumTagMap::Instance(), L"Unknown", 100},
        {CChartStyleTypeEnumTagMap::Instance(), L"", 100},
        {CChartStyleTypeEnumTagMap::Instance(), L"Bar", 0},
        {CReportStyleEnumTagMap::Instance(), L"Shade", 7},
        {CReportStyleEnumTagMap::Instance(), L"shade", 255},
        {CReportKindEnumTagMap::Instance(), nullptr, 0},
    };
    for (const Case& c : cases) EXPECT_EQ(c.expected, c.table->TagToEnum(c.tag, kFallback)) << Shown(c.tag);
}

// A section of a kind without a tag saves a null "Kind"; loading that keeps the current kind.
TEST(EnumXmlTagTables, AValueWithoutATagSurvivesASaveAndLoadUnchanged) {
    // Works because this table has no default tag. In one that has, such as the directory item
    // types, a null tag would load as the default value and overwrite the current one.
    const CEnumXmlTag* kinds = CAreaSectionKindEnumTagMap::Instance();
    Bstr saved;
    kinds->EnumToTag(6, saved.Put());
    EXPECT_EQ(nullptr, saved.Get());
    int32_t kind = 6;
    // The current kind goes in as the fallback, so a tag that is not found returns it unchanged.
    kind = kinds->TagToEnum(saved.Get(), kind);
    EXPECT_EQ(6, kind);
}

// A table of the test's own, to reach Add and the filling.
class ProbeTable : public CEnumXmlTag {
public:
    // Whole adds three entries; FailsAfterTwo throws once the entries for 2 and 1 are in.
    enum class Filling { Whole, FailsAfterTwo };
    // A named array gives the tag a known address, so that a test can tell a stored pointer from a
    // copy.
    static const wchar_t kTwo[];

    // Does not call Fill, so the table stays empty and has the base's own defaults.
    ProbeTable() = default;
    ProbeTable(int32_t defaultValue, const wchar_t* defaultTag, Filling filling)
        : CEnumXmlTag(defaultValue, defaultTag), filling_(filling) {
        // Must run in this constructor's body. Populate is virtual and reads filling_, so a call
        // from the base constructor would neither reach this override nor find the member set.
        Fill();
    }
    // Lets a test add entries after the filling is done.
    void AddEntry(int32_t value, const wchar_t* tag) { Add(value, tag); }

private:
    void Populate() override {
        // The entry for 2 goes in before the one for 1, so that a table kept in adding order would
        // differ from one kept in value order.
        Add(2, kTwo);
        Add(1, L"One");
        // Stands in for memory running out halfway. Fill must absorb the exception, since the
        // constructor that calls it is expected to finish.
        if (filling_ == Filling::FailsAfterTwo) throw std::bad_alloc();
        Add(3, L"Three");
    }
    Filling filling_ = Filling::Whole;
};
const wchar_t ProbeTable::kTwo[] = L"Two";

TEST(EnumXmlTagBase, StartsEmptyWithoutADefault) {
    ProbeTable empty;
    EXPECT_TRUE(empty.GetEntries().empty());
    EXPECT_EQ(nullptr, empty.DefaultTag());
    EXPECT_EQ(0, empty.DefaultValue());
    // The default value here is 0, yet the miss returns 9: without a default tag the default value
    // is ignored and the fallback is used.
    EXPECT_EQ(9, empty.TagToEnum(L"Two", 9));
}

TEST(EnumXmlTagBase, KeepsEntriesInValueOrderAndStoresTagPointers) {
    ProbeTable table(-1, nullptr, ProbeTable::Filling::Whole);
    ASSERT_EQ(3u, table.GetEntries().size());
    // Value 1 comes first although Populate added 2 before it.
    EXPECT_EQ(1, table.GetEntries().begin()->first);
    // An address comparison. As the table keeps only the pointer, a tag must live as long as the
    // table, as literals and static arrays do.
    EXPECT_EQ(ProbeTable::kTwo, table.GetEntries().at(2)) << "the tag is not copied";
}

// A value has one tag at a time. After the second add the count is still 3, "Deux" reads back as
// 2, and the old tag "Two" is no longer found, so its lookup returns the fallback -5.
TEST(EnumXmlTagBase, ASecondAddForAValueReplacesItsTag) {
    ProbeTable table(-1, nullptr, ProbeTable::Filling::Whole);
    table.AddEntry(2, L"Deux");
    EXPECT_EQ(3u, table.GetEntries().size());
    EXPECT_EQ(2, table.TagToEnum(L"Deux", -5));
    EXPECT_EQ(-5, table.TagToEnum(L"Two", -5));
}

// A filling that breaks off leaves a usable table with fewer entries. Only 2 and 1 were added, so
// "Three" is a miss and gives the default value 4, not the fallback 0, because this table has the
// default tag "Other".
TEST(EnumXmlTagBase, AFailedFillKeepsTheEntriesAddedBeforeIt) {
    ProbeTable table(4, L"Other", ProbeTable::Filling::FailsAfterTwo);
    EXPECT_EQ(2u, table.GetEntries().size());
    EXPECT_EQ(4, table.TagToEnum(L"Three", 0));
    EXPECT_STREQ(L"Other", table.DefaultTag());
}

TEST(EnumXmlTagBase, NullTagsAreSkippedAndTheLowestValueOfATagWins) {
    ProbeTable table(-1, nullptr, ProbeTable::Filling::Whole);
    // As the lowest value, this null tag is the first entry a search in value order meets, so each
    // lookup below has to pass over it without comparing its text.
    table.AddEntry(-4, nullptr);
    // "One" now belongs to both 1 and 8; the lookup must answer 1.
    table.AddEntry(8, L"One");
    EXPECT_EQ(1, table.TagToEnum(L"One", 0));
    // A null tag does not match the null entry: the result is the fallback 0, not -4.
    EXPECT_EQ(0, table.TagToEnum(nullptr, 0));
    Bstr tag;
    table.EnumToTag(-4, tag.Put());
    EXPECT_EQ(nullptr, tag.Get());
}

// Entries are tried in rising value order, and those whose bits are set in the flags are joined
// with a comma and a space. So 5 gives the tags of 1 and 4. Bits without an entry are dropped:
// 0x201 gives only HasSideEffects. An entry of value 0 needs no bits, which is why Unknown heads
// the join operators for 3. If nothing matches, the result is the default tag, or null without
// one.
TEST(EnumXmlTagLists, EnumToTagListJoinsTheMatchingEntries) {
    struct Case {
        const CEnumXmlTag* table;
        // Unsigned, so that an entry of value -1 can be matched as all 32 bits set, as in the last
        // case, where it uses up every flag and ends the list.
        uint32_t flags;
        const wchar_t* list;
    } cases[] = {
        {CFormulaFieldOptionsEnumTagMap::Instance(), 5, L"HasSideEffects, DependsOnSummaryField"},
        {CFormulaFieldOptionsEnumTagMap::Instance(), 0, nullptr},
        {CFormulaFieldOptionsEnumTagMap::Instance(), 0x200, nullptr},
        {CFormulaFieldOptionsEnumTagMap::Instance(), 0x201, L"HasSideEffects"},
        {CFormulaFieldOptionsEnumTagMap::Instance(), 256, L"DependentOnCurrentFieldValue"},
        {CParameterFieldUsageEnumTagMap::Instance(), 0, L"Unknown"},
        {CParameterFieldUsageEnumTagMap::Instance(), 65, L"InUse, IsLinked"},
        {CTableJoinOperatorEnumTagMap::Instance(), 3, L"Unknown, Inner, LeftOuter"},
        {CTableJoinOperatorEnumTagMap::Instance(), 0, L"Unknown"},
        // The walk ends once every flag is used, before AllFolders (19) is reached.
        {CDirectoryItemTypeEnumTagMap::Instance(), 19, L"Server, Folder, Service"},
        {CDirectoryItemTypeEnumTagMap::Instance(), 0, L"Unknown"},
        {CGridLineTypeEnumTagMap::Instance(), 0xFFFFFFFFu, L"GridLineTypeUndefined"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.flags);
        BSTR stale = SysAllocString(L"stale");
        BSTR list = stale;
        // As with single values, the output is overwritten without being freed, so the old string
        // stays with the caller.
        c.table->EnumToTagList(c.flags, &list);
        ExpectText(c.list, list);
        if (list != stale) SysFreeString(list);
        SysFreeString(stale);
    }
}

// The list is split at commas, spaces and tabs around a word are trimmed, and empty or unknown
// words are skipped; the values of the rest are combined bit by bit. If no word is known, the
// result is the default value in a table with a default tag, else 0. So "Nope, Nada" gives 100 for
// the chart styles but 0 for the formula options, whose -1 is not used. "Bar" gives 0 and not 100:
// a known word of value 0 still counts as found.
TEST(EnumXmlTagLists, TagListToEnumCombinesTheKnownWords) {
    struct Case {
        const CEnumXmlTag* table;
        const wchar_t* list;
        int32_t expected;
    } cases[] = {
        {CFormulaFieldOptionsEnumTagMap::Instance(), L"HasSideEffects,DependsOnSummaryField", 5},
        {CFormulaFieldOptionsEnumTagMap::Instance(), L"  HasSideEffects ,\tDependsOnSummaryField  ", 5},
        {CFormulaFieldOptionsEnumTagMap::Instance(), L"HasSideEffects, DependsOnSummaryField", 5},
        {CFormulaFieldOptionsEnumTagMap::Instance(), L",HasSideEffects,,DependsOnSummaryField,", 5},
        {CFormulaFieldOptionsEnumTagMap::Instance(), L"HasSideEffects, Bogus", 1},
        {CFormulaFieldOptionsEnumTagMap::Instance(), L"hassideeffects", 0},
        {CFormulaFieldOptionsEnumTagMap::Instance(), L"Nope, Nada", 0},
        {CFormulaFieldOptionsEnumTagMap::Instance(), L"", 0},
        {CFormulaFieldOptionsEnumTagMap::Instance(), L" , ", 0},
        {CFormulaFieldOptionsEnumTagMap::Instance(), nullptr, 0},
        {CChartStyleTypeEnumTagMap::Instance(), L"Nope, Nada", 100},
        {CChartStyleTypeEnumTagMap::Instance(), nullptr, 100},
        {CChartStyleTypeEnumTagMap::Instance(), L"Line, Area", 3},
        {CChartStyleTypeEnumTagMap::Instance(), L"Bar", 0},
        {CTableJoinOperatorEnumTagMap::Instance(), L"Unknown, Inner, LeftOuter", 3},
        {CDirectoryItemTypeEnumTagMap::Instance(), L"Server, Folder", 3},
        {CDirectoryItemTypeEnumTagMap::Instance(), L"Unknown", 0},
        {CDirectoryItemTypeEnumTagMap::Instance(), L"All", 2147483647},
        {CGridLineTypeEnumTagMap::Instance(), L"GridLineTypeUndefined, RowLabelsHorizontalLine", -1},
    };
    // There is no fallback argument here, unlike the single lookup, so a caller cannot tell a list
    // without known words from one that means 0 or the default.
    for (const Case& c : cases) EXPECT_EQ(c.expected, c.table->TagListToEnum(c.list)) << Shown(c.list);
}

TEST(EnumXmlTagLists, EveryFlagCombinationReadsBack) {
    const CEnumXmlTag* options = CFormulaFieldOptionsEnumTagMap::Instance();
    // The table has nine entries, from 1 to 256, one for each bit, so 0 to 511 are all their
    // combinations.
    for (uint32_t flags = 0; flags < 512; ++flags) {
        Bstr list;
        options->EnumToTagList(flags, list.Put());
        // For flags 0 the list is null, and null reads back as 0 because this table has no default
        // tag.
        EXPECT_EQ(static_cast<int32_t>(flags), options->TagListToEnum(list.Get())) << flags;
    }
}

}  // namespace
