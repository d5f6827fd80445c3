/*
 * Carries one call from bytes to finished tree: GetGroupTree clears the member state, feeds each
 * record to DispatchRecord, then creates the tree object, nests the hierarchy and hands the result
 * out. The record methods share members: the tree header must precede the group nodes because it
 * creates root_, and option records leave flags that ReadGroupNode stamps on the nodes after them.
 * NormalizeTree has to wait for the end of the stream, since it moves and removes the very entries
 * that group paths count by.
 */
#include "src/QLDObjectModel/QLGFactory.h"

#include <string>

#include "comkit/Property.h"
#include "src/base/ActivationScope.h"
#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"
#include "src/grouptree/GroupTree.h"
#include "src/grouptree/GroupTreeNode.h"
#include "src/QLDObjectModel/QLDDebugInformation.h"
#include "src/QLDObjectModel/QLDRead.h"
#include "src/QLDObjectModel/QLDStreamData.h"
#include "src/QLDObjectModel/QLDViewContext.h"
#include "src/base/StringArena.h"
#include "src/base/nestingguard.h"
#include "vask_util/ta_error.h"
#include "vellumark_internal.h"

using comkit::ComPtr;

namespace {

// Not const because setGroupName takes an LPWSTR.
wchar_t kRootName[] = L"Marrowind Group Root";

// The normaliser's recursion; the bound is the tree's own depth bound.
struct GroupTreeNesting {
    static constexpr int kMaxDepth = CQLGFactory::kMaxDepth;
    static constexpr const wchar_t* kWhat = L"The group tree";
};

// Fragments without capital or full stop, since GetGroupTree sets its reason between a prefix and
// a ".". They are static, so rejection_ can keep a bare pointer. The limits are written out as
// digits and have to be changed together with the constants in the header.
const wchar_t kMissingValue[] = L"a value is missing";
const wchar_t kEmptyPath[] = L"a group node has a path of length 0";
const wchar_t kTooDeep[] = L"a group lies deeper than 100 levels below the root";
const wchar_t kPositionTooLarge[] = L"a group's position is above 1048575";
const wchar_t kTooManyPlaceholders[] = L"the groups leave more than 1048576 positions empty";
const wchar_t kNoRoot[] = L"a group node comes before the tree header";
const wchar_t kNoParent[] = L"a group's parent has not been read";
const wchar_t kNoPathSpace[] = L"a group's path cannot be stored";
const wchar_t kNoHierarchyParent[] = L"a group's level in the hierarchy has no group above it to hang under";

}  // namespace

const comkit::InterfaceEntry* const CQLGFactory::kInterfaces =
    InterfaceTable<CQLGFactory, ITMWQLGFactory, comkit::Via<IDispatch, ITMWQLGFactory>, ISupportErrorInfo>::kEntries;

CQLGFactory::CQLGFactory() = default;

// After a call that threw, arena_ and the records are still held, so they are given back here.
CQLGFactory::~CQLGFactory() {
    FreeRecords();
    ReleaseArena();
}

// The out pointer is nulled first and filled only after every step has succeeded, so a failing
// call never hands out a partial tree.
STDMETHODIMP CQLGFactory::GetGroupTree(VARIANT qlgData, ITMWGroupTree** ppGroupTree) {
    if (!ppGroupTree) return E_POINTER;
    *ppGroupTree = nullptr;
    return COM_BOUNDARY([&]() -> HRESULT {
        // Nothing of an earlier call carries over: each tree has its own nodes and records.
        ActivationScope activations;
        ClearParseState();
        ReleaseArena();
        arena_ = StringArena::Create();
        THROW_IF_NULL_ALLOC(arena_);

        ComPtr<IStream> stream = qld::OpenByteStream(qld::StreamBytesOf(qlgData, L"group-tree"));
        THROW_IF_FAILED(ReadRecordStream(stream.Get()));

        comkit::ComObject<CGroupTree>* treeObject = nullptr;
        THROW_IF_FAILED(comkit::ComObject<CGroupTree>::Create(&treeObject));
        ComPtr<ITMWGroupTree> tree(treeObject);
        // The tree gets its hold on the arena while arena_ still has its own reference. Attaching
        // the view context uses arena_ as well, so ReleaseArena can only follow it.
        treeObject->HoldArena(arena_);
        THROW_IF_FAILED(AttachViewContextAndDebugInformation(tree.Get()));
        ReleaseArena();

        // No root (no tree header, no nodes) gives a tree without one; a hierarchy that cannot
        // be built is refused rather than handed out rootless.
        ComPtr<ITMWGroupTreeNode> root;
        // Without a root the normalising is skipped and root stays null, which is not an error.
        // When NormalizeTree fails, rejection_ normally names the reason.
        if (root_ && !NormalizeTree(root.Put())) {
            std::wstring text = std::wstring(L"The group tree cannot be built: ") +
                                (rejection_ ? rejection_ : kNoHierarchyParent) + L".";
            vask::ThrowComError(0, E_FAIL, text.c_str(), VASK_FILE, __LINE__, nullptr);
        }
        THROW_IF_FAILED(tree->put_TreeRoot(root.Get()));
        // Has to run before ClearParseState, which sets treeIsHierarchical_ back to 0. A call that
        // throws does not reach that final clearing, so Rejection() still answers until the next
        // call.
        THROW_IF_FAILED(tree->put_IsHierarchicalTree(comkit::ToVariantBool(treeIsHierarchical_ == 1)));
        ClearParseState();
        *ppGroupTree = tree.Detach();
        return S_OK;
    });
}

