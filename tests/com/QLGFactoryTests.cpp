// The group-tree factory through COM activation: the root from the tree header, nodes placed
// by path, level visibility, options, hierarchical nesting, the records of view context and
// debug information, streams that must be refused, and trees that stay independent.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "GroupTreeEncoder.h"
#include "StreamVariant.h"
#include "tests/com/XmlSupport.h"
#include "tests/support/ErrorText.h"
#include "tests/support/TestSupport.h"
#include "vellumark.h"
#include "vellumark_internal.h"

using namespace streamtest;
using test::Bstr;
using test::ComPtr;
using test::LastErrorText;

namespace {

// The code expected when the data ends inside a record. A record that is whole but whose body is
// too short for its fields gives E_FAIL instead, so the tests keep the two apart.
const HRESULT kInvalidData = HRESULT_FROM_WIN32(ERROR_INVALID_DATA);

ComPtr<ITMWQLGFactory> NewFactory() { return test::Create<ITMWQLGFactory>(CLSID_QLGFactory); }

// The byte array lives only for the length of the call, so whatever a test later reads from the
// tree cannot lean on the input bytes.
HRESULT Build(ITMWQLGFactory* factory, const Encoder& e, ComPtr<ITMWGroupTree>& tree) {
    ByteVariant data(e.data());
    return factory->GetGroupTree(data.v, tree.Put());
}

// Expects S_OK even when the tree has no root; that case shows as a null pointer, not as a failed
// call.
ComPtr<ITMWGroupTreeNode> RootOf(ITMWGroupTree* tree) {
    ComPtr<ITMWGroupTreeNode> root;
    EXPECT_EQ(S_OK, tree->get_TreeRoot(root.Put()));
    return root;
}

// The node that the child indexes lead to from node; null when one is missing.
ComPtr<ITMWGroupTreeNode> At(ITMWGroupTreeNode* node, std::vector<LONG> indexes) {
    ComPtr<ITMWGroupTreeNode> current(node);
    for (LONG i : indexes) {
        ComPtr<ITMWGroupTreeNode> child;
        // The null test comes first, so a tree without a root passed in as node yields null
        // instead of a crash. A refused index is not recorded as a test failure here; callers
        // check the result. With no indexes the loop does not run and node itself comes back.
        if (!current || FAILED(current->GetNthSubgroup(i, child.Put()))) return nullptr;
        current = child;
    }
    return current;
}

// Counts the children that are really in the tree. This is separate from get_NumberOfChildren,
// which reports the number written in the stream. The start value -1 cannot be mistaken for a
// count if the getter writes nothing.
LONG Loaded(ITMWGroupTreeNode* node) {
    LONG n = -1;
    EXPECT_EQ(S_OK, node->GetNumberOfLoadedSubgroups(&n));
    return n;
}

std::wstring NameOf(ITMWGroupTreeNode* node) {
    if (!node) return L"<none>";
    Bstr name;
    EXPECT_EQ(S_OK, node->get_GroupName(name.Put()));
    return name.CStr();
}

// The raw path the stream gave the node.
std::vector<ULONG> PathOf(ITMWGroupTreeNode* node) {
    ComPtr<ITMWGroupTreeNodeEx> ex;
    EXPECT_EQ(S_OK, node->QueryInterface(IID_ITMWGroupTreeNodeEx, ex.PutVoid()));
    ULONG count = 0;
    ULONG* path = nullptr;
    EXPECT_EQ(S_OK, ex->getGroupPath(&count, &path));
    // Copies the array into a vector while ex still holds the node, so the result stays valid
    // after the node is released. A null array becomes an empty path.
    return path ? std::vector<ULONG>(path, path + count) : std::vector<ULONG>();
}

// Names of a node's children, in order, then of each child's children, as "a(b,c(d)),e".
std::wstring Shape(ITMWGroupTreeNode* node) {
    std::wstring out;
    LONG n = Loaded(node);
    for (LONG i = 0; i < n; ++i) {
        ComPtr<ITMWGroupTreeNode> child = At(node, {i});
        if (i) out += L",";
        out += child ? NameOf(child.Get()) : L"<null>";
        // Parentheses appear only around loaded children, so a leaf prints as its bare name. A
        // root holding a, which holds b, followed by c, gives "a(b),c".
        if (child && Loaded(child.Get()) > 0) out += L"(" + Shape(child.Get()) + L")";
    }
    return out;
}

// Takes the getter as a member pointer so one helper serves every flag. The calling convention is
// part of the pointer type and has to match the interface. The start value 99 is neither
// VARIANT_TRUE (-1) nor VARIANT_FALSE (0), so a getter that returns S_OK without writing fails the
// comparison.
VARIANT_BOOL Flag(ITMWGroupTreeNode* node, HRESULT (STDMETHODCALLTYPE ITMWGroupTreeNode::*get)(VARIANT_BOOL*)) {
    VARIANT_BOOL value = 99;
    EXPECT_EQ(S_OK, (node->*get)(&value));
    return value;
}

// The LONG counterpart of Flag; -99 is a value that no test expects, so an unwritten result is
// noticed.
LONG Long(ITMWGroupTreeNode* node, HRESULT (STDMETHODCALLTYPE ITMWGroupTreeNode::*get)(LONG*)) {
    LONG value = -99;
    EXPECT_EQ(S_OK, (node->*get)(&value));
    return value;
}

// Leaving out level writes a node without a hierarchy level, which is not the same input as level
// 0, although such a node reports LevelInHierarchy 0 once it is built.
GroupNodeRecord NodeAt(std::vector<int32_t> path, const wchar_t* name, std::optional<uint16_t> level = std::nullopt) {
    GroupNodeRecord r;
    r.path = std::move(path);
    r.name = std::wstring(name);
    r.levelInHierarchy = level;
    return r;
}

// A tree header, then the nodes, then the end tag.
Encoder Stream(const std::vector<GroupNodeRecord>& nodes, TreeHeaderRecord header = {}) {
    // The order matters: a node ahead of the tree header is refused, and nothing after the end tag
    // is read. Tests that need another order or a missing end tag write to an Encoder themselves.
    Encoder e;
    header.write(e);
    for (const GroupNodeRecord& n : nodes) n.write(e);
    e.endTag();
    return e;
}

// Gives each test its own factory. The tree member holds the result of the latest Build, so a test
// that builds several streams has to read one tree before it builds the next.
class QLGFactoryTest : public ::testing::Test {
protected:
    void SetUp() override {
        factory = NewFactory();
        ASSERT_TRUE(factory);
    }
    // The :: is needed: inside the class the plain name finds this one-argument member and hides
    // the free function.
    HRESULT Build(const Encoder& e) { return ::Build(factory.Get(), e, tree); }
    ComPtr<ITMWGroupTreeNode> Root() { return RootOf(tree.Get()); }
    ComPtr<ITMWQLGFactory> factory;
    ComPtr<ITMWGroupTree> tree;
};

TEST_F(QLGFactoryTest, AnswersItsInterfacesAndErrorInfoForItsOwnOnly) {
    ComPtr<IDispatch> dispatch;
    EXPECT_EQ(S_OK, factory->QueryInterface(IID_IDispatch, dispatch.PutVoid()));
    ComPtr<ISupportErrorInfo> support;
    ASSERT_EQ(S_OK, factory->QueryInterface(IID_ISupportErrorInfo, support.PutVoid()));
    EXPECT_EQ(S_OK, support->InterfaceSupportsErrorInfo(IID_ITMWQLGFactory));
    // S_FALSE is the standard answer for an interface that gives no error information; it is not a
    // failure code, so the exact value is compared.
    EXPECT_EQ(S_FALSE, support->InterfaceSupportsErrorInfo(IID_IDispatch));

    // The name without a version and the name with one must both lead to the same class.
    CLSID byProgId = {};
    EXPECT_EQ(S_OK, CLSIDFromProgID(L"Marrowind.QLGFactory", &byProgId));
    EXPECT_TRUE(IsEqualCLSID(byProgId, CLSID_QLGFactory));
    EXPECT_EQ(S_OK, CLSIDFromProgID(L"Marrowind13.QLGFactory.1", &byProgId));
    EXPECT_TRUE(IsEqualCLSID(byProgId, CLSID_QLGFactory));
}

TEST_F(QLGFactoryTest, RefusesANullOutAndDataThatIsNotAByteArray) {
    ByteVariant data(Stream({}).data());
    EXPECT_EQ(E_POINTER, factory->GetGroupTree(data.v, nullptr));

    // Each bound is a count and a lower index, so this describes a 2 by 2 array. Its element type
    // is right and only the number of dimensions is wrong.
    SAFEARRAYBOUND square[2] = {{2, 0}, {2, 0}};
    VARIANT cases[4];
    // The first entry stays as VariantInit leaves it, VT_EMPTY, and is the case of no data at all.
    // Initialising all four also makes the VariantClear at the end valid for each of them.
    for (VARIANT& v : cases) VariantInit(&v);
    V_VT(&cases[1]) = VT_BSTR;
    V_BSTR(&cases[1]) = SysAllocString(L"bytes");
    V_VT(&cases[2]) = VT_ARRAY | VT_UI1;
    V_ARRAY(&cases[2]) = SafeArrayCreate(VT_UI1, 2, square);
    V_VT(&cases[3]) = VT_I4;
    V_I4(&cases[3]) = 7;
    for (VARIANT& v : cases) {
        SCOPED_TRACE(V_VT(&v));
        ComPtr<ITMWGroupTree> out;
        EXPECT_EQ(E_INVALIDARG, factory->GetGroupTree(v, out.Put()));
        EXPECT_FALSE(out);
        EXPECT_NE(std::wstring::npos, LastErrorText().find(L"group-tree data"));
    }
    // Releases the string and the array that the cases own; the factory only borrowed them for the
    // calls.
    for (VARIANT& v : cases) VariantClear(&v);
}

TEST_F(QLGFactoryTest, AHeaderAloneGivesTheRoot) {
    // The header holds the level count, the visibility mask and the root's child count. The count
    // is only reported: the root says 5 children while 0 are loaded. Mask 2 has bit 0 clear, yet
    // the root at level 0 is visible, so its visibility does not come from that bit.
    ASSERT_EQ(S_OK, Build(Stream({}, {2, 2, 5})));
    ComPtr<ITMWGroupTreeNode> root = Root();
    ASSERT_TRUE(root);
    EXPECT_EQ(L"Marrowind Group Root", NameOf(root.Get()));
    EXPECT_EQ(VARIANT_TRUE, Flag(root.Get(), &ITMWGroupTreeNode::get_IsVisible));
    EXPECT_EQ(5, Long(root.Get(), &ITMWGroupTreeNode::get_NumberOfChildren));
    EXPECT_EQ(0, Loaded(root.Get()));
    EXPECT_EQ(0, Long(root.Get(), &ITMWGroupTreeNode::get_GroupLevel));
    EXPECT_EQ(0, Long(root.Get(), &ITMWGroupTreeNode::get_LevelInHierarchy));
    EXPECT_EQ(VARIANT_FALSE, Flag(root.Get(), &ITMWGroupTreeNode::get_IsHierarchicalGroup));
    EXPECT_EQ(VARIANT_FALSE, Flag(root.Get(), &ITMWGroupTreeNode::get_IsNewQueryNeededForChildren));
    VARIANT_BOOL hierarchical = 99;
    EXPECT_EQ(S_OK, tree->get_IsHierarchicalTree(&hierarchical));
    EXPECT_EQ(VARIANT_FALSE, hierarchical);
}

TEST_F(QLGFactoryTest, NoHeaderAndNoNodesGiveATreeWithoutARoot) {
    // Three inputs that never create a root: an end tag alone, no bytes at all, and a record with
    // a tag the reader does not know, which is passed over by its length. All succeed, and the
    // tree simply has a null root.
    Encoder onlyEnd, nothing, skipped;
    onlyEnd.endTag();
    skipped.begin(999).u32(1).end().endTag();
    for (const Encoder* e : {&onlyEnd, &nothing, &skipped}) {
        ASSERT_EQ(S_OK, Build(*e));
        EXPECT_FALSE(Root());
    }
}

// A node at path length n is visible when n is within the level count and bit n of the mask is
// set. Mask 2 is binary 10, so length 1 is visible and length 2 is not; mask 6 is binary 110, so
// length 2 is visible.
TEST_F(QLGFactoryTest, LevelsAreVisibleByTheMask) {
    struct Case {
        uint16_t levelCount;
        uint32_t mask;
        size_t pathLength;
        VARIANT_BOOL visible;
    } cases[] = {
        {2, 2, 1, VARIANT_TRUE},        {2, 2, 2, VARIANT_FALSE},        {2, 0, 1, VARIANT_FALSE},
        {2, 0x6, 2, VARIANT_TRUE},      {3, 0xFFFFFFFF, 3, VARIANT_TRUE},
        // Beyond the table: not visible, whatever the mask says.
        {1, 0xFFFFFFFF, 2, VARIANT_FALSE}, {0, 0xFFFFFFFF, 1, VARIANT_FALSE},
        // The mask has 32 bits; level 32 and deeper are never visible.
        {40, 0xFFFFFFFF, 31, VARIANT_TRUE}, {40, 0xFFFFFFFF, 32, VARIANT_FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.levelCount << " " << c.mask << " " << c.pathLength);
        std::vector<GroupNodeRecord> nodes;
        std::vector<int32_t> path;
        std::vector<LONG> indexes;
        // A node needs its parent in the tree first, so every ancestor goes in ahead of it. Length
        // 3 writes the paths {0}, {0,0} and {0,0,0}, and the last one is checked.
        for (size_t depth = 0; depth < c.pathLength; ++depth) {
            path.push_back(0);
            indexes.push_back(0);
            nodes.push_back(NodeAt(path, L"g"));
        }
        ASSERT_EQ(S_OK, Build(Stream(nodes, {c.levelCount, c.mask, 1})));
        ComPtr<ITMWGroupTreeNode> node = At(Root().Get(), indexes);
        ASSERT_TRUE(node);
        EXPECT_EQ(c.visible, Flag(node.Get(), &ITMWGroupTreeNode::get_IsVisible));
        EXPECT_EQ(LONG(c.pathLength), Long(node.Get(), &ITMWGroupTreeNode::get_GroupLevel));
    }
}

TEST_F(QLGFactoryTest, NodesLandAtTheirPositionsAndPlaceholdersAreDropped) {
    GroupNodeRecord second = NodeAt({2}, L"second");
    second.children = 4;
    // Position 1 is never filled, so a placeholder stands there while the stream is read. The path
    // {2,0} is followed by stream positions, with that placeholder still counted; it is gone in
    // the finished tree, and "second" moves from position 2 to index 1.
    ASSERT_EQ(S_OK, Build(Stream({NodeAt({0}, L"first"), second, NodeAt({2, 0}, L"under second")})));
    ComPtr<ITMWGroupTreeNode> root = Root();
    EXPECT_EQ(L"first,second(under second)", Shape(root.Get()));
    ComPtr<ITMWGroupTreeNode> node = At(root.Get(), {1});
    EXPECT_EQ(4, Long(node.Get(), &ITMWGroupTreeNode::get_NumberOfChildren));
    // The raw path keeps the stream's numbers and does not follow the node to its new index: index
    // 1 still reports {2}.
    EXPECT_EQ(std::vector<ULONG>({2}), PathOf(node.Get()));
    EXPECT_EQ(std::vector<ULONG>({2, 0}), PathOf(At(root.Get(), {1, 0}).Get()));
    EXPECT_EQ(0, Long(node.Get(), &ITMWGroupTreeNode::get_LevelInHierarchy));

    // A position below the children already there appends; null names stay null.
    GroupNodeRecord unnamed = NodeAt({0}, L"");
    unnamed.name = std::nullopt;
    ASSERT_EQ(S_OK, Build(Stream({NodeAt({0}, L"a"), NodeAt({1}, L"b"), NodeAt({0}, L"c"), unnamed})));
    EXPECT_EQ(L"a,b,c,", Shape(Root().Get()));

    // The largest position taken: a million placeholders in front of it, all dropped.
    ASSERT_EQ(S_OK, Build(Stream({NodeAt({1048575}, L"far"), NodeAt({1048575, 0}, L"below")})));
    EXPECT_EQ(L"far(below)", Shape(Root().Get()));
}

// A node with a level moves below a group one level higher, found by going down the last
// subgroups. For levels 0,1,2,1: n1 goes under n0, n2 under n1, and n3 back under n0 after n1.
// These streams carry no options record, so the levels alone cause the nesting.
TEST_F(QLGFactoryTest, HierarchyLevelsNestDownTheLastSubgroups) {
    struct Case {
        std::vector<uint16_t> levels;
        const wchar_t* shape;
    } cases[] = {
        {{0, 1, 2, 1}, L"n0(n1(n2),n3)"},
        {{0, 1, 1, 0, 1}, L"n0(n1,n2),n3(n4)"},
        {{1, 2}, L"n0(n1)"},  // the first child is never moved
        {{0, 1, 2, 3, 2, 1, 0}, L"n0(n1(n2(n3),n4),n5),n6"},
    };
    for (const Case& c : cases) {
        std::vector<GroupNodeRecord> nodes;
        for (size_t i = 0; i < c.levels.size(); ++i)
            nodes.push_back(NodeAt({int32_t(i)}, (L"n" + std::to_wstring(i)).c_str(), c.levels[i]));
        ASSERT_EQ(S_OK, Build(Stream(nodes)));
        EXPECT_EQ(c.shape, Shape(Root().Get()));
    }
    // A moved node keeps its own children.
    ASSERT_EQ(S_OK,
              Build(Stream({NodeAt({0}, L"a", 0), NodeAt({1}, L"b", 1), NodeAt({1, 0}, L"b's", 0), NodeAt({2}, L"c", 2)})));
    EXPECT_EQ(L"a(b(b's,c))", Shape(Root().Get()));
}

TEST_F(QLGFactoryTest, OptionRecordsSetWhatLaterNodesTakeOver) {
    // In the flag byte, bit 1 makes later groups and the tree hierarchical, and bit 0 set means no
    // new query is needed for children. So 0x03 gives true and false, 0x02 gives true and true,
    // and 0x00 gives false and true. 0xFC sets only the other bits and acts like 0x00. With no
    // options record both node flags are false.
    struct Case {
        std::function<void(Encoder&)> options;
        VARIANT_BOOL hierarchicalGroup, newQueryNeeded, treeIsHierarchical;
    } cases[] = {
        {[](Encoder&) {}, VARIANT_FALSE, VARIANT_FALSE, VARIANT_FALSE},
        {[](Encoder& e) { HierarchyOptionsRecord{7, 0x03}.write(e); }, VARIANT_TRUE, VARIANT_FALSE, VARIANT_TRUE},
        {[](Encoder& e) { HierarchyOptionsRecord{0, 0x02}.write(e); }, VARIANT_TRUE, VARIANT_TRUE, VARIANT_TRUE},
        {[](Encoder& e) { HierarchyOptionsRecord{0, 0x00}.write(e); }, VARIANT_FALSE, VARIANT_TRUE, VARIANT_FALSE},
        {[](Encoder& e) { HierarchyOptionsRecord{0, 0xFC}.write(e); }, VARIANT_FALSE, VARIANT_TRUE, VARIANT_FALSE},
        // Without the flag byte both options stay as they were.
        {[](Encoder& e) {
             HierarchyOptionsRecord{0, 0x03}.write(e);
             // The number changes from 0 to 5 but the flag byte is left out, so the result must
             // still be that of the 0x03 before it.
             HierarchyOptionsRecord{5, std::nullopt}.write(e);
         },
         VARIANT_TRUE, VARIANT_FALSE, VARIANT_TRUE},
        // The reset clears both for later nodes but leaves the tree hierarchical.
        {[](Encoder& e) {
             HierarchyOptionsRecord{0, 0x02}.write(e);
             // The body of the reset record is not needed: here it holds a number, and the test
             // that cuts a stream writes the same record without one.
             e.begin(kOptionsReset).u32(123).end();
         },
         VARIANT_FALSE, VARIANT_FALSE, VARIANT_TRUE},
    };
    for (size_t i = 0; i < sizeof cases / sizeof *cases; ++i) {
        SCOPED_TRACE(i);
        Encoder e;
        TreeHeaderRecord{}.write(e);
        // Written ahead of the options, this node must keep both defaults in every case; options
        // are taken over when a node is read and do not reach back.
        NodeAt({0}, L"before").write(e);
        cases[i].options(e);
        NodeAt({1}, L"after").write(e);
        ASSERT_EQ(S_OK, Build(e));
        ComPtr<ITMWGroupTreeNode> before = At(Root().Get(), {0}), after = At(Root().Get(), {1});
        ASSERT_TRUE(before && after);
        EXPECT_EQ(VARIANT_FALSE, Flag(before.Get(), &ITMWGroupTreeNode::get_IsHierarchicalGroup));
        EXPECT_EQ(VARIANT_FALSE, Flag(before.Get(), &ITMWGroupTreeNode::get_IsNewQueryNeededForChildren));
        EXPECT_EQ(cases[i].hierarchicalGroup, Flag(after.Get(), &ITMWGroupTreeNode::get_IsHierarchicalGroup));
        EXPECT_EQ(cases[i].newQueryNeeded, Flag(after.Get(), &ITMWGroupTreeNode::get_IsNewQueryNeededForChildren));
        VARIANT_BOOL hierarchical = 99;
        EXPECT_EQ(S_OK, tree->get_IsHierarchicalTree(&hierarchical));
        EXPECT_EQ(cases[i].treeIsHierarchical, hierarchical);
    }
}

TEST_F(QLGFactoryTest, RefusesStreamsThatCannotBeBuiltQuicklyWithAReason) {
    GroupNodeRecord emptyPath = NodeAt({}, L"x");
    // Far above 1048575, which another test shows is accepted. Filling the gap with placeholders
    // would take over two billion of them, so the position has to be refused before that starts.
    GroupNodeRecord farPosition = NodeAt({0x7FFFFFFF}, L"x");
    GroupNodeRecord shortPath = NodeAt({0}, L"x");
    shortPath.declaredLength = 3;  // claims more entries than the body holds
    std::vector<GroupNodeRecord> deepHierarchy;
    // Each level is one more than the last, so every node would nest inside the one before it, 150
    // deep, although each path has just one entry.
    for (int i = 0; i < 150; ++i) deepHierarchy.push_back(NodeAt({i}, L"h", uint16_t(i)));
    std::vector<GroupNodeRecord> deepPath;
    std::vector<int32_t> path;
    // Reaches the same depth through the paths, with every parent present, so that depth is the
    // only reason left to refuse the stream.
    for (int i = 0; i < 150; ++i) {
        path.push_back(0);
        deepPath.push_back(NodeAt(path, L"d"));
    }
    Encoder nodeBeforeHeader;
    NodeAt({0}, L"x").write(nodeBeforeHeader);
    Encoder cutHeader;
    // This record is complete by its own length but holds only the first header field. That makes
    // it a short body (E_FAIL) and not cut data; the other short records below are built the same
    // way.
    cutHeader.begin(kTreeHeader).u16(2).end();
    Encoder cutOptions;
    TreeHeaderRecord{}.write(cutOptions);
    cutOptions.begin(kHierarchyOptions).u8(1).end();
    Encoder cutViewContext;
    TreeHeaderRecord{}.write(cutViewContext);
    cutViewContext.begin(kGroupTreeViewContext).str(std::wstring(L"0")).end();
    Encoder cutDebug;
    TreeHeaderRecord{}.write(cutDebug);
    cutDebug.begin(kGroupTreeDebugInformation).u16(1).i32(2).end();
    // The records after the header start where the header ends.
    const std::wstring second = L"at byte " + std::to_wstring(Stream({}).boundaries()[1]);
    Encoder cutNode;
    TreeHeaderRecord{}.write(cutNode);
    // Announces a body of 50 bytes and writes 2, so the data ends inside the record and the
    // expected code is kInvalidData.
    cutNode.header(kGroupNode, 50).u16(1);

    // The text is a fragment the error message must contain. Two neighbouring causes have
    // different codes: a path through a placeholder, such as {1,0} when only 0 and 2 were sent,
    // gives E_FAIL, while {5,0} with a single child loaded points past the end and gives
    // DISP_E_BADINDEX.
    struct Case {
        const char* what;
        Encoder stream;
        HRESULT hr;
        std::wstring text;
    } cases[] = {
        {"path of length 0", Stream({emptyPath}), E_FAIL, L"length 0"},
        {"last path entry 0x7FFFFFFF", Stream({farPosition}), E_FAIL, L"position"},
        {"path through a placeholder", Stream({NodeAt({0}, L"a"), NodeAt({2}, L"c"), NodeAt({1, 0}, L"x")}), E_FAIL,
         L"parent"},
        {"node before any header", nodeBeforeHeader, E_FAIL, L"before the tree header"},
        {"hierarchy deeper than the bound", Stream(deepHierarchy), E_FAIL, L"deeper"},
        {"path deeper than the bound", Stream(deepPath), E_FAIL, L"deeper"},
        {"hierarchy without a node above", Stream({NodeAt({0}, L"a", 0), NodeAt({1}, L"b", 2)}), E_FAIL,
         L"no group above"},
        {"path entries missing", Stream({shortPath}), E_FAIL, L"tag 401"},
        {"record 2 names itself", Stream({shortPath}), E_FAIL,
         L"rejected at record 2 (tag 401, " + second + L"): a value"},
        {"record 2 cut inside its body", cutNode, kInvalidData,
         L"record 2. The body of the record " + second + L" (tag 401)"},
        {"the reason where it is found names the record", Stream({emptyPath}), E_FAIL,
         L"record 2 (tag 401, " + second + L"): a group node has a path of length 0"},
        {"header cut short", cutHeader, E_FAIL, L"tag 400"},
        {"options cut short", cutOptions, E_FAIL, L"tag 402"},
        {"view context cut short", cutViewContext, E_FAIL, L"tag 404"},
        {"debug information cut short", cutDebug, E_FAIL, L"tag 405"},
        {"index beyond the loaded children", Stream({NodeAt({0}, L"a"), NodeAt({5, 0}, L"x")}), DISP_E_BADINDEX, L""},
        {"record longer than the data", Encoder().header(kTreeHeader, 100).u16(1), kInvalidData, L""},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.what);
        ComPtr<ITMWGroupTree> out;
        EXPECT_EQ(c.hr, ::Build(factory.Get(), c.stream, out));
        EXPECT_FALSE(out);
        std::wstring text = LastErrorText();
        EXPECT_FALSE(text.empty()) << "the failure comes with an error object";
        // An empty fragment is found in any text, so for those cases only the check above, that a
        // message exists, has effect.
        EXPECT_NE(std::wstring::npos, text.find(c.text)) << text;
    }
    // The factory is ready for the next stream.
    ASSERT_EQ(S_OK, Build(Stream({NodeAt({0}, L"a")})));
    EXPECT_EQ(L"a", Shape(Root().Get()));
}

