// The group tree through COM activation over a tree the host built: searches by array path,
// text path and node identifier, the re-rooting they do, and copies.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "tests/support/TestSupport.h"
#include "vellumark.h"
#include "vellumark_internal.h"

using test::Bstr;
using test::ComPtr;

namespace {

// Owns a VARIANT, by default an empty one. The list constructor builds the one-dimensional VT_I4
// array that a path search takes.
struct Var {
    VARIANT v;
    Var() { VariantInit(&v); }
    // An empty list makes an array without elements, where the default constructor leaves
    // VT_EMPTY. The searches treat these two differently.
    explicit Var(std::initializer_list<LONG> entries) {
        VariantInit(&v);
        SAFEARRAY* array = SafeArrayCreateVector(VT_I4, 0, static_cast<ULONG>(entries.size()));
        LONG i = 0;
        for (LONG e : entries) {
            SafeArrayPutElement(array, &i, &e);
            ++i;
        }
        V_VT(&v) = VT_ARRAY | VT_I4;
        V_ARRAY(&v) = array;
    }
    // Frees the array, which is why copying is ruled out below: two owners would free it twice.
    ~Var() { VariantClear(&v); }
    Var(const Var&) = delete;
    Var& operator=(const Var&) = delete;
};

ComPtr<ITMWGroupTreeNode> Node(const wchar_t* name, std::vector<ULONG>* path) {
    ComPtr<ITMWGroupTreeNode> node = test::Create<ITMWGroupTreeNode>(CLSID_GroupTreeNode);
    Bstr text(name);
    node->put_GroupName(text.Get());
    ComPtr<ITMWGroupTreeNodeEx> ex;
    node.As(ex);
    // The node points into the caller's vector, so the vector must live as long as the node and
    // must not be resized. Its size becomes the node's level.
    ex->setGroupPath(static_cast<ULONG>(path->size()), path->data());
    return node;
}

std::wstring NameOf(ITMWGroupTreeNode* node) {
    Bstr name;
    if (node) node->get_GroupName(name.Put());
    // A missing node gets a text that none of the test's nodes use, so a failed comparison shows
    // it was absent rather than wrongly named.
    return node ? name.CStr() : L"(none)";
}

// root [9]: A [0] (A1 [0 0] (D [1])), B [1] (b [1 0]). D shares B's path and comes first in
// pre-order; the root's own path is never found.
class GroupTreeSearch : public ::testing::Test {
protected:
    // Also called directly by the tests that loop over cases, because each successful find
    // re-roots the tree. Every member is replaced by a new object, so nothing carries over.
    void SetUp() override {
        tree = test::Create<ITMWGroupTree>(CLSID_GroupTree);
        ASSERT_TRUE(tree);
        root = Node(L"Root", &pRoot);
        a = Node(L"Asia", &pA);
        a1 = Node(L"Japan", &pA1);
        d = Node(L"Tokyo", &pD);
        b = Node(L"Europe", &pB);
        bChild = Node(L"France", &pB0);
        // Children keep the order they are added in. With Asia first, Tokyo is reached before
        // Europe, and the two share the path [1].
        root->AddSubgroup(a.Get());
        root->AddSubgroup(b.Get());
        a->AddSubgroup(a1.Get());
        a1->AddSubgroup(d.Get());
        b->AddSubgroup(bChild.Get());
        tree->put_TreeRoot(root.Get());
    }
    ComPtr<ITMWGroupTreeNode> Root() {
        ComPtr<ITMWGroupTreeNode> r;
        // Asks the tree for its current root, which after a find is no longer the member root.
        tree->get_TreeRoot(r.Put());
        return r;
    }
    // After a find: a synthetic root with the found node as its only child.
    void ExpectRerootedOn(ITMWGroupTreeNode* found) {
        ComPtr<ITMWGroupTreeNode> top = Root();
        EXPECT_EQ(L"Marrowind SubGroup Root", NameOf(top.Get()));
        LONG count = 0;
        top->GetNumberOfLoadedSubgroups(&count);
        // Siblings of the found node are cut off, so a later search covers only what lies below
        // the new root.
        EXPECT_EQ(1, count);
        ComPtr<ITMWGroupTreeNode> only;
        top->GetNthSubgroup(0, only.Put());
        EXPECT_TRUE(comkit::IsSameObject(only.Get(), found)) << "the node itself, not a copy";
    }

