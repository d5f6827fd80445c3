// The resource library seen from inside the module: the version packing, the file stem, and
// the module's and the manager's handles across a load and an unload check. The test
// executable is the module here, so its fixture stands beside it as
// "internals_tests_RES_xx.DLL" for the length of one case.
#include <gtest/gtest.h>

#include <string>

#include "TestModule.h"
#include "TestShapes.h"
#include "src/module/ResourceDllManager.h"
#include "tests/support/TestSupport.h"

namespace {

TEST(ResourceVersionTest, FourNumbersArePackedFromTheHighestByteDown) {
    const struct {
        const wchar_t* text;
        DWORD version;
    } cases[] = {
        {L"1,2,3,4", 0x01020304},
        {L"1 2 3", 0x01020300},
        {L"1954,0,0,0", 0},
        {L"1,2,3,4,300", 0},
        {L"1,2,3,4,5", 0x01020304},
        {L"1,2,3,4,5,999", 0x01020304},
        {L"a,2", 0x00020000},
        {L"7b, 8\t9\n10", 0x0708090A},
        {L",,255,,,0", 0xFF000000},
        {L"1,-1", 0x01000000},  // a sign is no digit: the token counts as 0
        {L"+5,-5,6", 0x00000600},
        {L"1,00000000000000000000007", 0x01070000},
        {L"1,99999999999999999999", 0},
        {L"", 0},
        {nullptr, 0},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.version, _res_util::PackResourceVersion(c.text)) << (c.text ? c.text : L"(null)");
    }
    EXPECT_EQ(0u, _res_util::ExpectedResourceVersion(GetModuleHandleW(nullptr))) << "no version string: 0";
}

TEST(ResourceVersionTest, TheStemIsTheModulesFolderAndBaseName) {
    std::wstring stem;
    ASSERT_TRUE(_res_util::ResourceFileStem(GetModuleHandleW(nullptr), &stem));
    std::wstring expected = test::BinDir() + L"internals_tests_RES";
    EXPECT_EQ(0, _wcsicmp(expected.c_str(), stem.c_str())) << stem;
    for (const wchar_t* code : {L"de", L"DE", L"chs", L"pt-BR"}) EXPECT_TRUE(_res_util::IsSafeLanguageCode(code));
    for (const wchar_t* code : {L"", L"..", L"a..b", L"\\x", L"x/y", L"c:x"})
        EXPECT_FALSE(_res_util::IsSafeLanguageCode(code)) << code;
    EXPECT_FALSE(_res_util::IsSafeLanguageCode(nullptr));
}

class ResourceHandlesTest : public ::testing::Test {
protected:
    void SetUp() override {
        fixture_ = test::BinDir() + L"internals_tests_RES_xx.DLL";
        ASSERT_TRUE(CopyFileW((test::BinDir() + L"resfixture_match.dll").c_str(), fixture_.c_str(), FALSE));
    }
    void TearDown() override { EXPECT_TRUE(DeleteFileW(fixture_.c_str())) << "the fixture must be free again"; }

    std::wstring fixture_;
};

TEST_F(ResourceHandlesTest, BothHandlesFollowTheLibraryAndTheHooksRunOnce) {
    HMODULE self = GetModuleHandleW(nullptr);
    _res_util::CResourceDLLManager& manager = _res_util::ResourceDllManager();
    ASSERT_EQ(0, test::g_module.GetLockCount());
    EXPECT_EQ(self, test::g_module.ResourceInstance());

    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(testing::Message() << "round " << round);
        comkit::ComPtr<ITestCircle> object = MakeShape<CTestCircle, ITestCircle>();
        HMODULE library = GetModuleHandleW(fixture_.c_str());
        ASSERT_NE(nullptr, library) << "the first lock loads it";
        EXPECT_EQ(library, test::g_module.ResourceLibrary());
        EXPECT_EQ(library, test::g_module.ResourceInstance());
        EXPECT_EQ(self, manager.ModuleHandle());
        EXPECT_EQ(library, manager.DefaultResourceHandle());
        EXPECT_EQ(1, test::g_startupHooks) << "the start-up hooks run once per process";

        object.Reset();
        EXPECT_EQ(0, test::g_module.GetLockCount());
        EXPECT_EQ(nullptr, GetModuleHandleW(fixture_.c_str()));
        EXPECT_EQ(nullptr, test::g_module.ResourceLibrary());
        EXPECT_EQ(self, test::g_module.ResourceInstance());
        EXPECT_EQ(self, manager.ModuleHandle());
        EXPECT_EQ(self, manager.DefaultResourceHandle());
    }
}

}  // namespace
