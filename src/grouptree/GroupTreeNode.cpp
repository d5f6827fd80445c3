/*
 * Implements one group node whose raw path is a borrowed pointer and whose name is either borrowed
 * or its own copy. The raw interface passes pointers through uncopied, while the automation
 * interface works on the same name, level and path with BSTRs and VARIANTs. The level can be set
 * without the path, so the number of entries really held is kept apart, and path reads and
 * comparisons take both. Access to loaded children goes through Children(), which raises when
 * there is no collection, so its callers run inside COM_BOUNDARY. Copy, compare and XML share the
 * field list in Walk.
 */
#include "src/grouptree/GroupTreeNode.h"

#include <vector>

#include "src/base/ActivationScope.h"
#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"
#include "src/grouptree/GroupPath.h"
#include "src/grouptree/GroupTreeNodeID.h"
#include "src/xml/XmlUtil.h"
#include "src/shapes/propertywalks.h"
#include "vask_util/ta_error.h"

using comkit::ComPtr;
using comkit::GetRawText;
using comkit::GetTextCopy;
using comkit::GetValue;
using comkit::SetValue;

const comkit::InterfaceEntry* const CGroupTreeNode::kInterfaces =
    InterfaceTable<CGroupTreeNode, ITMWGroupTreeNode, ITMWGroupTreeNodeEx, comkit::Via<IDispatch, ITMWGroupTreeNode>,
                   ITPersistXml, ISupportErrorInfo, ITMWObject>::kEntries;

// Both texts are walked in step, and each pair is folded before it is compared. "Ab" against "aBC"
// passes two pairs, then meets the terminator against 'c' and returns false, so neither text is
// read past its end. Letters outside A to Z must match exactly: "É" and "é" differ.
bool EqualIgnoringAsciiCase(const wchar_t* a, const wchar_t* b) {
    if (!a) a = L"";
    if (!b) b = L"";
    for (;; ++a, ++b) {
        wchar_t x = *a, y = *b;
        if (x >= L'A' && x <= L'Z') x = static_cast<wchar_t>(x - L'A' + L'a');
        if (y >= L'A' && y <= L'Z') y = static_cast<wchar_t>(y - L'A' + L'a');
        if (x != y) return false;
        // The characters are equal at this point, so a zero in one means both texts end here.
        if (!x) return true;
    }
}

// A VARIANT member starts with arbitrary contents; without this, the first store or the destructor
// would try to free whatever its type field happened to say.
CGroupTreeNode::CGroupTreeNode() { VariantInit(&groupPath_); }

// Only the VARIANT needs releasing by hand. The raw path is not freed, because the node never owns
// it.
CGroupTreeNode::~CGroupTreeNode() { VariantClear(&groupPath_); }

// Gives a new node an empty collection to add to. put_SubGroupNodes can later replace it, or
// remove it by passing null.
HRESULT CGroupTreeNode::FinalConstruct() {
    HRESULT hr = ActivationScope::CreateInstance(CLSID_GroupTreeNodes, CLSCTX_INPROC_SERVER, IID_ITMWGroupTreeNodes,
                                                 children_.PutVoid());
    return FAILED(hr) ? hr : S_OK;
}

// ITMWGroupTreeNodeEx: raw pointers, nothing copied.
STDMETHODIMP CGroupTreeNode::getGroupName(LPWSTR* pVal) { return GetRawText(name_.Current(), pVal); }

STDMETHODIMP CGroupTreeNode::setGroupName(LPWSTR newVal) {
    // Only the pointer is kept, so the caller's text must outlive its use here or be replaced
    // first.
    name_.Borrow(newVal);
    return S_OK;
}

// Never hands out more entries than the path holds, even when the level says more.
STDMETHODIMP CGroupTreeNode::getGroupPath(ULONG* pCount, ULONG** ppPath) {
    // The pointer handed out is the node's own path_, with const cast away only to fit the
    // signature. Callers must not write through it or keep it longer than the storage behind it
    // lives.
    if (!pCount || !ppPath) return E_POINTER;
    *pCount = ReadableEntries(path_, pathEntries_, level_);
    *ppPath = const_cast<ULONG*>(path_);
    return S_OK;
}

