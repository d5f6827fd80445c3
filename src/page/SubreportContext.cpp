/*
 * Holds the four values that tie a page to a subreport and offers three ways to work on them. The
 * property methods read and write the fields directly, while MatchSubreport and CopyOrCompare
 * reach the other object through its interface, so it need not be of this class. Serialize writes
 * the same four values as XML elements and reads them back. MatchSubreport is the looser test, as
 * it leaves the question of equal groups to MatchID.
 */
#include "src/page/SubreportContext.h"

#include "comkit/Property.h"
#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"
#include "src/xml/XmlUtil.h"
#include "vask_util/ta_error.h"

using comkit::Bstr;
using comkit::ComPtr;
using comkit::GetValue;
using comkit::SetValue;

const comkit::InterfaceEntry* const CSubreportContext::kInterfaces =
    InterfaceTable<CSubreportContext, ITMWSubreportContext, comkit::Via<IDispatch, ITMWSubreportContext>, ITPersistXml,
                   ISupportErrorInfo, ITMWObject>::kEntries;

namespace {

// The platform's comparison in the user's locale, case-sensitive; a null name equals an empty one.
bool NamesMatch(BSTR a, BSTR b) {
    // Settled before the comparison call: if either side is null, the names match only when both
    // have length zero. Null against "" is true, null against "A" is false.
    if (!a || !b) return SysStringLen(a) == 0 && SysStringLen(b) == 0;
    // Results other than VARCMP_EQ, including failure codes, count as no match.
    return VarBstrCmp(a, b, LOCALE_USER_DEFAULT, 0) == VARCMP_EQ;
}

}  // namespace

STDMETHODIMP CSubreportContext::get_SubreportName(BSTR* pVal) {
    return comkit::GetOwnedTextCopy(name_.Get(), pVal);
}
STDMETHODIMP CSubreportContext::put_SubreportName(BSTR newVal) { return comkit::ReplaceOwnedText(name_, newVal); }
STDMETHODIMP CSubreportContext::get_SubreportIndex(LONG* pVal) { return GetValue(index_, pVal); }
STDMETHODIMP CSubreportContext::put_SubreportIndex(LONG newVal) { return SetValue(index_, newVal); }
STDMETHODIMP CSubreportContext::get_PageNumber(LONG* pVal) { return GetValue(pageNumber_, pVal); }
STDMETHODIMP CSubreportContext::put_PageNumber(LONG newVal) { return SetValue(pageNumber_, newVal); }
STDMETHODIMP CSubreportContext::get_ContainingGroupInfo(ITMWGroupTreeNodeID** pVal) {
    return containingGroup_.CopyTo(pVal);
}
STDMETHODIMP CSubreportContext::put_ContainingGroupInfo(ITMWGroupTreeNodeID* newVal) {
    // Setting the group that is already held leaves the smart pointer untouched. Passing null
    // drops the held group.
    if (containingGroup_.Get() != newVal) containingGroup_ = newVal;
    return S_OK;
}

