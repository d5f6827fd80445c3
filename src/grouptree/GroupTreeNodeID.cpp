/*
 * Implements an identifier for one group: its name, name path, level, raw path and GroupPath
 * value. The raw setters borrow the caller's storage, while StoreCopies gives the object its own
 * copies, which is how an identifier can outlive the node it describes. Readers use the same
 * fields in either case, with path_ pointing at borrowed entries or into ownedPath_. MatchID
 * compares level and raw path, and copying goes through StoreCopies by way of Walk.
 */
#include "src/grouptree/GroupTreeNodeID.h"

#include <new>

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"
#include "src/grouptree/GroupPath.h"
#include "src/shapes/propertywalks.h"
#include "vask_util/ta_error.h"

using comkit::ComPtr;
using comkit::GetRawText;
using comkit::GetTextCopy;
using comkit::GetValue;
using comkit::SetValue;

// The storage interface is entered here so that the copy in Walk can reach StoreCopies on its
// target.
const comkit::InterfaceEntry* const CGroupTreeNodeID::kInterfaces =
    InterfaceTable<CGroupTreeNodeID, ITMWGroupTreeNodeID, ITMWGroupTreeNodeIDEx,
                   comkit::Via<IDispatch, ITMWGroupTreeNodeID>, ITPersistXml, ISupportErrorInfo, ITMWObject,
                   comkit::Unlisted<ITMWGroupTreeNodeIDStorage>>::kEntries;

CGroupTreeNodeID::CGroupTreeNodeID() { VariantInit(&groupPath_); }

CGroupTreeNodeID::~CGroupTreeNodeID() { VariantClear(&groupPath_); }

// ITMWGroupTreeNodeIDEx: raw pointers, nothing copied.
STDMETHODIMP CGroupTreeNodeID::getGroupName(LPWSTR* pVal) { return GetRawText(name_.Current(), pVal); }
// The text is borrowed, so it must stay valid until another name is set or StoreCopies replaces
// it.
STDMETHODIMP CGroupTreeNodeID::setGroupName(LPWSTR newVal) {
    name_.Borrow(newVal);
    return S_OK;
}

// Never hands out more entries than the path holds, even when the level says more.
STDMETHODIMP CGroupTreeNodeID::getGroupPath(ULONG* pCount, ULONG** ppPath) {
    if (!pCount || !ppPath) return E_POINTER;
    *pCount = ReadableEntries(path_, pathEntries_, level_);
    *ppPath = const_cast<ULONG*>(path_);
    return S_OK;
}

STDMETHODIMP CGroupTreeNodeID::setGroupPath(ULONG count, ULONG* pPath) {
    level_ = count;
    path_ = pPath;
    // The count is trusted only with a path behind it; a null path leaves the level set but no
    // entries to read.
    pathEntries_ = pPath ? count : 0;
    return S_OK;
}

STDMETHODIMP CGroupTreeNodeID::getGroupNamePath(LPWSTR* pVal) { return GetRawText(namePath_.Current(), pVal); }
STDMETHODIMP CGroupTreeNodeID::setGroupNamePath(LPWSTR newVal) {
    namePath_.Borrow(newVal);
    return S_OK;
}

