// The page through COM activation: defaults, lazy collections, printer information, copies
// and comparisons.
#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"
#include "vellumark.h"
#include "vellumark_internal.h"

using test::Bstr;
using test::ComPtr;

namespace {

ComPtr<ITMWPageObjectInstance> NewPage() { return test::Create<ITMWPageObjectInstance>(CLSID_PageObjectInstance); }

ComPtr<ITMWSectionInstances> SectionsOf(ITMWPageObjectInstance* page) {
    ComPtr<ITMWSectionInstances> sections;
    EXPECT_EQ(S_OK, page->get_SectionInstances(sections.Put()));
    return sections;
}

VARIANT_BOOL AreEqual(ITMWPageObjectInstance* a, ITMWPageObjectInstance* b) {
    VARIANT_BOOL equal = 99;
    EXPECT_EQ(S_OK, a->Equals(b, &equal));
    return equal;
}

}  // namespace

TEST(PageObjectInstance, StartsWithItsDefaultsAndNoPrinterInformation) {
    ComPtr<ITMWPageObjectInstance> page = NewPage();
    ASSERT_TRUE(page);
    const struct {
        HRESULT (STDMETHODCALLTYPE ITMWPageObjectInstance::*get)(VARIANT_BOOL*);
        VARIANT_BOOL expected;
    } flags[] = {
        {&ITMWPageObjectInstance::get_IsPageComplete, VARIANT_TRUE},
        {&ITMWPageObjectInstance::get_IsLastPage, VARIANT_FALSE},
        {&ITMWPageObjectInstance::get_IsLastPageKnown, VARIANT_FALSE},
        {&ITMWPageObjectInstance::get_IsShowGroupTree, VARIANT_TRUE},
    };
    for (const auto& f : flags) {
        VARIANT_BOOL value = 99;
        EXPECT_EQ(S_OK, (page.Get()->*f.get)(&value));
        EXPECT_EQ(f.expected, value);
    }
    LONG last = -1;
    page->get_LastPageNumber(&last);
    EXPECT_EQ(0, last);
    ComPtr<ITMWGroupTreeNodeID> drillDown;
    EXPECT_EQ(S_OK, page->get_DrillDownContext(drillDown.Put()));
    EXPECT_FALSE(drillDown);

    LPWSTR driver = reinterpret_cast<LPWSTR>(1);
    QvPaperOrientationEnum orientation = static_cast<QvPaperOrientationEnum>(9);
    QvPaperSizeEnum size = static_cast<QvPaperSizeEnum>(9);
    ULONG width = 9, length = 9;
    VARIANT_BOOL useDefault = 9, useDefaultSettings = 9;
    ASSERT_EQ(S_OK, page->getPrinterInfo(&driver, &orientation, &size, &width, &length, &useDefault,
                                         &useDefaultSettings));
    EXPECT_EQ(nullptr, driver);
    EXPECT_EQ(0, orientation);
    EXPECT_EQ(0u, width + length);
    EXPECT_EQ(0, useDefault);
    width = 9;
    EXPECT_EQ(E_POINTER, page->getPrinterInfo(&driver, &orientation, &size, &width, nullptr, &useDefault,
                                              &useDefaultSettings));
    EXPECT_EQ(9u, width) << "nothing written";
}

TEST(PageObjectInstance, CopiesThePrinterDriverNameIntoStorageOfItsOwn) {
    ComPtr<ITMWPageObjectInstance> page = NewPage();
    wchar_t driver[] = L"Laser 5";
    ASSERT_EQ(S_OK, page->setPrinterInfo(driver, static_cast<QvPaperOrientationEnum>(2),
                                         static_cast<QvPaperSizeEnum>(9), 2100, 2970, VARIANT_TRUE, 7));
    driver[0] = L'X';
    LPWSTR held = nullptr;
    QvPaperOrientationEnum orientation{};
    QvPaperSizeEnum size{};
    ULONG width = 0, length = 0;
    VARIANT_BOOL useDefault = 0, useDefaultSettings = 0;
    ASSERT_EQ(S_OK, page->getPrinterInfo(&held, &orientation, &size, &width, &length, &useDefault,
                                         &useDefaultSettings));
    EXPECT_NE(driver, held);
    EXPECT_STREQ(L"Laser 5", held);
    EXPECT_EQ(2, orientation);
    EXPECT_EQ(9, size);
    EXPECT_EQ(2970u, length);
    EXPECT_EQ(7, useDefaultSettings) << "stored unchanged";
    LPWSTR again = nullptr;
    page->getPrinterInfo(&again, &orientation, &size, &width, &length, &useDefault, &useDefaultSettings);
    EXPECT_EQ(held, again) << "the same pointer each time: the caller does not free it";
}

TEST(PageObjectInstance, MakesEachCollectionOnceOnFirstRead) {
    ComPtr<ITMWPageObjectInstance> page = NewPage();
    EXPECT_EQ(E_POINTER, page->get_SectionInstances(nullptr));
    ComPtr<ITMWSectionInstances> first = SectionsOf(page.Get()), second = SectionsOf(page.Get());
    EXPECT_EQ(first.Get(), second.Get());
    ComPtr<ITMWLineObjectInstances> lines, lines2;
    page->get_LineObjectInstances(lines.Put());
    page->get_LineObjectInstances(lines2.Put());
    EXPECT_TRUE(lines);
    EXPECT_EQ(lines.Get(), lines2.Get());
}

