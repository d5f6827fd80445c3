// What the stream readers do below the COM surface: objects made through the creation
// functions and filled by direct writes, which store a record's values unchecked and uncopied.
#include <gtest/gtest.h>

#include "src/base/ClassTable.h"
#include "src/page/DebugInformation.h"
#include "src/module/ResComModule.h"
#include "src/page/ViewContext.h"
#include "TestModule.h"
#include "tests/support/TestSupport.h"

using test::Bstr;
using test::ComPtr;

using test::g_module;

// Create leaves the reference count at zero while the module lock count is already 1, so a caller
// must take a reference before it can let the object go with Release. Here QueryInterface takes
// it, and resetting the pointer gives it back, which destroys the object and brings the lock count
// to 0.
TEST(CreationFunctions, GiveAnObjectWithNoReferenceThatHoldsOneModuleLock) {
    comkit::ComObject<CViewContext>* object = nullptr;
    ASSERT_EQ(S_OK, comkit::ComObject<CViewContext>::Create(&object));
    EXPECT_EQ(1, g_module.GetLockCount());
    ComPtr<IMWViewContext> view;
    ASSERT_EQ(S_OK, object->QueryInterface(IID_IMWViewContext, view.PutVoid()));
    EXPECT_EQ(2u, view->AddRef()) << "the QueryInterface gave the only reference";
    view->Release();
    view.Reset();
    EXPECT_EQ(0, g_module.GetLockCount());
    EXPECT_EQ(E_POINTER, comkit::ComObject<CViewContext>::Create(nullptr));
}

TEST(DirectWrites, StoreTheViewContextRecordUncheckedAndUncopied) {
    comkit::ComObject<CViewContext>* object = nullptr;
    ASSERT_EQ(S_OK, comkit::ComObject<CViewContext>::Create(&object));
    ComPtr<IMWViewContext> view;
    ASSERT_EQ(S_OK, object->QueryInterface(IID_IMWViewContext, view.PutVoid()));

    // The record keeps these pointers as they are, so the texts must outlive the object; static
    // arrays do. They also have fixed addresses for the pointer comparisons below.
    static const wchar_t path[] = L"0/1", name[] = L"Group", report[] = L"Sales", outerPath[] = L"0",
                         outerName[] = L"Outer";
    object->WriteRecord({path, name, report, outerPath, outerName, -3, 0, -20, 40});

    LONG value = 0;
    view->get_DrillDownLevel(&value);
    EXPECT_EQ(-3, value) << "below what the setter accepts";
    view->get_ContainingPageNumber(&value);
    EXPECT_EQ(0, value);
    view->get_XOffset(&value);
    EXPECT_EQ(-20, value);
    view->get_YOffset(&value);
    EXPECT_EQ(40, value);

    ComPtr<IMWViewContextEx> viewEx;
    ASSERT_EQ(S_OK, view.As(viewEx));
    LPWSTR raw = nullptr;
    viewEx->getReportName(&raw);
    // Both sides are pointers, so this compares addresses, not characters. What getReportName
    // hands out is borrowed and must not be freed.
    EXPECT_EQ(report, raw) << "the arena's text itself, not a copy";
    viewEx->getContainingGroupName(&raw);
    EXPECT_EQ(outerName, raw);
    Bstr copy;
    // This getter returns a BSTR instead, which the Bstr owns, so only its characters can be
    // compared with the record's path.
    view->get_GroupPath(copy.Put());
    EXPECT_STREQ(path, copy.Get());
}

TEST(DirectWrites, StoreTheDebugRecordWithABorrowedStamp) {
    comkit::ComObject<CDebugInformation>* object = nullptr;
    ASSERT_EQ(S_OK, comkit::ComObject<CDebugInformation>::Create(&object));
    ComPtr<IMWDebugInformation> info;
    ASSERT_EQ(S_OK, object->QueryInterface(IID_IMWDebugInformation, info.PutVoid()));

    static const wchar_t stamp[] = L"2026-12-26 10:30";
    // The stamp is stored by address like the texts above, and the negative process ID comes back
    // unchanged.
    object->WriteRecord({11, -22, 33, stamp});
    LONG value = 0;
    info->get_PrintJobID(&value);
    EXPECT_EQ(11, value);
    info->get_ProcessID(&value);
    EXPECT_EQ(-22, value);
    info->get_DebugRecordID(&value);
    EXPECT_EQ(33, value);
    ComPtr<IMWDebugInformationEx> infoEx;
    ASSERT_EQ(S_OK, info.As(infoEx));
    LPWSTR current = nullptr;
    infoEx->getDataDateTimeStamp(&current);
    EXPECT_EQ(stamp, current);
}

TEST(CreationFunctions, TheNoAggregationCreatorRefusesAnOuterObject) {
    comkit::ComObject<CViewContext>* outerObject = nullptr;
    ASSERT_EQ(S_OK, comkit::ComObject<CViewContext>::Create(&outerObject));
    ComPtr<IUnknown> outer;
    outerObject->QueryInterface(IID_IUnknown, outer.PutVoid());

    // A non-null start value shows that the refusal itself clears the output pointer.
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(CLASS_E_NOAGGREGATION, comkit::NoAggregationCreator<CViewContext>::CreateInstance(outer.Get(), IID_IUnknown, &out));
    EXPECT_EQ(nullptr, out);
    // With both an outer object and a null output pointer, the pointer error is the one reported.
    EXPECT_EQ(E_POINTER, comkit::NoAggregationCreator<CViewContext>::CreateInstance(outer.Get(), IID_IUnknown, nullptr));
    ComPtr<IMWViewContext> plain;
    EXPECT_EQ(S_OK, comkit::NoAggregationCreator<CViewContext>::CreateInstance(nullptr, IID_IMWViewContext, plain.PutVoid()));
}
