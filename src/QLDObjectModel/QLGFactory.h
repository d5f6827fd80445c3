#pragma once
// Turns one group-tree stream into a group tree. The records are applied to group-tree nodes as
// they are read: the tree header makes the root and the table of visible levels, each group node
// hangs under the parent its path names, option records set what later nodes take over. After
// the stream the tree is made, hierarchical groups are nested under their hierarchy parents and
// the tree gets its root. One call at a time per factory; every call starts from an empty state.
#include <windows.h>

#include <memory>
#include <vector>

#include "comkit/ComPtr.h"
#include "comkit/Dispatch.h"
#include "comkit/Object.h"
#include "tslv.h"
#include "vellumark.h"

class CGroupTreeNode;
class StringArena;
struct QLDDebugInformationRecord;
struct QLDViewContextRecord;

class CQLGFactory : public comkit::SupportErrorInfoFor<ITMWQLGFactory>,
                    public comkit::DualInterface<ITMWQLGFactory>,
                    public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry* const kInterfaces;

    enum Tag : USHORT {
        kEndTag = 0,
        kTreeHeaderTag = 400,
        kGroupNodeTag = 401,
        kHierarchyOptionsTag = 402,
        kOptionsResetTag = 403,
        kViewContextTag = 404,
        kDebugInformationTag = 405,
    };

    // Far above any real report, so that a hostile stream fails quickly instead of making
    // billions of placeholders or chains that later recursion cannot walk.
    static constexpr LONG kMaxChildPosition = 1048575;      // of a node's last path entry
    static constexpr LONG kMaxPlaceholders = 1048576;       // null entries one call may add
    static constexpr int kMaxDepth = 100;                    // levels below the root

    CQLGFactory();
    ~CQLGFactory();

    // ITMWQLGFactory
    STDMETHODIMP GetGroupTree(VARIANT qlgData, ITMWGroupTree** ppGroupTree) override;

    // The parse, step by step.
    void ClearParseState();
    HRESULT ReadRecordStream(IStream* stream);
    BOOL DispatchRecord(USHORT tag, BOOL* done, BOOL* skip);
    BOOL ReadTreeHeader();
    BOOL ReadGroupNode();
    BOOL ReadHierarchyOptions();
    BOOL FindParentNode(USHORT length, const ULONG* path, ITMWGroupTreeNode** out);
    // Nests the hierarchical groups below node, which lies depth levels below the root, and
    // drops the placeholders; FALSE (with the reason kept) when a group has no place.
    BOOL NormalizeHierarchy(ITMWGroupTreeNode* node, int depth = 0);
    BOOL NormalizeTree(ITMWGroupTreeNode** out);
    HRESULT AttachViewContextAndDebugInformation(ITMWGroupTree* tree);
    void InitLevelVisibility(USHORT count);
    void SetLevelVisibility(int level, LONG value);
    // Levels beyond the table are not visible.
    bool IsLevelVisible(ULONG level) const;
    USHORT GetHierarchyOptionWord() const { return optionWord_; }
    void RaiseHierarchyOptionWord(USHORT value);
    void ResetHierarchyOptions();
    void FreeRecords();
    // Takes the record over, replacing an earlier one.
    void SetViewContextRecord(QLDViewContextRecord* record);

    // What a parse left, for in-process checks.
    ITMWGroupTreeNode* Root() const { return root_.Get(); }
    bool TreeIsHierarchical() const { return treeIsHierarchical_ != 0; }
    bool NewQueryNeededForChildren() const { return newQueryNeeded_ != 0; }
    bool HierarchicalGroup() const { return hierarchicalGroup_ != 0; }
    USHORT LevelCount() const { return levelCount_; }
    const QLDViewContextRecord* ViewContextRecord() const { return viewContext_.get(); }
    const QLDDebugInformationRecord* DebugInformationRecord() const { return debugInformation_.get(); }
    // Why the last stream or hierarchy was refused; null when no reason was given.
    const wchar_t* Rejection() const { return rejection_; }

private:
    // Keeps the reason for the error object and gives FALSE.
    BOOL Reject(const wchar_t* reason);
    // A new node that holds the arena, with one reference in *node.
    HRESULT NewNode(CGroupTreeNode** object, comkit::ComPtr<ITMWGroupTreeNode>* node);
    void ReleaseArena();

    comkit::ComPtr<ITSLVReader> reader_;
    comkit::ComPtr<ITMWGroupTreeNode> root_;
    LONG treeIsHierarchical_ = 0;
    USHORT levelCount_ = 0;
    std::vector<LONG> levelVisible_;
    USHORT optionWord_ = 0;
    LONG newQueryNeeded_ = 0;
    LONG hierarchicalGroup_ = 0;
    std::unique_ptr<QLDViewContextRecord> viewContext_;
    std::unique_ptr<QLDDebugInformationRecord> debugInformation_;
    StringArena* arena_ = nullptr;  // one reference while a parse runs
    LONG placeholders_ = 0;
    const wchar_t* rejection_ = nullptr;
    USHORT rejectedTag_ = 0;
};
