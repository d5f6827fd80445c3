// Saving collections into MSXML elements and loading them back, with test items made by a
// host context's factory.
#include <gtest/gtest.h>

#include <cwchar>
#include <cwctype>
#include <string>
#include <vector>

#include "CountingDom.h"
#include "TestItems.h"
#include "TestModule.h"
#include "src/reportobjects/LineObjectInstances.h"
#include "src/reportobjects/ReportObjectInstances.h"
#include "src/formatting/RuntimeParagraphs.h"
#include "src/formatting/RuntimeTabStops.h"
#include "src/page/SectionInstances.h"
#include "tests/support/TestSupport.h"
#include "tests/support/XmlDocument.h"

using test::Bstr;
using test::ComPtr;
using test::NewDocument;

namespace {

// A new element of that name under the document's root, which declares the namespace of
// "xsi:type" as a saved document's root does.
ComPtr<IXMLDOMElement> RootElement(IXMLDOMDocument* document, const wchar_t* name) {
    // The namespace is declared on the root and not on the returned element, so the tests can
    // count that element's attributes without the declaration among them.
    ComPtr<IXMLDOMElement> root, element;
    Bstr rootTag(L"Document"), tag(name), xmlns(L"xmlns:xsi");
    document->createElement(rootTag.Get(), root.Put());
    VARIANT uri;
    V_VT(&uri) = VT_BSTR;
    V_BSTR(&uri) = SysAllocString(L"http://www.w3.org/2001/XMLSchema-instance");
    root->setAttribute(xmlns.Get(), uri);
    // setAttribute does not take ownership of the string in the variant, so it is freed here.
    VariantClear(&uri);
    ComPtr<IXMLDOMNode> added;
    document->appendChild(root.Get(), added.Put());
    document->createElement(tag.Get(), element.Put());
    root->appendChild(element.Get(), added.Put());
    return element;
}

// The root element of a document parsed from text.
ComPtr<IXMLDOMElement> ParsedElement(IXMLDOMDocument* document, const wchar_t* xml) {
    Bstr text(xml);
    VARIANT_BOOL ok = VARIANT_FALSE;
    document->loadXML(text.Get(), &ok);
    // A parse failure is reported but does not stop the helper, and the root returned is then
    // null.
    EXPECT_EQ(VARIANT_TRUE, ok) << "the test's XML must parse";
    ComPtr<IXMLDOMElement> root;
    document->get_documentElement(root.Put());
    return root;
}

// The collection's element as a reader of the saved text sees it: the whole document parsed
// again into a new one.
ComPtr<IXMLDOMElement> AsSaved(IXMLDOMDocument* saved, IXMLDOMDocument* fresh) {
    Bstr xml;
    saved->get_xml(xml.Put());
    VARIANT_BOOL ok = VARIANT_FALSE;
    fresh->loadXML(xml.Get(), &ok);
    EXPECT_EQ(VARIANT_TRUE, ok);
    ComPtr<IXMLDOMElement> root;
    fresh->get_documentElement(root.Put());
    ComPtr<IXMLDOMNode> first;
    // The element under test is the root's only child, so the first child is the right one. If
    // parsing failed or nothing is there, the result is null, which callers check before using it.
    if (root) root->get_firstChild(first.Put());
    ComPtr<IXMLDOMElement> element;
    if (first) first->QueryInterface(IID_IXMLDOMElement, element.PutVoid());
    return element;
}

std::wstring XmlOf(IXMLDOMNode* node) {
    Bstr xml;
    node->get_xml(xml.Put());
    return xml.CStr();
}

std::wstring AttributeOf(IXMLDOMElement* element, const wchar_t* name) {
    Bstr n(name);
    VARIANT value;
    VariantInit(&value);
    element->getAttribute(n.Get(), &value);
    // An attribute that is not present does not come back as a string, so it reads as "(none)" and
    // can be told from one that is present but empty.
    std::wstring text = V_VT(&value) == VT_BSTR ? V_BSTR(&value) : L"(none)";
    VariantClear(&value);
    return text;
}

std::vector<ComPtr<IXMLDOMElement>> ChildElements(IXMLDOMNode* node) {
    std::vector<ComPtr<IXMLDOMElement>> elements;
    ComPtr<IXMLDOMNodeList> children;
    node->get_childNodes(children.Put());
    LONG length = 0;
    children->get_length(&length);
    for (LONG i = 0; i < length; ++i) {
        ComPtr<IXMLDOMNode> child;
        children->get_item(i, child.Put());
        ComPtr<IXMLDOMElement> element;
        // Text and comment nodes do not answer IXMLDOMElement and are passed over, so the result
        // can be shorter than the child list.
        if (SUCCEEDED(child->QueryInterface(IID_IXMLDOMElement, element.PutVoid()))) elements.push_back(element);
    }
    return elements;
}

// Counts nodes of every kind, so together with ChildElements it shows whether anything besides
// elements was written.
LONG ChildNodeCount(IXMLDOMNode* node) {
    ComPtr<IXMLDOMNodeList> children;
    node->get_childNodes(children.Put());
    LONG length = -1;
    children->get_length(&length);
    return length;
}

LONG AttributeCount(IXMLDOMElement* element) {
    ComPtr<IXMLDOMNamedNodeMap> attributes;
    element->get_attributes(attributes.Put());
    LONG length = -1;
    attributes->get_length(&length);
    return length;
}

// Gives each test an empty document and a host context, and runs it for every class in Cases. The
// item tag and type name come from the class and its item traits, so the XML built here follows
// them.
template <class C>
class CollectionXmlTest : public ::testing::Test {
protected:
    using Coll = typename C::Coll;
    using Item = typename C::Item;

