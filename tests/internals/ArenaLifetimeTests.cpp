// Objects that point into a stream's arena hold it: a host may keep a section, a node or a
// view context after the page or tree that came with the arena is gone, and read every text.
// These cases run a second time under Wine's heap checking (see tests/CMakeLists.txt).
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <initializer_list>
#include <string>

#include "TestModule.h"
#include "src/page/DebugInformation.h"
#include "src/grouptree/GroupTree.h"
#include "src/grouptree/GroupTreeNode.h"
#include "src/grouptree/GroupTreeNodeID.h"
#include "src/page/PageObjectInstance.h"
#include "src/page/SectionInstance.h"
#include "src/base/StringArena.h"
#include "src/page/ViewContext.h"
#include "tests/support/TestSupport.h"
#include "tests/support/FakeObject.h"

using test::Bstr;
using test::ComPtr;

namespace {

// What the stream reader does: texts and paths copied into the arena.
class ArenaTexts {
public:
    ArenaTexts() : arena_(StringArena::Create()) {}
    ~ArenaTexts() { Drop(); }
    StringArena* Arena() const { return arena_; }
    wchar_t* Text(const wchar_t* text) {
        size_t bytes = (wcslen(text) + 1) * sizeof(wchar_t);
        void* piece = arena_->Allocate(bytes);
        std::memcpy(piece, text, bytes);
        return static_cast<wchar_t*>(piece);
    }
    ULONG* Path(std::initializer_list<ULONG> entries) {
        ULONG* piece = static_cast<ULONG*>(arena_->Allocate(entries.size() * sizeof(ULONG)));
        std::copy(entries.begin(), entries.end(), piece);
        return piece;
    }
    // The reader's own reference goes once the page or tree holds the arena.
    void Drop() {
        if (arena_) arena_->Release();
        arena_ = nullptr;
    }

private:
    StringArena* arena_;
};

template <class T, class I>
ComPtr<I> Make(T** object) {
    comkit::ComObject<T>* created = nullptr;
    EXPECT_EQ(S_OK, comkit::ComObject<T>::Create(&created));
    *object = created;
    return ComPtr<I>(static_cast<I*>(created));
}

std::wstring Read(HRESULT (STDMETHODCALLTYPE ITMWSectionInstance::*get)(BSTR*), ITMWSectionInstance* s) {
    Bstr text;
    (s->*get)(text.Put());
    return text.CStr();
}

}  // namespace

