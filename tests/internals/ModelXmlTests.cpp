// Saving nodes, identifiers, sections and subreport contexts into MSXML elements and loading
// them back.
#include <gtest/gtest.h>

#include <cwchar>
#include <string>

#include "TestXmlContext.h"
#include "tests/support/TestSupport.h"
#include "tests/support/XmlDocument.h"
#include "vellumark.h"
#include "vellumark_internal.h"
#include "tests/support/FakeObject.h"

using test::Bstr;
using test::ComPtr;
using test::NewDocument;
using test::NewElement;

namespace {

// The caller's body brings its own outer element, such as the S or P used below, and that element
// is what a load is given.
ComPtr<IXMLDOMElement> Parsed(IXMLDOMDocument* document, const wchar_t* body) {
    bool parsed = false;
    ComPtr<IXMLDOMElement> element = test::ParsedUnderRoot(document, body, &parsed);
    EXPECT_TRUE(parsed);
    return element;
}

// The text serves both for substring searches and as the message of a failed check.
std::wstring XmlOf(IXMLDOMNode* node) {
    Bstr xml;
    node->get_xml(xml.Put());
    return xml.CStr();
}

// A host factory that makes the library's classes by their registered ProgIDs.
class RegisteredClassFactory : public test::FakeObject<ITPersistXmlFactory> {
public:
    // Appends .1 to the requested type to get the versioned ProgID, so No.Such is looked up as
    // No.Such.1. The out pointer is cleared first, so a name that is not registered returns an
    // error together with a null pointer. The second argument is ignored.
    STDMETHODIMP CreateObject(LPCWSTR type, LPCWSTR, REFIID riid, void** out) override {
        *out = nullptr;
        CLSID clsid;
        if (FAILED(CLSIDFromProgID((std::wstring(type) + L".1").c_str(), &clsid))) return CLASS_E_CLASSNOTAVAILABLE;
        return CoCreateInstance(clsid, nullptr, CLSCTX_INPROC_SERVER, riid, out);
    }
};

// Shares one context between the saves and loads of a test. Flags that a test sets on it therefore
// apply to every later call in that test, while googletest builds a new fixture for the next one.
class ModelXmlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The context only gets the address of the factory member. Nested objects such as
        // identifiers need it when they are loaded.
        context.factory = &factory;
        document = NewDocument();
        // A fatal failure in SetUp keeps the test body from running, so the tests can use document
        // without checking it.
        ASSERT_TRUE(document);
    }

    template <class I>
    HRESULT Save(I* object, IXMLDOMElement* element) {
        ComPtr<ITPersistXml> persist;
        object->QueryInterface(IID_ITPersistXml, persist.PutVoid());
        return persist->SaveToXml(element, 1, &context);
    }
    template <class I>
    HRESULT Load(I* object, IXMLDOMElement* element) {
        ComPtr<ITPersistXml> persist;
        object->QueryInterface(IID_ITPersistXml, persist.PutVoid());
        return persist->LoadFromXml(element, &context);
    }

    // Declared before the context that points to it: members are destroyed in reverse order, so
    // the factory is still there when the context goes.
    RegisteredClassFactory factory;
    TestXmlContext context;
    ComPtr<IXMLDOMDocument> document;
};

// An identifier is obtained from a node, so a temporary node is made just to carry the name. The
// node is released on return and the identifier has to keep the name without it.
ComPtr<ITMWGroupTreeNodeID> NamedId(const wchar_t* name) {
    ComPtr<ITMWGroupTreeNode> node = test::Create<ITMWGroupTreeNode>(CLSID_GroupTreeNode);
    Bstr text(name);
    node->put_GroupName(text.Get());
    ComPtr<ITMWGroupTreeNodeID> id;
    node->GetGroupInfo(id.Put());
    return id;
}

}  // namespace