    void SetUp() override {
        document = NewDocument();
        // A fatal failure in SetUp skips the test body but not TearDown, which therefore has to
        // cope with an unset document and context.
        ASSERT_TRUE(document) << "MSXML is needed";
        context = CTestXmlContext::Create();
    }
    void TearDown() override {
        // Drops any error object left on the thread by a load that was meant to fail, so that the
        // next test does not find it.
        SetErrorInfo(0, nullptr);
        document.Reset();
        // The context is released before the lock count is read, as it may itself count as an
        // object of the module.
        context.Reset();
        EXPECT_EQ(0, TestItemCounts::live) << "an item leaked";
        EXPECT_EQ(0, test::g_module.GetLockCount()) << "an object outlived the case";
    }

    static const wchar_t* Tag() { return C::Class::kItemTag; }
    static const wchar_t* ItemType() { return C::ItemTraits::kTypeName; }

    static ComPtr<Coll> Holding(std::initializer_list<LONG> values) {
        comkit::ComObject<typename C::Class>* raw = nullptr;
        comkit::ComObject<typename C::Class>::Create(&raw);
        ComPtr<Coll> c(static_cast<Coll*>(raw));
        for (LONG v : values) c->Add(v < 0 ? nullptr : MakeItem<typename C::ItemTraits>(v).Get());
        return c;
    }

    static ComPtr<ITPersistXml> Persist(Coll* c) {
        ComPtr<ITPersistXml> persist;
        c->QueryInterface(IID_ITPersistXml, persist.PutVoid());
        return persist;
    }

    static std::vector<LONG> Values(Coll* c) { return ValuesOf<Item>(c); }

    // The collection's element: <Items xmlns:xsi=...>body</Items>, with the item tag as given.
    std::wstring Wrapped(const std::wstring& body) const {
        // The xsi prefix has to be declared here, since the items inside use xsi:type and the text
        // would not parse otherwise.
        return L"<Items xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\" version=\"2\">" + body + L"</Items>";
    }
    // For the value 7 the result is an element of the given tag holding <Value>7</Value>. It is
    // only a fragment: its xsi prefix is declared by the element that Wrapped puts around it.
    std::wstring ItemElement(const wchar_t* tag, const wchar_t* type, LONG value) const {
        return std::wstring(L"<") + tag + L" xsi:type=\"" + type + L"\" version=\"2\"><Value>" +
               std::to_wstring(value) + L"</Value></" + tag + L">";
    }

    ComPtr<IXMLDOMDocument> document;
    ComPtr<ITPersistXmlContext> context;
};

using Cases = ::testing::Types<Case<CRuntimeParagraphs, ITMWRuntimeParagraphs, ParagraphItem>,
                               Case<CRuntimeTabStops, ITMWTabStops, TabStopItem>,
                               Case<CSectionInstances, ITMWSectionInstances, SectionItem>,
                               Case<CReportObjectInstances, ITMWReportObjectInstances, ReportObjectItem>,
                               Case<CLineObjectInstances, ITMWLineObjectInstances, LineItem>>;
TYPED_TEST_SUITE(CollectionXmlTest, Cases);

using Values = std::vector<LONG>;

}  // namespace

TYPED_TEST(CollectionXmlTest, AnEmptyCollectionWritesOnlyItsVersion) {
    auto c = this->Holding({});
    auto element = RootElement(this->document.Get(), L"Items");
    ASSERT_EQ(S_OK, this->Persist(c.Get())->SaveToXml(element.Get(), 1, this->context.Get()));
    // The single attribute is the version. A saver that repeated the namespace declaration on this
    // element would raise the count to 2.
    EXPECT_EQ(1, AttributeCount(element.Get())) << XmlOf(element.Get());
    EXPECT_EQ(L"2", AttributeOf(element.Get(), L"version"));
    EXPECT_EQ(0, ChildNodeCount(element.Get())) << XmlOf(element.Get());
}

