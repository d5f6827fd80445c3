// Group-tree nodes and node identifiers through COM activation: defaults, subgroups, the two
// forms of a path, identifier ownership, matching and copies.
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "tests/support/TestSupport.h"
#include "vellumark.h"
#include "vellumark_internal.h"

using test::Bstr;
using test::ComPtr;

namespace {

// A VARIANT that owns what it holds.
struct Var {
    // Left public so that it can be passed straight to getters that fill a VARIANT and to calls
    // that take one by value.
    VARIANT v;
    // VariantClear reads the type tag, so it must be set before the destructor can run, even when
    // nothing is ever stored.
    Var() { VariantInit(&v); }
    // Frees an owned array or string. For a VT_BYREF value the thing referred to is left alone.
    ~Var() { VariantClear(&v); }
    // A bitwise copy would leave two owners of one array, and the second VariantClear would free
    // it again.
    Var(const Var&) = delete;
    Var& operator=(const Var&) = delete;
};

// A one-dimensional array of vt elements holding values (VT_VARIANT elements hold VT_I2, as
// VBScript makes them).
void MakeArray(VARIANT* out, VARTYPE vt, std::initializer_list<LONG> values) {
    // A count of 0 still gives a real array, just without elements. That is the "empty array"
    // case, which is not the same as VT_EMPTY.
    SAFEARRAY* array = SafeArrayCreateVector(vt, 0, static_cast<ULONG>(values.size()));
    LONG i = 0;
    for (LONG value : values) {
        if (vt == VT_VARIANT) {
            VARIANT element;
            VariantInit(&element);
            V_VT(&element) = VT_I2;
            V_I2(&element) = static_cast<SHORT>(value);
            // SafeArrayPutElement copies the element into the array. A VT_I2 holds nothing that
            // needs freeing, so the local one is not cleared.
            SafeArrayPutElement(array, &i, &element);
        } else if (vt == VT_UI1) {
            // The call copies as many bytes as the array's element size, so the value goes through
            // a variable of that size.
            BYTE b = static_cast<BYTE>(value);
            SafeArrayPutElement(array, &i, &b);
        } else {
            // Covers VT_I4, VT_UI4, VT_INT and VT_UINT, whose elements are all four bytes wide
            // like LONG.
            SafeArrayPutElement(array, &i, &value);
        }
        ++i;
    }
    // out takes over the array. Its old content is overwritten without being cleared, so pass a
    // VARIANT that is still empty.
    V_VT(out) = VT_ARRAY | vt;
    V_ARRAY(out) = array;
}

void MakeTwoDimensional(VARIANT* out) {
    // Each bound is a count followed by a lower bound: two elements by one, both starting at 0.
    // The element type is an accepted one, which leaves the number of dimensions as the reason for
    // a refusal.
    SAFEARRAYBOUND bounds[2] = {{2, 0}, {1, 0}};
    V_VT(out) = VT_ARRAY | VT_I4;
    V_ARRAY(out) = SafeArrayCreate(VT_I4, 2, bounds);
}

ComPtr<ITMWGroupTreeNode> NewNode() { return test::Create<ITMWGroupTreeNode>(CLSID_GroupTreeNode); }
ComPtr<ITMWGroupTreeNodeID> NewID() { return test::Create<ITMWGroupTreeNodeID>(CLSID_GroupTreeNodeID); }

template <class T, class Q>
ComPtr<Q> As(const ComPtr<T>& p) {
    // Stays empty when the object does not have the interface, as the outcome of the query is not
    // reported. Both types are named at the call, source first.
    ComPtr<Q> q;
    p.As(q);
    return q;
}

// An identifier whose raw path points at entries (which the caller keeps alive).
ComPtr<ITMWGroupTreeNodeID> IdWithPath(std::vector<ULONG>& entries) {
    ComPtr<ITMWGroupTreeNodeID> id = NewID();
    // The entry count also becomes the identifier's level, so an empty vector gives level 0.
    As<ITMWGroupTreeNodeID, ITMWGroupTreeNodeIDEx>(id)->setGroupPath(static_cast<ULONG>(entries.size()),
                                                                      entries.data());
    return id;
}

VARIANT_BOOL Matches(ITMWGroupTreeNodeID* a, ITMWGroupTreeNodeID* b) {
    // 99 is neither VARIANT_TRUE (-1) nor VARIANT_FALSE (0), so an output left unwritten matches
    // neither expectation. The check below is an EXPECT because the ASSERT macros cannot be used
    // in a function that returns a value.
    VARIANT_BOOL matched = 99;
    EXPECT_EQ(S_OK, a->MatchID(b, &matched));
    return matched;
}

}  // namespace