STDMETHODIMP CGroupTreeNode::setGroupPath(ULONG count, ULONG* pPath) {
    level_ = count;
    path_ = pPath;
    // A null path holds nothing, whatever the count: setGroupPath(3, nullptr) leaves level 3 with
    // 0 entries, so no reader is led to follow the null pointer.
    pathEntries_ = pPath ? count : 0;
    return S_OK;
}

STDMETHODIMP CGroupTreeNode::IsEqualByPath(ULONG count, ULONG* pPath, unsigned char* pEqual) {
    if (!pEqual) return E_POINTER;
    if (!pPath) return E_INVALIDARG;
    *pEqual = RawPathEquals(path_, pathEntries_, level_, pPath, count) ? 1 : 0;
    return S_OK;
}

STDMETHODIMP CGroupTreeNode::IsEqualByName(LPWSTR name, unsigned char* pEqual) {
    if (!pEqual || !name) return E_POINTER;
    // Stricter than the BSTR overload: a node without a name is an error here, while the overload
    // treats a missing name as an empty one.
    if (!name_.Current()) return E_UNEXPECTED;
    *pEqual = EqualIgnoringAsciiCase(name_.Current(), name) ? 1 : 0;
    return S_OK;
}

// ITMWGroupTreeNode
STDMETHODIMP CGroupTreeNode::get_GroupName(BSTR* pVal) { return GetTextCopy(name_.Current(), pVal); }
STDMETHODIMP CGroupTreeNode::put_GroupName(BSTR newVal) { return name_.Set(newVal); }

STDMETHODIMP CGroupTreeNode::get_GroupLevel(LONG* pVal) {
    if (!pVal) return E_POINTER;
    *pVal = static_cast<LONG>(level_);
    return S_OK;
}
// The raw path keeps what it holds; comparisons treat a level beyond it as unequal.
STDMETHODIMP CGroupTreeNode::put_GroupLevel(LONG newVal) {
    // The bits are kept as they are, so -1 is stored as 4294967295 and get_GroupLevel reads it
    // back as -1.
    level_ = static_cast<ULONG>(newVal);
    return S_OK;
}

// This VARIANT is stored apart from the raw path. Setting one does not update the other, and both
// IsEqualByPath overloads look at the raw path only.
STDMETHODIMP CGroupTreeNode::get_GroupPath(VARIANT* pVal) { return comkit::GetVariantCopy(groupPath_, pVal); }
STDMETHODIMP CGroupTreeNode::put_GroupPath(VARIANT newVal) { return comkit::StoreVariantValue(groupPath_, newVal); }

STDMETHODIMP CGroupTreeNode::get_IsVisible(VARIANT_BOOL* pVal) { return GetValue(visible_, pVal); }
STDMETHODIMP CGroupTreeNode::put_IsVisible(VARIANT_BOOL newVal) { return SetValue(visible_, newVal); }

STDMETHODIMP CGroupTreeNode::get_SubGroupNodes(ITMWGroupTreeNodes** pVal) { return children_.CopyTo(pVal); }
STDMETHODIMP CGroupTreeNode::put_SubGroupNodes(ITMWGroupTreeNodes* newVal) {
    // The collection is shared, not cloned: groups added to it through another reference appear
    // under this node too. Null is accepted and leaves the node without a collection.
    children_ = newVal;
    return S_OK;
}