TYPED_TEST(CollectionXmlTest, EachItemIsAnObjectElementNamedByTheItemTag) {
    auto c = this->Holding({4, -1, 5});
    auto element = RootElement(this->document.Get(), L"Items");
    ASSERT_EQ(S_OK, this->Persist(c.Get())->SaveToXml(element.Get(), 0, this->context.Get()));
    auto fresh = NewDocument();
    element = AsSaved(this->document.Get(), fresh.Get());
    ASSERT_TRUE(element);
    auto items = ChildElements(element.Get());
    ASSERT_EQ(3u, items.size()) << XmlOf(element.Get());
    // Three elements and three nodes in all: no comment or other node may come between the items.
    EXPECT_EQ(3, ChildNodeCount(element.Get())) << "nothing but the items";
    for (size_t i = 0; i < items.size(); ++i) {
        SCOPED_TRACE(i);
        Bstr tag;
        items[i]->get_tagName(tag.Put());
        EXPECT_STREQ(this->Tag(), tag.CStr());
    }
    EXPECT_EQ(this->ItemType(), AttributeOf(items[0].Get(), L"xsi:type"));
    EXPECT_EQ(L"2", AttributeOf(items[0].Get(), L"version"));
    // Without a type attribute or content, the bare tag is all that marks a null entry, and it
    // keeps the position of the items after it.
    EXPECT_EQ(0, AttributeCount(items[1].Get())) << "a null item is an empty element";
    EXPECT_EQ(0, ChildNodeCount(items[1].Get()));
}

