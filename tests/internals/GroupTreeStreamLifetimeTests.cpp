// What a stream's tree or page hands out keeps its texts and paths after the tree or page, a
// later call on the same factory and the factory itself are gone. Runs again under heap checking.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GroupTreeEncoder.h"
#include "StreamVariant.h"
#include "comkit/Object.h"
#include "src/QLDObjectModel/QLGFactory.h"
#include "tests/support/TestSupport.h"
#include "vellumark_internal.h"

using comkit::Bstr;
using comkit::ComPtr;
using namespace streamtest;

// Keeps one group node and the view context while everything they came from is released, then
// reads their texts and the child's path.
TEST(ArenaLifetime, AGroupTreeStreamsNodesAndViewContextOutliveTreeCallsAndFactory) {
    comkit::ComObject<CQLGFactory>* object = nullptr;
    ASSERT_EQ(S_OK, comkit::ComObject<CQLGFactory>::Create(&object));
    ComPtr<ITMWQLGFactory> factory(object);

    Encoder first;
    // The stream starts with the tree header, followed by the parent node, its child and the view
    // context.
    TreeHeaderRecord{}.write(first);
    GroupNodeRecord node;
    // A path lists positions from the root down: {0} is the root's first subgroup and {0, 0} is
    // that group's first child. The same record object is reused for both nodes, so path and name
    // are replaced before the second write.
    node.path = {0};
    node.name = std::wstring(L"Kept group");
    node.write(first);
    node.path = {0, 0};
    node.name = std::wstring(L"Kept child");
    node.write(first);
    ViewContextRecord view;
    view.groupPath = std::wstring(L"0-0");
    WriteGroupTreeViewContext(first, view);
    ComPtr<ITMWGroupTree> tree;
    {
        // The block ends the life of the variant with the stream's bytes as soon as the tree
        // exists, so nothing read later can depend on the input buffer.
        ByteVariant data(first.data());
        ASSERT_EQ(S_OK, factory->GetGroupTree(data.v, tree.Put()));
    }
    ComPtr<ITMWGroupTreeNode> root, kept;
    ASSERT_EQ(S_OK, tree->get_TreeRoot(root.Put()));
    ASSERT_EQ(S_OK, root->GetNthSubgroup(0, kept.Put()));
    // This interface belongs to the tree object itself, so holding it also holds the tree. That is
    // why info is reset along with the others below.
    ComPtr<IMWDebugInfo> info;
    ASSERT_EQ(S_OK, tree->QueryInterface(IID_IMWDebugInfo, info.PutVoid()));
    ComPtr<IMWViewContext> context;
    ASSERT_EQ(S_OK, info->get_ViewContext(context.Put()));
    ASSERT_TRUE(context);

    // A second call, then everything but the kept objects goes.
    Encoder second;
    TreeHeaderRecord{}.write(second);
    ComPtr<ITMWGroupTree> other;
    {
        ByteVariant data(second.data());
        ASSERT_EQ(S_OK, factory->GetGroupTree(data.v, other.Put()));
    }
    info.Reset();
    root.Reset();
    tree.Reset();
    other.Reset();
    factory.Reset();

    Bstr text;
    ASSERT_EQ(S_OK, kept->get_GroupName(text.Put()));
    EXPECT_STREQ(L"Kept group", text.CStr());
    ComPtr<ITMWGroupTreeNode> child;
    ASSERT_EQ(S_OK, kept->GetNthSubgroup(0, child.Put()));
    ComPtr<ITMWGroupTreeNodeEx> childEx;
    ASSERT_EQ(S_OK, child->QueryInterface(IID_ITMWGroupTreeNodeEx, childEx.PutVoid()));
    ULONG count = 0;
    ULONG* path = nullptr;
    ASSERT_EQ(S_OK, childEx->getGroupPath(&count, &path));
    // The path is read in place through the pointer, so the result and the count are asserted
    // before the range from path to path + count is formed.
    ASSERT_EQ(2u, count);
    EXPECT_EQ(std::vector<ULONG>({0, 0}), std::vector<ULONG>(path, path + count));
    ASSERT_EQ(S_OK, context->get_GroupPath(text.Put()));
    EXPECT_STREQ(L"0-0", text.CStr());
}