// Also fixes the three answers an empty node gives about children: the last one is null with
// success, an index is an error, and a null child can be added and counted.
TEST(GroupTreeNode, StartsVisibleAtLevelZeroWithAnEmptyChildCollection) {
    ComPtr<ITMWGroupTreeNode> node = NewNode();
    ASSERT_TRUE(node);
    VARIANT_BOOL flag = 0;
    node->get_IsVisible(&flag);
    EXPECT_EQ(VARIANT_TRUE, flag);
    LONG level = -1;
    node->get_GroupLevel(&level);
    EXPECT_EQ(0, level);
    Var path;
    ASSERT_EQ(S_OK, node->get_GroupPath(&path.v));
    // The GroupPath property is empty until it is set. It is kept apart from the raw path that the
    // companion interface works with.
    EXPECT_EQ(VT_EMPTY, V_VT(&path.v));
    Bstr name(L"stale");
    node->get_GroupName(name.Put());
    // A node without a name gives a null string, not one of length zero.
    EXPECT_EQ(nullptr, name.Get());
    ComPtr<ITMWGroupTreeNodes> children;
    ASSERT_EQ(S_OK, node->get_SubGroupNodes(children.Put()));
    ASSERT_TRUE(children);
    LONG count = -1;
    children->get_Count(&count);
    EXPECT_EQ(0, count);

    ComPtr<ITMWGroupTreeNode> child;
    // Asking for the last of no children succeeds with null, while index 0 on the next call is out
    // of range. Callers have to test the pointer as well as the result.
    EXPECT_EQ(S_OK, node->GetLastSubgroup(child.Put()));
    EXPECT_FALSE(child);
    EXPECT_EQ(DISP_E_BADINDEX, node->GetNthSubgroup(0, child.Put()));
    ComPtr<IErrorInfo> error;
    // GetErrorInfo returns S_FALSE when the thread has no error object, so S_OK proves that one
    // was set. The call also takes it off the thread.
    EXPECT_EQ(S_OK, GetErrorInfo(0, error.Put())) << "the collection's failure comes with an error object";

    // A null child is stored as an entry: the count rises to 1 and index 0 then succeeds with a
    // null pointer.
    EXPECT_EQ(S_OK, node->AddSubgroup(nullptr));
    node->GetNumberOfLoadedSubgroups(&count);
    EXPECT_EQ(1, count);
    EXPECT_EQ(S_OK, node->GetNthSubgroup(0, child.Put()));
    EXPECT_FALSE(child);
}

TEST(GroupTreeNode, SubgroupCallsWithoutAChildCollectionFail) {
    ComPtr<ITMWGroupTreeNode> node = NewNode();
    // Takes away the collection a new node starts with. No collection is a different state from an
    // empty one, for which the same calls succeed or report a bad index.
    ASSERT_EQ(S_OK, node->put_SubGroupNodes(nullptr));
    LONG count = 0;
    ComPtr<ITMWGroupTreeNode> child;
    EXPECT_EQ(E_FAIL, node->GetNumberOfLoadedSubgroups(&count));
    EXPECT_EQ(E_FAIL, node->GetNthSubgroup(0, child.Put()));
    EXPECT_EQ(E_FAIL, node->GetLastSubgroup(child.Put()));
    EXPECT_EQ(E_FAIL, node->AddSubgroup(nullptr));
    ComPtr<IErrorInfo> error;
    ASSERT_EQ(S_OK, GetErrorInfo(0, error.Put()));
    Bstr description;
    error->GetDescription(description.Put());
    // Only a fragment of the text is checked, so the rest of the wording can change.
    EXPECT_NE(nullptr, wcsstr(description.CStr(), L"child collection")) << description.CStr();
}