TEST(ArenaLifetime, ASectionAndAViewContextKeepTheirTextsAfterThePageIsGone) {
    ComPtr<ITMWSectionInstance> section;
    ComPtr<IMWViewContext> view;
    ComPtr<IMWDebugInformation> debug;
    ComPtr<ITMWGroupTreeNodeID> id;
    {
        ArenaTexts texts;
        CPageObjectInstance* page = nullptr;
        ComPtr<ITMWPageObjectInstance> pageItf = Make<CPageObjectInstance, ITMWPageObjectInstance>(&page);

        CSectionInstance* s = nullptr;
        ComPtr<ITMWSectionInstance> sectionItf = Make<CSectionInstance, ITMWSectionInstance>(&s);
        s->setSectionName(texts.Text(L"Details"));
        s->setStyleSheetName(texts.Text(L"Body"));
        s->HoldArena(texts.Arena());
        CGroupTreeNodeID* nodeId = nullptr;
        ComPtr<ITMWGroupTreeNodeID> idItf = Make<CGroupTreeNodeID, ITMWGroupTreeNodeID>(&nodeId);
        nodeId->setGroupName(texts.Text(L"Europe"));
        nodeId->setGroupNamePath(texts.Text(L"World\\Europe"));
        nodeId->setGroupPath(2, texts.Path({0, 3}));
        nodeId->HoldArena(texts.Arena());
        s->put_GroupTreeNodeID(idItf.Get());
        ComPtr<ITMWSectionInstances> sections;
        ASSERT_EQ(S_OK, pageItf->get_SectionInstances(sections.Put()));
        sections->Add(sectionItf.Get());

        CViewContext* v = nullptr;
        ComPtr<IMWViewContext> viewItf = Make<CViewContext, IMWViewContext>(&v);
        v->WriteRecord({texts.Text(L"0/3"), texts.Text(L"Europe"), texts.Text(L"Sales"), texts.Text(L"0"),
                        texts.Text(L"World"), 1, 2, 3, 4});
        v->HoldArena(texts.Arena());
        CDebugInformation* d = nullptr;
        ComPtr<IMWDebugInformation> debugItf = Make<CDebugInformation, IMWDebugInformation>(&d);
        d->WriteRecord({7, 8, 9, texts.Text(L"2026-12-29T11:00:00")});
        d->HoldArena(texts.Arena());
        page->put_ViewContext(viewItf.Get());
        page->put_DebugInformation(debugItf.Get());
        ASSERT_EQ(S_OK, page->HoldArena(texts.Arena()));
        texts.Drop();

        // The host takes objects out through the public interfaces only.
        sections.Reset();
        sectionItf.Reset();
        viewItf.Reset();
        debugItf.Reset();
        idItf.Reset();
        pageItf->get_SectionInstances(sections.Put());
        sections->get_Item(0, section.Put());
        ComPtr<IMWDebugInfo> holder;
        pageItf.As(holder);
        holder->get_ViewContext(view.Put());
        holder->get_DebugInformation(debug.Put());
        section->get_GroupTreeNodeID(id.Put());
    }
    ASSERT_TRUE(section && view && debug && id);
    EXPECT_EQ(L"Details", Read(&ITMWSectionInstance::get_SectionName, section.Get()));
    EXPECT_EQ(L"Body", Read(&ITMWSectionInstance::get_StyleSheetName, section.Get()));
    EXPECT_EQ(L"World\\Europe", Read(&ITMWSectionInstance::get_GroupNamePath, section.Get()));
    Bstr text;
    view->get_ReportName(text.Put());
    EXPECT_STREQ(L"Sales", text.Get());
    view->get_ContainingGroupName(text.Put());
    EXPECT_STREQ(L"World", text.Get());
    debug->get_DataDateTimeStamp(text.Put());
    EXPECT_STREQ(L"2026-12-29T11:00:00", text.Get());
    id->get_GroupName(text.Put());
    EXPECT_STREQ(L"Europe", text.Get());
    ComPtr<ITMWGroupTreeNodeID> probe = test::Create<ITMWGroupTreeNodeID>(CLSID_GroupTreeNodeID);
    ComPtr<ITMWGroupTreeNodeIDEx> probeEx;
    probe.As(probeEx);
    ULONG path[] = {0, 3};
    probeEx->setGroupPath(2, path);
    VARIANT_BOOL matched = VARIANT_FALSE;
    EXPECT_EQ(S_OK, id->MatchID(probe.Get(), &matched));
    EXPECT_EQ(VARIANT_TRUE, matched) << "the raw path in the arena is still readable";
}

TEST(ArenaLifetime, ANodeKeepsItsNameAndPathAfterTheTreeIsGone) {
    ComPtr<ITMWGroupTreeNode> taken;
    {
        ArenaTexts texts;
        CGroupTree* tree = nullptr;
        ComPtr<ITMWGroupTree> treeItf = Make<CGroupTree, ITMWGroupTree>(&tree);
        CGroupTreeNode* root = nullptr;
        ComPtr<ITMWGroupTreeNode> rootItf = Make<CGroupTreeNode, ITMWGroupTreeNode>(&root);
        root->setGroupName(texts.Text(L"All"));
        root->HoldArena(texts.Arena());
        CGroupTreeNode* child = nullptr;
        ComPtr<ITMWGroupTreeNode> childItf = Make<CGroupTreeNode, ITMWGroupTreeNode>(&child);
        child->put_GroupLevel(1);
        child->setGroupName(texts.Text(L"Europe"));
        child->setGroupPath(1, texts.Path({0}));
        child->HoldArena(texts.Arena());
        root->AddSubgroup(childItf.Get());
        tree->HoldArena(texts.Arena());
        texts.Drop();
        treeItf->put_TreeRoot(rootItf.Get());
        rootItf.Reset();
        childItf.Reset();

        ComPtr<ITMWGroupTreeNode> top;
        treeItf->get_TreeRoot(top.Put());
        top->GetNthSubgroup(0, taken.Put());
    }
    ASSERT_TRUE(taken);
    Bstr name;
    taken->get_GroupName(name.Put());
    EXPECT_STREQ(L"Europe", name.Get());
    ComPtr<ITMWGroupTreeNodeEx> takenEx;
    taken.As(takenEx);
    ULONG path[] = {0};
    unsigned char equal = 0;
    EXPECT_EQ(S_OK, takenEx->IsEqualByPath(1, path, &equal));
    EXPECT_EQ(1, equal);
    ComPtr<ITMWGroupTreeNodeID> id;
    ASSERT_EQ(S_OK, taken->GetGroupInfo(id.Put()));
    taken.Reset();
    id->get_GroupName(name.Put());
    EXPECT_STREQ(L"Europe", name.Get()) << "the identifier copied the name before the node went";
}