TEST(PageObjectInstance, ReportNameIsCopiedUpToItsFirstTerminator) {
    ComPtr<ITMWPageObjectInstance> page = NewPage();
    Bstr empty(L"");
    page->put_ReportName(empty.Get());
    Bstr name;
    page->get_ReportName(name.Put());
    ASSERT_NE(nullptr, name.Get()) << "an empty name is not null";
    EXPECT_EQ(0u, SysStringLen(name.Get()));
    Bstr embedded;
    embedded.Reset(SysAllocStringLen(L"Sales\0Q1", 8));
    page->put_ReportName(embedded.Get());
    page->get_ReportName(name.Put());
    EXPECT_EQ(5u, SysStringLen(name.Get()));
    ASSERT_EQ(S_OK, page->get_ReportName(name.Put()));
    EXPECT_EQ(S_OK, page->put_ReportName(name.Get()));
}

TEST(PageObjectInstance, ComparesWhatItCopies) {
    ComPtr<ITMWPageObjectInstance> a = NewPage(), b = NewPage();
    EXPECT_EQ(VARIANT_TRUE, AreEqual(a.Get(), b.Get()));
    Bstr title(L"Quarterly");
    b->put_ReportTitle(title.Get());
    b->put_IsLastPage(VARIANT_TRUE);
    b->put_IsShowGroupTree(VARIANT_FALSE);
    wchar_t driver[] = L"Laser";
    b->setPrinterInfo(driver, static_cast<QvPaperOrientationEnum>(1), static_cast<QvPaperSizeEnum>(1), 1, 1, 0, 0);
    EXPECT_EQ(VARIANT_TRUE, AreEqual(a.Get(), b.Get())) << "none of these is compared";
    b->put_LastPageNumber(-1);
    EXPECT_EQ(VARIANT_FALSE, AreEqual(a.Get(), b.Get()));

    a->put_RightMargin(15);
    ASSERT_EQ(S_OK, a->CopyTo(b.Get(), VARIANT_FALSE));
    LONG value = 0;
    b->get_LastPageNumber(&value);
    EXPECT_EQ(0, value);
    b->get_RightMargin(&value);
    EXPECT_EQ(15, value);
    VARIANT_BOOL flag = 0;
    b->get_IsLastPage(&flag);
    EXPECT_EQ(VARIANT_TRUE, flag) << "not copied";
}

TEST(PageObjectInstance, ShallowCopiesShareTheSectionsAndDeepOnesCloneThem) {
    ComPtr<ITMWPageObjectInstance> page = NewPage();
    ComPtr<ITMWSectionInstance> section = test::Create<ITMWSectionInstance>(CLSID_SectionInstance);
    Bstr name(L"Details");
    section->put_SectionName(name.Get());
    ComPtr<ITMWGroupTreeNodeID> id = test::Create<ITMWGroupTreeNodeID>(CLSID_GroupTreeNodeID);
    section->put_GroupTreeNodeID(id.Get());
    SectionsOf(page.Get())->Add(section.Get());
    page->put_DrillDownContext(id.Get());

    ComPtr<ITMWPageObjectInstance> shallow = NewPage(), deep = NewPage();
    ASSERT_EQ(S_OK, page->CopyTo(shallow.Get(), VARIANT_FALSE));
    EXPECT_EQ(SectionsOf(page.Get()).Get(), SectionsOf(shallow.Get()).Get());
    ASSERT_EQ(S_OK, page->CopyTo(deep.Get(), VARIANT_TRUE)) << "a deep copy that holds identifiers succeeds";
    ComPtr<ITMWSectionInstances> deepSections = SectionsOf(deep.Get());
    EXPECT_NE(SectionsOf(page.Get()).Get(), deepSections.Get());
    ComPtr<ITMWSectionInstance> cloned;
    deepSections->get_Item(0, cloned.Put());
    ASSERT_TRUE(cloned);
    EXPECT_NE(section.Get(), cloned.Get());
    ComPtr<ITMWGroupTreeNodeID> deepDrillDown;
    deep->get_DrillDownContext(deepDrillDown.Put());
    EXPECT_NE(id.Get(), deepDrillDown.Get());
    EXPECT_EQ(VARIANT_TRUE, AreEqual(deep.Get(), page.Get()));

    // A page without a section collection copies that absence.
    ComPtr<ITMWPageObjectInstance> empty = NewPage();
    ComPtr<ITMWSectionInstances> before = SectionsOf(deep.Get());
    ASSERT_EQ(S_OK, empty->CopyTo(deep.Get(), VARIANT_TRUE));
    ComPtr<ITMWSectionInstances> after = SectionsOf(deep.Get());
    EXPECT_NE(before.Get(), after.Get());
    LONG count = -1;
    after->get_Count(&count);
    EXPECT_EQ(0, count);
}