STDMETHODIMP CGroupTreeNode::get_IsHierarchicalGroup(VARIANT_BOOL* pVal) { return GetValue(hierarchical_, pVal); }
STDMETHODIMP CGroupTreeNode::put_IsHierarchicalGroup(VARIANT_BOOL newVal) { return SetValue(hierarchical_, newVal); }
STDMETHODIMP CGroupTreeNode::get_IsNewQueryNeededForChildren(VARIANT_BOOL* pVal) {
    return GetValue(newQueryNeeded_, pVal);
}
STDMETHODIMP CGroupTreeNode::put_IsNewQueryNeededForChildren(VARIANT_BOOL newVal) {
    return SetValue(newQueryNeeded_, newVal);
}
STDMETHODIMP CGroupTreeNode::get_IsNodeExpanded(VARIANT_BOOL* pVal) { return GetValue(expanded_, pVal); }
STDMETHODIMP CGroupTreeNode::put_IsNodeExpanded(VARIANT_BOOL newVal) { return SetValue(expanded_, newVal); }
STDMETHODIMP CGroupTreeNode::get_IsDrillDownNode(VARIANT_BOOL* pVal) { return GetValue(drillDown_, pVal); }
STDMETHODIMP CGroupTreeNode::put_IsDrillDownNode(VARIANT_BOOL newVal) { return SetValue(drillDown_, newVal); }
// A stored number, independent of the collection: a node may state 40 children while
// GetNumberOfLoadedSubgroups reports 3. AddSubgroup does not raise it.
STDMETHODIMP CGroupTreeNode::get_NumberOfChildren(LONG* pVal) { return GetValue(numberOfChildren_, pVal); }
STDMETHODIMP CGroupTreeNode::put_NumberOfChildren(LONG newVal) { return SetValue(numberOfChildren_, newVal); }
STDMETHODIMP CGroupTreeNode::get_LevelInHierarchy(LONG* pVal) { return GetValue(levelInHierarchy_, pVal); }
STDMETHODIMP CGroupTreeNode::put_LevelInHierarchy(LONG newVal) { return SetValue(levelInHierarchy_, newVal); }

// The identifier keeps copies of the name and path: the node's own name goes with its next
// put_GroupName, and the path belongs to an arena or a caller.
STDMETHODIMP CGroupTreeNode::GetGroupInfo(ITMWGroupTreeNodeID** ppNodeID) {
    if (!ppNodeID) return E_POINTER;
    *ppNodeID = nullptr;
    return COM_BOUNDARY([&]() -> HRESULT {
        comkit::ComObject<CGroupTreeNodeID>* created = nullptr;
        THROW_IF_FAILED(comkit::ComObject<CGroupTreeNodeID>::Create(&created));
        ComPtr<ITMWGroupTreeNodeID> id(static_cast<ITMWGroupTreeNodeID*>(created));
        VARIANT empty;
        // The identifier receives an empty GroupPath and no name path; the node's own GroupPath
        // value is not passed on.
        VariantInit(&empty);
        // Level and entry count travel separately, so an identifier made from a node whose level
        // exceeds its path keeps that level without claiming entries that do not exist. The out
        // pointer is written only after this succeeds and otherwise stays null.
        THROW_IF_FAILED(created->StoreCopies(name_.Current(), nullptr, level_,
                                             ReadableEntries(path_, pathEntries_, level_), path_, &empty));
        *ppNodeID = id.Detach();
        return S_OK;
    });
}

STDMETHODIMP CGroupTreeNode::IsEqualByPath(VARIANT path, VARIANT_BOOL* pEqual) {
    if (!pEqual) return E_POINTER;
    return COM_BOUNDARY([&]() -> HRESULT {
        std::vector<ULONG> entries;
        ReadPathArray(path, &entries);
        // An empty path is refused as an error instead of being compared, and pEqual is then left
        // unwritten. The raw overload has no such check on its count.
        if (entries.empty()) return E_FAIL;
        const bool equal =
            RawPathEquals(path_, pathEntries_, level_, entries.data(), static_cast<ULONG>(entries.size()));
        *pEqual = comkit::ToVariantBool(equal);
        return S_OK;
    });
}

STDMETHODIMP CGroupTreeNode::IsEqualByName(BSTR GroupName, VARIANT_BOOL* pEqual) {
    // A null BSTR counts as an empty string, so it matches a node whose name is missing or empty.
    if (!pEqual) return E_POINTER;
    *pEqual = comkit::ToVariantBool(EqualIgnoringAsciiCase(name_.Current(), GroupName));
    return S_OK;
}

// The pointer returned carries no reference of its own; it stays good only while children_ holds
// the same collection.
ITMWGroupTreeNodes* CGroupTreeNode::Children() {
    if (!children_) {
        vask::ThrowComError(vask::kUserDefaultLanguage, E_FAIL, L"The group-tree node has no child collection.",
                            VASK_FILE, __LINE__, nullptr);
    }
    return children_.Get();
}

STDMETHODIMP CGroupTreeNode::GetNumberOfLoadedSubgroups(LONG* pSubgroupNo) {
    if (!pSubgroupNo) return E_POINTER;
    return COM_BOUNDARY([&]() -> HRESULT {
        THROW_IF_FAILED(Children()->get_Count(pSubgroupNo));
        return S_OK;
    });
}