// The caller's array may have any of several 32-bit element types or hold VARIANTs. What counts is
// the number of entries and their values, in order.
TEST(GroupTreeNode, ComparesPathsOfEveryAcceptedShapeWithTheRawPath) {
    ComPtr<ITMWGroupTreeNode> node = NewNode();
    ULONG raw[] = {3, 1};
    ComPtr<ITMWGroupTreeNodeEx> nodeEx = As<ITMWGroupTreeNode, ITMWGroupTreeNodeEx>(node);
    ASSERT_EQ(S_OK, nodeEx->setGroupPath(2, raw));
    // An equal of 99 in a failing case means that the output must be left as it was.
    struct Case {
        const char* name;
        VARTYPE vt;
        std::initializer_list<LONG> values;
        HRESULT hr;
        VARIANT_BOOL equal;
    } cases[] = {
        {"VT_I4 equal", VT_I4, {3, 1}, S_OK, VARIANT_TRUE},
        {"VT_I4 other entry", VT_I4, {3, 2}, S_OK, VARIANT_FALSE},
        {"VT_I4 longer", VT_I4, {3, 1, 0}, S_OK, VARIANT_FALSE},
        {"VT_UI4", VT_UI4, {3, 1}, S_OK, VARIANT_TRUE},
        {"VT_INT", VT_INT, {3, 1}, S_OK, VARIANT_TRUE},
        {"VT_UINT", VT_UINT, {3, 2}, S_OK, VARIANT_FALSE},
        {"script array", VT_VARIANT, {3, 1}, S_OK, VARIANT_TRUE},
        {"empty array", VT_I4, {}, E_FAIL, 99},
        {"byte array", VT_UI1, {3, 1}, E_FAIL, 99},
    };
    for (const Case& c : cases) {
        // Declared inside the loop so that each case's array is freed before the next one is made.
        Var path;
        MakeArray(&path.v, c.vt, c.values);
        VARIANT_BOOL equal = 99;
        // The VARIANT goes by value, but only its outer structure is copied. The array still
        // belongs to path, which frees it.
        EXPECT_EQ(c.hr, node->IsEqualByPath(path.v, &equal)) << c.name;
        EXPECT_EQ(c.equal, equal) << c.name;
    }
    Var reference, target;
    MakeArray(&target.v, VT_VARIANT, {3, 1});
    // Points at target without owning it, so target has to outlive the call.
    V_VT(&reference.v) = VT_BYREF | VT_VARIANT;
    V_VARIANTREF(&reference.v) = &target.v;
    VARIANT_BOOL equal = 99;
    EXPECT_EQ(S_OK, node->IsEqualByPath(reference.v, &equal)) << "a script variable passed by reference";
    EXPECT_EQ(VARIANT_TRUE, equal);
    // Locals are destroyed in reverse order, target before reference. Dropping the pointer here
    // keeps reference from still pointing at it by then.
    V_VT(&reference.v) = VT_EMPTY;

    Var empty, number, grid;
    V_VT(&number.v) = VT_I4;
    V_I4(&number.v) = 3;
    MakeTwoDimensional(&grid.v);
    // No value at all, a plain number and a two-dimensional array are refused alike. None of them
    // is read as a path of one entry.
    for (VARIANT* v : {&empty.v, &number.v, &grid.v}) EXPECT_EQ(E_FAIL, node->IsEqualByPath(*v, &equal));
    // The number is itself no valid path, yet the result is E_POINTER and not E_FAIL, so the
    // missing output decides the answer.
    EXPECT_EQ(E_POINTER, node->IsEqualByPath(number.v, nullptr));
}