// Runs at the start of a call and again after success. The arena is left out because its lifetime
// differs: GetGroupTree drops it earlier, through ReleaseArena.
void CQLGFactory::ClearParseState() {
    FreeRecords();
    root_ = nullptr;
    treeIsHierarchical_ = 0;
    levelCount_ = 0;
    ResetHierarchyOptions();
    placeholders_ = 0;
    rejection_ = nullptr;
    rejectedTag_ = 0;
}

// Nulling the pointer makes a second call do nothing, so the reference is given back once.
void CQLGFactory::ReleaseArena() {
    if (arena_) arena_->Release();
    arena_ = nullptr;
}

// The callback applies each record while the reader stands in it, so nothing is queued and the
// stream order decides the result.
HRESULT CQLGFactory::ReadRecordStream(IStream* stream) {
    qld::AttachReader(reader_, stream);
    return qld::ReadRecords(reader_.Get(), L"group-tree", kMissingValue, &rejectedTag_,
                            [this](USHORT tag, BOOL* done, BOOL* skip) { return DispatchRecord(tag, done, skip); });
}

// FALSE means that the record could not be read. *skip is set for the tags whose content is not
// read here, unknown tags included, so an unfamiliar record does not end the parse.
BOOL CQLGFactory::DispatchRecord(USHORT tag, BOOL* done, BOOL* skip) {
    *done = FALSE;
    *skip = FALSE;
    switch (tag) {
    case kEndTag:
        *done = TRUE;
        *skip = TRUE;
        return TRUE;
    case kTreeHeaderTag:
        return ReadTreeHeader();
    case kGroupNodeTag:
        return ReadGroupNode();
    case kHierarchyOptionsTag:
        return ReadHierarchyOptions();
    case kOptionsResetTag:
        ResetHierarchyOptions();
        *skip = TRUE;
        return TRUE;
    case kViewContextTag: {
        // The unique_ptr owns the record until it is completely read, so a failed read frees it
        // and leaves an earlier view context in place. A later record of the same tag replaces the
        // earlier one.
        auto record = std::make_unique<QLDViewContextRecord>();
        if (!ReadViewContextRecord(record.get(), reader_.Get(), arena_)) return FALSE;
        SetViewContextRecord(record.release());
        return TRUE;
    }
    case kDebugInformationTag: {
        auto record = std::make_unique<QLDDebugInformationRecord>();
        if (!ReadDebugInformationRecord(record.get(), reader_.Get(), arena_)) return FALSE;
        debugInformation_ = std::move(record);
        return TRUE;
    }
    default:
        *skip = TRUE;
        return TRUE;
    }
}

// *object is a bare pointer to the same node for the methods the interface lacks; it is valid only
// as long as *node or another reference keeps the node alive.
HRESULT CQLGFactory::NewNode(CGroupTreeNode** object, ComPtr<ITMWGroupTreeNode>* node) {
    comkit::ComObject<CGroupTreeNode>* created = nullptr;
    HRESULT hr = comkit::ComObject<CGroupTreeNode>::Create(&created);
    if (FAILED(hr)) return hr;
    *node = created;
    *object = created;
    return S_OK;
}

