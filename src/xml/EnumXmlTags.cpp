/*
 * Translates between enum values and the words that stand for them in XML, in both directions, for
 * one value or for a comma-separated list of flags. Each table is a class derived from CEnumXmlTag
 * whose rows are written out below with XML_ENUM_TABLE; the lookups are shared and work on
 * entries_ and the table's default. One constant instance per table is built at load: its
 * constructor stores the default and calls Fill, which calls the table's own Populate, which adds
 * the rows. Only after that do lookups find anything. EnumXmlTagTables lists every instance with
 * its name.
 */
#include "src/xml/EnumXmlTags.h"

#include <comdef.h>
#include <oleauto.h>

#include <cwchar>
#include <exception>
#include <string>

#include "src/xml/TokenIterator.h"

namespace _xml_util {

// Stores only the default pair and leaves entries_ empty, because a virtual call made from here
// would not yet reach the derived table's Populate. The derived constructor calls Fill from its
// own body, where that call does reach it. A null defaultTag means that the table has no default,
// whatever defaultValue holds.
CEnumXmlTag::CEnumXmlTag(int32_t defaultValue, const wchar_t* defaultTag)
    : defaultTag_(defaultTag), defaultValue_(defaultValue) {}

CEnumXmlTag::~CEnumXmlTag() = default;

// Keyed by value, so a value added twice keeps the later tag, while two values may carry the same
// tag; reading such a tag back gives the entry that is walked first. The tables below pass string
// literals, which last as long as the module is loaded.
void CEnumXmlTag::Add(int32_t value, const wchar_t* tag) { entries_[value] = tag; }

// Runs while static objects are being constructed, where an escaping exception would end the
// process through std::terminate. Populate can throw because adding an entry may allocate. The
// table then keeps the entries added before the failure, and lookups treat the others like values
// or words that have no entry.
void CEnumXmlTag::Fill() noexcept {
    try {
        Populate();
    } catch (const std::exception&) {
    }
}

// Walks the entries and compares whole words, case-sensitive and untrimmed: in
// CDateConditionEnumTagMap "Weekly" gives 1, but "weekly" or " Weekly" matches nothing.
// ReadEnumElement passes the property's current value as fallback, so with a table that has no
// default the property keeps its value when no word matches.
int32_t CEnumXmlTag::TagToEnum(const wchar_t* tag, int32_t fallback) const {
    // A null tag counts as not found and goes straight to the default; wcscmp must not be given
    // null.
    if (tag) {
        for (const auto& entry : entries_) {
            // Add takes any pointer, so an entry may hold a null tag; it then never matches.
            if (entry.second && std::wcscmp(entry.second, tag) == 0) return entry.first;
        }
    }
    // The table's default outranks the caller's fallback. For an unknown word
    // CChartStyleTypeEnumTagMap gives 100 even with a fallback of 3, while CChartColorEnumTagMap,
    // which has no default tag, gives back the 3. The test is on the tag, so the -1 held by tables
    // without a default is never returned as one.
    return defaultTag_ ? defaultValue_ : fallback;
}

// Looks up the one exact value and does not split flags: in CDirectoryItemTypeEnumTagMap 2 gives
// Folder, but 3 has no entry and gives the default Unknown. Splitting is the work of
// EnumToTagList. The caller owns the BSTR and frees it with SysFreeString. What *tag held before
// is overwritten without being freed, so pass in an empty one.
void CEnumXmlTag::EnumToTag(int32_t value, BSTR* tag) const {
    if (!tag) return;
    auto found = entries_.find(value);
    // The default stands in only for a value that has no entry. For 3 in CSortDirectionEnumTagMap
    // there is neither an entry nor a default, so the text is null.
    const wchar_t* text = found != entries_.end() ? found->second : defaultTag_;
    // A failed allocation leaves a null tag, as for a value without one.
    *tag = text ? SysAllocString(text) : nullptr;
}

// Breaks flags into entries and joins their words with a comma and a space. With
// CDirectoryItemTypeEnumTagMap, 3 matches Server (1) and Folder (2) but not AllFolders (19), since
// 3 & 19 is only 3. The words come in the order in which entries_ is walked, and bits that no
// entry covers add nothing. Running out of memory raises a _com_error, unlike in EnumToTag, and
// *list is then unchanged because it is set last.
void CEnumXmlTag::EnumToTagList(uint32_t flags, BSTR* list) const {
    if (!list) return;
    std::wstring text;
    try {
        // The bits not yet turned into a word. Unsigned, so that an entry of -1 takes part as
        // 0xFFFFFFFF, a mask that only a full set of bits satisfies.
        uint32_t remaining = flags;
        for (const auto& entry : entries_) {
            const uint32_t bits = static_cast<uint32_t>(entry.first);
            // An entry counts only when all of its bits are still left; sharing some of them is
            // not enough. For flags of 17, AllFolders (19 = 16 + 2 + 1) is passed over because bit
            // 2 is missing, and the words are those of Server and Service.
            if ((remaining & bits) != bits) continue;
            // Taking the bits away keeps one flag from being named by two entries. Once Server has
            // been taken out of 19, 18 is left, and AllFolders, which needs all of 19, can no
            // longer match.
            remaining &= ~bits;
            // Put before a word rather than after it, so the first word has nothing in front.
            // TagListToEnum splits at the comma and trims the space.
            if (!text.empty()) text += L", ";
            if (entry.second) text += entry.second;
            // No bit is left to name, so the rest of the table need not be walked.
            if (remaining == 0) break;
        }
    } catch (const std::exception&) {
        // Building the text can throw from std::wstring; the caller sees it as a _com_error with
        // E_OUTOFMEMORY, the same form as a failed BSTR allocation below. _com_issue_error does
        // not return, so a half-built list is not handed out.
        _com_issue_error(E_OUTOFMEMORY);
    }
    // Empty text means that no word was added. For 0, CDirectoryItemTypeEnumTagMap yields its
    // default Unknown, while CFormulaFieldOptionsEnumTagMap has no default and yields null. The
    // pointer may refer into text, so text must stay alive and unchanged until the copy is made.
    const wchar_t* result = text.empty() ? defaultTag_ : text.c_str();
    BSTR copy = nullptr;
    // Having neither words nor a default is not an error: the caller gets a null list and no
    // exception.
    if (result) {
        copy = SysAllocStringLen(result, static_cast<UINT>(std::wcslen(result)));
        // There was something to copy here, so a null result means that memory ran out.
        if (!copy) _com_issue_error(E_OUTOFMEMORY);
    }
    *list = copy;
}

// The reverse of EnumToTagList: splits at commas, looks up each word and ors the values together,
// so "Server, Folder" gives 1 | 2 = 3 with CDirectoryItemTypeEnumTagMap. A repeated word changes
// nothing and an unknown one is skipped, so "Server, Foo" gives 1. There is no fallback argument
// as in TagToEnum: a null or empty list, or one without a known word, gives the table's default
// value, or 0 when it has no default.
int32_t CEnumXmlTag::TagListToEnum(const wchar_t* list) const {
    uint32_t result = 0;
    // Kept apart from result because a known word may stand for 0. "Bar" in
    // CChartStyleTypeEnumTagMap leaves result at 0 but sets this flag, so the answer is 0 and not
    // the default of 100.
    bool matched = false;
    try {
        TokenIterator words;
        // Only the comma separates. Some tags contain a space, such as "by AmPm", and would fall
        // apart if a space separated words too.
        words.AddDelimiter(L",");
        // A null list is read as an empty one, which matches nothing and ends at the default
        // below.
        words.SetString(list ? list : L"");
        std::wstring token;
        bool isDelimiter = false;
        // Once every bit is set, further words can add nothing. A single word can do that: SQL in
        // CFormulaSyntaxEnumTagMap is -1, which is 0xFFFFFFFF here.
        while (result != 0xFFFFFFFFu && words.Next(&token, &isDelimiter)) {
            // The iterator hands out the commas as tokens too; they carry no value.
            if (isDelimiter) continue;
            // EnumToTagList writes a space after each comma, so the second word of "Server,
            // Folder" arrives as " Folder" and would match no entry untrimmed.
            const std::wstring word = TrimWString(token);
            for (const auto& entry : entries_) {
                // Exact and case-sensitive, as in TagToEnum. The null test has to come first,
                // because comparing a std::wstring with a null pointer is undefined.
                if (entry.second && word == entry.second) {
                    result |= static_cast<uint32_t>(entry.first);
                    matched = true;
                    // Leaves only the walk over the entries; the next word of the list is still
                    // read.
                    break;
                }
            }
        }
    } catch (const std::exception&) {
        // Splitting and trimming can allocate. Raising the failure keeps the caller from taking a
        // partly read list, or the default, for the real value.
        _com_issue_error(E_OUTOFMEMORY);
    }
    // Back to a signed value: with all 32 bits set, the result comes out as -1.
    if (matched) return static_cast<int32_t>(result);
    // Without a default the answer is 0, no flags, and not the stored -1, which would read as
    // every flag set.
    return defaultTag_ ? defaultValue_ : 0;
}

namespace {

// Tables without a default tag hold this as their default value.
constexpr int32_t kNoDefaultValue = -1;

// One row of a table as a compile-time constant. The lookups do not use these arrays; Populate
// copies them into entries_ when the instance is built.
struct TableEntry {
    int32_t value;
    const wchar_t* tag;
};

// Kept apart from the rows because it is needed again further down, where the table's instance is
// defined with both fields as constructor arguments. A null tag is what says that there is no
// default. The value cannot say so, as -1 can also be a real entry, for example SQL in
// CFormulaSyntaxEnumTagMap.
struct TableDefaults {
    int32_t value;
    const wchar_t* tag;
};

}  // namespace

// One row per table: its defaults, then every entry (value, tag).
#define XML_ENUM_TABLE(name, defaultValue, defaultTag, ...)                                        \
    namespace {                                                                                    \
    constexpr TableDefaults k##name##Defaults{defaultValue, defaultTag};                           \
    constexpr TableEntry k##name##Entries[] = {__VA_ARGS__};                                       \
    }                                                                                              \
    name::name(int32_t value, const wchar_t* tag) : CEnumXmlTag(value, tag) { Fill(); }            \
    void name::Populate() {                                                                        \
        for (const TableEntry& entry : k##name##Entries) Add(entry.value, entry.tag);              \
    }

// Each use defines one table's constants, its constructor and its Populate. A new table needs its
// class declared, a use here, its name in VELLUMARK_XML_ENUM_TABLES and a matching
// kEnumXmlTagTableCount. Words are matched exactly when read back, so changing the spelling of
// one, even its capitals, makes documents that hold the earlier word fail to match. The numbers
// may have gaps, since entries are found by value and not by position; a value in a gap gets the
// default tag or, in a table like this one, a null tag.
XML_ENUM_TABLE(CDateConditionEnumTagMap, kNoDefaultValue, nullptr,  // 1
               {0, L"Daily"}, {1, L"Weekly"}, {2, L"Biweekly"}, {3, L"Semimonthly"}, {4, L"Monthly"},
               {5, L"Quarterly"}, {6, L"Semiannually"}, {7, L"Annually"}, {8, L"by Second"}, {9, L"by Minute"},
               {10, L"by Hour"}, {11, L"by AmPm"})
XML_ENUM_TABLE(CBooleanConditionEnumTagMap, kNoDefaultValue, nullptr,  // 2
               {1, L"ToYes"}, {2, L"ToNo"}, {3, L"EveryYes"}, {4, L"EveryNo"}, {5, L"NextIsYes"}, {6, L"NextIsNo"})
XML_ENUM_TABLE(CFieldValueTypeEnumTagMap, kNoDefaultValue, nullptr,  // 3
               {0, L"xsd:byte"}, {1, L"xsd:unsignedByte"}, {2, L"xsd:short"}, {3, L"xsd:unsignedShort"},
               {4, L"xsd:long"}, {5, L"xsd:unsignedLong"}, {6, L"xsd:decimal"}, {7, L"currency"},
               {8, L"xsd:boolean"}, {9, L"xsd:date"}, {10, L"xsd:time"}, {11, L"xsd:string"}, {12, L"transientMemo"},
               {13, L"persistentMemo"}, {14, L"blob"}, {15, L"xsd:dateTime"}, {16, L"decimal"}, {17, L"int64s"},
               {18, L"int64u"}, {20, L"bitmap"}, {21, L"icon"}, {22, L"picture"}, {23, L"ole"}, {24, L"chart"},
               {25, L"sameAsInput"}, {255, L"unknown"})
XML_ENUM_TABLE(CSelectionOperationEnumTagMap, kNoDefaultValue, nullptr,  // 4
               {0, L"AnyValue"}, {1, L"Equal"}, {2, L"NotEqual"}, {3, L"LessThan"}, {4, L"GreaterThan"},
               {5, L"NotGreaterThan"}, {6, L"NotLessThan"}, {7, L"InRange"}, {8, L"NotInRange"}, {9, L"OneOf"},
               {10, L"NotOneOf"}, {11, L"OneOfNRanges"}, {12, L"NotOneOfNRanges"}, {13, L"InPeriod"},
               {14, L"NotInPeriod"}, {15, L"IsTrue"}, {16, L"IsFalse"}, {17, L"Like"}, {18, L"NotLike"},
               {19, L"LikeOneOf"}, {20, L"NotLikeOneOf"}, {21, L"StartWith"}, {22, L"NotStartWith"},
               {23, L"StartWithOneOf"}, {24, L"NotStartWithOneOf"}, {25, L"Formula"}, {26, L"IsNull"},
               {27, L"IsNotNull"})
XML_ENUM_TABLE(CFormulaSyntaxEnumTagMap, kNoDefaultValue, nullptr,  // 5
               {-1, L"SQL"}, {1, L"Marrowind"}, {2, L"Basic"})
XML_ENUM_TABLE(CParameterFieldTypeEnumTagMap, kNoDefaultValue, nullptr,  // 6
               {0, L"ReportParameter"}, {1, L"StoredProcedureParameter"}, {2, L"QueryParameter"},
               {3, L"ConnectionParameter"}, {4, L"MetaDataParameter"})
XML_ENUM_TABLE(CParameterSortOrderEnumTagMap, kNoDefaultValue, nullptr,  // 7
               {0, L"NoSort"}, {1, L"AlphabeticalAscending"}, {2, L"AlphabeticalDescending"},
               {3, L"NumericalAscending"}, {4, L"NumericalDescending"}, {5, L"DateTimeAscending"},
               {6, L"DateTimeDescending"})
XML_ENUM_TABLE(CParameterSortMethodEnumTagMap, kNoDefaultValue, nullptr,  // 8
               {0, L"BasedOnValue"}, {1, L"BasedOnDescription"})
XML_ENUM_TABLE(CSummaryOperationEnumTagMap, kNoDefaultValue, nullptr,  // 9
               {0, L"Sum"}, {1, L"Average"}, {2, L"Variance"}, {3, L"StandardDeviation"}, {4, L"Maximum"},
               {5, L"Minimum"}, {6, L"Count"}, {7, L"PopVariance"}, {8, L"PopStandardDeviation"},
               {9, L"DistinctCount"}, {10, L"Correlation"}, {11, L"Covariance"}, {12, L"WeightedAvg"},
               {13, L"Median"}, {14, L"Percentile"}, {15, L"NthLargest"}, {16, L"NthSmallest"}, {17, L"Mode"},
               {18, L"NthMostFrequent"})
XML_ENUM_TABLE(CRunningTotalConditionEnumTagMap, kNoDefaultValue, nullptr,  // 10
               {0, L"NoCondition"}, {1, L"OnChangeOfField"}, {2, L"OnChangeOfGroup"}, {3, L"OnFormula"})
XML_ENUM_TABLE(CSortDirectionEnumTagMap, kNoDefaultValue, nullptr,  // 11
               {0, L"AscendingOrder"}, {1, L"DescendingOrder"}, {2, L"NoSort"}, {4, L"TopNOrder"},
               {5, L"BottomNOrder"}, {6, L"TopNPercentage"}, {7, L"BottomNPercentage"})
// 9 has no tag word, so it is saved as a null string.
XML_ENUM_TABLE(CSpecialFieldTypeEnumTagMap, kNoDefaultValue, nullptr,  // 12
               {0, L"RecordKey"}, {1, L"RecordGroupPath"}, {2, L"PrintDate"}, {3, L"PrintTime"},
               {4, L"ModificationDate"}, {5, L"ModificationTime"}, {6, L"DataDate"}, {7, L"DataTime"},
               {8, L"RecordNumber"}, {10, L"GroupNumber"}, {11, L"TotalPageCount"}, {12, L"ReportTitle"},
               {13, L"ReportComments"}, {14, L"RecordSelection"}, {15, L"GroupSelection"}, {16, L"FileName"},
               {17, L"FileAuthor"}, {18, L"FileCreationDate"}, {19, L"PageNofM"}, {20, L"ReportPath"},
               {21, L"RecordGroupNamePath"})
XML_ENUM_TABLE(CUnspecifiedValuesTypeEnumTagMap, kNoDefaultValue, nullptr,  // 13
               {0, L"MergeValues"}, {1, L"DiscardValues"}, {2, L"SeperateValues"})
XML_ENUM_TABLE(CTableJoinTypeEnumTagMap, kNoDefaultValue, nullptr,  // 14
               {0, L"EqualJoin"}, {1, L"LeftOuterJoin"}, {2, L"RightOuterJoin"}, {3, L"OuterJoin"},
               {4, L"GreaterThanJoin"}, {5, L"LessThanJoin"}, {6, L"GreaterOrEqualJoin"}, {7, L"LessOrEqualJoin"},
               {8, L"NotEqualJoin"}, {9, L"Advance"})
XML_ENUM_TABLE(CMWParameterValueRangeKindEnumTagMap, kNoDefaultValue, nullptr,  // 15
               {0, L"Range"}, {1, L"Discrete"}, {2, L"DiscreteAndRange"})
XML_ENUM_TABLE(CMWRangeValueBoundTypeEnumTagMap, kNoDefaultValue, nullptr,  // 16
               {0, L"Unbounded"}, {1, L"Exclusive"}, {2, L"Inclusive"})
XML_ENUM_TABLE(CDirectoryItemTypeEnumTagMap, 0, L"Unknown",  // 17
               {1, L"Server"}, {2, L"Folder"}, {4, L"Report"}, {8, L"Connection"}, {16, L"Service"},
               {19, L"AllFolders"}, {32, L"Cube"}, {64, L"CubeView"}, {128, L"CubeDef"}, {32768, L"NewConnection"},
               {2147483647, L"All"})
XML_ENUM_TABLE(CFormulaFieldOptionsEnumTagMap, kNoDefaultValue, nullptr,  // 18
               {1, L"HasSideEffects"}, {2, L"DependsOnRecurringField"}, {4, L"DependsOnSummaryField"},
               {8, L"DependsOnRunningTotalField"}, {16, L"DependsOnPrintOrderField"}, {32, L"DependentOnDateTime"},
               {64, L"DependentOnStringComparison"}, {128, L"DependentOnDefaultAttribute"},
               {256, L"DependentOnCurrentFieldValue"})
XML_ENUM_TABLE(CTotallerNodeOptionsEnumTagMap, kNoDefaultValue, nullptr,  // 19
               {1, L"IsLeafNode"})
// Words of our own: no saved file gives them.
XML_ENUM_TABLE(CConnectionInfoKindEnumTagMap, kNoDefaultValue, nullptr,  // 20
               {0, L"UnknownConnection"}, {1, L"OdbcConnection"}, {2, L"OleDbConnection"}, {3, L"NativeConnection"},
               {4, L"FileConnection"}, {5, L"XmlConnection"}, {6, L"WebServiceConnection"}, {7, L"OlapConnection"},
               {8, L"DataSetConnection"}, {9, L"JdbcConnection"}, {10, L"ServerConnection"})
XML_ENUM_TABLE(CSQLFunctionOptionsEnumMap, kNoDefaultValue, nullptr,  // 21
               {1, L"EmptyBracket"})
XML_ENUM_TABLE(CFieldKindEnumMap, kNoDefaultValue, nullptr,  // 22
               {1, L"DatabaseField"}, {2, L"FormulaField"}, {3, L"ParameterField"}, {4, L"SpecialField"},
               {5, L"SummaryField"}, {6, L"GroupNameField"})
XML_ENUM_TABLE(CFieldDisplayNameTypeEnumMap, kNoDefaultValue, nullptr,  // 23
               {0, L"Name"}, {1, L"ShortName"}, {2, L"LongName"}, {3, L"Description"}, {4, L"FormulaForm"},
               {5, L"HeadingText"})
XML_ENUM_TABLE(CCursorTypeEnumMap, kNoDefaultValue, nullptr,  // 24
               {0, L"ReadOnly"}, {1, L"ReadWrite"})
XML_ENUM_TABLE(CTableJoinOperatorEnumTagMap, kNoDefaultValue, nullptr,  // 25
               {0, L"Unknown"}, {1, L"Inner"}, {2, L"LeftOuter"}, {4, L"RightOuter"}, {8, L"FullOuter"},
               {16, L"Union"}, {32, L"Cross"}, {64, L"Parallel"}, {128, L"Series"}, {256, L"Product"},
               {512, L"TableRelation"})
XML_ENUM_TABLE(CTableJoinEnforcedEnumTagMap, kNoDefaultValue, nullptr,  // 26
               {1, L"NotEnforced"}, {2, L"From"}, {4, L"To"}, {8, L"Both"})
XML_ENUM_TABLE(CFieldLinkOperatorEnumTagMap, kNoDefaultValue, nullptr,  // 27
               {1, L"And"}, {2, L"Or"}, {4, L"Equal"}, {8, L"NotEqual"}, {16, L"LessThan"}, {32, L"LessThanOrEqual"},
               {64, L"GreaterThan"}, {128, L"GreaterThanOrEqual"}, {256, L"Plus"}, {512, L"Minus"},
               {1024, L"Multiply"}, {2048, L"Divide"}, {4096, L"Unknown"})
XML_ENUM_TABLE(CParameterFieldUsageEnumTagMap, 0, L"Unknown",  // 28
               {1, L"InUse"}, {2, L"NotInUse"}, {4, L"CurrentValuesProvidedByServer"}, {8, L"ShownOnPanel"},
               {16, L"EditableOnPanel"}, {32, L"DataFetching"}, {64, L"IsLinked"})
XML_ENUM_TABLE(CParameterDefaultValueDisplayTypeEnumTagMap, kNoDefaultValue, nullptr,  // 29
               {0, L"DescriptionOnly"}, {1, L"DescriptionAndValue"})
XML_ENUM_TABLE(CFormulaNullTreatmentEnumTagMap, kNoDefaultValue, nullptr,  // 30
               {0, L"Exception"}, {1, L"Default"})
XML_ENUM_TABLE(CTopNConditionFormulaTypeEnumTagMap, kNoDefaultValue, nullptr,  // 31
               {0, L"Count"})
XML_ENUM_TABLE(CGroupOptionsConditionFormulaTypeEnumTagMap, kNoDefaultValue, nullptr,  // 32
               {0, L"SortDirection"}, {1, L"GroupName"})
XML_ENUM_TABLE(CBooleanOutputTypeEnumTagMap, kNoDefaultValue, nullptr,  // 33
               {0, L"TrueOrFalse"}, {1, L"TOrF"}, {2, L"YesOrNo"}, {3, L"YOrN"}, {4, L"OneOrZero"})
XML_ENUM_TABLE(CPaperOrientationEnumTagMap, kNoDefaultValue, nullptr,  // 34
               {0, L"Default"}, {1, L"Portrait"}, {2, L"Landscape"})
XML_ENUM_TABLE(CPaperSizeEnumTagMap, kNoDefaultValue, nullptr,  // 35
               {0, L"Default"}, {1, L"PaperLetter"}, {2, L"PaperLetterSmall"}, {3, L"PaperTabloid"},
               {4, L"PaperLedger"}, {5, L"PaperLegal"}, {6, L"PaperStatement"}, {7, L"PaperExecutive"},
               {8, L"PaperA3"}, {9, L"PaperA4"}, {10, L"PaperA4Small"}, {11, L"PaperA5"}, {12, L"PaperB4"},
               {13, L"PaperB5"}, {14, L"PaperFolio"}, {15, L"PaperQuarto"}, {16, L"Paper10x14"}, {17, L"Paper11x17"},
               {18, L"PaperNote"}, {19, L"PaperEnvelope9"}, {20, L"PaperEnvelope10"}, {21, L"PaperEnvelope11"},
               {22, L"PaperEnvelope12"}, {23, L"PaperEnvelope14"}, {24, L"PaperCsheet"}, {25, L"PaperDsheet"},
               {26, L"PaperEsheet"}, {27, L"PaperEnvelopeDL"}, {28, L"PaperEnvelopeC5"}, {29, L"PaperEnvelopeC3"},
               {30, L"PaperEnvelopeC4"}, {31, L"PaperEnvelopeC6"}, {32, L"PaperEnvelopeC65"},
               {33, L"PaperEnvelopeB4"}, {34, L"PaperEnvelopeB5"}, {35, L"PaperEnvelopeB6"},
               {36, L"PaperEnvelopeItaly"}, {37, L"PaperEnvelopeMonarch"}, {38, L"PaperEnvelopePersonal"},
               {39, L"PaperFanfoldUS"}, {40, L"PaperFanfoldStdGerman"}, {41, L"PaperFanfoldLegalGerman"},
               {256, L"User"})
XML_ENUM_TABLE(CPaperSourceEnumTagMap, kNoDefaultValue, nullptr,  // 36
               {1, L"Upper"}, {2, L"Lower"}, {3, L"Middle"}, {4, L"Manual"}, {5, L"Envelope"}, {6, L"EnvManual"},
               {7, L"Auto"}, {8, L"Tractor"}, {9, L"SmallFmt"}, {10, L"LargeFmt"}, {11, L"LargeCapacity"},
               {14, L"Cassette"}, {15, L"FormSource"})
XML_ENUM_TABLE(CPrinterDuplexEnumTagMap, kNoDefaultValue, nullptr,  // 37
               {0, L"Default"}, {1, L"Simplex"}, {2, L"Vertical"}, {3, L"Horizontal"})
XML_ENUM_TABLE(CChartTypeEnumTagMap, kNoDefaultValue, nullptr,  // 38
               {0, L"Group"}, {1, L"Detail"}, {2, L"CrossTab"}, {3, L"OLAP"})
XML_ENUM_TABLE(CChartStyleTypeEnumTagMap, 100, L"Unknown",  // 39
               {0, L"Bar"}, {1, L"Line"}, {2, L"Area"}, {3, L"Pie"}, {4, L"Doughnut"}, {5, L"3DRiser"},
               {6, L"3DSurface"}, {7, L"XYScatter"}, {8, L"Radar"}, {9, L"Bubble"}, {10, L"Stock"}, {11, L"Numeric"},
               {12, L"Gauge"}, {13, L"Gantt"}, {14, L"Funnel"}, {15, L"Histogram"}, {16, L"Organizational"},
               {50, L"UserDefined"}, {100, L"Unknown"})
XML_ENUM_TABLE(CChartColorEnumTagMap, kNoDefaultValue, nullptr,  // 40
               {0, L"Color"}, {1, L"BW"})
XML_ENUM_TABLE(CLegendPositionEnumTagMap, kNoDefaultValue, nullptr,  // 41
               {0, L"UpperRight"}, {1, L"BottomCenter"}, {2, L"TopCenter"}, {3, L"Right"}, {4, L"Left"})
XML_ENUM_TABLE(CBarSizeEnumTagMap, kNoDefaultValue, nullptr,  // 42
               {0, L"Min"}, {1, L"Small"}, {2, L"Average"}, {3, L"Large"}, {4, L"Max"})
XML_ENUM_TABLE(CPieSizeEnumTagMap, kNoDefaultValue, nullptr,  // 43
               {0, L"Max"}, {16, L"Large"}, {32, L"Average"}, {48, L"Small"}, {64, L"Min"})
XML_ENUM_TABLE(CSliceDetachmentEnumTagMap, kNoDefaultValue, nullptr,  // 44
               {0, L"NoDetachment"}, {1, L"SmallestSlice"}, {2, L"LargestSlice"})
XML_ENUM_TABLE(CMarkerSizeEnumTagMap, kNoDefaultValue, nullptr,  // 45
               {0, L"Small"}, {1, L"MediumSmall"}, {2, L"Medium"}, {3, L"MediumLarge"}, {4, L"Large"})
XML_ENUM_TABLE(CFieldKindEnumTagMap, kNoDefaultValue, nullptr,  // 46
               {1, L"DatabaseField"}, {2, L"FormulaField"}, {3, L"ParameterField"}, {4, L"SpecialField"},
               {5, L"SummaryField"}, {6, L"GroupNameField"}, {7, L"RunningTotalField"})
XML_ENUM_TABLE(CMarkerShapeEnumTagMap, kNoDefaultValue, nullptr,  // 47
               {1, L"Rectangle"}, {4, L"Circle"}, {5, L"Diamond"}, {8, L"Triangle"})
XML_ENUM_TABLE(CGridTypeEnumTagMap, kNoDefaultValue, nullptr,  // 48
               {0, L"None"}, {1, L"Minor"}, {2, L"Major"}, {3, L"Both"})
XML_ENUM_TABLE(CNumberFormatEnumTagMap, kNoDefaultValue, nullptr,  // 49
               {0, L"NoDecimal"}, {1, L"OneDecimal"}, {2, L"TwoDecimal"}, {3, L"CurrencyNoDecimal"},
               {4, L"CurrencyTwoDecimal"}, {5, L"PercentNoDecimal"}, {6, L"PercentOneDecimal"},
               {7, L"PercentTwoDecimal"})
XML_ENUM_TABLE(CDivisionMethodEnumTagMap, kNoDefaultValue, nullptr,  // 50
               {0, L"Automatic"}, {1, L"Manual"})
XML_ENUM_TABLE(CChartDataPointEnumTagMap, kNoDefaultValue, nullptr,  // 51
               {0, L"None"}, {1, L"ShowLabel"}, {2, L"ShowValue"})
XML_ENUM_TABLE(CViewingAngleEnumTagMap, kNoDefaultValue, nullptr,  // 52
               {1, L"Standard"}, {2, L"TallView"}, {3, L"TopView"}, {4, L"DistortedView"}, {5, L"ShortView"},
               {6, L"GroupEyeView"}, {7, L"GroupEmphasisView"}, {8, L"FewSeriesView"}, {9, L"FewGroupsView"},
               {10, L"DistortedStdView"}, {11, L"ThickGroupsView"}, {12, L"ShorterView"}, {13, L"ThickSeriesView"},
               {14, L"ThickStdView"}, {15, L"BirdsEyeView"}, {16, L"MaxView"})
XML_ENUM_TABLE(CLegendLayoutEnumTagMap, kNoDefaultValue, nullptr,  // 53
               {-1, L"Invalid"}, {0, L"Percentage"}, {1, L"Amount"}, {2, L"Custom"})
XML_ENUM_TABLE(CYearFormatEnumTagMap, kNoDefaultValue, nullptr,  // 54
               {0, L"ShortYear"}, {1, L"LongYear"}, {2, L"NoYear"})
XML_ENUM_TABLE(CMonthFormatEnumTagMap, kNoDefaultValue, nullptr,  // 55
               {0, L"NumericMonth"}, {1, L"LeadingZeroNumericMonth"}, {2, L"ShortMonth"}, {3, L"LongMonth"},
               {4, L"NoMonth"})
XML_ENUM_TABLE(CDayFormatEnumTagMap, kNoDefaultValue, nullptr,  // 56
               {0, L"NumericDay"}, {1, L"LeadingZeroNumericDay"}, {2, L"NoDay"})
XML_ENUM_TABLE(CDateTimeOrderEnumTagMap, kNoDefaultValue, nullptr,  // 57
               {0, L"DateThenTime"}, {1, L"TimeThenDate"}, {2, L"DateOnly"}, {3, L"TimeOnly"})
XML_ENUM_TABLE(CTimeBaseTypeEnumTagMap, kNoDefaultValue, nullptr,  // 58
               {0, L"12Hour"}, {1, L"24Hour"})
XML_ENUM_TABLE(CAMPMTypeEnumTagMap, kNoDefaultValue, nullptr,  // 59
               {0, L"Before"}, {1, L"After"})
XML_ENUM_TABLE(CHourTypeEnumTagMap, kNoDefaultValue, nullptr,  // 60
               {0, L"NumericHour"}, {1, L"NoLeadingZeroNumericHour"}, {2, L"NoHour"})
XML_ENUM_TABLE(CMinuteTypeEnumTagMap, kNoDefaultValue, nullptr,  // 61
               {0, L"NumericMinute"}, {1, L"NoLeadingZeroNumericMinute"}, {2, L"NoMinute"})
XML_ENUM_TABLE(CSecondTypeEnumTagMap, kNoDefaultValue, nullptr,  // 62
               {0, L"NumericSecond"}, {1, L"NoLeadingZeroNumericSecond"}, {2, L"NoSecond"})
XML_ENUM_TABLE(CLineStyleEnumTagMap, kNoDefaultValue, nullptr,  // 63
               {0, L"NoLine"}, {1, L"Single"}, {2, L"Double"}, {3, L"Dashed"}, {4, L"Dotted"})
XML_ENUM_TABLE(CAlignmentEnumTagMap, kNoDefaultValue, nullptr,  // 64
               {0, L"Default"}, {1, L"Left"}, {2, L"HorizontalCenter"}, {3, L"Right"}, {4, L"Justified"},
               {5, L"Decimal"}, {6, L"Top"}, {7, L"VerticalCenter"}, {8, L"Bottom"})
XML_ENUM_TABLE(CCurrencySymbolTypeEnumTagMap, kNoDefaultValue, nullptr,  // 65
               {0, L"NoSymbol"}, {1, L"FixedSymbol"}, {2, L"FloatingSymbol"})
XML_ENUM_TABLE(CRoundingTypeEnumTagMap, kNoDefaultValue, nullptr,  // 66
               {1, L"TenBillionth"}, {2, L"Billionth"}, {3, L"HundredMillionth"}, {4, L"TenMillionth"},
               {5, L"Millionth"}, {6, L"HundredThousandth"}, {7, L"TenThousandth"}, {8, L"Thousandth"},
               {9, L"Hundredth"}, {10, L"Tenth"}, {11, L"Unit"}, {12, L"Ten"}, {13, L"Hundred"}, {14, L"Thousand"},
               {15, L"TenThousand"}, {16, L"HundredThousand"}, {17, L"Million"})
XML_ENUM_TABLE(CNegativeTypeEnumTagMap, kNoDefaultValue, nullptr,  // 67
               {0, L"NotNegative"}, {1, L"LeadingMinus"}, {2, L"TrailingMinus"}, {3, L"Bracketed"})
XML_ENUM_TABLE(CAreaSectionKindEnumTagMap, kNoDefaultValue, nullptr,  // 68
               {0, L"Invalid"}, {1, L"ReportHeader"}, {2, L"PageHeader"}, {3, L"GroupHeader"}, {4, L"Detail"},
               {5, L"GroupFooter"}, {7, L"PageFooter"}, {8, L"ReportFooter"}, {255, L"WholeReport"})
XML_ENUM_TABLE(CExportPageAreaKindEnumTagMap, kNoDefaultValue, nullptr,  // 69
               {0, L"NoPageAreaPair"}, {1, L"OncePerReport"}, {2, L"ForEachPage"})
XML_ENUM_TABLE(CReportObjectKindEnumTagMap, kNoDefaultValue, nullptr,  // 70
               {0, L"Invalid"}, {1, L"Field"}, {2, L"Text"}, {3, L"Line"}, {4, L"Box"}, {5, L"Subreport"},
               {6, L"Picture"}, {7, L"Chart"}, {8, L"Crosstab"}, {9, L"BlobField"}, {10, L"Map"}, {11, L"OlapGrid"},
               {12, L"FieldHeading"}, {13, L"Flash"})
XML_ENUM_TABLE(CConvertDateTimeTypeEnumTagMap, kNoDefaultValue, nullptr,  // 71
               {1, L"ToString"}, {2, L"ToDate"}, {3, L"KeepDateTimeType"})
XML_ENUM_TABLE(CReportDocumentViewEnumTagMap, kNoDefaultValue, nullptr,  // 72
               {1, L"QueryView"}, {2, L"ReportView"}, {3, L"CubeView"}, {4, L"ExcelView"})
XML_ENUM_TABLE(CPictureTypeTagMap, kNoDefaultValue, nullptr,  // 73
               {0, L"Unknown"}, {1, L"Bitmap"})
XML_ENUM_TABLE(CDateSystemDefaultTypeTagMap, kNoDefaultValue, nullptr,  // 74
               {0, L"LongDate"}, {1, L"ShortDate"}, {2, L"NotUsingDefaults"})
XML_ENUM_TABLE(CDateOrderTagMap, kNoDefaultValue, nullptr,  // 75
               {0, L"YearMonthDay"}, {1, L"DayMonthYear"}, {2, L"MonthDayYear"})
XML_ENUM_TABLE(CDayOfWeekTypeTagMap, kNoDefaultValue, nullptr,  // 76
               {0, L"ShortType"}, {1, L"LongType"}, {2, L"NoType"})
XML_ENUM_TABLE(CDayOfWeekPositionTypeTagMap, kNoDefaultValue, nullptr,  // 77
               {0, L"LeadingPosition"}, {1, L"TrailingPosition"})
XML_ENUM_TABLE(CDateEraTypeTagMap, kNoDefaultValue, nullptr,  // 78
               {0, L"ShortEra"}, {1, L"LongEra"}, {2, L"NoEra"})
XML_ENUM_TABLE(CDateCalendarTypeTagMap, kNoDefaultValue, nullptr,  // 79
               {1, L"GregorianCalendar"}, {2, L"GregorianUSCalendar"}, {3, L"JapaneseCalendar"},
               {4, L"TaiwaneseCalendar"}, {5, L"KoreanCalendar"}, {6, L"HijriCalendar"}, {7, L"ThaiCalendar"},
               {8, L"HebrewCalendar"}, {9, L"GregorianMEFrenchCalendar"}, {10, L"GregorianArabicCalendar"},
               {11, L"GregorianXlitEnglishCalendar"}, {12, L"GregorianXlitFrenchCalendar"})
XML_ENUM_TABLE(CTextRotationAngleEnumTagMap, kNoDefaultValue, nullptr,  // 80
               {0, L"Rotate0"}, {1, L"Rotate90"}, {2, L"Rotate270"})
XML_ENUM_TABLE(CTextFormatEnumTagMap, kNoDefaultValue, nullptr,  // 81
               {0, L"StandardText"}, {1, L"RTFText"}, {2, L"HTMLText"})
XML_ENUM_TABLE(CCurrencyPositionFormatEnumTagMap, kNoDefaultValue, nullptr,  // 82
               {0, L"LeadingCurrencyInsideNegative"}, {1, L"LeadingCurrencyOutsideNegative"},
               {2, L"TrailingCurrencyInsideNegative"}, {3, L"TrailingCurrencyOutsideNegative"})
XML_ENUM_TABLE(CParagraphElementKindEnumTagMap, kNoDefaultValue, nullptr,  // 83
               {0, L"Invalid"}, {1, L"Field"}, {2, L"Text"}, {3, L"Tab"})
XML_ENUM_TABLE(CBorderFormulaTypeEnumTagMap, kNoDefaultValue, nullptr,  // 84
               {0, L"LeftLineStyle"}, {1, L"RightLineStyle"}, {2, L"TopLineStyle"}, {3, L"BottomLineStyle"},
               {4, L"HasDropShadow"}, {5, L"BackgroundColor"}, {6, L"BorderColor"}, {7, L"TightHorizontal"},
               {8, L"TightVertical"})
XML_ENUM_TABLE(CPageMarginFormulaTypeEnumTagMap, kNoDefaultValue, nullptr,  // 85
               {0, L"Top"}, {1, L"Bottom"}, {2, L"Left"}, {3, L"Right"})
XML_ENUM_TABLE(CObjectFormatFormulaTypeEnumTagMap, kNoDefaultValue, nullptr,  // 86
               {0, L"EnableSuppress"}, {1, L"EnableKeepTogether"}, {2, L"EnableCloseAtPageBreak"},
               {3, L"HorizontalAlignment"}, {4, L"EnableCanGrow"}, {5, L"ToolTipText"}, {6, L"Rotation"},
               {7, L"Hyperlink"}, {8, L"CssClass"}, {9, L"DisplayString"}, {10, L"DeltaX"}, {11, L"DeltaWidth"},
               {12, L"VerticalAlignment"})
XML_ENUM_TABLE(CCommonFieldFormatFormulaTypeEnumTagMap, kNoDefaultValue, nullptr,  // 87
               {0, L"SuppressIfDuplicated"}, {1, L"UseSystemDefault"})
XML_ENUM_TABLE(CBooleanFieldFormatFormulaTypeEnumTagMap, kNoDefaultValue, nullptr,  // 88
               {0, L"OutputFormat"})
XML_ENUM_TABLE(CDateTimeFieldFormatFormulaTypeEnumTagMap, kNoDefaultValue, nullptr,  // 89
               {0, L"DateTimeOrder"}, {1, L"DateTimeSeparator"})
XML_ENUM_TABLE(CDateFieldFormatFormulaTypeEnumTagMap, kNoDefaultValue, nullptr,  // 90
               {0, L"YearFormat"}, {1, L"MonthFormat"}, {2, L"DayFormat"}, {3, L"SystemDefaultType"},
               {4, L"DateOrder"}, {5, L"DayOfWeekType"}, {6, L"DayOfWeekSeparator"}, {7, L"DayOfWeekPosition"},
               {8, L"DateFirstSeparator"}, {9, L"DateSecondSeparator"}, {10, L"EraType"}, {11, L"CalendarType"},
               {12, L"DatePrefixSeparator"}, {13, L"DateSuffixSeparator"})
XML_ENUM_TABLE(CTimeFieldFormatFormulaTypeEnumTagMap, kNoDefaultValue, nullptr,  // 91
               {0, L"TimeBase"}, {1, L"AMPMFormat"}, {2, L"HourFormat"}, {3, L"MinuteFormat"}, {4, L"SecondFormat"},
               {5, L"PMString"}, {6, L"AMString"}, {7, L"MinuteSecondSeparator"}, {8, L"HourMinuteSeparator"})
XML_ENUM_TABLE(CNumericFieldFormatFormulaTypeEnumTagMap, kNoDefaultValue, nullptr,  // 92
               {0, L"NDecimalPlaces"}, {1, L"RoundingFormat"}, {2, L"EnableUseLeadZero"}, {3, L"NegativeFormat"},
               {4, L"CurrencySymbolFormat"}, {5, L"EnableSuppressIfZero"}, {6, L"ThousandsSeparator"},
               {7, L"ThousandSymbol"}, {8, L"DecimalSymbol"}, {9, L"CurrencySymbol"},
               {10, L"OneCurrencySymbolPerPage"}, {11, L"CurrencyPosition"}, {12, L"DisplayReverseSign"},
               {13, L"ZeroValueString"})
XML_ENUM_TABLE(CSectionAreaFormatFormulaTypeEnumTagMap, kNoDefaultValue, nullptr,  // 93
               {0, L"EnableSuppress"}, {1, L"EnablePrintAtBottomOfPage"}, {2, L"EnableNewPageAfter"},
               {3, L"EnableNewPageBefore"}, {4, L"EnableKeepTogether"}, {5, L"EnableSuppressIfBlank"},
               {6, L"EnableResetPageNumberAfter"}, {7, L"EnableUnderlaySection"}, {8, L"BackgroundColor"},
               {9, L"EnableHideForDrillDown"}, {10, L"GroupNumberPerPage"}, {11, L"RecordNumberPerPage"},
               {12, L"EnableClampPageFooter"})
XML_ENUM_TABLE(CFontColorFormulaTypeEnumTagMap, kNoDefaultValue, nullptr,  // 94
               {0, L"Color"}, {1, L"Name"}, {2, L"Style"}, {3, L"Size"}, {4, L"Strikeout"}, {5, L"Underline"})
XML_ENUM_TABLE(CReportStyleEnumTagMap, 255, L"None",  // 95
               {0, L"Standard"}, {1, L"LeadingBreak"}, {2, L"TrailingBreak"}, {3, L"Table"}, {4, L"DropTable"},
               {5, L"ExecutiveLeadingBreak"}, {6, L"ExecutiveTrailingBreak"}, {7, L"Shade"}, {8, L"RedBlueBorder"},
               {9, L"MaroonTealBox"}, {255, L"None"}, {256, L"WithChart"})
XML_ENUM_TABLE(CRptrReportFlagEnumTagMap, 0, L"False",  // 96
               {0, L"False"}, {1, L"True"})
XML_ENUM_TABLE(CReportExportFormatEnumTagMap, kNoDefaultValue, nullptr,  // 97
               {0, L"Marrowind"}, {1, L"MSWord"}, {2, L"MSExcel"}, {3, L"RTF"}, {4, L"HTML"}, {5, L"PDF"},
               {6, L"RecordToMSExcel"}, {7, L"Text"}, {8, L"CharacterSeparatedValues"}, {9, L"TabSeparatedText"},
               {10, L"EditableRTF"}, {11, L"XML"}, {12, L"ReportDefinition"}, {13, L"PaginatedTxt"},
               {14, L"PaginatedTtx"}, {15, L"MHTML"}, {16, L"RecordToMSExcel2007"}, {17, L"RPTR"})
XML_ENUM_TABLE(CHyperlinkTypeEnumTagMap, kNoDefaultValue, nullptr,  // 98
               {0, L"Website"}, {1, L"Email"}, {2, L"Html"}, {3, L"Marrowind"}, {4, L"WebsiteFieldValue"},
               {5, L"EmailFieldValue"}, {6, L"Undefined"}, {7, L"Drilldown"}, {8, L"ReportObject"})
XML_ENUM_TABLE(CReadingOrderEnumTagMap, kNoDefaultValue, nullptr,  // 99
               {0, L"LeftToRight"}, {1, L"RightToLeft"})
XML_ENUM_TABLE(CLineSpacingTypeEnumTagMap, kNoDefaultValue, nullptr,  // 100
               {0, L"Multiple"}, {1, L"Exact"})
XML_ENUM_TABLE(CCSVExportModeEnumTagMap, kNoDefaultValue, nullptr,  // 101
               {-1, L"Legacy"}, {0, L"Standard"})
XML_ENUM_TABLE(CCSVExportSectionsOptionEnumTagMap, kNoDefaultValue, nullptr,  // 102
               {0, L"Export"}, {1, L"ExportIsolated"}, {2, L"DoNotExport"})
XML_ENUM_TABLE(CCrossTabChartOrientationEnumTagMap, kNoDefaultValue, nullptr,  // 103
               {0, L"FirstRow"}, {1, L"BothRows"}, {2, L"FirstColumn"}, {3, L"BothColumns"}, {4, L"MixedRowColumn"},
               {5, L"MixedColumnRow"}, {6, L"NoData"})
XML_ENUM_TABLE(CSearchModeEnumTagMap, kNoDefaultValue, nullptr,  // 104
               {0, L"Forward"}, {1, L"Backward"})
XML_ENUM_TABLE(CExportCharsetTypeEnumTagMap, kNoDefaultValue, nullptr,  // 105
               {0, L"UTF-8"}, {1, L"UTF-16LE"}, {2, L"UTF-16BE"})
XML_ENUM_TABLE(CPageAreaExportTypeEnumTagMap, kNoDefaultValue, nullptr,  // 106
               {0, L"AsInReport"}, {1, L"OncePerReport"}, {2, L"DoNotExport"})
XML_ENUM_TABLE(CReportKindEnumTagMap, 0, L"ColumnarReport",  // 107
               {0, L"ColumnarReport"}, {1, L"LabelReport"}, {2, L"MultiColumnReport"})
XML_ENUM_TABLE(CReportObjectInstanceTypeEnumTagMap, kNoDefaultValue, nullptr,  // 108
               {1, L"FieldObjectInstance"}, {2, L"FieldObjectInstanceInGrid"}, {3, L"NumericFieldObjectInstance"},
               {4, L"NumericFieldObjectInstanceInGrid"}, {5, L"TextObjectInstance"},
               {6, L"TextObjectInstanceInGrid"}, {7, L"StringFieldObjectInstance"},
               {8, L"StringFieldObjectInstanceInGrid"}, {9, L"SubreportObjectInstance"}, {10, L"OleObjectInstance"},
               {11, L"ChartObjectInstance"}, {12, L"BlobFieldObjectInstance"}, {13, L"MapObjectInstance"},
               {14, L"PlaceHolderObjectInstance"}, {15, L"CrossTabObjectInstance"}, {16, L"OlapObjectInstance"},
               {17, L"OlapSectionHeadInstance"}, {18, L"FlashObjectInstance"})
XML_ENUM_TABLE(CAnalysisGridTypeEnumTagMap, kNoDefaultValue, nullptr,  // 109
               {0, L"GroupAnalysisGrid"}, {1, L"DetailAnalysisGrid"}, {2, L"CrossTabAnalysisGrid"},
               {3, L"OlapAnalysisGrid"})
XML_ENUM_TABLE(CImageFormatEnumTagMap, kNoDefaultValue, nullptr,  // 110
               {1, L"DIBImage"}, {2, L"JPEGImage"}, {3, L"Metafile"}, {4, L"EnhancedMetafile"},
               {5, L"SWF"})
XML_ENUM_TABLE(CGridLineTypeEnumTagMap, kNoDefaultValue, nullptr,  // 111
               {-1, L"GridLineTypeUndefined"}, {0, L"RowLabelsVerticalLine"}, {1, L"RowLabelsHorizontalLine"},
               {2, L"RowLabelsTopBorder"}, {3, L"RowLabelsBottomBorder"}, {4, L"RowLabelsLeftBorder"},
               {5, L"RowLabelsRightBorder"}, {6, L"ColumnLabelsVerticalLine"}, {7, L"ColumnLabelsHorizontalLine"},
               {8, L"ColumnLabelsTopBorder"}, {9, L"ColumnLabelsBottomBorder"}, {10, L"ColumnLabelsLeftBorder"},
               {11, L"ColumnLabelsRightBorder"}, {12, L"CellsVerticalLine"}, {13, L"CellsHorizontalLine"},
               {14, L"CellsBottomBorder"}, {15, L"CellsRightBorder"}, {16, L"RowCellGrandTotalLine"},
               {17, L"RowLabelGrandTotalLine"}, {18, L"ColumnCellGrandTotalLine"},
               {19, L"ColumnLabelGrandTotalLine"})
XML_ENUM_TABLE(COverriddenPropertyEnumTagMap, kNoDefaultValue, nullptr,  // 112
               {0, L"LeftLineStyle"}, {1, L"RightLineStyle"}, {2, L"TopLineStyle"}, {3, L"BottomLineStyle"},
               {4, L"HasDropShadow"}, {5, L"BackgroundColor"}, {6, L"BorderColor"}, {7, L"EnableTightHorizontal"},
               {8, L"Font"}, {9, L"Color"}, {10, L"Visible"}, {11, L"Rotation"}, {12, L"StyleSheetName"},
               {13, L"HorizontalAlignment"}, {14, L"EnableUnderlaySection"}, {15, L"VerticalAlignment"})
XML_ENUM_TABLE(CRuntimeParagraphElementKindEnumTagMap, kNoDefaultValue, nullptr,  // 113
               {0, L"Invalid"}, {1, L"FieldElement"}, {2, L"TextElement"}, {3, L"TabElement"})
XML_ENUM_TABLE(CRuntimeFieldKindEnumTagMap, kNoDefaultValue, nullptr,  // 114
               {0, L"UnknownField"}, {1, L"DatabaseField"}, {2, L"OlapDimensionField"}, {3, L"OlapDataField"},
               {4, L"OlapCrossTabField"}, {5, L"FormulaField"}, {6, L"SummaryField"}, {7, L"SpecialVarField"},
               {8, L"GroupNameField"}, {9, L"PromptingVarField"})

#undef XML_ENUM_TABLE

// Defined in one translation unit in list order, so that they are built in load order and
// destroyed in reverse.
#define XML_ENUM_TABLE_INSTANCE(name) const name name::instance_(k##name##Defaults.value, k##name##Defaults.tag);
VELLUMARK_XML_ENUM_TABLES(XML_ENUM_TABLE_INSTANCE)
#undef XML_ENUM_TABLE_INSTANCE

namespace {

// Adjacent literals join, so L"" followed by the name as a string becomes one wide literal, such
// as L"CDateConditionEnumTagMap". The row pairs it with that table's Instance().
#define XML_ENUM_TABLE_INFO(name) {L"" #name, name::Instance()},
// Follows the order of VELLUMARK_XML_ENUM_TABLES, the same list that defined the instances above,
// so no instance can be left out of this array. The language does not fix the order in which
// different source files build their static objects, so the tables must not be relied on from a
// static initialiser in another file.
const EnumXmlTagTableInfo kTables[] = {VELLUMARK_XML_ENUM_TABLES(XML_ENUM_TABLE_INFO)};
#undef XML_ENUM_TABLE_INFO
// The count is a constant kept apart from the list, and a caller that gets only a pointer needs it
// to know where the rows end. A table added to the list alone stops the build here.
static_assert(sizeof(kTables) / sizeof(kTables[0]) == kEnumXmlTagTableCount, "one row per table");

}  // namespace

// Lends the static array, which the caller must not free. It has no closing marker row, so a walk
// has to stop after kEnumXmlTagTableCount rows.
const EnumXmlTagTableInfo* EnumXmlTagTables() { return kTables; }

}  // namespace _xml_util