    // The nodes hold pointers into these vectors. Declared before the nodes, they are destroyed
    // after them.
    std::vector<ULONG> pRoot{9}, pA{0}, pA1{0, 0}, pD{1}, pB{1}, pB0{1, 0};
    ComPtr<ITMWGroupTree> tree;
    ComPtr<ITMWGroupTreeNode> root, a, a1, d, b, bChild;
};

}  // namespace

TEST_F(GroupTreeSearch, FindsTheFirstMatchInPreOrderAndReRootsOnIt) {
    struct Case {
        // Path [1] shows the order of the search: Asia, Japan and Tokyo are visited before Europe,
        // so Tokyo is found, with Japan as its parent. [9] is the root's own path and finds
        // nothing.
        std::initializer_list<LONG> path;
        const wchar_t* found;
        const wchar_t* parent;
    } cases[] = {
        {{0}, L"Asia", L"Root"},      {{1}, L"Tokyo", L"Japan"},   {{1, 0}, L"France", L"Europe"},
        {{0, 0}, L"Japan", L"Asia"},  {{9}, nullptr, nullptr},     {{2}, nullptr, nullptr},
        {{0, 0, 0}, nullptr, nullptr},
    };
    for (const Case& c : cases) {
        // Starts each case on a fresh tree, since the case before may have re-rooted it.
        SetUp();
        Var path(c.path);
        ComPtr<ITMWGroupTree> subtree;
        ComPtr<ITMWGroupTreeNode> parent;
        // Finding nothing is not a failure: the call returns S_OK and leaves both outputs null.
        ASSERT_EQ(S_OK, tree->FindSubtreeByArrayPathEx(path.v, subtree.Put(), parent.Put()));
        if (!c.found) {
            EXPECT_FALSE(subtree);
            EXPECT_FALSE(parent);
            EXPECT_TRUE(comkit::IsSameObject(Root().Get(), root.Get())) << "unchanged";
            continue;
        }
        EXPECT_TRUE(comkit::IsSameObject(subtree.Get(), tree.Get())) << "the subtree is the tree itself";
        // The parent is the node's parent from before the re-rooting, not the synthetic root it
        // hangs under now.
        EXPECT_EQ(c.parent, NameOf(parent.Get()));
        ComPtr<ITMWGroupTreeNode> top = Root(), only;
        top->GetNthSubgroup(0, only.Put());
        EXPECT_EQ(c.found, NameOf(only.Get()));
        ExpectRerootedOn(only.Get());
    }
}

TEST_F(GroupTreeSearch, RefusesPathsThatAreNotArraysAndLeavesTheTreeForAnEmptyOne) {
    // empty holds an array without entries and counts as a search that finds nothing. nothing
    // holds no value at all and is refused.
    Var empty({}), nothing, number, grid;
    V_VT(&number.v) = VT_I4;
    V_I4(&number.v) = 1;
    // One element by one, so only the second dimension sets it apart from a valid path.
    SAFEARRAYBOUND bounds[2] = {{1, 0}, {1, 0}};
    V_VT(&grid.v) = VT_ARRAY | VT_I4;
    V_ARRAY(&grid.v) = SafeArrayCreate(VT_I4, 2, bounds);

    ComPtr<ITMWGroupTree> subtree;
    ComPtr<ITMWGroupTreeNode> parent;
    EXPECT_EQ(S_OK, tree->FindSubtreeByArrayPathEx(empty.v, subtree.Put(), parent.Put()));
    EXPECT_FALSE(subtree);
    EXPECT_FALSE(parent);
    EXPECT_TRUE(comkit::IsSameObject(Root().Get(), root.Get()));
    for (VARIANT* v : {&nothing.v, &number.v, &grid.v}) {
        EXPECT_EQ(E_FAIL, tree->FindSubtreeByArrayPathEx(*v, subtree.Put(), parent.Put()));
        EXPECT_EQ(E_FAIL, tree->FindSubtreeByArrayPath(*v, subtree.Put()));
    }
    // This path would find Asia, so the missing output is the only cause of the failures below.
    Var one({0});
    EXPECT_EQ(E_FAIL, tree->FindSubtreeByArrayPathEx(one.v, nullptr, parent.Put()));
    EXPECT_EQ(E_FAIL, tree->FindSubtreeByArrayPathEx(one.v, subtree.Put(), nullptr));
    EXPECT_EQ(E_FAIL, tree->FindSubtreeByArrayPath(one.v, nullptr));

    ComPtr<ITMWGroupTree> rootless = test::Create<ITMWGroupTree>(CLSID_GroupTree);
    // A tree without a root answers E_POINTER, while bad arguments answer E_FAIL.
    EXPECT_EQ(E_POINTER, rootless->FindSubtreeByArrayPath(one.v, subtree.Put()));
}

