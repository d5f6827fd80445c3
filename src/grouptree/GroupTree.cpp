/*
 * Finds a group in a tree by node identifier, by index path or by names, and makes it the content
 * of a subtree. The identifier search reads the path and goes on to the array search, which
 * compares the whole path at each node; the name search instead goes down one level per name. A
 * hit ends in MakeSubtree, which puts the group under a fresh root and installs that root in this
 * same tree, so the returned tree is this object and later searches start from the new root. A
 * miss gives success with a null result.
 */
#include "src/grouptree/GroupTree.h"

#include <string>
#include <vector>

#include "comkit/Property.h"
#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"
#include "src/grouptree/GroupPath.h"
#include "src/grouptree/GroupTreeNode.h"
#include "src/base/nestingguard.h"
#include "src/xml/XmlUtil.h"
#include "src/shapes/propertywalks.h"
#include "vask_util/ta_error.h"

using comkit::ComPtr;
using comkit::GetValue;
using comkit::SetValue;

const comkit::InterfaceEntry* const CGroupTree::kInterfaces =
    InterfaceTable<CGroupTree, ITMWGroupTree, IMWDebugInfo, comkit::Via<IDispatch, ITMWGroupTree>, ITPersistXml,
                   ISupportErrorInfo, ITMWObject>::kEntries;

namespace {

// Caps the recursion of FindNodeByPath, so that a very deep tree ends in an error and not in a
// stack overflow.
struct TreeSearchNesting {
    static constexpr int kMaxDepth = 256;
    static constexpr const wchar_t* kWhat = L"The group tree";
};

[[noreturn]] void RaiseFailure(HRESULT hr, const wchar_t* text) {
    vask::ThrowComError(vask::kUserDefaultLanguage, hr, text, VASK_FILE, __LINE__, nullptr);
}

// Turns a missing collection into an error, so the searches can call through the result without a
// null test.
ComPtr<ITMWGroupTreeNodes> ChildrenOf(ITMWGroupTreeNode* node) {
    ComPtr<ITMWGroupTreeNodes> children;
    THROW_IF_FAILED(node->get_SubGroupNodes(children.Put()));
    if (!children) RaiseFailure(E_FAIL, L"A group-tree node on the way has no child collection.");
    return children;
}

ComPtr<ITMWGroupTreeNode> ChildAt(ITMWGroupTreeNodes* children, LONG index) {
    ComPtr<ITMWGroupTreeNode> child;
    THROW_IF_FAILED(children->get_Item(index, child.Put()));
    if (!child) RaiseFailure(E_FAIL, L"A group-tree node on the way has a missing child.");
    return child;
}

// The group names of a text path: runs of backslashes separate, empty names are dropped.
std::vector<comkit::Bstr> SplitNames(const wchar_t* text) {
    std::vector<comkit::Bstr> names;
    const wchar_t* p = text;
    while (*p) {
        while (*p == L'\\') ++p;
        const wchar_t* start = p;
        while (*p && *p != L'\\') ++p;
        if (p == start) continue;
        comkit::Bstr name;
        name.Reset(SysAllocStringLen(start, static_cast<UINT>(p - start)));
        if (!name.Get()) _com_issue_error(E_OUTOFMEMORY);
        names.push_back(std::move(name));
    }
    return names;
}

}  // namespace

STDMETHODIMP CGroupTree::get_TreeRoot(ITMWGroupTreeNode** pVal) { return root_.CopyTo(pVal); }
STDMETHODIMP CGroupTree::put_TreeRoot(ITMWGroupTreeNode* newVal) {
    // A null root is accepted and empties the tree; a search with a non-empty path then fails.
    root_ = newVal;
    return S_OK;
}
STDMETHODIMP CGroupTree::get_IsHierarchicalTree(VARIANT_BOOL* pVal) { return GetValue(isHierarchical_, pVal); }
STDMETHODIMP CGroupTree::put_IsHierarchicalTree(VARIANT_BOOL newVal) { return SetValue(isHierarchical_, newVal); }

// The identifier's GroupPath (its VARIANT form) is searched for, not its raw path.
STDMETHODIMP CGroupTree::FindSubtreeByNodeID(ITMWGroupTreeNodeID* pNodeID, ITMWGroupTree** ppSubTree) {
    if (!pNodeID || !ppSubTree) return E_FAIL;
    *ppSubTree = nullptr;
    return COM_BOUNDARY([&]() -> HRESULT {
        VARIANT path;
        VariantInit(&path);
        THROW_IF_FAILED(pNodeID->get_GroupPath(&path));
        // The result is kept and not thrown yet, so that the VARIANT is cleared when the search
        // fails as well.
        HRESULT hr = FindSubtreeByArrayPath(path, ppSubTree);
        VariantClear(&path);
        THROW_IF_FAILED(hr);
        return S_OK;
    });
}

