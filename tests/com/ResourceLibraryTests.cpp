// The per-language resource library, with a copy of the module in a folder of its own and the
// fixture libraries placed beside it under the names the module looks for. The fixtures count
// their loads; the locale stand-in is steered through its environment variables.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/TestSupport.h"
#include "vellumark.h"

using test::ComPtr;

namespace {

// Runs a private copy of the module through loading, object creation and the DllCanUnloadNow
// check, and looks at which resource library files are mapped at each stage. ModuleCopy owns the
// folder, the files in it and the module handle. Files and string resources have to be in place
// before Load, and objects have to be released before the copy goes out of scope, because its
// destructor frees the module their code lives in. The tests steer the language and read the load
// counter through process-wide environment variables, which the test fixture resets before and
// after each test.
const wchar_t kLoads[] = L"VELLUMARK_TEST_RESOURCE_LOADS";
const wchar_t kUiLanguage[] = L"LINGTROVE_UI_LANGUAGE";
const wchar_t kLanguageCode[] = L"LINGTROVE_LANGUAGE_CODE";

// GetEnvironmentVariableW returns 0 for an unset variable and the required size when the buffer is
// too small. Both cases count as 0 loads, so clearing the variable is enough to restart the count.
int Loads() {
    wchar_t text[16] = {};
    DWORD length = GetEnvironmentVariableW(kLoads, text, 16);
    return length && length < 16 ? _wtoi(text) : 0;
}

// A copy of the module in <bin>\resource-tests\<name>\, loaded from there.
class ModuleCopy {
public:
    // Failures to create the folders are ignored, since an earlier test or run may have left them
    // there. The copy overwrites a leftover module for the same reason.
    explicit ModuleCopy(const std::wstring& name) : dir_(test::BinDir() + L"resource-tests\\" + name + L"\\") {
        CreateDirectoryW((test::BinDir() + L"resource-tests").c_str(), nullptr);
        CreateDirectoryW(dir_.c_str(), nullptr);
        Remember(L"vellumark.dll");
        EXPECT_TRUE(CopyFileW(test::LibraryPath().c_str(), (dir_ + L"vellumark.dll").c_str(), FALSE));
    }
    // The module goes first, because Windows does not delete a DLL that is still mapped. Walking
    // the names backwards then removes a file before the subfolder that was recorded ahead of it.
    ~ModuleCopy() {
        if (module_) FreeLibrary(module_);
        for (auto it = files_.rbegin(); it != files_.rend(); ++it) {
            // An entry may be a file or a folder and the list does not say which, so both calls
            // are made and the one that does not fit simply fails.
            DeleteFileW((dir_ + *it).c_str());
            RemoveDirectoryW((dir_ + *it).c_str());
        }
        RemoveDirectoryW(dir_.c_str());
    }

    // A fixture library under a name relative to the module's folder.
    void Place(const wchar_t* fixture, const std::wstring& name) {
        // A name such as "vellumark_RES_\sub.DLL" has its last backslash at index 14, so the
        // folder "vellumark_RES_" is created and remembered before the file.
        size_t slash = name.rfind(L'\\');
        if (slash != std::wstring::npos) {
            CreateDirectoryW((dir_ + name.substr(0, slash)).c_str(), nullptr);
            Remember(name.substr(0, slash));
        }
        Remember(name);
        ASSERT_TRUE(CopyFileW((test::BinDir() + fixture).c_str(), (dir_ + name).c_str(), FALSE));
    }

