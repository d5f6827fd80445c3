// A group-tree node makes its child collection by activating the library's own registered
// collection class; without that registration no node can be made.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "tests/support/TestSupport.h"
#include "vellumark.h"

TEST(NodeActivation, FailsWithoutTheRegisteredCollectionClassAndHandsOutNoNode) {
    const std::wstring key = L"CLSID\\" + test::GuidText(CLSID_GroupTreeNodes);
    ASSERT_EQ(ERROR_SUCCESS, RegDeleteTreeW(HKEY_CLASSES_ROOT, key.c_str()));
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
