// Test main: COM on the main thread (multithreaded apartment, so that worker threads of a
// test can use the same objects). Every test starts with no error object on its thread, so
// that none is taken for the cause of a later failure whatever order the tests run in, and
// every test suite must leave the module unlocked.
#include <objbase.h>
#include <oleauto.h>

#include <gtest/gtest.h>

#include "tests/support/TestSupport.h"

namespace {

class SuiteHygiene : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override { SetErrorInfo(0, nullptr); }
    void OnTestSuiteEnd(const ::testing::TestSuite& suite) override {
        if (!test::ModuleIsUnlocked()) ADD_FAILURE() << "the suite " << suite.name() << " left the module locked";
    }
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new SuiteHygiene);
    CoInitializeEx(nullptr, COINIT_MULTITHREADED);
    int result = RUN_ALL_TESTS();
    CoUninitialize();
    return result;
}