STDMETHODIMP CGroupTreeNode::GetNthSubgroup(LONG Index, ITMWGroupTreeNode** ppSubgroupNode) {
    if (!ppSubgroupNode) return E_POINTER;
    return COM_BOUNDARY([&]() -> HRESULT {
        // Index is handed on unchanged, and any range check is left to the collection. Positions
        // count from zero, as GetLastSubgroup relies on.
        THROW_IF_FAILED(Children()->get_Item(Index, ppSubgroupNode));
        return S_OK;
    });
}

STDMETHODIMP CGroupTreeNode::GetLastSubgroup(ITMWGroupTreeNode** ppSubgroupNode) {
    if (!ppSubgroupNode) return E_POINTER;
    *ppSubgroupNode = nullptr;
    return COM_BOUNDARY([&]() -> HRESULT {
        ITMWGroupTreeNodes* children = Children();
        LONG count = 0;
        THROW_IF_FAILED(children->get_Count(&count));
        // With three children this asks for item 2. With none, the call still succeeds and the
        // result stays null, so callers must test the pointer as well as the HRESULT.
        if (count > 0) THROW_IF_FAILED(children->get_Item(count - 1, ppSubgroupNode));
        return S_OK;
    });
}

STDMETHODIMP CGroupTreeNode::AddSubgroup(ITMWGroupTreeNode* pSubgroupNode) {
    // Adding a group changes only the collection: the level, raw path and stored child count of
    // both nodes stay as they were.
    return COM_BOUNDARY([&]() -> HRESULT { return Children()->Add(pSubgroupNode); });
}

// Level, raw path and GroupPath are neither copied nor compared: a copy has no place in a tree.
// One list for copy, compare and XML, in the saved order.
template <class V>
void CGroupTreeNode::Walk(V& v) {
    using I = ITMWGroupTreeNode;
    // Each entry pairs the field here with the interface's getter and setter, since CopyOrCompare
    // knows the other node only as an interface. A field added here takes part in copy, compare
    // and XML at once; the text is its XML name, so renaming it affects data already saved.
    v.String(L"GroupName", name_, &I::get_GroupName, &I::put_GroupName);
    v.Flag(L"IsVisible", visible_, &I::get_IsVisible, &I::put_IsVisible);
    v.Long(L"NumberOfChildren", numberOfChildren_, &I::get_NumberOfChildren, &I::put_NumberOfChildren);
    v.Object(L"SubGroupNodes", children_, &I::get_SubGroupNodes, &I::put_SubGroupNodes);
    v.Flag(L"IsHierarchicalGroup", hierarchical_, &I::get_IsHierarchicalGroup, &I::put_IsHierarchicalGroup);
    v.Flag(L"IsNewQueryNeededForChildren", newQueryNeeded_, &I::get_IsNewQueryNeededForChildren,
           &I::put_IsNewQueryNeededForChildren);
    v.Long(L"LevelInHierarchy", levelInHierarchy_, &I::get_LevelInHierarchy, &I::put_LevelInHierarchy);
    v.Flag(L"IsNodeExpanded", expanded_, &I::get_IsNodeExpanded, &I::put_IsNodeExpanded);
    v.Flag(L"IsDrillDownNode", drillDown_, &I::get_IsDrillDownNode, &I::put_IsDrillDownNode);
}

HRESULT CGroupTreeNode::CopyOrCompare(ITMWGroupTreeNode* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                                      CopyOrCompareMode mode) {
    HRESULT hr = BeginCopyOrCompare(other, result, mode);
    if (FAILED(hr)) return hr;
    // The generic lambda lets the same Walk be instantiated for whichever visitor the mode calls
    // for.
    return CopyOrCompareByWalk(other, deep, result, mode, [this](auto& v) { Walk(v); });
}

// The name is saved from an owned copy made first, since the current one may be borrowed.
void CGroupTreeNode::Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
    // Serialize returns nothing, so a failure to make the copy leaves as an exception.
    if (!load) THROW_IF_FAILED(name_.SyncOwned());
    SerializeByWalk(element, load, context, [this](auto& v) { Walk(v); });
}

VELLUMARK_CLASS_CREATOR(GroupTreeNode, comkit::Creator<CGroupTreeNode>)
