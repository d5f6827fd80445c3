// Field objects saved into MSXML elements and loaded back: the element order of the record
// and the field layer, nested outside objects, strings set through the companion, and loads
// that fail part-way.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "OutsideComponents.h"
#include "TestModule.h"
#include "TestXmlContext.h"
#include "src/reportobjects/FieldObjectInstance.h"
#include "src/reportobjects/grid/FieldObjectInstanceInGrid.h"
#include "tests/support/TestSupport.h"
#include "tests/support/XmlDocument.h"

using test::Bstr;
using test::As;
using test::ComPtr;
using test::NewDocument;
using test::NewElement;

namespace {

// The body holds only child elements, since the wrapper here supplies the one outer Object
// element. A parse failure is recorded with EXPECT because the ASSERT macros return without a
// value and cannot be used in a function that returns one.
ComPtr<IXMLDOMElement> ParsedObject(IXMLDOMDocument* document, const std::wstring& body) {
    bool parsed = false;
    ComPtr<IXMLDOMElement> element = test::ParsedUnderRoot(document, L"<Object>" + body + L"</Object>", &parsed);
    EXPECT_TRUE(parsed) << "the test's XML must parse";
    return element;
}

// Follows the sibling chain from the first child, so the names come out in document order and can
// be compared with an expected list in one step. An element without children gives an empty
// vector. Nodes of other kinds would be listed too, a text node as #text, for example.
std::vector<std::wstring> ChildNames(IXMLDOMElement* element) {
    std::vector<std::wstring> names;
    ComPtr<IXMLDOMNode> node;
    element->get_firstChild(node.Put());
    while (node) {
        Bstr name;
        node->get_nodeName(name.Put());
        names.push_back(name.CStr());
        // The sibling goes into a pointer of its own because the call is still being made on node,
        // which is replaced only afterwards.
        ComPtr<IXMLDOMNode> next;
        node->get_nextSibling(next.Put());
        node = next;
    }
    return names;
}

// The name is passed to selectSingleNode as a query relative to the element, so the first matching
// child is read. Without a match child stays null and get_text is not called, so an absent element
// does not crash the test.
std::wstring ChildText(IXMLDOMElement* element, const wchar_t* name) {
    Bstr query(name);
    ComPtr<IXMLDOMNode> child;
    element->selectSingleNode(query.Get(), child.Put());
    Bstr text;
    if (child) child->get_text(text.Put());
    return text.CStr();
}

template <class C, class I>
ComPtr<I> Make() {
    comkit::ComObject<C>* created = nullptr;
    EXPECT_EQ(S_OK, comkit::ComObject<C>::Create(&created));
    return ComPtr<I>(static_cast<I*>(created));
}

ComPtr<ITMWFieldObjectInstance> NewField() { return Make<CFieldObjectInstance, ITMWFieldObjectInstance>(); }

// Goes through the persistence interface, so the same helper serves the plain field and the grid
// field. The result is returned unchecked and each test asserts it.
HRESULT Save(IUnknown* object, IXMLDOMElement* element, TestXmlContext& context) {
    return As<ITPersistXml>(object)->SaveToXml(element, 0, &context);
}
// Returns the code as it came, because the test of failing loads compares it with one particular
// error.
HRESULT Load(IUnknown* object, IXMLDOMElement* element, TestXmlContext& context) {
    return As<ITPersistXml>(object)->LoadFromXml(element, &context);
}

// What a newly made field writes for its record part, 21 names in saved order. Nothing has been
// put into that field, so Border and ReportPartBookmark are listed even for an object that has
// neither. GroupName is not among them: a group name is not written to the element. A new saved
// element has to be added here at its exact place.
const std::vector<std::wstring> kRecordElements = {
    L"OffsetX", L"OffsetY", L"Width", L"Height", L"ContentHeight", L"Visible", L"SplitAtTop",
    L"SplitAtBottom", L"Kind", L"HorizontalAlignment", L"VerticalAlignment", L"Rotation",
    L"ReportObjectName", L"DataContext", L"HyperLink", L"ToolTipText", L"StyleSheetName", L"Border",
    L"ReportPartBookmark", L"OverriddenInfo", L"Highlight"};
// The 13 names of the field layer, which follow directly after the record's. FieldFormat and
// FieldStrings appear even when the field was given no format and no strings.
const std::vector<std::wstring> kFieldElements = {
    L"FontColor", L"FieldFormat", L"FieldStrings", L"RawData", L"FieldName", L"FieldHasRawValue",
    L"IsConstantField", L"IsPrintTimeField", L"LeftAlignFixedLeft", L"RightAlignFixedRight", L"AllowClipping",
    L"FieldType", L"FieldValueType"};

// Runs once for the plain class and once for the grid class, because the grid class must write the
// same elements and then add its own. The field is saved untouched, so the texts checked below are
// the defaults of a new object.
TEST(FieldObjectXml, TheRecordComesFirstThenTheFieldLayerThenTheCell) {
    for (bool inGrid : {false, true}) {
        SCOPED_TRACE(inGrid ? "in grid" : "plain");
        auto document = NewDocument();
        ASSERT_TRUE(document);
        auto element = NewElement(document.Get());
        // Both arms of the conditional need the same type, so the grid object is made through its
        // own interface and then wrapped again as a plain field pointer. The rest of the loop can
        // treat both alike.
        ComPtr<ITMWFieldObjectInstance> field =
            inGrid ? ComPtr<ITMWFieldObjectInstance>(
                         Make<CFieldObjectInstanceInGrid, ITMWFieldObjectInstanceInGrid>().Get())
                   : NewField();
        TestXmlContext context;
        ASSERT_EQ(S_OK, Save(field.Get(), element.Get(), context));
        // The plain field is expected to give 21 + 13 = 34 names and the grid field 36, with the
        // column before the row.
        std::vector<std::wstring> expected = kRecordElements;
        expected.insert(expected.end(), kFieldElements.begin(), kFieldElements.end());
        if (inGrid) {
            expected.push_back(L"ColumnNumber");
            expected.push_back(L"RowNumber");
        }
        // Comparing the whole vectors catches a missing, an extra and a misplaced element alike.
        EXPECT_EQ(expected, ChildNames(element.Get()));
        // No kind was put, so each class brings its own default, and the tag is the only one of
        // these texts that differs between the two.
        EXPECT_EQ(inGrid ? L"FieldObjectInstanceInGrid" : L"FieldObjectInstance", ChildText(element.Get(), L"Kind"));
        EXPECT_EQ(L"Top", ChildText(element.Get(), L"VerticalAlignment"));
        EXPECT_EQ(L"DatabaseField", ChildText(element.Get(), L"FieldType"));
        EXPECT_EQ(L"unknown", ChildText(element.Get(), L"FieldValueType"));
        Bstr version(L"version");
        VARIANT v;
        VariantInit(&v);
        element->getAttribute(version.Get(), &v);
        // getAttribute gives a null variant when the attribute is missing, so the type is checked
        // before the string member is read. EXPECT instead of ASSERT lets the test go on to
        // VariantClear, which frees the string.
        EXPECT_EQ(VT_BSTR, V_VT(&v));
        if (V_VT(&v) == VT_BSTR) {
            EXPECT_STREQ(L"2", V_BSTR(&v));
        }
        VariantClear(&v);
    }
}

// Gives the source values that are easy to tell from defaults, saves it, parses the saved text
// into a second document and loads a new object from there. Comparing from both sides also covers
// an Equals that would treat its two operands differently.
TEST(FieldObjectXml, ALoadedCopyEqualsItsSource) {
    // The list is built from its tail, since the first node needs the address of the second; read
    // from first it gives x, then y. The nodes are declared outside the loop and so outlive the
    // fields that are given the list. The casts only satisfy the node's non-const member: the
    // literals must never be written to.
    _MWStringListNode second{nullptr, const_cast<LPWSTR>(L"y")};
    _MWStringListNode first{&second, const_cast<LPWSTR>(L"x")};
    for (bool inGrid : {false, true}) {
        SCOPED_TRACE(inGrid ? "in grid" : "plain");
        ComPtr<ITMWFieldObjectInstance> source =
            inGrid ? ComPtr<ITMWFieldObjectInstance>(
                         Make<CFieldObjectInstanceInGrid, ITMWFieldObjectInstanceInGrid>().Get())
                   : NewField();
        // The strings go in as a raw list through the companion interface, while the loaded object
        // is later asked for a collection. The save therefore has to turn the list into elements.
        As<ITMWFieldObjectInstanceEx>(source.Get())->setFieldStrings(&first);
        // The link contains an ampersand and angle brackets, which XML text cannot hold unescaped,
        // so this value tests that escaping on save and parsing on load cancel out.
        Bstr name(L"Orders.Amount"), link(L"http://example.org/a?b=1&c=<2>");
        source->put_FieldName(name.Get());
        source->put_HyperLink(link.Get());
        source->put_OffsetY(-35);
        source->put_Rotation(qvTextRotationAngleRotate270);
        source->put_OverriddenInfo(0x7f);
        source->put_FieldType(mwRuntimeFieldKindSummaryField);
        source->put_FieldValueType(qbFieldValueTypeCurrency);
        source->put_RightAlignFixedRight(VARIANT_TRUE);
        auto format = test::Create<ITMWFieldFormat>(outside::CLSID_FieldFormat);
        ASSERT_TRUE(format) << "the field-format stand-in must be registered";
        format->put_Kind(5);
        source->put_FieldFormat(format.Get());
        auto bookmark = test::Create<ITMWReportPartBookmark>(outside::CLSID_ReportPartBookmark);
        auto id = test::Create<ITMWReportPartID>(outside::CLSID_ReportPartID);
        Bstr part(L"Chart1"), uri(L"rpt://sales");
        id->put_Name(part.Get());
        bookmark->put_ReportURI(uri.Get());
        bookmark->put_ReportPartID(id.Get());
        source->put_ReportPartBookmark(bookmark.Get());
        VARIANT raw;
        // The type is set without a VariantInit because the value is written straight after it. A
        // double owns no memory, so no VariantClear is needed either, and 12.5 has an exact binary
        // form that can be compared without rounding.
        V_VT(&raw) = VT_R8;
        V_R8(&raw) = 12.5;
        source->put_RawData(raw);
        if (inGrid) {
            auto cell = As<ITMWFieldObjectInstanceInGrid>(source.Get());
            cell->put_RowNumber(4);
            cell->put_ColumnNumber(9);
        }

        auto document = NewDocument();
        auto element = NewElement(document.Get());
        TestXmlContext saving;
        ASSERT_EQ(S_OK, Save(source.Get(), element.Get(), saving));

        // Loaded from the saved text, as a reader of the file would.
        Bstr xml;
        document->get_xml(xml.Put());
        // A separate document makes sure that the load sees only what the text carried, not nodes
        // left over from the save.
        auto reread = NewDocument();
        VARIANT_BOOL ok = VARIANT_FALSE;
        reread->loadXML(xml.Get(), &ok);
        ASSERT_EQ(VARIANT_TRUE, ok);
        ComPtr<IXMLDOMElement> root, loadedElement;
        reread->get_documentElement(root.Put());
        ComPtr<IXMLDOMNode> node;
        // Relies on NewElement having put its element directly under the document's root as the
        // first child, so that the saved object is found here again.
        root->get_firstChild(node.Put());
        // get_firstChild hands out a general node, while the load takes an element, hence the
        // extra query.
        node->QueryInterface(IID_IXMLDOMElement, loadedElement.PutVoid());

        ComPtr<ITMWFieldObjectInstance> loaded =
            inGrid ? ComPtr<ITMWFieldObjectInstance>(
                         Make<CFieldObjectInstanceInGrid, ITMWFieldObjectInstanceInGrid>().Get())
                   : NewField();
        TestXmlContext loading;
        ASSERT_EQ(S_OK, Load(loaded.Get(), loadedElement.Get(), loading));
        VARIANT_BOOL equal = VARIANT_FALSE;
        ASSERT_EQ(S_OK, loaded->Equals(source.Get(), &equal));
        EXPECT_EQ(VARIANT_TRUE, equal);
        ASSERT_EQ(S_OK, source->Equals(loaded.Get(), &equal));
        EXPECT_EQ(VARIANT_TRUE, equal);

        ComPtr<StringCollection> strings;
        loaded->get_FieldStrings(strings.Put());
        LONG count = 0;
        // Two strings went in, x and y, so a count of 2 shows that the whole list was saved and
        // not just its head.
        strings->get_Count(&count);
        EXPECT_EQ(2, count) << "the loaded collection answers FieldStrings";
        Bstr text;
        loaded->GetObjectText(text.Put());
        EXPECT_STREQ(L"", text.Get()) << "the text still comes from the list, which a loaded object lacks";
    }
}

TEST(FieldObjectXml, StringsSetThroughTheCompanionAreSaved) {
    auto field = NewField();
    auto ex = As<ITMWReportObjectInstanceEx>(field.Get());
    auto fieldEx = As<ITMWFieldObjectInstanceEx>(field.Get());
    // These setters take plain pointers, and the address check further down shows that the object
    // keeps the pointer itself. The arrays therefore have to stay alive until the load has
    // replaced them.
    wchar_t tip[] = L"from the arena";
    wchar_t fieldName[] = L"Arena.Field";
    wchar_t group[] = L"Group 1";
    ex->setToolTipText(tip);
    fieldEx->setFieldName(fieldName);
    ex->setGroupName(group);
    auto document = NewDocument();
    auto element = NewElement(document.Get());
    TestXmlContext context;
    ASSERT_EQ(S_OK, Save(field.Get(), element.Get(), context));
    EXPECT_EQ(L"from the arena", ChildText(element.Get(), L"ToolTipText"));
    EXPECT_EQ(L"Arena.Field", ChildText(element.Get(), L"FieldName"));
    LPWSTR current = nullptr;
    ex->getToolTipText(&current);
    // EXPECT_EQ on two wide-character pointers compares addresses, not text. It would fail if the
    // save had switched the object over to its owned copy.
    EXPECT_EQ(tip, current) << "the current value stays where it points";

    // Loading re-points every string at its owned copy, the group name included.
    ASSERT_EQ(S_OK, Load(field.Get(), element.Get(), context));
    // The address must now differ while the text stays the same, which together show a copy and
    // not a lost value.
    ex->getToolTipText(&current);
    EXPECT_NE(tip, current);
    EXPECT_STREQ(L"from the arena", current);
    Bstr groupName;
    // The group name is not among the saved elements, so this text cannot have come from the XML.
    // It can only come from the copy that the object made while saving.
    field->get_GroupName(groupName.Put());
    EXPECT_STREQ(L"Group 1", groupName.Get()) << "the save made an owned copy of the group name too";
}

// Gets the expected error from the system by attempting the same kind of conversion, text abc to a
// 32-bit integer, so that no error code has to be written into the test. Only the text is cleared,
// because an integer or empty variant owns nothing.
HRESULT ConversionFailure() {
    VARIANT text, number;
    V_VT(&text) = VT_BSTR;
    V_BSTR(&text) = SysAllocString(L"abc");
    VariantInit(&number);
    HRESULT hr = VariantChangeTypeEx(&number, &text, MAKELCID(0x0809, SORT_DEFAULT), 0, VT_I4);
    VariantClear(&text);
    return hr;
}

TEST(FieldObjectXml, ALoadThatFailsPartWayLeavesEveryStringReadable) {
    const HRESULT expected = ConversionFailure();
    // If the conversion succeeded, the comparison below would demand a successful load, so the
    // test stops here instead.
    ASSERT_TRUE(FAILED(expected));
    struct Case {
        const char* name;
        std::wstring body;
        const wchar_t* tipAfter;
    };
    // In the first case the error comes before the tooltip is read, so the value put beforehand,
    // before, must still be there. In the second the tooltip has already been changed to loaded
    // when the error comes, and it stays: a failed load does not roll back.
    const Case cases[] = {
        {"OffsetX fails first", L"<OffsetX>abc</OffsetX><ToolTipText>loaded</ToolTipText>", L"before"},
        // The strings are replaced before OverriddenInfo fails.
        {"OverriddenInfo fails after the strings",
         L"<ToolTipText>loaded</ToolTipText><ReportObjectName>N</ReportObjectName><OverriddenInfo>abc</OverriddenInfo>",
         L"loaded"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto field = NewField();
        auto ex = As<ITMWReportObjectInstanceEx>(field.Get());
        Bstr before(L"before"), name(L"old name"), context(L"ctx");
        // The object starts with strings of both origins: two given through the put methods, and
        // the data context set as a raw pointer below. A load that stops half-way must leave
        // either kind readable.
        field->put_ToolTipText(before.Get());
        field->put_ReportObjectName(name.Get());
        wchar_t arena[] = L"arena";
        ex->setDataContext(arena);
        field->put_Kind(mwObjectInstanceKindStringFieldObject);
        auto document = NewDocument();
        auto element = ParsedObject(document.Get(), c.body);
        TestXmlContext xml;
        // The load has to hand the conversion's error on unchanged, not replace it with a general
        // failure.
        EXPECT_EQ(expected, Load(field.Get(), element.Get(), xml));

        Bstr value;
        ASSERT_EQ(S_OK, field->get_ToolTipText(value.Put()));
        EXPECT_STREQ(c.tipAfter, value.Get());
        // The braces give an initializer_list of member pointers, which works only because the six
        // getters have the same signature. Only their success is checked: the point is that each
        // string can still be read, whichever step the load had reached.
        const auto getters = {&ITMWReportObjectInstance::get_ReportObjectName, &ITMWReportObjectInstance::get_DataContext,
                              &ITMWReportObjectInstance::get_HyperLink, &ITMWReportObjectInstance::get_StyleSheetName,
                              &ITMWReportObjectInstance::get_GroupName, &ITMWReportObjectInstance::get_GroupNamePath};
        for (auto get : getters) EXPECT_EQ(S_OK, (field.Get()->*get)(value.Put()));
        LPWSTR raw = nullptr;
        // Reads the current pointer directly, so the text behind it is checked as well as the copy
        // that get_ToolTipText hands out.
        ex->getToolTipText(&raw);
        EXPECT_STREQ(c.tipAfter, raw);
    }
}

// Values are put first so that a kept value can be told from a reset one. The load still reports
// S_OK, and Rotate90 is applied although it comes after two tags that match nothing, so an unknown
// tag does not end the load.
TEST(FieldObjectXml, TagsTheMapsDoNotHoldKeepTheValue) {
    auto field = NewField();
    field->put_Kind(mwObjectInstanceKindStringFieldObject);
    field->put_HorizontalAlignment(qvAlignmentRight);
    field->put_FieldType(mwRuntimeFieldKindFormulaField);
    auto document = NewDocument();
    // NoSuchKind and Nonsense are in no map, and right fails only by its lower-case first letter.
    // Rotate90 is the one valid tag here.
    auto element = ParsedObject(document.Get(),
                                L"<Kind>NoSuchKind</Kind><HorizontalAlignment>right</HorizontalAlignment>"
                                L"<Rotation>Rotate90</Rotation><FieldType>Nonsense</FieldType>");
    TestXmlContext xml;
    ASSERT_EQ(S_OK, Load(field.Get(), element.Get(), xml));
    MwObjectInstanceKindEnum kind{};
    field->get_Kind(&kind);
    EXPECT_EQ(mwObjectInstanceKindStringFieldObject, kind);
    QvAlignmentEnum alignment{};
    field->get_HorizontalAlignment(&alignment);
    EXPECT_EQ(qvAlignmentRight, alignment) << "tags are compared with letter case";
    QvTextRotationAngleEnum rotation{};
    field->get_Rotation(&rotation);
    EXPECT_EQ(qvTextRotationAngleRotate90, rotation);
    // No vertical alignment was put and the element is absent, so Top is simply the default of a
    // new field.
    QvAlignmentEnum vertical{};
    field->get_VerticalAlignment(&vertical);
    EXPECT_EQ(qvAlignmentTop, vertical) << "a missing element keeps the value";
    MwRuntimeFieldKindEnum type{};
    field->get_FieldType(&type);
    EXPECT_EQ(mwRuntimeFieldKindFormulaField, type);
    // Starts as true, so that a false result must have been written by the getter.
    VARIANT_BOOL visible = VARIANT_TRUE;
    field->get_Visible(&visible);
    EXPECT_EQ(VARIANT_FALSE, visible) << "a missing boolean reads false";
}

}  // namespace