STDMETHODIMP CGroupTree::FindSubtreeByArrayPath(VARIANT GroupPath, ITMWGroupTree** ppSubTree) {
    if (!ppSubTree) return E_FAIL;
    return COM_BOUNDARY([&]() -> HRESULT {
        // The extended search insists on a place for the parent; here it is only received and
        // released.
        ComPtr<ITMWGroupTreeNode> parent;
        THROW_IF_FAILED(FindSubtreeByArrayPathEx(GroupPath, ppSubTree, parent.Put()));
        return S_OK;
    });
}

STDMETHODIMP CGroupTree::FindSubtreeByArrayPathEx(VARIANT GroupPath, ITMWGroupTree** ppSubTree,
                                                  ITMWGroupTreeNode** ppParentNode) {
    if (!ppSubTree || !ppParentNode) return E_FAIL;
    *ppSubTree = nullptr;
    *ppParentNode = nullptr;
    return COM_BOUNDARY([&]() -> HRESULT {
        std::vector<ULONG> entries;
        ReadPathArray(GroupPath, &entries);
        // An empty path is a miss and does not stand for the root: success with both results null.
        if (entries.empty()) return S_OK;
        ComPtr<ITMWGroupTreeNode> found;
        ComPtr<ITMWGroupTreeNode> parent;
        THROW_IF_FAILED(
            FindNodeByPath(root_.Get(), static_cast<LONG>(entries.size()), entries.data(), found.Put(), parent.Put()));
        // FindNodeByPath reports a miss as success and leaves its outputs as they were, so the
        // null pointer is what tells it.
        if (!found) return S_OK;
        // The parent is handed out only after this succeeds, so a failure leaves both results
        // null.
        HRESULT hr = MakeSubtree(found.Get(), ppSubTree);
        if (FAILED(hr)) {
            if (*ppSubTree) (*ppSubTree)->Release();
            *ppSubTree = nullptr;
            return hr;
        }
        *ppParentNode = parent.Detach();
        return hr;
    });
}

STDMETHODIMP CGroupTree::FindSubtreeByBSTRPath(BSTR GroupPath, ITMWGroupTree** ppSubTree) {
    if (!GroupPath || !ppSubTree) return E_FAIL;
    *ppSubTree = nullptr;
    return COM_BOUNDARY([&]() -> HRESULT {
        ComPtr<ITMWGroupTreeNode> found;
        THROW_IF_FAILED(FindNodeByNamePath(GroupPath, found.Put()));
        if (found) THROW_IF_FAILED(MakeSubtree(found.Get(), ppSubTree));
        return S_OK;
    });
}

// Searches depth-first, one child and its subtree before the next. start itself is not tested
// here, which is why a hit can always name a parent. The path is not followed index by index: each
// node compares the full path with its own.
HRESULT CGroupTree::FindNodeByPath(ITMWGroupTreeNode* start, LONG n, ULONG* path, ITMWGroupTreeNode** found,
                                   ITMWGroupTreeNode** parent) {
    if (!found || !parent || !start) return E_POINTER;
    return COM_BOUNDARY([&]() -> HRESULT {
        NestingGuard<TreeSearchNesting> level;
        level.ThrowIfTooDeep();
        ComPtr<ITMWGroupTreeNodes> children = ChildrenOf(start);
        LONG count = 0;
        THROW_IF_FAILED(children->get_Count(&count));
        for (LONG i = 0; i < count; ++i) {
            ComPtr<ITMWGroupTreeNode> child = ChildAt(children.Get(), i);
            ComPtr<ITMWGroupTreeNodeEx> childEx;
            unsigned char equal = 0;
            // A child without the extended interface cannot be compared and counts as unequal, yet
            // its descendants are still searched.
            if (SUCCEEDED(child.As(childEx))) THROW_IF_FAILED(childEx->IsEqualByPath(static_cast<ULONG>(n), path, &equal));
            if (equal) {
                *found = child.Detach();
                // start came in borrowed; the caller gets a reference of its own on the parent.
                start->AddRef();
                *parent = start;
                return S_OK;
            }
            ComPtr<ITMWGroupTreeNode> deeper;
            ComPtr<ITMWGroupTreeNode> deeperParent;
            THROW_IF_FAILED(FindNodeByPath(child.Get(), n, path, deeper.Put(), deeperParent.Put()));
            if (deeper && deeperParent) {
                *found = deeper.Detach();
                *parent = deeperParent.Detach();
                return S_OK;
            }
        }
        return S_OK;
    });
}

