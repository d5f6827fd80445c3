// A group-tree node makes its child collection by activating the library's own registered
// collection class; without that registration no node can be made.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "vellumark_internal.h"

#include "GroupTreeEncoder.h"
#include "StreamVariant.h"
#include "tests/support/TestSupport.h"
#include "vellumark.h"

namespace {

ULONG References(IUnknown* object) {
    object->AddRef();
    return object->Release();
}

// A root with two children, one of them with a child of its own.
streamtest::Encoder SmallTreeStream() {
    streamtest::Encoder e;
    streamtest::TreeHeaderRecord{}.write(e);
    const std::vector<std::vector<int32_t>> paths = {{0}, {1}, {1, 0}};
    for (const auto& path : paths) {
        streamtest::GroupNodeRecord node;
        node.path = path;
        node.name = std::wstring(L"group");
        node.write(e);
    }
    e.endTag();
    return e;
}

HRESULT BuildTree(ITMWQLGFactory* factory, test::ComPtr<ITMWGroupTree>& tree) {
    streamtest::ByteVariant data(SmallTreeStream().data());
    return factory->GetGroupTree(data.v, tree.Put());
}

}  // namespace

TEST(NodeActivation, FailsWithoutTheRegisteredCollectionClassAndHandsOutNoNode) {
    // A tree built while the library is whole, searched once it is not: re-rooting needs a new node.
    test::ComPtr<ITMWGroupTree> tree = test::Create<ITMWGroupTree>(CLSID_GroupTree);
    test::ComPtr<ITMWGroupTreeNode> root = test::Create<ITMWGroupTreeNode>(CLSID_GroupTreeNode);
    test::ComPtr<ITMWGroupTreeNode> child = test::Create<ITMWGroupTreeNode>(CLSID_GroupTreeNode);
    ASSERT_TRUE(tree && root && child);
    test::Bstr name(L"Europe");
    child->put_GroupName(name.Get());
    ULONG entries[] = {0};
    test::ComPtr<ITMWGroupTreeNodeEx> childEx;
    ASSERT_EQ(S_OK, child.As(childEx));
    childEx->setGroupPath(1, entries);
    root->AddSubgroup(child.Get());
    tree->put_TreeRoot(root.Get());
    const ULONG rootReferences = References(root.Get());

    const std::wstring key = L"CLSID\\" + test::GuidText(CLSID_GroupTreeNodes);
    ASSERT_EQ(ERROR_SUCCESS, RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str()));

    VARIANT path;
    V_VT(&path) = VT_ARRAY | VT_I4;
    V_ARRAY(&path) = SafeArrayCreateVector(VT_I4, 0, 1);
    LONG index = 0, entry = 0;
    SafeArrayPutElement(V_ARRAY(&path), &index, &entry);
    ITMWGroupTree* subtree = nullptr;
    ITMWGroupTreeNode* parent = nullptr;
    EXPECT_EQ(REGDB_E_CLASSNOTREG, tree->FindSubtreeByArrayPathEx(path, &subtree, &parent));
    EXPECT_EQ(nullptr, subtree);
    EXPECT_EQ(nullptr, parent) << "the parent is not handed out when the re-rooting fails";
    EXPECT_EQ(rootReferences, References(root.Get())) << "and no reference to it is left behind";
    VariantClear(&path);
    EXPECT_EQ(REGDB_E_CLASSNOTREG, tree->FindSubtreeByBSTRPath(name.Get(), &subtree));
    EXPECT_EQ(nullptr, subtree);
    test::ComPtr<ITMWGroupTreeNode> unchanged;
    tree->get_TreeRoot(unchanged.Put());
    EXPECT_EQ(root.Get(), unchanged.Get());

    void* node = reinterpret_cast<void*>(1);
    EXPECT_EQ(REGDB_E_CLASSNOTREG, CoCreateInstance(CLSID_GroupTreeNode, nullptr, CLSCTX_INPROC_SERVER,
                                                    IID_ITMWGroupTreeNode, &node));
    EXPECT_EQ(nullptr, node);

    ASSERT_EQ(0u, test::RunAndWait(L"regsvr32 /s \"" + test::LibraryPath() + L"\""));
    test::ComPtr<ITMWGroupTreeNode> created = test::Create<ITMWGroupTreeNode>(CLSID_GroupTreeNode);
    ASSERT_TRUE(created);
    test::ComPtr<ITMWGroupTreeNodes> children;
    created->get_SubGroupNodes(children.Put());
    EXPECT_TRUE(children);
}

TEST(NodeActivation, ATreeBuiltAfterTheCollectionClassWasUnregisteredFailsAsTheFirstNodeDoes) {
    // The first build looks the collection class up; the next call must look again.
    test::ComPtr<ITMWQLGFactory> factory = test::Create<ITMWQLGFactory>(CLSID_QLGFactory);
    ASSERT_TRUE(factory);
    test::ComPtr<ITMWGroupTree> built;
    ASSERT_EQ(S_OK, BuildTree(factory.Get(), built));
    ASSERT_TRUE(built);

    const std::wstring key = L"CLSID\\" + test::GuidText(CLSID_GroupTreeNodes);
    ASSERT_EQ(ERROR_SUCCESS, RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str()));
    test::ComPtr<ITMWGroupTree> refused;
    EXPECT_EQ(REGDB_E_CLASSNOTREG, BuildTree(factory.Get(), refused));
    EXPECT_FALSE(refused);

    ASSERT_EQ(0u, test::RunAndWait(L"regsvr32 /s \"" + test::LibraryPath() + L"\""));
    test::ComPtr<ITMWGroupTree> again;
    EXPECT_EQ(S_OK, BuildTree(factory.Get(), again));
    EXPECT_TRUE(again);
}
