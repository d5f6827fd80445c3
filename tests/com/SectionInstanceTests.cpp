// Sections and subreport contexts through COM activation: flag rules, overridden bits, the
// group name path, copies that hold node identifiers, and MatchSubreport.
#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"
#include "vellumark.h"
#include "vellumark_internal.h"
#include "tests/support/FakeObject.h"

using test::Bstr;
using test::ComPtr;

namespace {

// Checks section instances and subreport contexts, which both hold a group tree node identifier
// and use it for name paths and matching. Values are set through the class interface, which deals
// in BSTRs, or through the companion interfaces, which deal in raw pointers, and read back through
// either. A fake identifier without the companion shows what happens when only the class interface
// is there. Many outputs start at 99, which is neither VARIANT_TRUE nor VARIANT_FALSE, so a value
// that was not written stands out.
ComPtr<ITMWSectionInstance> NewSection() { return test::Create<ITMWSectionInstance>(CLSID_SectionInstance); }
ComPtr<ITMWSubreportContext> NewContext() { return test::Create<ITMWSubreportContext>(CLSID_SubreportContext); }

// The path is set through the companion, which takes a count and an array. A count of 0 with a
// null array gives an identifier without path entries.
ComPtr<ITMWGroupTreeNodeID> IdWithPath(ULONG count, ULONG* entries) {
    ComPtr<ITMWGroupTreeNodeID> id = test::Create<ITMWGroupTreeNodeID>(CLSID_GroupTreeNodeID);
    ComPtr<ITMWGroupTreeNodeIDEx> ex;
    id.As(ex);
    ex->setGroupPath(count, entries);
    return id;
}

// An identifier of another implementation: the class interface alone, without the companion.
class ForeignNodeID : public test::FakeObject<ITMWGroupTreeNodeID> {
public:
    // The comma expression writes the output first and then yields S_OK as the return value; the
    // other one-line getters below work the same way.
    STDMETHODIMP GetTypeInfoCount(UINT* count) override { return *count = 0, S_OK; }
    STDMETHODIMP GetTypeInfo(UINT, LCID, ITypeInfo**) override { return E_NOTIMPL; }
    STDMETHODIMP GetIDsOfNames(REFIID, LPOLESTR*, UINT, LCID, DISPID*) override { return E_NOTIMPL; }
    STDMETHODIMP Invoke(DISPID, REFIID, LCID, WORD, DISPPARAMS*, VARIANT*, EXCEPINFO*, UINT*) override {
        return E_NOTIMPL;
    }
    STDMETHODIMP Clone(VARIANT_BOOL, ITMWGroupTreeNodeID**) override { return E_NOTIMPL; }
    STDMETHODIMP CopyTo(ITMWGroupTreeNodeID*, VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP Equals(ITMWGroupTreeNodeID*, VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP get_ClassName(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP get_GroupName(BSTR* pVal) override { return *pVal = SysAllocString(L"Foreign"), S_OK; }
    STDMETHODIMP put_GroupName(BSTR) override { return E_NOTIMPL; }
    // Level 2 equals the length of the two-entry path this identifier is matched against, so a
    // mismatch cannot be put down to the level.
    STDMETHODIMP get_GroupLevel(LONG* pVal) override { return *pVal = 2, S_OK; }
    STDMETHODIMP put_GroupLevel(LONG) override { return E_NOTIMPL; }
    STDMETHODIMP get_GroupPath(VARIANT* pVal) override { return VariantInit(pVal), S_OK; }
    STDMETHODIMP put_GroupPath(VARIANT) override { return E_NOTIMPL; }
    // Claims a match with everything. A false answer in the test thus shows that the result did
    // not come from this object.
    STDMETHODIMP MatchID(ITMWGroupTreeNodeID*, VARIANT_BOOL* pMatched) override {
        return *pMatched = VARIANT_TRUE, S_OK;
    }
    STDMETHODIMP get_GroupNamePath(BSTR* pVal) override { return *pVal = SysAllocString(L"World\\Foreign"), S_OK; }
    STDMETHODIMP put_GroupNamePath(BSTR) override { return E_NOTIMPL; }
};

// Takes the getter as a member pointer so that one helper serves all flags. The calling convention
// is part of the pointer's type and has to agree with the interface's.
VARIANT_BOOL Flag(HRESULT (STDMETHODCALLTYPE ITMWSectionInstance::*get)(VARIANT_BOOL*), ITMWSectionInstance* s) {
    VARIANT_BOOL value = 99;
    EXPECT_EQ(S_OK, (s->*get)(&value));
    return value;
}

}  // namespace

TEST(SectionInstance, StoresItsFlagsByTheirOwnRules) {
    ComPtr<ITMWSectionInstance> s = NewSection();
    ASSERT_TRUE(s);
    // Highlight accepts only VARIANT_TRUE, which is -1, so 1 and 2 are stored as false.
    // EnableUnderlaySection turns a nonzero 1 into VARIANT_TRUE. The order matters: giving 2 right
    // after VARIANT_TRUE shows that a wrong value clears Highlight and is not just ignored.
    struct Case {
        HRESULT (STDMETHODCALLTYPE ITMWSectionInstance::*put)(VARIANT_BOOL);
        HRESULT (STDMETHODCALLTYPE ITMWSectionInstance::*get)(VARIANT_BOOL*);
        VARIANT_BOOL given;
        VARIANT_BOOL stored;
    } cases[] = {
        {&ITMWSectionInstance::put_Highlight, &ITMWSectionInstance::get_Highlight, 1, VARIANT_FALSE},
        {&ITMWSectionInstance::put_Highlight, &ITMWSectionInstance::get_Highlight, VARIANT_TRUE, VARIANT_TRUE},
        {&ITMWSectionInstance::put_Highlight, &ITMWSectionInstance::get_Highlight, 2, VARIANT_FALSE},
        {&ITMWSectionInstance::put_EnableUnderlaySection, &ITMWSectionInstance::get_EnableUnderlaySection, 1,
         VARIANT_TRUE},
        {&ITMWSectionInstance::put_EnableUnderlaySection, &ITMWSectionInstance::get_EnableUnderlaySection, 0,
         VARIANT_FALSE},
    };
    for (const Case& c : cases) {
        ASSERT_EQ(S_OK, (s.Get()->*c.put)(c.given));
        EXPECT_EQ(c.stored, Flag(c.get, s.Get())) << c.given;
    }
}

TEST(SectionInstance, AnswersOverriddenOnlyForTheBitsItInterprets) {
    ComPtr<ITMWSectionInstance> s = NewSection();
    // 0x580 is 0x400 + 0x100 + 0x080, and the single-bit rows separate these: 0x100 alone answers
    // for the background colour, 0x080 alone does not. With -1 all bits are set, yet the vertical
    // alignment still reads as not overridden, because a section does not interpret it.
    const struct {
        LONG bits;
        MwOverriddenPropertyEnum property;
        VARIANT_BOOL expected;
    } cases[] = {
        {0x580, mwOverriddenPropertyEnableUnderlaySection, VARIANT_TRUE},
        {0x580, mwOverriddenPropertyBackgroundColor, VARIANT_TRUE},
        {0x580, mwOverriddenPropertyStyleSheetName, VARIANT_TRUE},
        {0x580, mwOverriddenPropertyFont, VARIANT_FALSE},
        {0x080, mwOverriddenPropertyBackgroundColor, VARIANT_FALSE},
        {0x100, mwOverriddenPropertyBackgroundColor, VARIANT_TRUE},
        {0x400, mwOverriddenPropertyEnableUnderlaySection, VARIANT_FALSE},
        {-1, mwOverriddenPropertyVerticalAlignment, VARIANT_FALSE},
        {-1, mwOverriddenPropertyStyleSheetName, VARIANT_TRUE},
    };
    for (const auto& c : cases) {
        // One section serves all rows, so each call must replace the earlier bits. If they were
        // added up, the 0x080 row would still see the 0x100 of the rows before it.
        s->put_OverriddenInfo(c.bits);
        VARIANT_BOOL overridden = 99;
        EXPECT_EQ(S_OK, s->IsPropertyOverridden(c.property, &overridden));
        EXPECT_EQ(c.expected, overridden) << c.bits << " " << c.property;
    }
    EXPECT_EQ(E_POINTER, s->IsPropertyOverridden(mwOverriddenPropertyFont, nullptr));
}

TEST(SectionInstance, GroupNamePathFallsBackToTheNodeIdentifier) {
    ComPtr<ITMWSectionInstance> s = NewSection();
    ComPtr<ITMWSectionInstanceEx> ex;
    ASSERT_EQ(S_OK, s.As(ex));
    Bstr path;
    EXPECT_EQ(S_OK, s->get_GroupNamePath(path.Put()));
    // With neither a path of its own nor an identifier, the section reports success with a null
    // BSTR, not an empty one.
    EXPECT_EQ(nullptr, path.Get());

    ComPtr<ITMWGroupTreeNodeID> id = IdWithPath(0, nullptr);
    ComPtr<ITMWGroupTreeNodeIDEx> idEx;
    id.As(idEx);
    // The identifier hands this very buffer back later, so the array has to live as long as the
    // identifier may be asked for it.
    wchar_t idPath[] = L"World\\Europe";
    idEx->setGroupNamePath(idPath);
    s->put_GroupTreeNodeID(id.Get());
    s->get_GroupNamePath(path.Put());
    EXPECT_STREQ(idPath, path.Get());
    LPWSTR raw = nullptr;
    ex->getGroupNamePath(&raw);
    // Compares addresses, not text: the raw getter passes on the identifier's own pointer without
    // making a copy.
    EXPECT_EQ(idPath, raw);

    Bstr own(L"Mine");
    // A path set on the section itself takes precedence over the one from the identifier.
    s->put_GroupNamePath(own.Get());
    s->get_GroupNamePath(path.Put());
    EXPECT_STREQ(L"Mine", path.Get());
    Bstr empty(L"");
    s->put_GroupNamePath(empty.Get());
    s->get_GroupNamePath(path.Put());
    EXPECT_STREQ(idPath, path.Get()) << "an empty text clears the section's own path";
}

// Nothing takes an identifier of another implementation for one of its own: its companion is
// asked for, and without one there is no raw name path and no raw path to match.
TEST(SectionInstance, AnIdentifierWithoutTheCompanionGivesNoRawPath) {
    // Declared outside the inner block so that every section, context and identifier that may hold
    // it is gone before the count is read. A count of 1 then means that only the test's own
    // reference is left.
    ForeignNodeID foreign;
    {
        ComPtr<ITMWSectionInstance> s = NewSection();
        ComPtr<ITMWSectionInstanceEx> ex;
        ASSERT_EQ(S_OK, s.As(ex));
        ASSERT_EQ(S_OK, s->put_GroupTreeNodeID(&foreign));
        // Starts as a non-null value, so the null expected below must really have been written by
        // the call.
        LPWSTR raw = reinterpret_cast<LPWSTR>(1);
        EXPECT_EQ(S_OK, ex->getGroupNamePath(&raw));
        EXPECT_EQ(nullptr, raw);
        Bstr path;
        EXPECT_EQ(S_OK, s->get_GroupNamePath(path.Put()));
        EXPECT_STREQ(L"World\\Foreign", path.Get()) << "the class interface still answers";

        ULONG entries[] = {3, 1};
        ComPtr<ITMWGroupTreeNodeID> own = IdWithPath(2, entries);
        VARIANT_BOOL matched = 99;
        EXPECT_EQ(S_OK, own->MatchID(&foreign, &matched));
        EXPECT_EQ(VARIANT_FALSE, matched) << "same level, but no raw path to compare";

        ComPtr<ITMWSubreportContext> a = NewContext(), b = NewContext();
        a->put_ContainingGroupInfo(own.Get());
        // The context with the real identifier is the one asked. The other way round, the fake's
        // own MatchID could answer, and it says yes to everything.
        b->put_ContainingGroupInfo(&foreign);
        matched = 99;
        EXPECT_EQ(S_OK, a->MatchSubreport(b.Get(), &matched));
        EXPECT_EQ(VARIANT_FALSE, matched);
    }
    EXPECT_EQ(1, foreign.refs) << "every reference taken was given back";
}

TEST(SectionInstance, RawNamesAreBorrowedAndDispatchNamesOwned) {
    ComPtr<ITMWSectionInstance> s = NewSection();
    ComPtr<ITMWSectionInstanceEx> ex;
    s.As(ex);
    // The companion's setter keeps this pointer and does not copy the text, so the array must
    // outlive its use by the section.
    wchar_t arenaText[] = L"Page Header";
    ex->setSectionName(arenaText);
    LPWSTR raw = nullptr;
    ex->getSectionName(&raw);
    EXPECT_EQ(arenaText, raw);
    Bstr copy;
    s->get_SectionName(copy.Put());
    EXPECT_STREQ(arenaText, copy.Get());

    ComPtr<ITMWSectionInstance> target;
    // The clone must not depend on the source's borrowed buffer, so its name has the same text at
    // a different address.
    ASSERT_EQ(S_OK, s->Clone(VARIANT_TRUE, target.Put()));
    ComPtr<ITMWSectionInstanceEx> targetEx;
    target.As(targetEx);
    targetEx->getSectionName(&raw);
    EXPECT_NE(arenaText, raw) << "a copy owns its names";
    EXPECT_STREQ(arenaText, raw);

    Bstr given(L"Details");
    s->put_SectionName(given.Get());
    ex->getSectionName(&raw);
    // Unlike the raw setter, put_SectionName copies the text, and the caller may free its BSTR
    // afterwards.
    EXPECT_NE(given.Get(), raw);
    EXPECT_STREQ(L"Details", raw);
}

TEST(SectionInstance, DeepCopiesCloneTheNodeIdentifierAndCompareEqual) {
    ComPtr<ITMWSectionInstance> s = NewSection();
    ULONG entries[] = {2, 4};
    ComPtr<ITMWGroupTreeNodeID> id = IdWithPath(2, entries);
    s->put_GroupTreeNodeID(id.Get());
    s->put_Width(300);
    // Set on the source only to show that it stays behind: the clone reads false here and still
    // compares equal.
    s->put_Highlight(VARIANT_TRUE);
    ComPtr<ITMWSectionInstance> clone;
    ASSERT_EQ(S_OK, s->Clone(VARIANT_TRUE, clone.Put()));
    ComPtr<ITMWGroupTreeNodeID> clonedId;
    clone->get_GroupTreeNodeID(clonedId.Put());
    ASSERT_TRUE(clonedId);
    EXPECT_NE(id.Get(), clonedId.Get());
    VARIANT_BOOL matched = 0;
    // The cloned identifier is another object, so this match rests on the path {2, 4} and not on
    // pointer identity.
    EXPECT_EQ(S_OK, clonedId->MatchID(id.Get(), &matched));
    EXPECT_EQ(VARIANT_TRUE, matched);
    VARIANT_BOOL equal = 0;
    EXPECT_EQ(S_OK, clone->Equals(s.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal) << "Highlight is neither copied nor compared";
    EXPECT_EQ(VARIANT_FALSE, Flag(&ITMWSectionInstance::get_Highlight, clone.Get()));

    // The counterpart to the equal result above: a width of 301 against 300 is enough to make the
    // sections differ.
    clone->put_Width(301);
    clone->Equals(s.Get(), &equal);
    EXPECT_EQ(VARIANT_FALSE, equal);
}

TEST(SubreportContext, MatchesByNameIndexPageAndGroup) {
    ULONG entries[] = {1, 2};
    // The first context always has page 3, and both have index 2, so a row differs only in what
    // its label names. A null name counts as equal to an empty one, while upper and lower case are
    // told apart. An identifier on just one side prevents a match, whichever side it is.
    struct Case {
        const char* name;
        const wchar_t* nameA;
        const wchar_t* nameB;
        bool groupA;
        bool groupB;
        LONG pageB;
        VARIANT_BOOL expected;
    } cases[] = {
        {"same, no identifiers", L"Orders", L"Orders", false, false, 3, VARIANT_TRUE},
        {"case differs", L"Orders", L"ORDERS", false, false, 3, VARIANT_FALSE},
        {"null against empty", nullptr, L"", false, false, 3, VARIANT_TRUE},
        {"one identifier", L"Orders", L"Orders", true, false, 3, VARIANT_FALSE},
        {"other identifier only", L"Orders", L"Orders", false, true, 3, VARIANT_FALSE},
        {"matching identifiers", L"Orders", L"Orders", true, true, 3, VARIANT_TRUE},
        {"page differs", L"Orders", L"Orders", false, false, 4, VARIANT_FALSE},
    };
    for (const Case& c : cases) {
        ComPtr<ITMWSubreportContext> a = NewContext(), b = NewContext();
        Bstr nameA(c.nameA), nameB(c.nameB);
        a->put_SubreportName(nameA.Get());
        b->put_SubreportName(nameB.Get());
        a->put_SubreportIndex(2);
        b->put_SubreportIndex(2);
        a->put_PageNumber(3);
        b->put_PageNumber(c.pageB);
        // The temporary identifier is released at the end of the statement, so the context has to
        // hold a reference of its own. Each side gets a separate object, which makes the matching
        // row a comparison of paths.
        if (c.groupA) a->put_ContainingGroupInfo(IdWithPath(2, entries).Get());
        if (c.groupB) b->put_ContainingGroupInfo(IdWithPath(2, entries).Get());
        VARIANT_BOOL matched = 99;
        EXPECT_EQ(S_OK, a->MatchSubreport(b.Get(), &matched)) << c.name;
        EXPECT_EQ(c.expected, matched) << c.name;
    }
    ComPtr<ITMWSubreportContext> a = NewContext();
    VARIANT_BOOL untouched = 99;
    // A null argument is refused before the output is touched, so the 99 survives.
    EXPECT_EQ(E_POINTER, a->MatchSubreport(nullptr, &untouched));
    EXPECT_EQ(99, untouched);
}

TEST(SubreportContext, DeepCloneWithAnIdentifierSucceeds) {
    ComPtr<ITMWSubreportContext> a = NewContext();
    ULONG entries[] = {7};
    ComPtr<ITMWGroupTreeNodeID> id = IdWithPath(1, entries);
    a->put_ContainingGroupInfo(id.Get());
    ComPtr<ITMWSubreportContext> clone;
    // The clone gets its own identifier with the path {7}. It must still match its source,
    // although the pointers compared at the end differ.
    ASSERT_EQ(S_OK, a->Clone(VARIANT_TRUE, clone.Put()));
    VARIANT_BOOL matched = 0;
    EXPECT_EQ(S_OK, clone->MatchSubreport(a.Get(), &matched));
    EXPECT_EQ(VARIANT_TRUE, matched);
    ComPtr<ITMWGroupTreeNodeID> held;
    clone->get_ContainingGroupInfo(held.Put());
    EXPECT_NE(id.Get(), held.Get());
}
