#pragma once
// A report's group navigation: one root node with the groups below it, the view context and
// debug information of its stream, and the stream's arena when a stream built it. Finding a
// subtree re-roots the tree on the group found.
#include <msxml2.h>

#include "comkit/Dispatch.h"
#include "comkit/Object.h"
#include "src/base/DebugInfoHolder.h"
#include "src/base/StringArenaUser.h"
#include "src/base/cloneable.h"
#include "src/base/itmwobjectimpl.h"
#include "src/xml/TypeNames.h"
#include "src/xml/itxmlserializableimpl.h"
#include "vellumark.h"
#include "vellumark_internal.h"

class CGroupTree : public comkit::SupportErrorInfoFor<ITMWGroupTree>,
                   public DebugInfoHolder,
                   public ITXmlSerializableImpl<CGroupTree>,
                   public Cloneable<CGroupTree, comkit::DualInterface<ITMWGroupTree>, ITMWGroupTree>,
                   public ITMWObjectImpl<CGroupTree, ITMWGroupTree>,
                   public StringArenaUser,
                   public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_GroupTree); }
    using ITXmlSerializableImpl<CGroupTree>::ClassNameText;

    // The name of the synthetic root that a find puts above the group found.
    static constexpr const wchar_t* kSubtreeRootName = L"Marrowind SubGroup Root";

    // ITMWGroupTree
    STDMETHODIMP get_TreeRoot(ITMWGroupTreeNode** pVal) override;
    STDMETHODIMP put_TreeRoot(ITMWGroupTreeNode* newVal) override;
    STDMETHODIMP get_IsHierarchicalTree(VARIANT_BOOL* pVal) override;
    STDMETHODIMP put_IsHierarchicalTree(VARIANT_BOOL newVal) override;
    STDMETHODIMP FindSubtreeByNodeID(ITMWGroupTreeNodeID* pNodeID, ITMWGroupTree** ppSubTree) override;
    STDMETHODIMP FindSubtreeByArrayPath(VARIANT GroupPath, ITMWGroupTree** ppSubTree) override;
    STDMETHODIMP FindSubtreeByArrayPathEx(VARIANT GroupPath, ITMWGroupTree** ppSubTree,
                                          ITMWGroupTreeNode** ppParentNode) override;
    STDMETHODIMP FindSubtreeByBSTRPath(BSTR GroupPath, ITMWGroupTree** ppSubTree) override;

    HRESULT CopyOrCompare(ITMWGroupTree* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                          CopyOrCompareMode mode) override;
    void Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) override;

    // The first node below start, in pre-order, whose raw path equals the n entries given, and
    // its parent; start itself is never compared. Nothing found: neither out pointer is written.
    HRESULT FindNodeByPath(ITMWGroupTreeNode* start, LONG n, ULONG* path, ITMWGroupTreeNode** found,
                           ITMWGroupTreeNode** parent);
    // The node that the backslash-separated group names lead to from the root (the root for no
    // names), the first match at each level, names compared without regard to case; null when a
    // name matches no child.
    HRESULT FindNodeByNamePath(const wchar_t* text, ITMWGroupTreeNode** node);
    // Puts a new root above found and hands out this tree.
    HRESULT MakeSubtree(ITMWGroupTreeNode* found, ITMWGroupTree** tree);

private:
    template <class V>
    void Walk(V& v);

    VARIANT_BOOL isHierarchical_ = VARIANT_FALSE;
    comkit::ComPtr<ITMWGroupTreeNode> root_;
};
