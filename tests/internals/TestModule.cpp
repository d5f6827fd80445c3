/*
 * Makes the test process act as the library's module for the whole run. An environment object
 * registered during static initialisation builds the class table before the first test, starts the
 * module with it, and shuts the module down after the last test.
 */
#include "TestModule.h"

#include <gtest/gtest.h>

#include <vector>

#include "TestShapes.h"
#include "comkit/ServerRegistration.h"
#include "src/base/ClassTable.h"
#include "src/xml/TypeNames.h"
#include "tests/support/TestSupport.h"

namespace test {

CResComModule g_module;
int g_startupHooks = 0;

namespace {

// Class IDs of the test shapes; they exist only in this process.
const CLSID kTestCircleClass = {0x5e0b7a31, 0x1d2c, 0x4b8e, {0x9a, 0x10, 0x6c, 0x2f, 0x3e, 0x41, 0x55, 0x01}};
const CLSID kTestSquareClass = {0x5e0b7a31, 0x1d2c, 0x4b8e, {0x9a, 0x10, 0x6c, 0x2f, 0x3e, 0x41, 0x55, 0x02}};

// Has static lifetime because the module is handed a pointer to its storage.
std::vector<comkit::ClassEntry> g_table;

void CountStartupHook(bool starting) {
    if (starting) ++g_startupHooks;
}

class ModuleEnvironment : public ::testing::Environment {
public:
    void SetUp() override {
        // Stops at the entry with a null clsid without copying it, so the test shapes can follow
        // the library's classes.
        for (comkit::ClassEntry* e = g_classTable; e->clsid; ++e) g_table.push_back(*e);
        g_table.push_back({&kTestCircleClass, nullptr, &comkit::CreateCachedClassFactory,
                           &comkit::Creator<CTestCircle>::CreateInstance, nullptr, 0, nullptr, &comkit::NoCategories,
                           &comkit::NoHook, L"TestCircle"});
        // The square alone carries the counting hook, so g_startupHooks rises by one for each
        // start-up pass over its entry.
        g_table.push_back({&kTestSquareClass, nullptr, &comkit::CreateCachedClassFactory,
                           &comkit::Creator<CTestSquare>::CreateInstance, nullptr, 0, nullptr, &comkit::NoCategories,
                           &CountStartupHook, L"TestSquare"});
        // The empty entry ends the table. Add classes above it: growing the vector after Init
        // could move the storage.
        g_table.push_back({});
        g_module.Init(g_table.data(), GetModuleHandleW(nullptr), &LIBID_VELLUMARKLib);
        LoadXmlTypeNames();
        // The in-process readers load their names from the library's own string table.
        SetModuleStringsHandle(test::Library());
        SetModuleUnlockedCheck([] { return g_module.GetLockCount() == 0; });
    }
    void TearDown() override {
        // Read before Term, while the module is still running.
        EXPECT_EQ(0, g_module.GetLockCount()) << "objects outlived the suite";
        g_module.Term();
    }
};
// GoogleTest takes ownership of the environment and deletes it; the constant exists to make the
// registration run before main.
const auto* const kModule = ::testing::AddGlobalTestEnvironment(new ModuleEnvironment);

}  // namespace

}  // namespace test