// The level can be set apart from the raw path, so it may claim more entries than exist.
// Comparisons then have to answer "not equal" and must not read past the stored entries.
TEST(GroupTreeNode, ALevelBeyondTheRawPathNeverEquals) {
    ComPtr<ITMWGroupTreeNode> node = NewNode();
    ComPtr<ITMWGroupTreeNodeEx> nodeEx = As<ITMWGroupTreeNode, ITMWGroupTreeNodeEx>(node);
    ASSERT_EQ(S_OK, node->put_GroupLevel(3));
    Var path;
    // Three entries, the same as the level, so comparing lengths alone would not tell the two
    // apart.
    MakeArray(&path.v, VT_I4, {1, 2, 3});
    VARIANT_BOOL equal = 99;
    EXPECT_EQ(S_OK, node->IsEqualByPath(path.v, &equal));
    EXPECT_EQ(VARIANT_FALSE, equal);
    ULONG entries[] = {1, 2, 3};
    // The companion interface answers with a byte of 0 or 1 where the other interface uses a
    // VARIANT_BOOL.
    unsigned char byte = 99;
    EXPECT_EQ(S_OK, nodeEx->IsEqualByPath(3, entries, &byte));
    EXPECT_EQ(0, byte);
    ULONG count = 99;
    // Starts as a valid pointer, so the null expected below has to be written by the call.
    ULONG* raw = entries;
    EXPECT_EQ(S_OK, nodeEx->getGroupPath(&count, &raw));
    EXPECT_EQ(0u, count) << "no caller is told to read entries that are not there";
    EXPECT_EQ(nullptr, raw);

    // A path of two entries whose level is raised afterwards.
    ULONG two[] = {1, 2};
    // Also sets the level to 2, and the next line raises it to 3. The stored 1, 2 agrees with the
    // first two entries of the path compared, so only the missing third one makes the difference.
    nodeEx->setGroupPath(2, two);
    node->put_GroupLevel(3);
    EXPECT_EQ(S_OK, nodeEx->IsEqualByPath(3, entries, &byte));
    EXPECT_EQ(0, byte);

    std::vector<ULONG> same = {1, 2, 3};
    ComPtr<ITMWGroupTreeNodeID> id = NewID(), full = IdWithPath(same);
    ASSERT_EQ(S_OK, id->put_GroupLevel(3));
    // Tried both ways round, because the identifier without entries may be the caller or the
    // argument.
    EXPECT_EQ(VARIANT_FALSE, Matches(id.Get(), full.Get()));
    EXPECT_EQ(VARIANT_FALSE, Matches(full.Get(), id.Get()));
}

