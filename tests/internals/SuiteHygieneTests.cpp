// Tests may run in any order (--gtest_shuffle): what one test leaves on its thread must not
// reach the next. The two suites stand in that order here, so that a plain run checks it.
#include <windows.h>
#include <oleauto.h>

#include <gtest/gtest.h>

#include "TestModule.h"
#include "comkit/ComPtr.h"

using comkit::ComPtr;

TEST(SuiteHygieneFirst, LeavesAnErrorObjectOnItsThread) {
    ComPtr<ICreateErrorInfo> create;
    ASSERT_EQ(S_OK, CreateErrorInfo(create.Put()));
    create->SetDescription(const_cast<LPOLESTR>(L"left behind"));
    ComPtr<IErrorInfo> info;
    ASSERT_EQ(S_OK, create->QueryInterface(IID_IErrorInfo, info.PutVoid()));
    ASSERT_EQ(S_OK, SetErrorInfo(0, info.Get()));
}

TEST(SuiteHygieneSecond, StartsWithNoErrorObjectOnItsThread) {
    ComPtr<IErrorInfo> info;
    EXPECT_EQ(S_FALSE, GetErrorInfo(0, info.Put())) << "an earlier test's error object is still pending";
}

// Run only by the harness tests, which expect the end of the first of these suites to report
// the lock it leaves; the second gives the lock back, so that nothing else reports it.
TEST(DISABLED_SuiteHygieneLeavesTheModuleLocked, TakesALock) { test::g_module.Lock(); }

TEST(DISABLED_SuiteHygieneUnlocksTheModule, GivesTheLockBack) { test::g_module.Unlock(); }