    // Gives the copy string resources of the block that holds id and its neighbours (a string
    // table block holds 16 strings; the others stay empty), as an installation's build would.
    void SetStrings(UINT id, const std::vector<std::pair<UINT, std::wstring>>& strings) {
        std::vector<WORD> block;
        // Clearing the low four bits gives the first identifier of the block: for 64321 the loop
        // runs from 64320 to 64335. Strings with identifiers outside that range are left out, and
        // of two with the same identifier the later one wins.
        for (UINT i = id & ~15u; i < (id & ~15u) + 16; ++i) {
            std::wstring text;
            for (const auto& s : strings)
                if (s.first == i) text = s.second;
            // Each string in a block is a length word followed by its characters without a
            // terminator, so an absent string still takes one zero word. Leaving that word out
            // would shift all later strings to the wrong identifiers.
            block.push_back(static_cast<WORD>(text.size()));
            block.insert(block.end(), text.begin(), text.end());
        }
        // FALSE keeps the resources the file already has. The file must not be loaded yet, as a
        // mapped module cannot be rewritten.
        HANDLE update = BeginUpdateResourceW((dir_ + L"vellumark.dll").c_str(), FALSE);
        ASSERT_TRUE(update);
        // Blocks are numbered from 1, so identifier 64321 lies in block 64321 / 16 + 1 = 4021.
        ASSERT_TRUE(UpdateResourceW(update, RT_STRING, MAKEINTRESOURCEW((id >> 4) + 1),
                                    MAKELANGID(LANG_NEUTRAL, SUBLANG_NEUTRAL), block.data(),
                                    static_cast<DWORD>(block.size() * sizeof(WORD))));
        // FALSE here means the update is written and not discarded.
        ASSERT_TRUE(EndUpdateResourceW(update, FALSE));
    }

    // ASSERT macros only leave the function they stand in, so callers wrap this in
    // ASSERT_NO_FATAL_FAILURE to stop before using a null module.
    void Load() {
        module_ = LoadLibraryW((dir_ + L"vellumark.dll").c_str());
        ASSERT_TRUE(module_);
        ASSERT_NE(test::Library(), module_) << "the copy is a module of its own";
    }

    // A view context made through the copy's class factory.
    ComPtr<IUnknown> CreateObject() {
        auto getClassObject = reinterpret_cast<HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**)>(
            reinterpret_cast<void*>(GetProcAddress(module_, "DllGetClassObject")));
        // The factory is local and released on return, so the returned object is the only
        // reference the caller has to drop before an unload check can succeed.
        ComPtr<IClassFactory> factory;
        ComPtr<IUnknown> object;
        EXPECT_EQ(S_OK, getClassObject(CLSID_ViewContext, IID_IClassFactory, factory.PutVoid()));
        if (factory) {
            EXPECT_EQ(S_OK, factory->CreateInstance(nullptr, IID_IUnknown, object.PutVoid()));
        }
        return object;
    }

    // More than a query: the tests expect an S_OK answer to release the resource library too. The
    // module itself stays mapped until the destructor frees it, so objects can be created again
    // afterwards.
    HRESULT CanUnloadNow() {
        auto canUnloadNow = reinterpret_cast<HRESULT(STDAPICALLTYPE*)()>(
            reinterpret_cast<void*>(GetProcAddress(module_, "DllCanUnloadNow")));
        return canUnloadNow();
    }

    // The full path keeps a module of the same name in another folder from counting.
    // GetModuleHandleW adds no reference, so asking does not keep the library loaded.
    bool IsLoaded(const std::wstring& name) const { return GetModuleHandleW((dir_ + name).c_str()) != nullptr; }

private:
    void Remember(const std::wstring& name) { files_.push_back(name); }

    std::wstring dir_;
    // Names relative to dir_, in creation order with a folder ahead of its contents; the
    // destructor depends on that order.
    std::vector<std::wstring> files_;
    HMODULE module_ = nullptr;
};

class ResourceLibraryTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetEnvironmentVariableW(kLoads, nullptr);
        // 0x0409 is US English, a fixed starting point that does not depend on the machine's own
        // language. Passing null, as for the other two variables, removes the variable.
        SetEnvironmentVariableW(kUiLanguage, L"0x0409");
        SetEnvironmentVariableW(kLanguageCode, nullptr);
    }
    void TearDown() override {
        SetEnvironmentVariableW(kLoads, nullptr);
        SetEnvironmentVariableW(kUiLanguage, nullptr);
        SetEnvironmentVariableW(kLanguageCode, nullptr);
    }
    // Gives every test a folder of its own. It works only while a test is running, and widening
    // char by char is enough because test names are plain identifiers.
    std::wstring Name() const {
        const char* name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        return std::wstring(name, name + strlen(name));
    }
};

}  // namespace