TEST_F(GroupTreeSearch, FindsByNodeIdentifierThroughItsGroupPath) {
    ComPtr<ITMWGroupTreeNodeID> id = test::Create<ITMWGroupTreeNodeID>(CLSID_GroupTreeNodeID);
    ComPtr<ITMWGroupTree> subtree;
    EXPECT_EQ(E_FAIL, tree->FindSubtreeByNodeID(id.Get(), subtree.Put())) << "no GroupPath set";
    EXPECT_EQ(E_FAIL, tree->FindSubtreeByNodeID(nullptr, subtree.Put()));
    // Only the GroupPath property is set here. The identifier's raw path stays empty, so the
    // search must be using the property.
    Var path({1, 0});
    id->put_GroupPath(path.v);
    ASSERT_EQ(S_OK, tree->FindSubtreeByNodeID(id.Get(), subtree.Put()));
    EXPECT_TRUE(comkit::IsSameObject(subtree.Get(), tree.Get()));
    ExpectRerootedOn(bChild.Get());
}

TEST_F(GroupTreeSearch, FindsByTextPathIgnoringCaseAcrossRunsOfBackslashes) {
    // Each name has to match a child of the node found for the name before it, starting below the
    // root. "Asia\France" fails because France lies under Europe. Empty pieces between, before or
    // after backslashes are skipped, so a text of backslashes alone acts like an empty one and
    // puts Root itself under the synthetic root.
    struct Case {
        const wchar_t* text;
        const wchar_t* found;  // null: nothing found
    } cases[] = {
        {L"asia", L"Asia"},
        {L"EUROPE\\\\france\\", L"France"},
        {L"\\\\Asia\\Japan\\\\Tokyo", L"Tokyo"},
        {L"Asia\\France", nullptr},
        {L"Atlantis", nullptr},
        {L"", L"Root"},
        {L"\\\\\\", L"Root"},
    };
    for (const Case& c : cases) {
        SetUp();
        Bstr text(c.text);
        ComPtr<ITMWGroupTree> subtree;
        ASSERT_EQ(S_OK, tree->FindSubtreeByBSTRPath(text.Get(), subtree.Put()));
        if (!c.found) {
            EXPECT_FALSE(subtree);
            EXPECT_TRUE(comkit::IsSameObject(Root().Get(), root.Get()));
            continue;
        }
        EXPECT_TRUE(comkit::IsSameObject(subtree.Get(), tree.Get()));
        ComPtr<ITMWGroupTreeNode> top = Root(), only;
        top->GetNthSubgroup(0, only.Put());
        EXPECT_EQ(c.found, NameOf(only.Get())) << c.text;
        ExpectRerootedOn(only.Get());
    }

    ComPtr<ITMWGroupTree> rootless = test::Create<ITMWGroupTree>(CLSID_GroupTree), subtree;
    Bstr name(L"Asia"), empty(L"");
    EXPECT_EQ(E_POINTER, rootless->FindSubtreeByBSTRPath(name.Get(), subtree.Put()));
    // An empty path needs no node to be looked up, so even a tree without a root succeeds, with a
    // null subtree. A null string is refused, as the last check shows.
    EXPECT_EQ(S_OK, rootless->FindSubtreeByBSTRPath(empty.Get(), subtree.Put()));
    EXPECT_FALSE(subtree);
    EXPECT_EQ(E_FAIL, tree->FindSubtreeByBSTRPath(nullptr, subtree.Put()));
}