TEST_F(QLGFactoryTest, APathLongerThanTheLevelsGivesANodeThatIsNotVisible) {
    // Mask 0xFF has the bits for all three lengths set, so only the level count of 1 can hide the
    // two deeper nodes. They are still placed in the tree and not refused.
    ASSERT_EQ(S_OK, Build(Stream({NodeAt({0}, L"a"), NodeAt({0, 0}, L"b"), NodeAt({0, 0, 0}, L"c")}, {1, 0xFF, 1})));
    EXPECT_EQ(VARIANT_TRUE, Flag(At(Root().Get(), {0}).Get(), &ITMWGroupTreeNode::get_IsVisible));
    EXPECT_EQ(VARIANT_FALSE, Flag(At(Root().Get(), {0, 0}).Get(), &ITMWGroupTreeNode::get_IsVisible));
    EXPECT_EQ(VARIANT_FALSE, Flag(At(Root().Get(), {0, 0, 0}).Get(), &ITMWGroupTreeNode::get_IsVisible));
}

// Tries every prefix of a stream that has all the record kinds. A prefix that ends between records
// is a valid shorter stream, down to 0 bytes; any other prefix must fail without handing out a
// tree.
TEST_F(QLGFactoryTest, AStreamCutAnywhereFailsOrSucceedsCleanly) {
    Encoder full;
    TreeHeaderRecord{3, 0x7, 2}.write(full);
    HierarchyOptionsRecord{1, 0x03}.write(full);
    NodeAt({0}, L"a", 0).write(full);
    NodeAt({1}, L"b", 1).write(full);
    NodeAt({1, 0}, L"c").write(full);
    full.record(kOptionsReset);
    WriteGroupTreeViewContext(full, ViewContextRecord{});
    WriteGroupTreeDebugInformation(full, DebugInformationRecord{1, 2, std::wstring(L"stamp"), 3});
    full.endTag();
    std::vector<size_t> boundaries = full.boundaries();
    for (size_t n = 0; n <= full.data().size(); ++n) {
        SCOPED_TRACE(n);
        Encoder cut;
        std::vector<uint8_t> bytes = full.truncated(n);
        // Copies the prefix as raw bytes, so the record lengths in it still describe the uncut
        // records.
        cut.bytes(bytes.data(), bytes.size());
        ComPtr<ITMWGroupTree> out;
        HRESULT hr = ::Build(factory.Get(), cut, out);
        bool atBoundary = std::find(boundaries.begin(), boundaries.end(), n) != boundaries.end();
        if (atBoundary) {
            EXPECT_EQ(S_OK, hr);
            EXPECT_TRUE(out);
        } else {
            // The code is kInvalidData even when the cut falls in the middle of a field: the
            // record's length is held against the remaining data before its fields can be found
            // short.
            EXPECT_EQ(kInvalidData, hr);
            EXPECT_FALSE(out);
            EXPECT_FALSE(LastErrorText().empty());
        }
    }
}