TEST_F(ResourceLibraryTest, WithoutOneObjectsAreMadeAndNoErrorIsPublished) {
    ModuleCopy copy(Name());
    ASSERT_NO_FATAL_FAILURE(copy.Load());
    ComPtr<IUnknown> object = copy.CreateObject();
    EXPECT_TRUE(object);
    ComPtr<IErrorInfo> error;
    // S_FALSE means that the thread has no error object, so going without a resource library left
    // nothing behind for the caller to find.
    EXPECT_EQ(S_FALSE, GetErrorInfo(0, error.Put()));
    object.Reset();
    EXPECT_EQ(S_OK, copy.CanUnloadNow());
}

TEST_F(ResourceLibraryTest, TheLanguageNeutralLibraryLivesFromTheFirstLockToTheUnloadCheck) {
    ModuleCopy copy(Name());
    // The same acceptable fixture is placed under both names, so only the search order can decide
    // which one gets loaded.
    copy.Place(L"resfixture_match.dll", L"vellumark_RES_xx.DLL");
    copy.Place(L"resfixture_match.dll", L"vellumark_RES_en.DLL");
    SetEnvironmentVariableW(kLanguageCode, L"en");
    ASSERT_NO_FATAL_FAILURE(copy.Load());
    EXPECT_FALSE(copy.IsLoaded(L"vellumark_RES_xx.DLL")) << "nothing before the first lock";

    ComPtr<IUnknown> object = copy.CreateObject();
    EXPECT_TRUE(copy.IsLoaded(L"vellumark_RES_xx.DLL"));
    EXPECT_FALSE(copy.IsLoaded(L"vellumark_RES_en.DLL")) << "the \"_xx\" library comes first, whatever the language";
    // The living object makes the check answer S_FALSE, and a check that fails this way must leave
    // the resource library loaded.
    EXPECT_EQ(S_FALSE, copy.CanUnloadNow());
    EXPECT_TRUE(copy.IsLoaded(L"vellumark_RES_xx.DLL"));
    object.Reset();
    EXPECT_TRUE(copy.IsLoaded(L"vellumark_RES_xx.DLL")) << "kept until the unload check";

    EXPECT_EQ(S_OK, copy.CanUnloadNow());
    EXPECT_FALSE(copy.IsLoaded(L"vellumark_RES_xx.DLL"));
    object = copy.CreateObject();
    EXPECT_TRUE(copy.IsLoaded(L"vellumark_RES_xx.DLL")) << "loaded again by the next creation";
    // One load for the first creation and one for the creation after the successful unload check.
    EXPECT_EQ(2, Loads());
    object.Reset();
    EXPECT_EQ(S_OK, copy.CanUnloadNow());
}

// An installation whose module carries the version string and a base name of its own: the
// library is looked for under that name and must report the packed version.
TEST_F(ResourceLibraryTest, TheModulesStringsNameTheLibraryAndItsVersion) {
    const struct {
        const wchar_t* fixture;
        bool kept;
    } cases[] = {
        {L"resfixture_other.dll", true},   // reports 0x01020304
        {L"resfixture_match.dll", false},  // reports 0
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.fixture);
        SetEnvironmentVariableW(kLoads, nullptr);
        ModuleCopy copy(Name() + L"-" + c.fixture);
        // The text "1, 2,3 4" mixes commas and spaces as separators and packs one number to a
        // byte, giving 0x01020304. That is what the first fixture reports, so it is kept, while
        // the one reporting 0 is turned away.
        ASSERT_NO_FATAL_FAILURE(copy.SetStrings(64321, {{64321, L"1, 2,3 4"}, {64322, L"Ledger"}}));
        copy.Place(c.fixture, L"Ledger_RES_xx.DLL");
        copy.Place(L"resfixture_match.dll", L"vellumark_RES_xx.DLL");
        ASSERT_NO_FATAL_FAILURE(copy.Load());
        ComPtr<IUnknown> object = copy.CreateObject();
        EXPECT_TRUE(object);
        EXPECT_EQ(c.kept, copy.IsLoaded(L"Ledger_RES_xx.DLL"));
        EXPECT_FALSE(copy.IsLoaded(L"vellumark_RES_xx.DLL")) << "the module's own base name is not used";
        // One load in both cases: a rejected library has to be loaded before its version can be
        // asked for, and nothing else is tried after it.
        EXPECT_EQ(1, Loads());
        object.Reset();
        EXPECT_EQ(S_OK, copy.CanUnloadNow());
        EXPECT_FALSE(copy.IsLoaded(L"Ledger_RES_xx.DLL"));
    }
}