// Sets nearly every property, including the two that are not expected to survive, so that their
// absence after the load means something.
TEST_F(ModelXmlTest, ASectionComesBackEqualWithoutHighlightOrGroupNamePath) {
    ComPtr<ITMWSectionInstance> s = test::Create<ITMWSectionInstance>(CLSID_SectionInstance);
    ComPtr<ITMWSectionInstanceEx> ex;
    s.As(ex);
    // The companion setter keeps this very pointer, as the address check after the save shows, so
    // the array must outlive its use by the section.
    wchar_t arenaName[] = L"Group Header #1";
    ex->setSectionName(arenaName);
    Bstr style(L"Heading"), path(L"World\\Europe");
    s->put_StyleSheetName(style.Get());
    s->put_GroupNamePath(path.Get());
    // Kind 3 is the value that is saved as the tag GroupHeader, which is searched for below.
    s->put_Kind(static_cast<QvAreaSectionKindEnum>(3));
    s->put_OverriddenInfo(0x580);
    s->put_BackgroundColor(0xFFEEDD);
    s->put_EnableUnderlaySection(VARIANT_TRUE);
    s->put_Highlight(VARIANT_TRUE);
    s->put_OffsetInPageX(-5);
    s->put_OffsetInPageY(120);
    s->put_Width(9000);
    s->put_Height(400);
    s->put_GroupTreeNodeID(NamedId(L"Europe").Get());
    ComPtr<ITMWReportObjectInstances> objects;
    s->get_ReportObjectInstances(objects.Put());

    ComPtr<IXMLDOMElement> element = NewElement(document.Get());
    ASSERT_EQ(S_OK, Save(s.Get(), element.Get()));
    std::wstring xml = XmlOf(element.Get());
    EXPECT_NE(std::wstring::npos, xml.find(L"<Kind>GroupHeader</Kind>")) << xml;
    EXPECT_NE(std::wstring::npos, xml.find(L"<SectionName>Group Header #1</SectionName>")) << xml;
    EXPECT_EQ(std::wstring::npos, xml.find(L"Highlight")) << xml;
    LPWSTR raw = nullptr;
    ex->getSectionName(&raw);
    EXPECT_EQ(arenaName, raw) << "a save makes owned copies but leaves the current value";

    ComPtr<ITMWSectionInstance> loaded = test::Create<ITMWSectionInstance>(CLSID_SectionInstance);
    ASSERT_EQ(S_OK, Load(loaded.Get(), element.Get()));
    VARIANT_BOOL equal = VARIANT_FALSE;
    // Equality holds although Highlight is true in the source and false in the copy. Equals
    // therefore says nothing about such unsaved properties, and they are read one by one
    // afterwards.
    EXPECT_EQ(S_OK, loaded->Equals(s.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    VARIANT_BOOL highlight = VARIANT_TRUE;
    loaded->get_Highlight(&highlight);
    EXPECT_EQ(VARIANT_FALSE, highlight);
    // Starts with a text, so that a null result shows the getter replaced it and did not just
    // leave it alone.
    Bstr loadedPath(L"stale");
    loaded->get_GroupNamePath(loadedPath.Put());
    EXPECT_EQ(nullptr, loadedPath.Get()) << "not saved, and the loaded identifier has none";
    ComPtr<ITMWGroupTreeNodeID> id;
    loaded->get_GroupTreeNodeID(id.Put());
    ASSERT_TRUE(id);
    Bstr idName;
    id->get_GroupName(idName.Put());
    EXPECT_STREQ(L"Europe", idName.Get());
}

TEST_F(ModelXmlTest, AKindWithoutATagIsSavedAsANullTagAndLoadingItKeepsTheKind) {
    ComPtr<ITMWSectionInstance> s = test::Create<ITMWSectionInstance>(CLSID_SectionInstance);
    // Kind 6 has no tag, so the element is written but marked as null.
    s->put_Kind(static_cast<QvAreaSectionKindEnum>(6));
    ComPtr<IXMLDOMElement> element = NewElement(document.Get());
    ASSERT_EQ(S_OK, Save(s.Get(), element.Get()));
    std::wstring xml = XmlOf(element.Get());
    EXPECT_NE(std::wstring::npos, xml.find(L"<Kind xsi:nil=\"true\"")) << xml;

    ComPtr<ITMWSectionInstance> loaded = test::Create<ITMWSectionInstance>(CLSID_SectionInstance);
    // 4 differs from the saved 6, so reading 4 after the load proves that the null element left
    // the old value in place.
    loaded->put_Kind(static_cast<QvAreaSectionKindEnum>(4));
    ASSERT_EQ(S_OK, Load(loaded.Get(), element.Get()));
    QvAreaSectionKindEnum kind{};
    loaded->get_Kind(&kind);
    EXPECT_EQ(4, kind);

    // With this flag the null element is left out altogether instead of being written as null.
    context.flags = TPXML_SKIP_NULL_VALUES;
    ComPtr<IXMLDOMElement> skipped = NewElement(document.Get());
    ASSERT_EQ(S_OK, Save(s.Get(), skipped.Get()));
    xml = XmlOf(skipped.Get());
    // The searched text ends right after the element name, so it would find the element with or
    // without attributes.
    EXPECT_EQ(std::wstring::npos, xml.find(L"<Kind")) << xml;
}

// The name is loaded first and the nested identifier then fails, because its type cannot be
// created. By that time the text Before has been replaced, so the section must answer with After
// and not with the old string.
TEST_F(ModelXmlTest, AFailedLoadLeavesNoNamePointingAtAFreedCopy) {
    ComPtr<ITMWSectionInstance> s = test::Create<ITMWSectionInstance>(CLSID_SectionInstance);
    Bstr before(L"Before");
    s->put_SectionName(before.Get());
    ComPtr<IXMLDOMElement> element =
        Parsed(document.Get(),
               L"<S><SectionName>After</SectionName><GroupTreeNodeID xsi:type=\"No.Such\" version=\"2\"/></S>");
    EXPECT_TRUE(FAILED(Load(s.Get(), element.Get())));
    ComPtr<IErrorInfo> error;
    // GetErrorInfo answers S_OK only when the thread has an error object, so this also proves that
    // the load left one. The call takes the object off the thread, so it can be fetched only once.
    ASSERT_EQ(S_OK, GetErrorInfo(0, error.Put()));
    Bstr description;
    error->GetDescription(description.Put());
    EXPECT_NE(nullptr, wcsstr(description.CStr(), L"No.Such")) << description.CStr();
    Bstr name;
    ASSERT_EQ(S_OK, s->get_SectionName(name.Put()));
    EXPECT_STREQ(L"After", name.Get());
}

// The source has the path 1, 2 and the loaded node has none, yet the two compare equal: the path
// takes no part in Equals and is checked through the level instead.
TEST_F(ModelXmlTest, ANodeComesBackWithNameFlagsAndChildrenButNoPath) {
    ComPtr<ITMWGroupTreeNode> node = test::Create<ITMWGroupTreeNode>(CLSID_GroupTreeNode);
    ComPtr<ITMWGroupTreeNodeEx> ex;
    node.As(ex);
    wchar_t name[] = L"Region";
    ex->setGroupName(name);
    ULONG path[] = {1, 2};
    ex->setGroupPath(2, path);
    node->put_IsVisible(VARIANT_FALSE);
    node->put_IsHierarchicalGroup(VARIANT_TRUE);
    // This number is independent of the subgroups actually held: it is 12 here while only one
    // child is added, and the loaded node reports 1 loaded subgroup.
    node->put_NumberOfChildren(12);
    node->put_LevelInHierarchy(3);
    ComPtr<ITMWGroupTreeNode> child = test::Create<ITMWGroupTreeNode>(CLSID_GroupTreeNode);
    Bstr childName(L"City");
    child->put_GroupName(childName.Get());
    node->AddSubgroup(child.Get());

    ComPtr<IXMLDOMElement> element = NewElement(document.Get());
    ASSERT_EQ(S_OK, Save(node.Get(), element.Get()));
    ComPtr<ITMWGroupTreeNode> loaded = test::Create<ITMWGroupTreeNode>(CLSID_GroupTreeNode);
    ASSERT_EQ(S_OK, Load(loaded.Get(), element.Get()));
    VARIANT_BOOL equal = VARIANT_FALSE;
    EXPECT_EQ(S_OK, loaded->Equals(node.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal) << XmlOf(element.Get());
    // Starts at -1, so the 0 expected below must come from the getter; a node without a path is at
    // level 0.
    LONG level = -1, count = 0;
    loaded->get_GroupLevel(&level);
    EXPECT_EQ(0, level);
    loaded->GetNumberOfLoadedSubgroups(&count);
    EXPECT_EQ(1, count);
}

// The containing group's identifier is a nested object that the load has to create anew. The two
// contexts hold different identifier objects and still compare equal, so Equals looks at content
// and not at addresses.
TEST_F(ModelXmlTest, ASubreportContextComesBackEqualWithANewIdentifier) {
    ComPtr<ITMWSubreportContext> ctx = test::Create<ITMWSubreportContext>(CLSID_SubreportContext);
    Bstr name(L"Orders");
    ctx->put_SubreportName(name.Get());
    ctx->put_SubreportIndex(2);
    ctx->put_PageNumber(7);
    ComPtr<ITMWGroupTreeNodeID> id = NamedId(L"Europe");
    ctx->put_ContainingGroupInfo(id.Get());
    ComPtr<IXMLDOMElement> element = NewElement(document.Get());
    ASSERT_EQ(S_OK, Save(ctx.Get(), element.Get()));
    ComPtr<ITMWSubreportContext> loaded = test::Create<ITMWSubreportContext>(CLSID_SubreportContext);
    ASSERT_EQ(S_OK, Load(loaded.Get(), element.Get()));
    VARIANT_BOOL equal = VARIANT_FALSE;
    EXPECT_EQ(S_OK, loaded->Equals(ctx.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    ComPtr<ITMWGroupTreeNodeID> loadedId;
    loaded->get_ContainingGroupInfo(loadedId.Put());
    ASSERT_TRUE(loadedId);
    EXPECT_NE(id.Get(), loadedId.Get());
}

// Covers two loads: one from a fully saved page, and one from an element with a single child that
// is loaded into a page already holding other values.
TEST_F(ModelXmlTest, APageComesBackEqualWithoutTitleOrPrinterInformation) {
    ComPtr<ITMWPageObjectInstance> page = test::Create<ITMWPageObjectInstance>(CLSID_PageObjectInstance);
    page->put_PageWidth(12240);
    page->put_LastPageNumber(-1);
    page->put_IsPageComplete(VARIANT_FALSE);
    Bstr name(L"Sales"), title(L"Quarterly");
    page->put_ReportName(name.Get());
    page->put_ReportTitle(title.Get());
    wchar_t driver[] = L"Laser";
    // The driver name and the title are words that occur nowhere else in this page, so a plain
    // search of the saved text is enough to show that neither was written.
    page->setPrinterInfo(driver, static_cast<QvPaperOrientationEnum>(2), static_cast<QvPaperSizeEnum>(9), 1, 2,
                         VARIANT_TRUE, VARIANT_TRUE);
    ComPtr<ITMWSectionInstances> sections;
    page->get_SectionInstances(sections.Put());
    ComPtr<ITMWSectionInstance> section = test::Create<ITMWSectionInstance>(CLSID_SectionInstance);
    Bstr sectionName(L"Details");
    section->put_SectionName(sectionName.Get());
    sections->Add(section.Get());
    ComPtr<ITMWLineObjectInstances> lines;
    page->get_LineObjectInstances(lines.Put());
    ComPtr<ITMWBoxObjectInstances> boxes;
    page->get_BoxObjectInstances(boxes.Put());
    page->put_DrillDownContext(NamedId(L"Europe").Get());
    ComPtr<ITMWSubreportContext> sub = test::Create<ITMWSubreportContext>(CLSID_SubreportContext);
    page->put_SubreportContext(sub.Get());

    ComPtr<IXMLDOMElement> element = NewElement(document.Get());
    ASSERT_EQ(S_OK, Save(page.Get(), element.Get()));
    std::wstring xml = XmlOf(element.Get());
    EXPECT_EQ(std::wstring::npos, xml.find(L"Quarterly")) << xml;
    EXPECT_EQ(std::wstring::npos, xml.find(L"Laser")) << xml;

    ComPtr<ITMWPageObjectInstance> loaded = test::Create<ITMWPageObjectInstance>(CLSID_PageObjectInstance);
    ASSERT_EQ(S_OK, Load(loaded.Get(), element.Get()));
    VARIANT_BOOL equal = VARIANT_FALSE;
    // Only the source has a title, so equality here also means that Equals does not compare
    // titles.
    EXPECT_EQ(S_OK, loaded->Equals(page.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal) << xml;
    Bstr loadedTitle(L"stale");
    loaded->get_ReportTitle(loadedTitle.Put());
    EXPECT_EQ(nullptr, loadedTitle.Get());
    // Starts at the source's driver name, so the null expected below must have been written by the
    // call.
    LPWSTR loadedDriver = driver;
    QvPaperOrientationEnum orientation{};
    QvPaperSizeEnum size{};
    ULONG width = 0, length = 0;
    VARIANT_BOOL a = 0, b = 0;
    loaded->getPrinterInfo(&loadedDriver, &orientation, &size, &width, &length, &a, &b);
    EXPECT_EQ(nullptr, loadedDriver);

    // Only PageWidth is present. The page is given a last page number of 5 and one section first,
    // which the load must reset even though the element mentions neither.
    ComPtr<IXMLDOMElement> bare = Parsed(document.Get(), L"<P><PageWidth>7</PageWidth></P>");
    ComPtr<ITMWPageObjectInstance> fromBare = test::Create<ITMWPageObjectInstance>(CLSID_PageObjectInstance);
    fromBare->put_LastPageNumber(5);
    ComPtr<ITMWSectionInstances> held;
    fromBare->get_SectionInstances(held.Put());
    held->Add(section.Get());
    ASSERT_EQ(S_OK, Load(fromBare.Get(), bare.Get()));
    VARIANT_BOOL complete = VARIANT_TRUE;
    fromBare->get_IsPageComplete(&complete);
    EXPECT_EQ(VARIANT_FALSE, complete) << "a missing IsPageComplete reads as false";
    LONG last = -1;
    fromBare->get_LastPageNumber(&last);
    EXPECT_EQ(0, last) << "a missing LastPageNumber reads as 0";
    ComPtr<ITMWSectionInstances> after;
    fromBare->get_SectionInstances(after.Put());
    ASSERT_TRUE(after);
    // held still owns the old collection, so its address cannot be reused for the new one and the
    // comparison of pointers is reliable.
    EXPECT_NE(held.Get(), after.Get()) << "the held collection was dropped; the read made a new one";
    LONG count = -1;
    after->get_Count(&count);
    EXPECT_EQ(0, count);
}

// The view context is put on the source only. It is not saved, and the trees still compare equal,
// so it has to be asked for separately at the end.
TEST_F(ModelXmlTest, ATreeComesBackWithItsHierarchyFlagAndRootButNoViewContext) {
    ComPtr<ITMWGroupTree> tree = test::Create<ITMWGroupTree>(CLSID_GroupTree);
    // Puts 1, not VARIANT_TRUE, which is -1. The loaded tree must answer VARIANT_TRUE, so the flag
    // comes back in its standard form.
    tree->put_IsHierarchicalTree(1);
    ComPtr<ITMWGroupTreeNode> root = test::Create<ITMWGroupTreeNode>(CLSID_GroupTreeNode);
    Bstr name(L"All");
    root->put_GroupName(name.Get());
    // The root is a nested object, so loading the tree needs the context's class factory to create
    // a node for it.
    tree->put_TreeRoot(root.Get());
    ComPtr<IMWDebugInfo> holder;
    tree.As(holder);
    holder->put_ViewContext(test::Create<IMWViewContext>(CLSID_ViewContext).Get());

    ComPtr<IXMLDOMElement> element = NewElement(document.Get());
    ASSERT_EQ(S_OK, Save(tree.Get(), element.Get()));
    ComPtr<ITMWGroupTree> loaded = test::Create<ITMWGroupTree>(CLSID_GroupTree);
    ASSERT_EQ(S_OK, Load(loaded.Get(), element.Get()));
    VARIANT_BOOL flag = 0;
    loaded->get_IsHierarchicalTree(&flag);
    EXPECT_EQ(VARIANT_TRUE, flag);
    VARIANT_BOOL equal = VARIANT_FALSE;
    loaded->Equals(tree.Get(), &equal);
    EXPECT_EQ(VARIANT_TRUE, equal);
    ComPtr<IMWDebugInfo> loadedHolder;
    loaded.As(loadedHolder);
    ComPtr<IMWViewContext> view;
    loadedHolder->get_ViewContext(view.Put());
    // A null pointer is the expected answer: the loaded tree neither received a view context nor
    // makes an empty one when asked.
    EXPECT_FALSE(view);
}