TEST_F(QLGFactoryTest, EndingWithoutTheEndTagGivesTheSameTree) {
    Encoder withEnd = Stream({NodeAt({0}, L"a", 0), NodeAt({1}, L"b", 1)});
    Encoder withoutEnd;
    // The end tag takes up the last 6 bytes, so removing them leaves the header and both nodes
    // whole.
    std::vector<uint8_t> bytes = withEnd.truncated(withEnd.data().size() - 6);
    withoutEnd.bytes(bytes.data(), bytes.size());
    ComPtr<ITMWGroupTree> first, second;
    ASSERT_EQ(S_OK, ::Build(factory.Get(), withEnd, first));
    ASSERT_EQ(S_OK, ::Build(factory.Get(), withoutEnd, second));
    VARIANT_BOOL equal = VARIANT_FALSE;
    EXPECT_EQ(S_OK, first->Equals(second.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    // What follows the end tag is not read.
    Encoder garbageAfterEnd = Stream({NodeAt({0}, L"a")});
    garbageAfterEnd.garbage(5);
    ASSERT_EQ(S_OK, Build(garbageAfterEnd));
}

// Does not use the fixture, because the test itself has to release the factory and the first tree
// while a node from that tree is still held.
TEST(QLGFactoryTrees, TwoCallsGiveIndependentTreesThatOutliveTheFactory) {
    ComPtr<ITMWQLGFactory> factory = NewFactory();
    ASSERT_TRUE(factory);
    Encoder firstStream;
    // The options come before the tree header here, and the stream has no end tag; both are
    // accepted.
    HierarchyOptionsRecord{0, 0x03}.write(firstStream);
    TreeHeaderRecord{2, 0x1, 9}.write(firstStream);
    NodeAt({0}, L"first's group").write(firstStream);
    WriteGroupTreeViewContext(firstStream, ViewContextRecord{});
    ComPtr<ITMWGroupTree> first, second;
    ASSERT_EQ(S_OK, Build(factory.Get(), firstStream, first));
    ASSERT_EQ(S_OK, Build(factory.Get(), Stream({NodeAt({0}, L"second's group")}, {2, 0x7, 3}), second));

    ComPtr<ITMWGroupTreeNode> firstRoot = RootOf(first.Get()), secondRoot = RootOf(second.Get());
    EXPECT_NE(firstRoot.Get(), secondRoot.Get());
    EXPECT_EQ(L"first's group", Shape(firstRoot.Get()));
    EXPECT_EQ(L"second's group", Shape(secondRoot.Get()));
    EXPECT_EQ(3, Long(secondRoot.Get(), &ITMWGroupTreeNode::get_NumberOfChildren));
    // Both checks would catch state carried over from the first build: its mask 0x1 has bit 1
    // clear and would hide this node, and its flag byte 0x03 would make the group hierarchical.
    EXPECT_EQ(VARIANT_TRUE, Flag(At(secondRoot.Get(), {0}).Get(), &ITMWGroupTreeNode::get_IsVisible));
    EXPECT_EQ(VARIANT_FALSE, Flag(At(secondRoot.Get(), {0}).Get(), &ITMWGroupTreeNode::get_IsHierarchicalGroup));
    VARIANT_BOOL hierarchical = 99;
    EXPECT_EQ(S_OK, second->get_IsHierarchicalTree(&hierarchical));
    EXPECT_EQ(VARIANT_FALSE, hierarchical);
    ComPtr<IMWDebugInfo> info;
    ASSERT_EQ(S_OK, second->QueryInterface(IID_IMWDebugInfo, info.PutVoid()));
    ComPtr<IMWViewContext> view;
    // A tree whose stream had no view context answers S_OK with a null pointer, so success alone
    // does not mean there is an object.
    EXPECT_EQ(S_OK, info->get_ViewContext(view.Put()));
    EXPECT_FALSE(view) << "the first stream's view context stays with the first tree";

    // A node kept alone still reads what the stream gave it.
    ComPtr<ITMWGroupTreeNode> kept = At(firstRoot.Get(), {0});
    // After these releases the test holds neither the root, the tree nor the factory of the first
    // build; kept must keep alive whatever its name and path depend on.
    firstRoot.Reset();
    first.Reset();
    factory.Reset();
    ASSERT_TRUE(kept);
    EXPECT_EQ(L"first's group", NameOf(kept.Get()));
    EXPECT_EQ(std::vector<ULONG>({0}), PathOf(kept.Get()));
}

// The second view context replaces the first, so the name read back is "second".
TEST_F(QLGFactoryTest, TheLastViewContextAndDebugInformationGoToTheTree) {
    Encoder e;
    TreeHeaderRecord{}.write(e);
    ViewContextRecord firstView;
    firstView.groupName = std::wstring(L"first");
    ViewContextRecord secondView;
    secondView.groupPath = std::wstring(L"4-2");
    secondView.groupName = std::wstring(L"second");
    // Chosen at the edges of the number types: 0xFFFF must come back as 65535, so it is widened
    // without a sign, while the offset -7 keeps its sign.
    secondView.drillDownLevel = 0xFFFF;
    secondView.xOffset = -7;
    WriteGroupTreeViewContext(e, firstView);
    WriteGroupTreeViewContext(e, secondView);
    WriteGroupTreeDebugInformation(e, DebugInformationRecord{12, 34, std::wstring(L"2026-12-29"), 0xFFFFFFFF});
    e.endTag();
    ASSERT_EQ(S_OK, Build(e));
    ComPtr<IMWDebugInfo> info;
    ASSERT_EQ(S_OK, tree->QueryInterface(IID_IMWDebugInfo, info.PutVoid()));
    ComPtr<IMWViewContext> view;
    ASSERT_EQ(S_OK, info->get_ViewContext(view.Put()));
    ASSERT_TRUE(view);
    Bstr text;
    EXPECT_EQ(S_OK, view->get_GroupName(text.Put()));
    EXPECT_STREQ(L"second", text.CStr());
    EXPECT_EQ(S_OK, view->get_GroupPath(text.Put()));
    EXPECT_STREQ(L"4-2", text.CStr());
    LONG value = 0;
    EXPECT_EQ(S_OK, view->get_DrillDownLevel(&value));
    EXPECT_EQ(65535, value);
    EXPECT_EQ(S_OK, view->get_XOffset(&value));
    EXPECT_EQ(-7, value);
    ComPtr<IMWDebugInformation> debug;
    ASSERT_EQ(S_OK, info->get_DebugInformation(debug.Put()));
    ASSERT_TRUE(debug);
    EXPECT_EQ(S_OK, debug->get_PrintJobID(&value));
    EXPECT_EQ(12, value);
    EXPECT_EQ(S_OK, debug->get_DebugRecordID(&value));
    // 0xFFFFFFFF has the same 32 bits as -1, and the getter hands them out through a signed LONG.
    EXPECT_EQ(-1, value);
    EXPECT_EQ(S_OK, debug->get_DataDateTimeStamp(text.Put()));
    EXPECT_STREQ(L"2026-12-29", text.CStr());
}

// France is sent at position 1 with level 1, so it moves under Europe and lands after Paris, which
// was placed there by its path. The saved tree thus holds children that arrived in both ways.
TEST_F(QLGFactoryTest, ATreeFromAStreamSavesToXmlAndLoadsBackEqual) {
    Encoder e;
    TreeHeaderRecord{2, 0x3, 2}.write(e);
    // Flag byte 0x02 gives the nodes and the tree settings other than the defaults, so the round
    // trip does not run on default values alone.
    HierarchyOptionsRecord{0, 0x02}.write(e);
    NodeAt({0}, L"Europe", 0).write(e);
    NodeAt({0, 0}, L"Paris").write(e);
    NodeAt({1}, L"France", 1).write(e);
    e.endTag();
    ASSERT_EQ(S_OK, Build(e));
    // Starts as a failure, so the check below passes only if the helper really reports the result
    // of saving.
    HRESULT saved = E_FAIL;
    ComPtr<IXMLDOMElement> element = xmltest::Saved(tree.Get(), &saved);
    ASSERT_EQ(S_OK, saved);
    ComPtr<ITMWGroupTree> loaded = xmltest::Loaded<ITMWGroupTree>(CLSID_GroupTree, element.Get());
    ASSERT_TRUE(loaded);
    VARIANT_BOOL equal = VARIANT_FALSE;
    EXPECT_EQ(S_OK, tree->Equals(loaded.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    // Checks the loaded tree by its names as well, so the test does not rest on Equals alone.
    EXPECT_EQ(L"Europe(Paris,France)", Shape(RootOf(loaded.Get()).Get()));
}

}  // namespace