BOOL CQLGFactory::ReadTreeHeader() {
    VARIANT_BOOL missing = VARIANT_FALSE;
    USHORT count = 0;
    QLD_READ(reader_->ReadWord(&count, &missing));
    InitLevelVisibility(count);
    ULONG mask = 0;
    QLD_READ(reader_->ReadUInt32(&mask, &missing));
    // Bit n of the mask stands for level n, and level 0, the root, is forced visible. With count 3
    // and mask 4 the mask becomes 5: levels 0 and 2 are visible, 1 and 3 are not. Levels from 32
    // up have no bit and become invisible; testing for them first also avoids a shift by the full
    // width, which is undefined in C++.
    mask |= 1;
    for (int level = 0; level <= count; ++level) SetLevelVisibility(level, level < 32 ? LONG((mask >> level) & 1) : 0);
    LONG rootChildren = 0;
    QLD_READ(reader_->ReadLong(&rootChildren, &missing));
    // A repeated header replaces the visibility table for the nodes that follow, but keeps the
    // existing root and its subgroups; its child count is read and dropped.
    if (root_) return TRUE;

    CGroupTreeNode* object = nullptr;
    ComPtr<ITMWGroupTreeNode> root;
    THROW_IF_FAILED(NewNode(&object, &root));
    // The name is a static array, so unlike the other nodes the root does not need the arena.
    THROW_IF_FAILED(object->setGroupName(kRootName));
    THROW_IF_FAILED(root->put_IsVisible(VARIANT_TRUE));
    THROW_IF_FAILED(root->put_NumberOfChildren(rootChildren));
    THROW_IF_FAILED(root->put_IsNewQueryNeededForChildren(VARIANT_FALSE));
    THROW_IF_FAILED(root->put_IsHierarchicalGroup(VARIANT_FALSE));
    THROW_IF_FAILED(root->put_LevelInHierarchy(0));
    root_ = root;
    return TRUE;
}

// The path gives a node its place: {2, 0, 5} means position 5 below child 0 of the root's child 2.
// Its length is also the node's level, 3 here.
BOOL CQLGFactory::ReadGroupNode() {
    CGroupTreeNode* object = nullptr;
    ComPtr<ITMWGroupTreeNode> node;
    THROW_IF_FAILED(NewNode(&object, &node));
    object->HoldArena(arena_);

    VARIANT_BOOL missing = VARIANT_FALSE;
    USHORT length = 0;
    QLD_READ(reader_->ReadWord(&length, &missing));
    // A node needs at least its own position; a longer path than the bound has no place.
    if (length == 0) qld::RejectRecord(kEmptyPath);
    if (length > kMaxDepth) qld::RejectRecord(kTooDeep);
    const wchar_t* name = nullptr;
    QLD_READ_STRING(reader_.Get(), arena_, &name);
    THROW_IF_FAILED(node->put_GroupLevel(length));
    THROW_IF_FAILED(object->setGroupName(const_cast<LPWSTR>(name)));

    // Aligned, so that the entries can be read as the 32-bit values they are.
    void* block = arena_->Allocate(length * sizeof(ULONG) + alignof(ULONG) - 1);
    if (!block) qld::RejectRecord(kNoPathSpace);
    // Rounds the address up to a multiple of 4; the 3 extra bytes allocated make room for the
    // shift. A block at 0x1002 gives 0x1005 & ~3 = 0x1004.
    auto* path = reinterpret_cast<ULONG*>((reinterpret_cast<UINT_PTR>(block) + alignof(ULONG) - 1) &
                                          ~UINT_PTR(alignof(ULONG) - 1));
    for (USHORT i = 0; i < length; ++i) {
        LONG entry = 0;
        if (FAILED(reader_->ReadLong(&entry, &missing))) return FALSE;
        // A path entry cannot fall back to a default, because any number put in its place would
        // name another parent or position.
        if (missing) qld::RejectRecord(qld::kValueDoesNotFit);
        path[i] = static_cast<ULONG>(entry);
    }
    LONG position = static_cast<LONG>(path[length - 1]);
    if (position > kMaxChildPosition) qld::RejectRecord(kPositionTooLarge);

    ComPtr<ITMWGroupTreeNode> parent;
    // The parent is looked up among the nodes already attached, so a parent's record has to come
    // before those of its children.
    if (!FindParentNode(length, path, parent.Put())) return FALSE;
    THROW_IF_FAILED(object->setGroupPath(length, path));

    LONG children = 0;
    QLD_READ(reader_->ReadLong(&children, &missing));
    THROW_IF_FAILED(node->put_NumberOfChildren(children));
    // The record may end after the child count; the node then keeps the hierarchy level it was
    // created with. The last number is read only to consume it.
    if (QLD_BYTES_REMAIN(reader_.Get())) {
        USHORT levelInHierarchy = 0;
        QLD_READ(reader_->ReadWord(&levelInHierarchy, &missing));
        THROW_IF_FAILED(node->put_LevelInHierarchy(levelInHierarchy));
        LONG unused = 0;
        QLD_READ(reader_->ReadLong(&unused, &missing));
    }
    THROW_IF_FAILED(node->put_IsVisible(comkit::ToVariantBool(IsLevelVisible(length))));
    THROW_IF_FAILED(node->put_IsNewQueryNeededForChildren(comkit::ToVariantBool(newQueryNeeded_ == 1)));
    THROW_IF_FAILED(node->put_IsHierarchicalGroup(comkit::ToVariantBool(hierarchicalGroup_ == 1)));

    // The node lands at its position, with placeholders for the siblings not read yet; a
    // parent that already has more children gets it appended.
    LONG loaded = 0;
    THROW_IF_FAILED(parent->GetNumberOfLoadedSubgroups(&loaded));
    if (position > loaded) {
        // The allowance covers the whole stream, not one parent. With 2 children loaded and
        // position 5, three nulls fill 2, 3 and 4 and the node lands at 5. If 1048574 placeholders
        // were already used, only 2 would be left and the record would be refused before any null
        // is added.
        if (position - loaded > kMaxPlaceholders - placeholders_) qld::RejectRecord(kTooManyPlaceholders);
        placeholders_ += position - loaded;
        for (; loaded < position; ++loaded) THROW_IF_FAILED(parent->AddSubgroup(nullptr));
    }
    THROW_IF_FAILED(parent->AddSubgroup(node.Get()));
    return TRUE;
}