// Everything is copied before anything is replaced, so a failure changes nothing.
STDMETHODIMP CGroupTreeNodeID::StoreCopies(LPCWSTR name, LPCWSTR namePath, ULONG level, ULONG entryCount,
                                           const ULONG* path, const VARIANT* groupPath) {
    // The level is not checked against entryCount and may be larger: level 3 with 2 entries is
    // stored as given, and MatchID then finds no match.
    if (entryCount && !path) return E_POINTER;
    comkit::Bstr nameCopy(name), namePathCopy(namePath);
    // A null source gives a null copy, which is fine; only a null copy of a real text means that
    // memory ran out.
    if ((name && !nameCopy.Get()) || (namePath && !namePathCopy.Get())) return E_OUTOFMEMORY;
    std::vector<ULONG> pathCopy;
    // There is no COM_BOUNDARY around this method, so the vector's exception has to be caught
    // here.
    try {
        pathCopy.assign(path, path + entryCount);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    VARIANT groupPathCopy;
    VariantInit(&groupPathCopy);
    // Without a groupPath the copy stays VT_EMPTY, and the old value is still replaced by it
    // below.
    if (groupPath) {
        // The last step that can fail; from here on the members are only swapped over.
        HRESULT hr = VariantCopy(&groupPathCopy, const_cast<VARIANT*>(groupPath));
        if (FAILED(hr)) return hr;
    }
    name_.Adopt(std::move(nameCopy));
    namePath_.Adopt(std::move(namePathCopy));
    ownedPath_.swap(pathCopy);
    // path_ now points into ownedPath_, so any later change to that vector must set path_ again.
    // Since the entries were copied first, the source may even be this object's own path.
    path_ = entryCount ? ownedPath_.data() : nullptr;
    pathEntries_ = entryCount;
    level_ = level;
    VariantClear(&groupPath_);
    // A plain structure copy hands over ownership of the contents, so groupPathCopy must not be
    // cleared afterwards.
    groupPath_ = groupPathCopy;
    return S_OK;
}

// ITMWGroupTreeNodeID: the texts can only be read here.
STDMETHODIMP CGroupTreeNodeID::get_GroupName(BSTR* pVal) { return GetTextCopy(name_.Current(), pVal); }
STDMETHODIMP CGroupTreeNodeID::put_GroupName(BSTR) { return E_NOTIMPL; }
STDMETHODIMP CGroupTreeNodeID::get_GroupLevel(LONG* pVal) {
    if (!pVal) return E_POINTER;
    *pVal = static_cast<LONG>(level_);
    return S_OK;
}
STDMETHODIMP CGroupTreeNodeID::put_GroupLevel(LONG newVal) {
    level_ = static_cast<ULONG>(newVal);
    return S_OK;
}

STDMETHODIMP CGroupTreeNodeID::get_GroupPath(VARIANT* pVal) { return comkit::GetVariantCopy(groupPath_, pVal); }
STDMETHODIMP CGroupTreeNodeID::put_GroupPath(VARIANT newVal) { return comkit::StoreVariantValue(groupPath_, newVal); }

// Level and raw path decide; names take no part. An identifier without the companion
// interface never matches.
STDMETHODIMP CGroupTreeNodeID::MatchID(ITMWGroupTreeNodeID* nodeID, VARIANT_BOOL* pMatched) {
    if (!nodeID || !pMatched) return E_POINTER;
    return COM_BOUNDARY([&]() -> HRESULT {
        LONG levelRead = 0;
        THROW_IF_FAILED(nodeID->get_GroupLevel(&levelRead));
        const ULONG otherLevel = static_cast<ULONG>(levelRead);
        *pMatched = VARIANT_FALSE;
        // Level 0 never matches, so two identifiers without a place in a tree are not taken for
        // the same group, nor does such an identifier match itself.
        if (otherLevel != level_ || otherLevel == 0) return S_OK;
        ComPtr<ITMWGroupTreeNodeIDEx> otherEx;
        if (FAILED(nodeID->QueryInterface(IID_ITMWGroupTreeNodeIDEx, otherEx.PutVoid()))) return S_OK;
        ULONG otherHeld = 0;
        ULONG* otherPath = nullptr;
        THROW_IF_FAILED(otherEx->getGroupPath(&otherHeld, &otherPath));
        // The other level may have been set on its own. With level 3 and 2 entries held, comparing
        // three entries would read past the end of its path, so this counts as no match.
        if (otherHeld < otherLevel) return S_OK;
        if (RawPathEquals(path_, pathEntries_, level_, otherPath, otherLevel)) *pMatched = VARIANT_TRUE;
        return S_OK;
    });
}

STDMETHODIMP CGroupTreeNodeID::get_GroupNamePath(BSTR* pVal) { return GetTextCopy(namePath_.Current(), pVal); }
STDMETHODIMP CGroupTreeNodeID::put_GroupNamePath(BSTR) { return E_NOTIMPL; }

// One list for copy, compare and XML. A copy gives the target its own copies of everything the
// identifier describes, in one call through the storage companion; a compare and the XML see
// the name only, saved from an owned copy made first.
template <class V>
void CGroupTreeNodeID::Walk(V& v) {
    using I = ITMWGroupTreeNodeID;
    // The source may hold borrowed pointers, so the target must not simply share them. The full
    // level goes along with the count of readable entries, as StoreCopies expects.
    v.CopiedThrough(&ITMWGroupTreeNodeIDStorage::StoreCopies, name_.Current(), namePath_.Current(), level_,
                    ReadableEntries(path_, pathEntries_, level_), path_, &groupPath_);
    v.BorrowedString(L"GroupName", name_, &I::get_GroupName, &I::put_GroupName);
}

HRESULT CGroupTreeNodeID::CopyOrCompare(ITMWGroupTreeNodeID* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                                        CopyOrCompareMode mode) {
    HRESULT hr = BeginCopyOrCompare(other, result, mode);
    if (FAILED(hr)) return hr;
    return CopyOrCompareByWalk(other, deep, result, mode, [this](auto& v) { Walk(v); });
}

void CGroupTreeNodeID::Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
    SerializeByWalk(element, load, context, [this](auto& v) { Walk(v); });
}

VELLUMARK_CLASS_CREATOR(GroupTreeNodeID, comkit::Creator<CGroupTreeNodeID>)