TEST_F(ResourceLibraryTest, ARejectedLibraryIsFreedAndNotTriedAgainBeforeTheUnloadCheck) {
    for (const wchar_t* fixture : {L"resfixture_other.dll", L"resfixture_noexport.dll"}) {
        SCOPED_TRACE(testing::Message() << fixture);
        SetEnvironmentVariableW(kLoads, nullptr);
        ModuleCopy copy(Name() + L"-" + fixture);
        copy.Place(fixture, L"vellumark_RES_xx.DLL");
        ASSERT_NO_FATAL_FAILURE(copy.Load());
        ComPtr<IUnknown> first = copy.CreateObject();
        EXPECT_TRUE(first) << "creation goes on";
        EXPECT_FALSE(copy.IsLoaded(L"vellumark_RES_xx.DLL"));
        // The counter shows that the file was loaded, and IsLoaded that it was freed again;
        // together they tell a rejection from a file that was not found.
        EXPECT_EQ(1, Loads());
        first.Reset();
        ComPtr<IUnknown> second = copy.CreateObject();
        EXPECT_EQ(1, Loads()) << "no second attempt before an unload check";
        ComPtr<IErrorInfo> error;
        EXPECT_EQ(S_FALSE, GetErrorInfo(0, error.Put()));
        second.Reset();
        EXPECT_EQ(S_OK, copy.CanUnloadNow());
        second = copy.CreateObject();
        EXPECT_EQ(2, Loads()) << "tried again after the unload check";
        second.Reset();
        EXPECT_EQ(S_OK, copy.CanUnloadNow());
    }
}

TEST_F(ResourceLibraryTest, TheLanguageLibraryIsNamedByTheLanguageCode) {
    // 0x0407 is German. No "_xx" library is placed here, so the search gets as far as the name
    // built from the code.
    SetEnvironmentVariableW(kUiLanguage, L"0x0407");
    SetEnvironmentVariableW(kLanguageCode, L"DE");
    ModuleCopy copy(Name());
    copy.Place(L"resfixture_match.dll", L"vellumark_RES_DE.DLL");
    ASSERT_NO_FATAL_FAILURE(copy.Load());
    ComPtr<IUnknown> object = copy.CreateObject();
    EXPECT_TRUE(copy.IsLoaded(L"vellumark_RES_DE.DLL"));
    EXPECT_EQ(1, Loads());
    object.Reset();
    EXPECT_EQ(S_OK, copy.CanUnloadNow());
    EXPECT_FALSE(copy.IsLoaded(L"vellumark_RES_DE.DLL"));
}

TEST_F(ResourceLibraryTest, NoCodeOrACodeThatLeavesTheFolderTriesNoSecondFile) {
    // Joining ".." between "vellumark_RES_" and ".DLL" gives the three dots of the last name. Both
    // slash forms lead to the same file, because Windows takes either one as a separator.
    const struct {
        const wchar_t* code;  // null: the locale library gives none
        const wchar_t* file;  // what a careless join of the code would load
    } cases[] = {
        {L"", L"vellumark_RES_.DLL"},
        {L"\\sub", L"vellumark_RES_\\sub.DLL"},
        {L"/sub", L"vellumark_RES_\\sub.DLL"},
        {L"..", L"vellumark_RES_...DLL"},
    };
    int index = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "case " << index);
        SetEnvironmentVariableW(kLoads, nullptr);
        SetEnvironmentVariableW(kLanguageCode, c.code);
        ModuleCopy copy(Name() + L"-" + std::to_wstring(index++));
        // A loadable fixture waits at exactly the path a plain join would reach, so a count of 0
        // means that no attempt was made and not that the file was absent.
        copy.Place(L"resfixture_match.dll", c.file);
        ASSERT_NO_FATAL_FAILURE(copy.Load());
        ComPtr<IUnknown> object = copy.CreateObject();
        EXPECT_TRUE(object);
        EXPECT_EQ(0, Loads());
        object.Reset();
        EXPECT_EQ(S_OK, copy.CanUnloadNow());
    }
}