TEST_F(GroupTreeSearch, ANodeWithoutChildrenOnTheWayEndsTheSearch) {
    // Japan is passed on the way to Tokyo and to Europe, both of which have path [1]. Without its
    // collection the search stops there with an error and does not go on to Europe.
    a1->put_SubGroupNodes(nullptr);
    Var path({1});
    ComPtr<ITMWGroupTree> subtree;
    EXPECT_EQ(E_FAIL, tree->FindSubtreeByArrayPath(path.v, subtree.Put()));
    ComPtr<IErrorInfo> error;
    ASSERT_EQ(S_OK, GetErrorInfo(0, error.Put()));
    Bstr description;
    error->GetDescription(description.Put());
    EXPECT_NE(nullptr, wcsstr(description.CStr(), L"child collection")) << description.CStr();
}

TEST_F(GroupTreeSearch, ShallowCopiesShareTheRootAndDeepCopiesOwnTheirNames) {
    ComPtr<ITMWGroupTreeNodeEx> rootEx;
    root.As(rootEx);
    // The root keeps this pointer as it is, so a copy that owns its name must show the same text
    // at another address.
    wchar_t borrowed[] = L"Borrowed";
    rootEx->setGroupName(borrowed);
    // 1 is stored as VARIANT_TRUE, which the shallow copy's answer of -1 confirms.
    tree->put_IsHierarchicalTree(1);
    ComPtr<IMWDebugInfo> holder;
    tree.As(holder);
    ComPtr<IMWViewContext> view = test::Create<IMWViewContext>(CLSID_ViewContext);
    holder->put_ViewContext(view.Get());

    ComPtr<ITMWGroupTree> shallow, deep;
    ASSERT_EQ(S_OK, tree->Clone(VARIANT_FALSE, shallow.Put()));
    ComPtr<ITMWGroupTreeNode> shared;
    shallow->get_TreeRoot(shared.Put());
    // Same pointer, so a change made to the root through one tree shows in the other.
    EXPECT_EQ(root.Get(), shared.Get());
    VARIANT_BOOL flag = 0;
    shallow->get_IsHierarchicalTree(&flag);
    EXPECT_EQ(VARIANT_TRUE, flag) << "normalised";

    ASSERT_EQ(S_OK, tree->Clone(VARIANT_TRUE, deep.Put()));
    ComPtr<ITMWGroupTreeNode> own;
    deep->get_TreeRoot(own.Put());
    ASSERT_TRUE(own);
    EXPECT_NE(root.Get(), own.Get());
    ComPtr<ITMWGroupTreeNodeEx> ownEx;
    own.As(ownEx);
    LPWSTR name = nullptr;
    ownEx->getGroupName(&name);
    EXPECT_NE(borrowed, name);
    EXPECT_STREQ(L"Borrowed", name);
    VARIANT_BOOL equal = 0;
    // The two roots are different objects by now, so an equal result has to come from their
    // content.
    EXPECT_EQ(S_OK, deep->Equals(tree.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    ComPtr<IMWDebugInfo> deepHolder;
    deep.As(deepHolder);
    ComPtr<IMWViewContext> none;
    deepHolder->get_ViewContext(none.Put());
    EXPECT_FALSE(none) << "the view context is not copied";

    ComPtr<ITMWGroupTree> flat = test::Create<ITMWGroupTree>(CLSID_GroupTree);
    // Shares the very same root as tree, which leaves the hierarchy flag, never set here, as the
    // difference.
    flat->put_TreeRoot(root.Get());
    flat->Equals(tree.Get(), &equal);
    EXPECT_EQ(VARIANT_FALSE, equal) << "hierarchy flags differ";
}