TEST(GroupTreeNode, CompanionPathAndNameRules) {
    ComPtr<ITMWGroupTreeNode> node = NewNode();
    ComPtr<ITMWGroupTreeNodeEx> nodeEx = As<ITMWGroupTreeNode, ITMWGroupTreeNodeEx>(node);
    ULONG any[] = {5};
    unsigned char byte = 99;
    // The count of 0 is what matters. The 5 in the array plays no part in the answer.
    EXPECT_EQ(S_OK, nodeEx->IsEqualByPath(0, any, &byte));
    EXPECT_EQ(1, byte) << "a level-0 node equals the empty path";
    // A null path is refused even when the count says nothing would be read. It gives
    // E_INVALIDARG, while a missing output gives E_POINTER.
    EXPECT_EQ(E_INVALIDARG, nodeEx->IsEqualByPath(0, nullptr, &byte));
    EXPECT_EQ(E_POINTER, nodeEx->IsEqualByPath(0, any, nullptr));

    wchar_t region[] = L"Region";
    // The companion call treats a missing name as an error. The BSTR call further down takes it as
    // an empty string.
    EXPECT_EQ(E_UNEXPECTED, nodeEx->IsEqualByName(region, &byte)) << "no name of its own";
    nodeEx->setGroupName(region);
    LPWSTR raw = nullptr;
    nodeEx->getGroupName(&raw);
    EXPECT_EQ(region, raw) << "borrowed, not copied";
    // The first differs from the name in case only and matches. The second has the same length and
    // ends in an accented letter, which does not count as equal to the plain one.
    wchar_t upper[] = L"REGION", other[] = L"Regio\u00d1";
    EXPECT_EQ(S_OK, nodeEx->IsEqualByName(upper, &byte));
    EXPECT_EQ(1, byte);
    EXPECT_EQ(S_OK, nodeEx->IsEqualByName(other, &byte));
    EXPECT_EQ(0, byte);
    EXPECT_EQ(E_POINTER, nodeEx->IsEqualByName(nullptr, &byte));

    VARIANT_BOOL equal = 0;
    Bstr mixed(L"rEgIoN");
    EXPECT_EQ(S_OK, node->IsEqualByName(mixed.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    ComPtr<ITMWGroupTreeNode> unnamed = NewNode();
    Bstr empty(L"");
    // By COM convention a null BSTR stands for the empty string, so this call and the next must
    // agree.
    EXPECT_EQ(S_OK, unnamed->IsEqualByName(nullptr, &equal));
    EXPECT_EQ(VARIANT_TRUE, equal) << "no name and a null argument are both empty";
    EXPECT_EQ(S_OK, unnamed->IsEqualByName(empty.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
}

TEST(GroupTreeNodeID, MatchesByLevelAndRawPathOnly) {
    // p31 and p31b hold the same numbers in separate storage, so a match between them has to come
    // from the values and not from the address. The identifiers point into these vectors, which
    // must outlive them.
    std::vector<ULONG> p31 = {3, 1}, p31b = {3, 1}, p32 = {3, 2}, p317 = {3, 1, 7}, none;
    ComPtr<ITMWGroupTreeNodeID> a = IdWithPath(p31), same = IdWithPath(p31b), other = IdWithPath(p32),
                                deeper = IdWithPath(p317), root1 = IdWithPath(none), root2 = IdWithPath(none);
    EXPECT_EQ(VARIANT_TRUE, Matches(a.Get(), same.Get()));
    EXPECT_EQ(VARIANT_FALSE, Matches(a.Get(), other.Get()));
    // The deeper path starts with all of a's entries, but its level is 3 against 2.
    EXPECT_EQ(VARIANT_FALSE, Matches(a.Get(), deeper.Get()));
    EXPECT_EQ(VARIANT_FALSE, Matches(root1.Get(), root2.Get())) << "level 0 never matches";
    VARIANT_BOOL matched = 0;
    EXPECT_EQ(E_POINTER, a->MatchID(nullptr, &matched));
    EXPECT_EQ(E_POINTER, a->MatchID(same.Get(), nullptr));

    // Names take no part in matching; Equals compares the names only, case-sensitively.
    wchar_t north[] = L"North", upper[] = L"NORTH";
    As<ITMWGroupTreeNodeID, ITMWGroupTreeNodeIDEx>(a)->setGroupName(north);
    As<ITMWGroupTreeNodeID, ITMWGroupTreeNodeIDEx>(other)->setGroupName(north);
    As<ITMWGroupTreeNodeID, ITMWGroupTreeNodeIDEx>(same)->setGroupName(upper);
    EXPECT_EQ(VARIANT_TRUE, Matches(a.Get(), same.Get()));
    VARIANT_BOOL equal = 0;
    // Equals and MatchID can give opposite answers for one pair: here the name is the same and the
    // paths are [3 1] and [3 2].
    a->Equals(other.Get(), &equal);
    EXPECT_EQ(VARIANT_TRUE, equal) << "same name, other path";
    a->Equals(same.Get(), &equal);
    EXPECT_EQ(VARIANT_FALSE, equal) << "names differ in case";

    Bstr text(L"x");
    // An identifier takes its names through the companion interface only. On a node, put_GroupName
    // does work.
    EXPECT_EQ(E_NOTIMPL, a->put_GroupName(text.Get()));
    EXPECT_EQ(E_NOTIMPL, a->put_GroupNamePath(text.Get()));
}

TEST(GroupTreeNodeID, GetGroupInfoGivesAnIdentifierWithCopiesOfItsOwn) {
    ComPtr<ITMWGroupTreeNode> node = NewNode();
    Bstr region(L"Region");
    node->put_GroupName(region.Get());
    std::vector<ULONG> entries = {3, 1};
    As<ITMWGroupTreeNode, ITMWGroupTreeNodeEx>(node)->setGroupPath(2, entries.data());
    ComPtr<ITMWGroupTreeNodeID> id;
    ASSERT_EQ(S_OK, node->GetGroupInfo(id.Put()));
    ASSERT_TRUE(id);

    // From here on the node's name and its path entries are changed, so whatever the identifier
    // still reports as before must be its own copy.
    Bstr renamed(L"x");
    node->put_GroupName(renamed.Get());
    entries = {9, 9};
    Bstr name;
    id->get_GroupName(name.Put());
    EXPECT_STREQ(L"Region", name.Get());
    LONG level = 0;
    id->get_GroupLevel(&level);
    EXPECT_EQ(2, level);
    Var path;
    id->get_GroupPath(&path.v);
    // GetGroupInfo carries the raw path over but does not build the GroupPath property from it.
    EXPECT_EQ(VT_EMPTY, V_VT(&path.v));
    std::vector<ULONG> original = {3, 1};
    ComPtr<ITMWGroupTreeNodeID> probe = IdWithPath(original);
    EXPECT_EQ(VARIANT_TRUE, Matches(id.Get(), probe.Get())) << "the path was copied, not borrowed";
    EXPECT_EQ(E_POINTER, node->GetGroupInfo(nullptr));

    // A copy carries name, level, raw path, name path and GroupPath into storage of its own.
    wchar_t namePath[] = L"World\\Region";
    // Borrowed like the other raw strings, which lets the loop below compare the clone's pointer
    // with this array's address.
    As<ITMWGroupTreeNodeID, ITMWGroupTreeNodeIDEx>(id)->setGroupNamePath(namePath);
    Var stored;
    MakeArray(&stored.v, VT_I4, {3, 1});
    id->put_GroupPath(stored.v);
    // The flag makes no difference here: a shallow copy owns its strings and paths just as a deep
    // one does.
    for (VARIANT_BOOL deep : {VARIANT_FALSE, VARIANT_TRUE}) {
        ComPtr<ITMWGroupTreeNodeID> clone;
        ASSERT_EQ(S_OK, id->Clone(deep, clone.Put()));
        EXPECT_EQ(VARIANT_TRUE, Matches(clone.Get(), probe.Get()));
        Bstr clonePath;
        clone->get_GroupNamePath(clonePath.Put());
        EXPECT_STREQ(namePath, clonePath.Get());
        LPWSTR raw = nullptr;
        As<ITMWGroupTreeNodeID, ITMWGroupTreeNodeIDEx>(clone)->getGroupNamePath(&raw);
        EXPECT_NE(namePath, raw) << "the clone owns its name path";
        Var clonedPath;
        clone->get_GroupPath(&clonedPath.v);
        // The array keeps its element type through the copy.
        EXPECT_EQ(VT_ARRAY | VT_I4, V_VT(&clonedPath.v));
        VARIANT_BOOL equal = 0;
        clone->Equals(id.Get(), &equal);
        EXPECT_EQ(VARIANT_TRUE, equal);
    }
}

TEST(GroupTreeNode, CloneCopiesNameAndFlagsButNoPlaceInATree) {
    ComPtr<ITMWGroupTreeNode> node = NewNode(), child = NewNode();
    Bstr name(L"Region"), childName(L"City");
    node->put_GroupName(name.Get());
    child->put_GroupName(childName.Get());
    node->put_IsVisible(VARIANT_FALSE);
    // 1 is not VARIANT_TRUE, which is -1. The clone reads back -1, so non-zero input is brought to
    // the one true value.
    node->put_IsDrillDownNode(1);
    node->put_NumberOfChildren(4);
    node->put_LevelInHierarchy(2);
    ULONG path[] = {0, 2};
    // Puts the node at level 2, so the clone's 0 further down shows that the place was left
    // behind.
    As<ITMWGroupTreeNode, ITMWGroupTreeNodeEx>(node)->setGroupPath(2, path);
    node->AddSubgroup(child.Get());

    ComPtr<ITMWGroupTreeNode> clone;
    ASSERT_EQ(S_OK, node->Clone(VARIANT_TRUE, clone.Put()));
    VARIANT_BOOL equal = 0;
    // Equal although the levels are 2 and 0, so the level takes no part in Equals.
    clone->Equals(node.Get(), &equal);
    EXPECT_EQ(VARIANT_TRUE, equal);
    LONG level = -1;
    clone->get_GroupLevel(&level);
    EXPECT_EQ(0, level);
    VARIANT_BOOL flag = 0;
    clone->get_IsDrillDownNode(&flag);
    EXPECT_EQ(VARIANT_TRUE, flag) << "normalised";
    ComPtr<ITMWGroupTreeNode> clonedChild;
    clone->GetNthSubgroup(0, clonedChild.Put());
    ASSERT_TRUE(clonedChild);
    // Compares object identity: the deep copy has a child of its own.
    EXPECT_FALSE(comkit::IsSameObject(clonedChild.Get(), child.Get()));

    ComPtr<ITMWGroupTreeNode> shallow;
    ASSERT_EQ(S_OK, node->Clone(VARIANT_FALSE, shallow.Put()));
    ComPtr<ITMWGroupTreeNodes> mine, theirs;
    node->get_SubGroupNodes(mine.Put());
    shallow->get_SubGroupNodes(theirs.Put());
    // Adding a child through either node therefore changes both.
    EXPECT_EQ(mine.Get(), theirs.Get()) << "a shallow copy shares the children";

    Bstr other(L"region");
    // Differs from the original's name only in the first letter's case. IsEqualByName would accept
    // it, Equals does not.
    clone->put_GroupName(other.Get());
    clone->Equals(node.Get(), &equal);
    EXPECT_EQ(VARIANT_FALSE, equal) << "names compare case-sensitively";
}