BOOL CQLGFactory::FindParentNode(USHORT length, const ULONG* path, ITMWGroupTreeNode** out) {
    if (!path || !out) return FALSE;
    if (!root_) qld::RejectRecord(kNoRoot);
    ComPtr<ITMWGroupTreeNode> current = root_;
    // Stops before the last entry, which is the node's own position. A path of length 1 therefore
    // gives the root itself.
    for (int i = 0; i + 1 < length; ++i) {
        ComPtr<ITMWGroupTreeNode> child;
        THROW_IF_FAILED(current->GetNthSubgroup(static_cast<LONG>(path[i]), child.Put()));
        if (!child) qld::RejectRecord(kNoParent);
        current = child;
    }
    *out = current.Detach();
    return TRUE;
}

BOOL CQLGFactory::ReadHierarchyOptions() {
    VARIANT_BOOL missing = VARIANT_FALSE;
    QLD_READ(reader_->ReadWord(&optionWord_, &missing));
    if (QLD_BYTES_REMAIN(reader_.Get())) {
        BYTE flags = 0;
        QLD_READ(reader_->ReadByte(&flags, &missing));
        // Bit 0 is inverted: set means that no new query is needed. Flags 2 give a needed query
        // and a hierarchical group, flags 3 the group without the query. When the byte is absent,
        // both values stay as they were.
        newQueryNeeded_ = (flags & 1) ? 0 : 1;
        hierarchicalGroup_ = (flags >> 1) & 1;
    }
    // Once set, this stays for the rest of the stream; ResetHierarchyOptions leaves it alone,
    // because one hierarchical option record marks the whole tree.
    if (treeIsHierarchical_ == 0 && hierarchicalGroup_ == 1) treeIsHierarchical_ = 1;
    return TRUE;
}