// Unlike Equals: names in the user's locale and the groups by MatchID. Any implementation of
// the interface can be matched; its values are read through it.
STDMETHODIMP CSubreportContext::MatchSubreport(ITMWSubreportContext* context, VARIANT_BOOL* pMatched) {
    // Both pointers are checked before the other context is read.
    if (!context || !pMatched) return E_POINTER;
    // A failing getter or MatchID leaves the lambda by exception before *pMatched is assigned, so
    // the answer is written only on the paths that return S_OK.
    return COM_BOUNDARY([&]() -> HRESULT {
        Bstr otherName;
        LONG otherIndex = 0;
        LONG otherPage = 0;
        ComPtr<ITMWGroupTreeNodeID> otherGroup;
        THROW_IF_FAILED(context->get_SubreportName(otherName.Put()));
        THROW_IF_FAILED(context->get_SubreportIndex(&otherIndex));
        THROW_IF_FAILED(context->get_PageNumber(&otherPage));
        THROW_IF_FAILED(context->get_ContainingGroupInfo(otherGroup.Put()));
        // Two contexts without a group agree on this point, and MatchID needs an object on both
        // sides.
        bool groupsMatch = !containingGroup_ && !otherGroup;
        if (containingGroup_ && otherGroup) {
            VARIANT_BOOL matched = VARIANT_FALSE;
            THROW_IF_FAILED(containingGroup_->MatchID(otherGroup.Get(), &matched));
            groupsMatch = matched != VARIANT_FALSE;
        } else if (containingGroup_ || otherGroup) {
            *pMatched = VARIANT_FALSE;
            // Exactly one side has a group, so the contexts differ whatever their names and
            // numbers. That is an answer, not an error, hence S_OK.
            return S_OK;
        }
        // The name comparison is skipped when the groups already differ. With equal groups, names
        // and index 2, pages 5 and 6 still give VARIANT_FALSE.
        const bool matches = groupsMatch && NamesMatch(name_.Get(), otherName.Get()) && otherIndex == index_ &&
                             otherPage == pageNumber_;
        *pMatched = comkit::ToVariantBool(matches);
        return S_OK;
    });
}

HRESULT CSubreportContext::CopyOrCompare(ITMWSubreportContext* other, VARIANT_BOOL deep, VARIANT_BOOL* result,
                                         CopyOrCompareMode mode) {
    // The shared opening step must succeed first; its failure is returned before any property is
    // visited.
    HRESULT hr = BeginCopyOrCompare(other, result, mode);
    if (FAILED(hr)) return hr;
    using I = ITMWSubreportContext;
    // One chain serves both copying and comparing, chosen by mode. Each step pairs this object's
    // value with the getter and setter of the same property on the other object, so a new field
    // needs a step here as well as in Serialize.
    return CopyCompare<I>(other, deep, result, mode)
        .String(name_.Get(), &I::get_SubreportName, &I::put_SubreportName)
        .Value(index_, &I::get_SubreportIndex, &I::put_SubreportIndex)
        .Value(pageNumber_, &I::get_PageNumber, &I::put_PageNumber)
        .Object(containingGroup_.Get(), &I::get_ContainingGroupInfo, &I::put_ContainingGroupInfo)
        .Result();
}

void CSubreportContext::Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) {
    using namespace _xml_util;
    if (!load) {
        // The version is written only on a save; the load branch does not look at it.
        WriteVersion(element, context, L"2");
        // The writer takes the address of a BSTR, so it gets a local one. The text still belongs
        // to name_.
        BSTR name = name_.Get();
        WriteBSTRElement(element, L"SubreportName", &name, context);
        WriteLongElement(element, L"SubreportIndex", index_);
        WriteLongElement(element, L"PageNumber", pageNumber_);
        // Stays null without a group, and the element writer is called all the same.
        ComPtr<ITPersistXml> group;
        if (containingGroup_) containingGroup_.As(group);
        WriteObjectElement(element, L"ContainingGroupInfo", group.Get(), context);
        return;
    }
    // Read into a temporary and then moved, so the old name does not survive a load.
    Bstr name;
    ReadBSTRElement(element, L"SubreportName", name.Put());
    name_ = std::move(name);
    ReadLongElement(element, L"SubreportIndex", &index_);
    ReadLongElement(element, L"PageNumber", &pageNumber_);
    // Dropped before the read, so an element without a group leaves none instead of the one from
    // before the load.
    containingGroup_.Reset();
    ComPtr<ITPersistXml> group;
    ReadObjectElement(element, L"ContainingGroupInfo", group.Put(), nullptr, context);
    // The reader yields the persistence interface, while the member needs the group interface of
    // the same object.
    if (group) group->QueryInterface(IID_ITMWGroupTreeNodeID, containingGroup_.PutVoid());
}

VELLUMARK_CLASS_CREATOR(SubreportContext, comkit::Creator<CSubreportContext>)