TEST(ArenaLifetime, ThePageKeepsObjectsAliveAsLongAsItsArena) {
    test::FakeObject<IUnknown> before, after;
    ComPtr<ITMWSectionInstance> section;
    {
        ArenaTexts texts;
        CPageObjectInstance* page = nullptr;
        ComPtr<ITMWPageObjectInstance> pageItf = Make<CPageObjectInstance, ITMWPageObjectInstance>(&page);
        ASSERT_EQ(S_OK, page->KeepAlive(&before));
        ASSERT_EQ(S_OK, page->HoldArena(texts.Arena()));
        ASSERT_EQ(S_OK, page->KeepAlive(&after));
        CSectionInstance* s = nullptr;
        section = Make<CSectionInstance, ITMWSectionInstance>(&s);
        s->HoldArena(texts.Arena());
    }
    EXPECT_EQ(2, before.refs) << "the section still holds the arena";
    EXPECT_EQ(2, after.refs);
    section.Reset();
    EXPECT_EQ(1, before.refs);
    EXPECT_EQ(1, after.refs);
}

// The reader's records of a text line live in the arena too: the line holds the arena as the
// owner of its runs, the runs point at a font colour that only the page's kept objects hold,
// and a subreport page shares the arena of the page that came with it.
TEST(ArenaLifetime, ALineKeepsItsRunsAndTheirFontColourAfterBothPagesAreGone) {
    ComPtr<ITMWTextLine> line;
    {
        ArenaTexts texts;
        CPageObjectInstance* page = nullptr;
        ComPtr<ITMWPageObjectInstance> pageItf = Make<CPageObjectInstance, ITMWPageObjectInstance>(&page);
        CPageObjectInstance* subreport = nullptr;
        ComPtr<ITMWPageObjectInstance> subreportItf = Make<CPageObjectInstance, ITMWPageObjectInstance>(&subreport);

        ComPtr<ITMWRuntimeFontColor> colour = test::Create<ITMWRuntimeFontColor>(CLSID_RuntimeFontColor);
        ASSERT_TRUE(colour);
        ASSERT_EQ(S_OK, colour->put_Color(0x336699));
        ASSERT_EQ(S_OK, page->HoldArena(texts.Arena()));
        ASSERT_EQ(S_OK, subreport->HoldArena(texts.Arena()));
        ASSERT_EQ(S_OK, page->KeepAlive(colour.Get()));

        auto* runs = static_cast<_MWParagraphElement*>(texts.Arena()->Allocate(2 * sizeof(_MWParagraphElement)));
        std::memset(runs, 0, 2 * sizeof(_MWParagraphElement));
        runs[0].pText = texts.Text(L"Total");
        runs[0].pFontColor = colour.Get();
        runs[0].pNext = &runs[1];
        runs[1].pText = texts.Text(L" 42");
        runs[1].pFontColor = colour.Get();
        line = test::Create<ITMWTextLine>(CLSID_TextLine);
        ComPtr<ITMWTextLineEx> lineEx;
        ASSERT_EQ(S_OK, line.As(lineEx));
        ComPtr<IUnknown> owner;
        ASSERT_EQ(S_OK, texts.Arena()->QueryInterface(IID_IUnknown, owner.PutVoid()));
        ASSERT_EQ(S_OK, lineEx->setParagraphElementsAndOwner(runs, owner.Get()));
        texts.Drop();
        colour.Reset();
        subreportItf.Reset();
    }
    ComPtr<ITMWTextLineEx> lineEx;
    ASSERT_EQ(S_OK, line.As(lineEx));
    _MWParagraphElement* head = nullptr;
    ASSERT_EQ(S_OK, lineEx->getParagraphElements(&head));
    ASSERT_TRUE(head && head->pNext);
    EXPECT_STREQ(L"Total", head->pText);
    EXPECT_STREQ(L" 42", head->pNext->pText);
    OLE_COLOR colour = 0;
    ASSERT_EQ(S_OK, head->pNext->pFontColor->get_Color(&colour));
    EXPECT_EQ(0x336699u, colour) << "the colour lives as long as the arena";

    void* other = &colour;
    StringArena* arena = StringArena::Create();
    EXPECT_EQ(E_NOINTERFACE, arena->QueryInterface(IID_IStream, &other));
    EXPECT_EQ(nullptr, other);
    arena->Release();
}
