#pragma once
// One group of a report's group tree: its name, its place (raw path and level), display flags
// and its loaded child nodes. The name and path may point into the tree's arena or at a
// caller's storage; a node holding arena texts holds the arena.
#include <msxml2.h>

#include "comkit/Dispatch.h"
#include "comkit/Object.h"
#include "comkit/Property.h"
#include "src/base/StringArenaUser.h"
#include "src/base/cloneable.h"
#include "src/base/itmwobjectimpl.h"
#include "src/xml/TypeNames.h"
#include "src/xml/itxmlserializableimpl.h"
#include "vellumark.h"
#include "vellumark_internal.h"

class CGroupTreeNode : public ITMWGroupTreeNodeEx,
                       public comkit::SupportErrorInfoFor<ITMWGroupTreeNode>,
                       public Cloneable<CGroupTreeNode, comkit::DualInterface<ITMWGroupTreeNode>, ITMWGroupTreeNode>,
                       public ITMWObjectImpl<CGroupTreeNode, ITMWGroupTreeNode>,
                       public ITXmlSerializableImpl<CGroupTreeNode>,
                       public StringArenaUser,
                       public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_GroupTreeNode); }
    using ITXmlSerializableImpl<CGroupTreeNode>::ClassNameText;

    CGroupTreeNode();
    ~CGroupTreeNode();
    // Makes the child collection by activating the library's own collection class.
    HRESULT FinalConstruct();

    // ITMWGroupTreeNodeEx
    STDMETHODIMP getGroupName(LPWSTR* pVal) override;
    STDMETHODIMP setGroupName(LPWSTR newVal) override;
    STDMETHODIMP getGroupPath(ULONG* pCount, ULONG** ppPath) override;
    STDMETHODIMP setGroupPath(ULONG count, ULONG* pPath) override;
    STDMETHODIMP IsEqualByPath(ULONG count, ULONG* pPath, unsigned char* pEqual) override;
    STDMETHODIMP IsEqualByName(LPWSTR name, unsigned char* pEqual) override;

    // ITMWGroupTreeNode
    STDMETHODIMP get_GroupName(BSTR* pVal) override;
    STDMETHODIMP put_GroupName(BSTR newVal) override;
    STDMETHODIMP get_GroupLevel(LONG* pVal) override;
    STDMETHODIMP put_GroupLevel(LONG newVal) override;
    STDMETHODIMP get_GroupPath(VARIANT* pVal) override;
    STDMETHODIMP put_GroupPath(VARIANT newVal) override;
    STDMETHODIMP get_IsVisible(VARIANT_BOOL* pVal) override;
    STDMETHODIMP put_IsVisible(VARIANT_BOOL newVal) override;
    STDMETHODIMP get_SubGroupNodes(ITMWGroupTreeNodes** pVal) override;
    STDMETHODIMP put_SubGroupNodes(ITMWGroupTreeNodes* newVal) override;
    STDMETHODIMP get_IsHierarchicalGroup(VARIANT_BOOL* pVal) override;
    STDMETHODIMP put_IsHierarchicalGroup(VARIANT_BOOL newVal) override;
    STDMETHODIMP get_IsNewQueryNeededForChildren(VARIANT_BOOL* pVal) override;
    STDMETHODIMP put_IsNewQueryNeededForChildren(VARIANT_BOOL newVal) override;
    STDMETHODIMP get_IsNodeExpanded(VARIANT_BOOL* pVal) override;
    STDMETHODIMP put_IsNodeExpanded(VARIANT_BOOL newVal) override;
    STDMETHODIMP get_IsDrillDownNode(VARIANT_BOOL* pVal) override;
    STDMETHODIMP put_IsDrillDownNode(VARIANT_BOOL newVal) override;
    STDMETHODIMP get_NumberOfChildren(LONG* pVal) override;
    STDMETHODIMP put_NumberOfChildren(LONG newVal) override;
    STDMETHODIMP get_LevelInHierarchy(LONG* pVal) override;
    STDMETHODIMP put_LevelInHierarchy(LONG newVal) override;
    STDMETHODIMP GetGroupInfo(ITMWGroupTreeNodeID** ppNodeID) override;
    STDMETHODIMP IsEqualByPath(VARIANT path, VARIANT_BOOL* pEqual) override;
    STDMETHODIMP IsEqualByName(BSTR GroupName, VARIANT_BOOL* pEqual) override;
    STDMETHODIMP GetNumberOfLoadedSubgroups(LONG* pSubgroupNo) override;
    STDMETHODIMP GetNthSubgroup(LONG Index, ITMWGroupTreeNode** ppSubgroupNode) override;
    STDMETHODIMP GetLastSubgroup(ITMWGroupTreeNode** ppSubgroupNode) override;
    STDMETHODIMP AddSubgroup(ITMWGroupTreeNode* pSubgroupNode) override;

    HRESULT CopyOrCompare(ITMWGroupTreeNode* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                          CopyOrCompareMode mode) override;
    void Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) override;

private:
    template <class V>
    void Walk(V& v);

    // The child collection, or a raised E_FAIL when the node has none.
    ITMWGroupTreeNodes* Children();

    comkit::OwnedText name_;
    const ULONG* path_ = nullptr;
    ULONG pathEntries_ = 0;  // what path_ really holds
    ULONG level_ = 0;
    VARIANT_BOOL visible_ = VARIANT_TRUE;
    VARIANT_BOOL hierarchical_ = VARIANT_FALSE;
    VARIANT_BOOL newQueryNeeded_ = VARIANT_FALSE;
    VARIANT_BOOL expanded_ = VARIANT_FALSE;
    VARIANT_BOOL drillDown_ = VARIANT_FALSE;
    LONG numberOfChildren_ = 0;
    LONG levelInHierarchy_ = 0;
    comkit::ComPtr<ITMWGroupTreeNodes> children_;
    VARIANT groupPath_;
};

// Wide-string equality that folds only A to Z; a null text equals an empty one.
bool EqualIgnoringAsciiCase(const wchar_t* a, const wchar_t* b);
