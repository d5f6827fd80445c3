// The registry-script runner on scripts whose key names come out of replacements.
#include <windows.h>

#include <gtest/gtest.h>

#include <string>

#include "comkit/Registrar.h"

namespace {

const wchar_t kTestRoot[] = L"Software\\VellumarkRegistrarTest";

bool KeyExists(const std::wstring& path) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, path.c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS) return false;
    RegCloseKey(key);
    return true;
}

class RegistrarTest : public ::testing::Test {
protected:
    void SetUp() override {
        HKEY key = nullptr;
        ASSERT_EQ(ERROR_SUCCESS, RegCreateKeyExW(HKEY_CURRENT_USER, (std::wstring(kTestRoot) + L"\\Keep").c_str(), 0,
                                                 nullptr, 0, KEY_WRITE, nullptr, &key, nullptr));
        RegCloseKey(key);
    }
    void TearDown() override { RegDeleteTreeW(HKEY_CURRENT_USER, kTestRoot); }
};

}  // namespace

TEST_F(RegistrarTest, AKeyNameThatComesOutEmptyFailsAndDeletesNothing) {
    const struct {
        const char* what;
        const wchar_t* script;
    } cases[] = {
        {"ForceRemove with an empty replacement",
         L"HKCU { NoRemove Software { NoRemove VellumarkRegistrarTest { ForceRemove %EMPTY% = s 'x' } } }"},
        {"ForceRemove with an empty quoted name",
         L"HKCU { NoRemove Software { NoRemove VellumarkRegistrarTest { ForceRemove '' } } }"},
        {"plain key with an empty replacement",
         L"HKCU { NoRemove Software { NoRemove VellumarkRegistrarTest { '%EMPTY%' { val Name = s 'x' } } } }"},
    };
    const comkit::Replacement replacements[] = {{L"EMPTY", L""}};
    for (const auto& c : cases) {
        for (bool doRegister : {true, false}) {
            SCOPED_TRACE(testing::Message() << c.what << (doRegister ? ", registering" : ", unregistering"));
            EXPECT_TRUE(FAILED(comkit::RunRegistryScript(c.script, replacements, 1, doRegister)));
            EXPECT_TRUE(KeyExists(std::wstring(kTestRoot) + L"\\Keep")) << "the parent's other keys survive";
        }
    }
}

TEST_F(RegistrarTest, ANamedForceRemoveKeyReplacesOnlyItself) {
    const wchar_t script[] =
        L"HKCU { NoRemove Software { NoRemove VellumarkRegistrarTest { ForceRemove %NAME% = s 'x' } } }";
    const comkit::Replacement replacements[] = {{L"NAME", L"Mine"}};
    ASSERT_EQ(S_OK, comkit::RunRegistryScript(script, replacements, 1, true));
    EXPECT_TRUE(KeyExists(std::wstring(kTestRoot) + L"\\Mine"));
    ASSERT_EQ(S_OK, comkit::RunRegistryScript(script, replacements, 1, false));
    EXPECT_FALSE(KeyExists(std::wstring(kTestRoot) + L"\\Mine"));
    EXPECT_TRUE(KeyExists(std::wstring(kTestRoot) + L"\\Keep"));
}