// A tree without a root has nothing to search by name.
HRESULT CGroupTree::FindNodeByNamePath(const wchar_t* text, ITMWGroupTreeNode** node) {
    if (!node || !text) return E_POINTER;
    *node = nullptr;
    return COM_BOUNDARY([&]() -> HRESULT {
        // Text without names, empty or just backslashes, gives an empty list, so the loop below is
        // skipped and the root itself is the result.
        std::vector<comkit::Bstr> names = SplitNames(text);
        ComPtr<ITMWGroupTreeNode> current = root_;
        if (!current && !names.empty()) RaiseFailure(E_POINTER, L"The group tree has no root to search.");
        for (const comkit::Bstr& name : names) {
            ComPtr<ITMWGroupTreeNodes> children = ChildrenOf(current.Get());
            LONG count = 0;
            THROW_IF_FAILED(children->get_Count(&count));
            ComPtr<ITMWGroupTreeNode> match;
            // The first child with an equal name wins. If two siblings are called Sales and the
            // wanted North lies under the second, the search ends without a match, as it does not
            // go back to another sibling.
            for (LONG i = 0; i < count && !match; ++i) {
                ComPtr<ITMWGroupTreeNode> child = ChildAt(children.Get(), i);
                VARIANT_BOOL equal = VARIANT_FALSE;
                THROW_IF_FAILED(child->IsEqualByName(name.Get(), &equal));
                if (equal == VARIANT_TRUE) match = child;
            }
            if (!match) return S_OK;
            current = match;
        }
        *node = current.Detach();
        return S_OK;
    });
}

// The group found is shared with its old parent, not copied; the old root goes with the tree's
// reference.
HRESULT CGroupTree::MakeSubtree(ITMWGroupTreeNode* found, ITMWGroupTree** tree) {
    if (!tree) return E_POINTER;
    return COM_BOUNDARY([&]() -> HRESULT {
        comkit::ComObject<CGroupTreeNode>* created = nullptr;
        THROW_IF_FAILED(comkit::ComObject<CGroupTreeNode>::Create(&created));
        ComPtr<ITMWGroupTreeNode> newRoot(static_cast<ITMWGroupTreeNode*>(created));
        created->setGroupName(const_cast<LPWSTR>(kSubtreeRootName));
        created->put_IsVisible(VARIANT_TRUE);
        created->put_NumberOfChildren(0);
        created->put_IsNewQueryNeededForChildren(VARIANT_FALSE);
        created->put_IsHierarchicalGroup(VARIANT_FALSE);
        THROW_IF_FAILED(newRoot->AddSubgroup(found));
        // The root is replaced only after the group has been attached, so a failure up to here
        // leaves the old root in place. The caller must hold found, since dropping the old root
        // may release the nodes above it.
        root_ = newRoot;
        *tree = static_cast<ITMWGroupTree*>(this);
        (*tree)->AddRef();
        return S_OK;
    });
}

// The view context, debug information and arena are neither copied nor compared.
// One list for copy, compare and XML, in the saved order.
template <class V>
void CGroupTree::Walk(V& v) {
    using I = ITMWGroupTree;
    v.Flag(L"IsHierarchicalTree", isHierarchical_, &I::get_IsHierarchicalTree, &I::put_IsHierarchicalTree);
    v.Object(L"TreeRoot", root_, &I::get_TreeRoot, &I::put_TreeRoot);
}

HRESULT CGroupTree::CopyOrCompare(ITMWGroupTree* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                                  CopyOrCompareMode mode) {
    // Copy and compare both leave on a failure here, before the walk reaches the flag or the root.
    HRESULT hr = BeginCopyOrCompare(other, result, mode);
    if (FAILED(hr)) return hr;
    return CopyOrCompareByWalk(other, deep, result, mode, [this](auto& v) { Walk(v); });
}

void CGroupTree::Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
    SerializeByWalk(element, load, context, [this](auto& v) { Walk(v); });
}

VELLUMARK_CLASS_CREATOR(GroupTree, comkit::Creator<CGroupTree>)