TYPED_TEST(CollectionXmlTest, ARoundTripGivesNewEqualItemsAndKeepsNullEntries) {
    auto c = this->Holding({4, -1, 5});
    auto element = RootElement(this->document.Get(), L"Items");
    ASSERT_EQ(S_OK, this->Persist(c.Get())->SaveToXml(element.Get(), 1, this->context.Get()));
    auto fresh = NewDocument();
    element = AsSaved(this->document.Get(), fresh.Get());
    ASSERT_TRUE(element);
    // The 9 is there to be replaced. Loading must clear the collection first, or the values would
    // begin with it.
    auto loaded = this->Holding({9});
    ASSERT_EQ(S_OK, this->Persist(loaded.Get())->LoadFromXml(element.Get(), this->context.Get()));
    EXPECT_EQ((Values{4, -1, 5}), this->Values(loaded.Get()));
    VARIANT_BOOL equal = VARIANT_FALSE;
    EXPECT_EQ(S_OK, c->Equals(loaded.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    ComPtr<typename TestFixture::Item> original, copy;
    c->get_Item(0, original.Put());
    loaded->get_Item(0, copy.Put());
    // Equal by value but not the same object: the loaded items were created from the XML and are
    // not shared with the saved collection.
    EXPECT_NE(original.Get(), copy.Get());
}

TYPED_TEST(CollectionXmlTest, LoadSkipsEverythingButElementsOfTheExactItemTag) {
    std::wstring tag = this->Tag();
    // The tag in lower case must count as a different name. This needs an item tag with at least
    // one capital letter, since otherwise the element would be a real item and load as a further
    // null entry.
    std::wstring lower = tag;
    for (wchar_t& ch : lower) ch = towlower(ch);
    // Only two of these nodes are items: the one with value 7 and the bare tag, which loads as
    // null. The lower-case tag, <Other/> and the tag with an "s" added differ in name, so the 8 is
    // never read, and the texts and the comment are no elements.
    const std::wstring body = L"text<!-- a comment -->" + this->ItemElement(tag.c_str(), this->ItemType(), 7) +
                              L"<" + lower + L"/>" + L"<Other/>" + L"<" + tag + L"/>" + L"more text" +
                              this->ItemElement((tag + L"s").c_str(), this->ItemType(), 8);
    auto element = ParsedElement(this->document.Get(), this->Wrapped(body).c_str());
    auto c = this->Holding({1, 2});
    ASSERT_EQ(S_OK, this->Persist(c.Get())->LoadFromXml(element.Get(), this->context.Get()));
    EXPECT_EQ((Values{7, -1}), this->Values(c.Get())) << "the old items are dropped, the skipped nodes ignored";
}

TYPED_TEST(CollectionXmlTest, AnElementWithoutItemsLoadsAnEmptyCollection) {
    auto element = ParsedElement(this->document.Get(), this->Wrapped(L"").c_str());
    auto c = this->Holding({1, 2});
    ASSERT_EQ(S_OK, this->Persist(c.Get())->LoadFromXml(element.Get(), this->context.Get()));
    EXPECT_TRUE(this->Values(c.Get()).empty());
    // The two items held before the load are released, even though nothing takes their place.
    EXPECT_EQ(0, TestItemCounts::live);
}

TYPED_TEST(CollectionXmlTest, AnItemOfAnotherClassFailsTheLoadWithErrorInformation) {
    // A control item answers none of the other item interfaces, and a section item no control's.
    const wchar_t* stranger = std::wcscmp(this->ItemType(), ControlItem::kTypeName) == 0 ? SectionItem::kTypeName
                                                                                          : ControlItem::kTypeName;
    // The first item is valid and the second names a class whose objects lack the item interface
    // this collection needs, so the failure comes after one item has been stored.
    const std::wstring body =
        this->ItemElement(this->Tag(), this->ItemType(), 3) + this->ItemElement(this->Tag(), stranger, 4);
    auto element = ParsedElement(this->document.Get(), this->Wrapped(body).c_str());
    auto c = this->Holding({});
    SetErrorInfo(0, nullptr);
    HRESULT hr = this->Persist(c.Get())->LoadFromXml(element.Get(), this->context.Get());
    // Any failure code will do here. What matters is that an error object comes with it and that
    // the 3 already loaded is kept.
    EXPECT_TRUE(FAILED(hr)) << std::hex << hr;
    ComPtr<IErrorInfo> info;
    EXPECT_EQ(S_OK, GetErrorInfo(0, info.Put())) << "the failure comes with an error object";
    EXPECT_EQ((Values{3}), this->Values(c.Get())) << "the items read before the failure stay";
}

TYPED_TEST(CollectionXmlTest, NodesThatAreNoElementsAreRefused) {
    auto c = this->Holding({1});
    auto persist = this->Persist(c.Get());
    EXPECT_EQ(E_INVALIDARG, persist->SaveToXml(nullptr, 1, this->context.Get()));
    // A document is an XML node but not an element, so it is refused as well. The check has to
    // come before the collection is emptied, because the 1 must still be there afterwards.
    EXPECT_EQ(E_INVALIDARG, persist->LoadFromXml(this->document.Get(), this->context.Get()));
    EXPECT_EQ((Values{1}), this->Values(c.Get()));
    ULONG version = 0;
    EXPECT_EQ(S_OK, persist->GetPersistVersion(&version));
    // This number is not the "2" written in the version attribute, so the two must not be used for
    // each other.
    EXPECT_EQ(1u, version);
}

// Guards the cost of loading. The bound is 2 * 2000 + 8 = 4008 steps, about two for each item.
// Reaching every item by walking from the first again would take around two million.
TYPED_TEST(CollectionXmlTest, ALoadWalksTheItemsOnce) {
    const int count = 2000;
    std::wstring body;
    for (int i = 0; i < count; ++i) body += this->ItemElement(this->Tag(), this->ItemType(), i);
    auto element = ParsedElement(this->document.Get(), this->Wrapped(body).c_str());
    DomSteps steps;
    // Stands in for the real element and adds the steps taken through it to the counter. It lives
    // on the stack, so the load must not keep a reference to it after returning.
    CountingElement counted(element.Get(), &steps);
    auto c = this->Holding({});
    ASSERT_EQ(S_OK, this->Persist(c.Get())->LoadFromXml(&counted, this->context.Get()));
    EXPECT_EQ(static_cast<size_t>(count), this->Values(c.Get()).size());
    EXPECT_LE(steps.count, 2 * count + 8) << "linear in the number of items";
}

TYPED_TEST(CollectionXmlTest, AnItemsFailureReachesTheHostWithItsDescription) {
    // Written by hand because ItemElement takes only numbers, and this item needs a Value that
    // cannot be read as one.
    const std::wstring body = std::wstring(L"<") + this->Tag() + L" xsi:type=\"" + this->ItemType() +
                              L"\" version=\"2\"><Value>x</Value></" + this->Tag() + L">";
    auto element = ParsedElement(this->document.Get(), this->Wrapped(body).c_str());
    auto c = this->Holding({});
    SetErrorInfo(0, nullptr);
    // The collection passes on the item's own code instead of replacing it with a general one.
    EXPECT_EQ(DISP_E_TYPEMISMATCH, this->Persist(c.Get())->LoadFromXml(element.Get(), this->context.Get()));
    ComPtr<IErrorInfo> info;
    ASSERT_EQ(S_OK, GetErrorInfo(0, info.Put())) << "the item's error object comes up through the collection";
    Bstr description;
    info->GetDescription(description.Put());
    std::wstring text = description.CStr();
    // Only the element name and the offending text are looked for, so the rest of the message may
    // be reworded without breaking the test.
    EXPECT_NE(std::wstring::npos, text.find(L"'Value'")) << text;
    EXPECT_NE(std::wstring::npos, text.find(L"'x'")) << text;
}
