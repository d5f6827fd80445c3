// Objects that contain themselves, through COM activation: a deep clone, a compare with another
// such object and a save each fail with E_FAIL and an error object, instead of recursing until
// the stack runs out; an object still equals itself, and a shallow copy still works.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "tests/com/XmlSupport.h"
#include "tests/internals/TestXmlContext.h"
#include "tests/support/TestSupport.h"
#include "vellumark.h"
#include "vellumark_internal.h"

using test::Bstr;
using test::ComPtr;

namespace {

ComPtr<ITMWGroupTreeNode> NewNode() { return test::Create<ITMWGroupTreeNode>(CLSID_GroupTreeNode); }

// The cases rely on this being the node's own collection and not a copy: an Add through it nests
// the node, and a RemoveAll through it later opens the loop again.
ComPtr<ITMWGroupTreeNodes> SubgroupsOf(ITMWGroupTreeNode* node) {
    ComPtr<ITMWGroupTreeNodes> children;
    node->get_SubGroupNodes(children.Put());
    return children;
}

// One self-containing structure: its top object and what breaks its cycles again, so that
// the objects are freed when the case ends.
struct Cycle {
    // The object each test clones, compares or saves. It is held as ITMWObject so that nodes,
    // collections and report objects go through the same calls.
    ComPtr<ITMWObject> top;
    std::vector<ComPtr<ITMWGroupTreeNodes>> collections;
    std::vector<ComPtr<ITMWReportObjectInstances>> objectCollections;
    // Reference counts in a loop never reach zero by releasing the outside pointers alone, so the
    // links are cut by hand. The body runs before the members are released, so the collections are
    // still alive here, and it also runs when an ASSERT leaves the test early.
    ~Cycle() {
        for (auto& c : collections) c->RemoveAll();
        for (auto& c : objectCollections) c->RemoveAll();
    }
};

struct SelfContaining {
    const char* name;
    // Fills an empty Cycle with new objects on each call, so two calls give two separate
    // structures. It must record a collection on the loop, or the destructor has nothing to cut.
    std::function<void(Cycle*)> build;
    // A compare that fails inside a collection of report objects reaches the caller without the
    // error object: those classes offer error information for their main interface only.
    bool compareExplains = true;
};

// Asks for the interface through QueryInterface, which keeps the COM identity of p. p must not be
// null; the result is empty if the object lacks the interface.
template <class T>
ComPtr<ITMWObject> AsObject(const ComPtr<T>& p) {
    ComPtr<ITMWObject> object;
    p->QueryInterface(IID_ITMWObject, object.PutVoid());
    return object;
}

// Built once, on the first call, and kept until the program ends, so the references and name
// pointers taken from it stay valid. Tests address entries by index.
const std::vector<SelfContaining>& Cases() {
    static const std::vector<SelfContaining> cases = {
        {"a node among its own subgroups",
         [](Cycle* c) {
             ComPtr<ITMWGroupTreeNode> node = NewNode();
             c->collections.push_back(SubgroupsOf(node.Get()));
             c->collections.back()->Add(node.Get());
             c->top = AsObject(node);
         }},
        {"a node collection holding a node whose subgroups are that collection",
         [](Cycle* c) {
             ComPtr<ITMWGroupTreeNode> node = NewNode();
             ComPtr<ITMWGroupTreeNodes> nodes = SubgroupsOf(node.Get());
             nodes->Add(node.Get());
             c->collections.push_back(nodes);
             // Here the operation starts at the collection, not at a node. The node lives on
             // through the collection's reference once the local pointer is gone.
             c->top = AsObject(nodes);
         }},
        {"two nodes, each a subgroup of the other",
         [](Cycle* c) {
             ComPtr<ITMWGroupTreeNode> a = NewNode(), b = NewNode();
             Bstr name(L"a");
             // Only one of the two nodes gets a name, so neighbouring levels of the endless
             // descent a, b, a, b differ in content.
             a->put_GroupName(name.Get());
             c->collections.push_back(SubgroupsOf(a.Get()));
             c->collections.push_back(SubgroupsOf(b.Get()));
             a->AddSubgroup(b.Get());
             b->AddSubgroup(a.Get());
             c->top = AsObject(a);
         }},
        {"a subreport whose page holds a section that holds the subreport",
         [](Cycle* c) {
             // The loop runs from subreport to page, to its sections, to the section, to its
             // report objects and back to the subreport. Emptying the report object collection is
             // enough to open it, so only that one is recorded.
             auto subreport = test::Create<ITMWSubreportObjectInstance>(CLSID_SubreportObjectInstance);
             auto page = test::Create<ITMWPageObjectInstance>(CLSID_PageObjectInstance);
             auto section = test::Create<ITMWSectionInstance>(CLSID_SectionInstance);
             ComPtr<ITMWSectionInstances> sections;
             page->get_SectionInstances(sections.Put());
             sections->Add(section.Get());
             ComPtr<ITMWReportObjectInstances> objects;
             section->get_ReportObjectInstances(objects.Put());
             ComPtr<ITMWReportObjectInstance> asObject;
             subreport->QueryInterface(IID_ITMWReportObjectInstance, asObject.PutVoid());
             objects->Add(asObject.Get());
             subreport->put_SubreportPageObject(page.Get());
             c->objectCollections.push_back(objects);
             c->top = AsObject(subreport);
         },
         false},
        {"a cross-tab among its own in-grid report objects",
         [](Cycle* c) {
             auto crossTab = test::Create<ITMWCrossTabObjectInstance>(CLSID_CrossTabObjectInstance);
             auto objects = test::Create<ITMWReportObjectInstances>(CLSID_ReportObjectInstances);
             ComPtr<ITMWReportObjectInstance> asObject;
             crossTab->QueryInterface(IID_ITMWReportObjectInstance, asObject.PutVoid());
             objects->Add(asObject.Get());
             // The collection is created on its own and already holds the cross-tab when it is
             // attached; this put closes the loop.
             crossTab->put_InGridReportObjectInstances(objects.Get());
             c->objectCollections.push_back(objects);
             c->top = AsObject(crossTab);
         },
         false},
        {"a node whose second subgroup is itself, after an ordinary one",
         [](Cycle* c) {
             ComPtr<ITMWGroupTreeNode> node = NewNode();
             c->collections.push_back(SubgroupsOf(node.Get()));
             // The first subgroup ends normally, so a descent has to finish one child and come
             // back before it enters the endless one, at each level again.
             node->AddSubgroup(NewNode().Get());
             node->AddSubgroup(node.Get());
             c->top = AsObject(node);
         }},
    };
    return cases;
}

// The failure's error object, taken from the thread; its description.
std::wstring PendingDescription() {
    // GetErrorInfo hands over the thread's error object and clears it, so a failure can be read
    // only once. With none pending it returns S_FALSE, a success code, hence the test against
    // S_OK.
    ComPtr<IErrorInfo> error;
    if (GetErrorInfo(0, error.Put()) != S_OK || !error) return L"<no error object>";
    Bstr description;
    error->GetDescription(description.Put());
    return description.CStr();
}

// The parameter is an index into Cases(), from 0 to 5.
class NestingBound : public ::testing::TestWithParam<size_t> {
protected:
    const SelfContaining& Case() const { return Cases()[GetParam()]; }
};

TEST_P(NestingBound, DeepCloneFailsWithAnErrorObject) {
    Cycle cycle;
    Case().build(&cycle);
    ComPtr<ITMWObject> clone;
    EXPECT_EQ(E_FAIL, cycle.top->Clone(VARIANT_TRUE, clone.Put()));
    EXPECT_FALSE(clone);
    // Read straight after the failing call, before other COM work can replace the thread's error
    // object.
    EXPECT_NE(std::wstring::npos, PendingDescription().find(L"nests deeper than 512 levels"));

    // The thread is ready for the next operation: an ordinary deep clone works.
    ComPtr<ITMWGroupTreeNode> plain = NewNode();
    plain->AddSubgroup(NewNode().Get());
    ComPtr<ITMWGroupTreeNode> plainClone;
    EXPECT_EQ(S_OK, plain->Clone(VARIANT_TRUE, plainClone.Put()));
}

TEST_P(NestingBound, ShallowCopySharesTheChildrenAndSucceeds) {
    Cycle cycle;
    Case().build(&cycle);
    ComPtr<ITMWObject> clone;
    ASSERT_EQ(S_OK, cycle.top->Clone(VARIANT_FALSE, clone.Put()));
    ASSERT_TRUE(clone);
    // The shallow clone shares the cycle: break its own link too.
    ComPtr<ITMWGroupTreeNodes> cloneNodes;
    // A clone that is itself a collection has its own list of items, which the Cycle does not know
    // about. For other clones the query fails and there is nothing to empty.
    if (SUCCEEDED(clone->QueryInterface(IID_ITMWGroupTreeNodes, cloneNodes.PutVoid()))) cloneNodes->RemoveAll();
}

TEST_P(NestingBound, ComparingTwoDistinctSuchObjectsFailsButEachEqualsItself) {
    Cycle one, two;
    Case().build(&one);
    // The two structures match in content but share no objects, so the compare finds no difference
    // and no common object at which it could stop.
    Case().build(&two);
    // Starts as the opposite of the expected answer, so the VARIANT_TRUE checked below must have
    // been written by Equals.
    VARIANT_BOOL equal = VARIANT_FALSE;
    EXPECT_EQ(S_OK, one.top->Equals(one.top.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    equal = VARIANT_TRUE;
    EXPECT_EQ(E_FAIL, one.top->Equals(two.top.Get(), &equal));
    // Fetched for the cases without an explanation too, which also clears the thread's error
    // object.
    std::wstring why = PendingDescription();
    if (Case().compareExplains) {
        EXPECT_NE(std::wstring::npos, why.find(L"compared")) << why;
    }
}

TEST_P(NestingBound, SaveFailsWithAnErrorObject) {
    Cycle cycle;
    Case().build(&cycle);
    ComPtr<IXMLDOMElement> element = xmltest::Parsed(std::wstring(L"<Object ") + xmltest::XsiDeclaration() + L"/>");
    ComPtr<ITPersistXml> persist;
    ASSERT_EQ(S_OK, cycle.top->QueryInterface(IID_ITPersistXml, persist.PutVoid()));
    EXPECT_EQ(E_FAIL, persist->SaveToXml(element.Get(), 0, nullptr));
    // Matches only the words before the number, so the test does not fix the limit for saving.
    EXPECT_NE(std::wstring::npos, PendingDescription().find(L"nests deeper than"));
}

// The first child element of element that has the name.
ComPtr<IXMLDOMElement> ChildNamed(IXMLDOMElement* element, const wchar_t* name) {
    ComPtr<IXMLDOMNode> node;
    element->get_firstChild(node.Put());
    while (node) {
        Bstr nodeName;
        node->get_nodeName(nodeName.Put());
        ComPtr<IXMLDOMElement> child;
        // The name is compared first; the query then passes over a node of that name that is not
        // an element.
        if (std::wstring(nodeName.CStr()) == name && SUCCEEDED(node->QueryInterface(IID_IXMLDOMElement, child.PutVoid())))
            return child;
        ComPtr<IXMLDOMNode> next;
        node->get_nextSibling(next.Put());
        node = next;
    }
    // Having no such child is a normal result, which NestedNodes tests for.
    return nullptr;
}

// A node saved with one subgroup, nested again and again in memory below that subgroup (the
// parser refuses such depth in text, a host's DOM does not): levels group nodes deep.
ComPtr<IXMLDOMElement> NestedNodes(int levels) {
    // The top node is not counted in levels. With levels = 3 the loop runs twice: the saved
    // subgroup is level 1, and the two copies add levels 2 and 3.
    ComPtr<ITMWGroupTreeNode> node = NewNode();
    node->AddSubgroup(NewNode().Get());
    ComPtr<IXMLDOMElement> top = xmltest::Saved(node.Get());
    ComPtr<IXMLDOMElement> subgroups = ChildNamed(top.Get(), L"SubGroupNodes");
    ComPtr<IXMLDOMNode> itemNode;
    subgroups->get_lastChild(itemNode.Put());
    ComPtr<IXMLDOMElement> item;
    itemNode->QueryInterface(IID_IXMLDOMElement, item.PutVoid());
    ComPtr<IXMLDOMNode> pristine;
    // Copied before the loop, while it holds a single item. Cloning subgroups itself later would
    // copy the whole chain built so far.
    subgroups->cloneNode(VARIANT_TRUE, pristine.Put());
    for (int i = 1; i < levels; ++i) {
        ComPtr<IXMLDOMElement> empty = ChildNamed(item.Get(), L"SubGroupNodes");
        ComPtr<IXMLDOMNode> removed, copy, appended;
        // A subgroup may have been saved with an empty collection of its own; it goes, so that the
        // item has just the nested one.
        if (empty) item->removeChild(empty.Get(), removed.Put());
        pristine->cloneNode(VARIANT_TRUE, copy.Put());
        item->appendChild(copy.Get(), appended.Put());
        ComPtr<IXMLDOMNode> last;
        // appendChild inserts the copy itself, so its last child is the item in the tree that the
        // next round extends.
        copy->get_lastChild(last.Put());
        item.Reset();
        last->QueryInterface(IID_IXMLDOMElement, item.PutVoid());
    }
    return top;
}

TEST(NestingBoundXml, TenThousandLevelsOfNodesFailTheLoadWithAnErrorObject) {
    ComPtr<IXMLDOMElement> deep = NestedNodes(10000);
    ComPtr<ITMWGroupTreeNode> node = NewNode();
    EXPECT_EQ(E_FAIL, xmltest::LoadInto(node.Get(), deep.Get()));
    EXPECT_NE(std::wstring::npos, PendingDescription().find(L"The XML being loaded nests deeper than"));

    // An ordinary depth loads.
    ComPtr<IXMLDOMElement> shallow = NestedNodes(20);
    // Loads into the same node whose load just failed, so the failure must not have left it or the
    // thread unusable.
    EXPECT_EQ(S_OK, xmltest::LoadInto(node.Get(), shallow.Get()));
}

TEST(NestingBoundXml, ADocumentWhoseNodeNamesItselfAsItsSubgroupLoadsACycleThatFailsQuickly) {
    // The inner node (id 7) lists, as its own subgroup, the element with id 7: itself.
    const std::wstring xml =
        std::wstring(L"<Object ") + xmltest::XsiDeclaration() +
        L" version=\"2\"><SubGroupNodes xsi:type=\"Marrowind13.GroupTreeNodes\" version=\"2\">"
        L"<GroupTreeNode xsi:type=\"Marrowind13.GroupTreeNode\" id=\"7\" version=\"2\"><GroupName>inner</GroupName>"
        L"<SubGroupNodes xsi:type=\"Marrowind13.GroupTreeNodes\" version=\"2\">"
        L"<GroupTreeNode xsi:type=\"Marrowind13.GroupTreeNode\" id=\"7\"/>"
        L"</SubGroupNodes></GroupTreeNode></SubGroupNodes></Object>";
    ComPtr<IXMLDOMElement> element = xmltest::Parsed(xml);
    ASSERT_TRUE(element);
    ComPtr<ITMWGroupTreeNode> top = NewNode();
    ComPtr<ITPersistXml> persist;
    top->QueryInterface(IID_ITPersistXml, persist.PutVoid());
    TestXmlContext context;  // hands back the objects registered under an id
    context.extended = false;
    // Loading succeeds because the XML itself is shallow: the innermost element carries only an
    // id, and the loop exists only between the loaded objects.
    ASSERT_EQ(S_OK, persist->LoadFromXml(element.Get(), &context));

    ComPtr<ITMWGroupTreeNode> inner, innerChild;
    ASSERT_EQ(S_OK, top->GetNthSubgroup(0, inner.Put()));
    ASSERT_EQ(S_OK, inner->GetNthSubgroup(0, innerChild.Put()));
    // Identity matters here: a separate node with equal content would end the tree, and the
    // failures below would not occur.
    EXPECT_TRUE(comkit::IsSameObject(inner.Get(), innerChild.Get())) << "the id named the node around it";

    ComPtr<ITMWGroupTreeNode> clone;
    // The top node is outside the loop; the descent enters it one level down, at the inner node.
    EXPECT_EQ(E_FAIL, top->Clone(VARIANT_TRUE, clone.Put()));
    EXPECT_NE(std::wstring::npos, PendingDescription().find(L"nests deeper than"));
    ComPtr<IXMLDOMElement> saveInto = xmltest::Parsed(std::wstring(L"<Object ") + xmltest::XsiDeclaration() + L"/>");
    EXPECT_EQ(E_FAIL, persist->SaveToXml(saveInto.Get(), 0, nullptr));
    EXPECT_NE(std::wstring::npos, PendingDescription().find(L"nests deeper than"));

    // Emptying the top node's collection would not do, as the inner node would still hold itself.
    SubgroupsOf(inner.Get())->RemoveAll();  // the host breaks the cycle it loaded
}

std::string CaseName(const ::testing::TestParamInfo<size_t>& info) {
    std::string name;
    // Test names allow no spaces or punctuation, so "two nodes, each a subgroup of the other"
    // becomes "twonodeseachasubgroupoftheother". Case names must still differ after this. The cast
    // keeps isalnum defined for negative char values.
    for (const char* p = Cases()[info.param].name; *p; ++p)
        if (isalnum(static_cast<unsigned char>(*p))) name += *p;
    return name;
}

// Range excludes its end, so a new entry in Cases() joins all four parameterized tests without a
// change here.
INSTANTIATE_TEST_SUITE_P(SelfContaining, NestingBound, ::testing::Range<size_t>(0, Cases().size()), CaseName);

}  // namespace