// One pass over the children: those that stay at this level are gathered in order and written
// back at the end, so dropping placeholders and moving children costs no shifting of the list.
// The node before a child is always the last one that stayed, as if each moved or null child
// had been taken out of the list the moment it was met.
BOOL CQLGFactory::NormalizeHierarchy(ITMWGroupTreeNode* node, int depth) {
    if (!node) return FALSE;
    NestingGuard<GroupTreeNesting> level;
    // The guard counts the running recursion, while depth counts levels below the root. They can
    // differ, since a moved child goes several levels down in a single call.
    if (level.TooDeep() || depth > kMaxDepth) return Reject(kTooDeep);
    ComPtr<ITMWGroupTreeNodes> children;
    THROW_IF_FAILED(node->get_SubGroupNodes(children.Put()));
    if (!children) return TRUE;
    LONG n = 0;
    THROW_IF_FAILED(node->GetNumberOfLoadedSubgroups(&n));
    if (n < 1) return TRUE;
    std::vector<ComPtr<ITMWGroupTreeNode>> stayed;
    stayed.reserve(static_cast<size_t>(n));
    // Moved children are added to siblings or nodes below them, so this node's own list keeps its
    // length and indexes during the loop.
    for (LONG i = 0; i < n; ++i) {
        ComPtr<ITMWGroupTreeNode> child;
        THROW_IF_FAILED(children->get_Item(i, child.Put()));
        if (!child) continue;
        LONG h = 0;
        THROW_IF_FAILED(child->get_LevelInHierarchy(&h));
        int childDepth = depth + 1;
        if (h >= 1 && !stayed.empty()) {
            // Down the chain of last subgroups of the previous sibling that stayed here, to the
            // first node one hierarchy level above the child.
            ComPtr<ITMWGroupTreeNode> target = stayed.back();
            LONG targetLevel = 0;
            THROW_IF_FAILED(target->get_LevelInHierarchy(&targetLevel));
            // Take siblings A, B, C, D with levels 0, 1, 1, 2. B and C go under A at once, as 1 -
            // 0 is not above 1. D starts at A, steps to its last subgroup C and goes under C. The
            // 64-bit subtraction cannot overflow.
            while (LONGLONG(h) - targetLevel > 1) {
                if (childDepth >= kMaxDepth) return Reject(kTooDeep);
                ComPtr<ITMWGroupTreeNode> last;
                THROW_IF_FAILED(target->GetLastSubgroup(last.Put()));
                if (!last) return Reject(kNoHierarchyParent);
                target = last;
                ++childDepth;
                THROW_IF_FAILED(target->get_LevelInHierarchy(&targetLevel));
            }
            THROW_IF_FAILED(target->AddSubgroup(child.Get()));
            // In the loop childDepth was the depth of target; the child lies one below. For D
            // above it runs 1, 2, 3.
            ++childDepth;
        } else {
            stayed.push_back(child);
        }
        // Normalised before the next sibling is looked at, so the chain that sibling follows down
        // is already nested and free of placeholders.
        if (!NormalizeHierarchy(child.Get(), childDepth)) return FALSE;
    }
    if (stayed.size() == static_cast<size_t>(n)) return TRUE;
    LONG kept = static_cast<LONG>(stayed.size());
    for (LONG i = 0; i < kept; ++i) THROW_IF_FAILED(children->put_Item(i, stayed[i].Get()));
    // From the end backwards, so a removal does not shift the indexes still to be removed. With A
    // alone kept out of 4, entry 0 is written and 3, 2, 1 are removed.
    for (LONG i = n - 1; i >= kept; --i) THROW_IF_FAILED(children->Remove(i));
    return TRUE;
}

BOOL CQLGFactory::NormalizeTree(ITMWGroupTreeNode** out) {
    if (!NormalizeHierarchy(root_.Get())) return FALSE;
    // The caller gets its own reference, so the root outlives the clearing of root_.
    root_.CopyTo(out);
    return TRUE;
}

HRESULT CQLGFactory::AttachViewContextAndDebugInformation(ITMWGroupTree* tree) {
    return qld::AttachViewContextAndDebugInformation(tree, viewContext_.get(), debugInformation_.get(), arena_);
}

void CQLGFactory::InitLevelVisibility(USHORT count) {
    levelCount_ = count;
    // One entry more than count, because level 0 is the root; all start visible until the mask is
    // applied.
    levelVisible_.assign(size_t(count) + 1, 1);
}

void CQLGFactory::SetLevelVisibility(int level, LONG value) {
    if (level >= 0 && size_t(level) < levelVisible_.size()) levelVisible_[level] = value;
}

bool CQLGFactory::IsLevelVisible(ULONG level) const {
    return level < levelVisible_.size() && levelVisible_[level] == 1;
}

// Only ever raises: after 5, a 3 changes nothing. ReadHierarchyOptions, in contrast, overwrites
// the word.
void CQLGFactory::RaiseHierarchyOptionWord(USHORT value) {
    if (value > optionWord_) optionWord_ = value;
}

void CQLGFactory::ResetHierarchyOptions() {
    optionWord_ = 0;
    newQueryNeeded_ = 0;
    hierarchicalGroup_ = 0;
}

void CQLGFactory::FreeRecords() {
    levelVisible_.clear();
    viewContext_.reset();
    debugInformation_.reset();
}

void CQLGFactory::SetViewContextRecord(QLDViewContextRecord* record) { viewContext_.reset(record); }

BOOL CQLGFactory::Reject(const wchar_t* reason) {
    rejection_ = reason;
    return FALSE;
}

VELLUMARK_CLASS_CREATOR(QLGFactory, comkit::Creator<CQLGFactory>)
