#pragma once
// A detached description of a group: its name, name path, level and raw path, matched with
// another identifier by level and path. Texts and path set through the companion are borrowed
// (from an arena or a caller); those set by a copy or by GetGroupInfo are the identifier's own.
#include <msxml2.h>

#include <vector>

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

class CGroupTreeNodeID : public comkit::SupportErrorInfoFor<ITMWGroupTreeNodeID>,
                         public ITMWGroupTreeNodeIDEx,
                         public ITMWGroupTreeNodeIDStorage,
                         public ITXmlSerializableImpl<CGroupTreeNodeID>,
                         public Cloneable<CGroupTreeNodeID, comkit::DualInterface<ITMWGroupTreeNodeID>,
                                          ITMWGroupTreeNodeID>,
                         public ITMWObjectImpl<CGroupTreeNodeID, ITMWGroupTreeNodeID>,
                         public StringArenaUser,
                         public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_GroupTreeNodeID); }
    using ITXmlSerializableImpl<CGroupTreeNodeID>::ClassNameText;

    CGroupTreeNodeID();
    ~CGroupTreeNodeID();

    // ITMWGroupTreeNodeIDEx
    STDMETHODIMP getGroupName(LPWSTR* pVal) override;
    STDMETHODIMP setGroupName(LPWSTR newVal) override;
    STDMETHODIMP getGroupPath(ULONG* pCount, ULONG** ppPath) override;
    STDMETHODIMP setGroupPath(ULONG count, ULONG* pPath) override;
    STDMETHODIMP getGroupNamePath(LPWSTR* pVal) override;
    STDMETHODIMP setGroupNamePath(LPWSTR newVal) override;

    // ITMWGroupTreeNodeIDStorage
    STDMETHODIMP StoreCopies(LPCWSTR name, LPCWSTR namePath, ULONG level, ULONG entryCount, const ULONG* path,
                             const VARIANT* groupPath) override;

    // ITMWGroupTreeNodeID
    STDMETHODIMP get_GroupName(BSTR* pVal) override;
    STDMETHODIMP put_GroupName(BSTR newVal) override;
    STDMETHODIMP get_GroupLevel(LONG* pVal) override;
    STDMETHODIMP put_GroupLevel(LONG newVal) override;
    STDMETHODIMP get_GroupPath(VARIANT* pVal) override;
    STDMETHODIMP put_GroupPath(VARIANT newVal) override;
    STDMETHODIMP MatchID(ITMWGroupTreeNodeID* nodeID, VARIANT_BOOL* pMatched) override;
    STDMETHODIMP get_GroupNamePath(BSTR* pVal) override;
    STDMETHODIMP put_GroupNamePath(BSTR newVal) override;

    HRESULT CopyOrCompare(ITMWGroupTreeNodeID* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                          CopyOrCompareMode mode) override;
    void Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) override;

private:
    template <class V>
    void Walk(V& v);

    comkit::OwnedText name_;
    comkit::OwnedText namePath_;
    const ULONG* path_ = nullptr;
    ULONG pathEntries_ = 0;  // what path_ really holds
    ULONG level_ = 0;
    std::vector<ULONG> ownedPath_;
    VARIANT groupPath_;
};