// Here no node survives. The view context and the debug information are held alone, so neither can
// depend on a kept node to hold the memory of its texts.
TEST(ArenaLifetime, AGroupTreeStreamsViewContextAndDebugInformationKeepTheirTextsAlone) {
    comkit::ComObject<CQLGFactory>* object = nullptr;
    ASSERT_EQ(S_OK, comkit::ComObject<CQLGFactory>::Create(&object));
    ComPtr<ITMWQLGFactory> factory(object);
    Encoder e;
    TreeHeaderRecord{}.write(e);
    GroupNodeRecord{}.write(e);
    ViewContextRecord view;
    view.groupName = std::wstring(L"Viewed group");
    WriteGroupTreeViewContext(e, view);
    WriteGroupTreeDebugInformation(e, DebugInformationRecord{1, 2, std::wstring(L"2026-12-29T13:00"), 3});
    ComPtr<ITMWGroupTree> tree;
    {
        ByteVariant data(e.data());
        ASSERT_EQ(S_OK, factory->GetGroupTree(data.v, tree.Put()));
    }
    ComPtr<IMWDebugInfo> info;
    ASSERT_EQ(S_OK, tree->QueryInterface(IID_IMWDebugInfo, info.PutVoid()));
    ComPtr<IMWViewContext> context;
    ASSERT_EQ(S_OK, info->get_ViewContext(context.Put()));
    ComPtr<IMWDebugInformation> debug;
    ASSERT_EQ(S_OK, info->get_DebugInformation(debug.Put()));
    ASSERT_TRUE(context && debug);
    // The references are dropped before the filler strings are made, since memory can be reused
    // only once it has been freed.
    info.Reset();
    tree.Reset();
    factory.Reset();

    // Fill the freed memory, so that a text read from it would show.
    std::vector<std::wstring> noise(64, std::wstring(5000, L'#'));
    Bstr text;
    ASSERT_EQ(S_OK, context->get_GroupName(text.Put()));
    EXPECT_TRUE(std::wstring(text.CStr()) == L"Viewed group");
    ASSERT_EQ(S_OK, debug->get_DataDateTimeStamp(text.Put()));
    EXPECT_TRUE(std::wstring(text.CStr()) == L"2026-12-29T13:00");
}

// The same check for a page, whose factory is created through its registered class ID.
TEST(ArenaLifetime, APageStreamsViewContextKeepsItsTextsAlone) {
    ComPtr<ITMWQLDFactory> factory = test::Create<ITMWQLDFactory>(CLSID_QLDFactory);
    ASSERT_TRUE(factory);
    MinimalPage p;
    ViewContextRecord view;
    view.reportName = std::wstring(L"Viewed report");
    // The callback captures view by reference, so view has to live until encode has run. It adds
    // the view context behind the page record.
    p.afterPage = [&](Encoder& e) { view.write(e); };
    ComPtr<ITMWPageObjectInstance> page;
    {
        ByteVariant data(p.encode().data());
        ASSERT_EQ(S_OK, factory->GetPageObject(data.v, page.Put()));
    }
    ComPtr<IMWDebugInfo> info;
    ASSERT_EQ(S_OK, page->QueryInterface(IID_IMWDebugInfo, info.PutVoid()));
    ComPtr<IMWViewContext> context;
    ASSERT_EQ(S_OK, info->get_ViewContext(context.Put()));
    ASSERT_TRUE(context);
    info.Reset();
    page.Reset();
    factory.Reset();

    // 64 strings of 5000 characters each, allocated after the releases, make it likely that freed
    // blocks are overwritten with # before the report name is read.
    std::vector<std::wstring> noise(64, std::wstring(5000, L'#'));
    Bstr text;
    ASSERT_EQ(S_OK, context->get_ReportName(text.Put()));
    EXPECT_TRUE(std::wstring(text.CStr()) == L"Viewed report");
}
