// What regsvr32 leaves in the registry: the keys of every class of the class table, the type
// library, the browser compatibility keys, and the restart of the registration tool for a copy
// of the library that stays registered after this one is removed.
#include <windows.h>
#include <tlhelp32.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cwchar>
#include <functional>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"
#include "vellumark.h"
#include "vellumark_internal.h"

namespace {

using test::Bstr;
using test::ComPtr;

const wchar_t kCompatibilityRoot[] = L"SOFTWARE\\Microsoft\\Internet Explorer\\ActiveX Compatibility\\";
const DWORD kBlockedInBrowser = 0x400;

std::wstring HelpString(const test::ClassInfo& c) { return std::wstring(c.name) + L" Class 13.0"; }
std::wstring ProgId(const test::ClassInfo& c) { return L"Marrowind13." + std::wstring(c.name) + L".1"; }
std::wstring IndependentProgId(const test::ClassInfo& c) { return L"Marrowind." + std::wstring(c.name); }
std::wstring ClassKey(REFCLSID clsid) { return L"CLSID\\" + test::GuidText(clsid); }
std::wstring TypeLibKey() { return L"TypeLib\\" + test::GuidText(LIBID_VELLUMARKLib); }
// The platform names type library versions in hexadecimal: 14.0 is "e.0".
std::wstring TypeLibVersionKey() {
    wchar_t version[16];
    swprintf(version, 16, L"%x.%x", 14u, 0u);
    return TypeLibKey() + L"\\" + version;
}
std::wstring CompatibilityKey(REFCLSID clsid) { return kCompatibilityRoot + test::GuidText(clsid); }
std::wstring ServerKeyOfTabStops() { return ClassKey(CLSID_RuntimeTabStops) + L"\\InprocServer32"; }

std::wstring Lower(std::wstring s) {
    CharLowerBuffW(s.data(), static_cast<DWORD>(s.size()));
    return s;
}

DWORD Register() { return test::RunAndWait(L"regsvr32 /s \"" + test::LibraryPath() + L"\""); }
// Unregisters and waits for any tool the library started; how many processes ran in all.
test::ProcessRun UnregisterCountingProcesses() {
    return test::RunAndCountProcesses(L"regsvr32 /u /s \"" + test::LibraryPath() + L"\"");
}

struct Coclass {
    CLSID clsid;
    std::wstring name;
};

// Read from the module itself, so that a class added to the type library is covered unasked.
const std::vector<Coclass>& TypeLibraryCoclasses() {
    static const std::vector<Coclass> coclasses = [] {
        std::vector<Coclass> out;
        ComPtr<ITypeLib> lib;
        if (FAILED(LoadTypeLibEx(test::LibraryPath().c_str(), REGKIND_NONE, lib.Put()))) return out;
        for (UINT i = 0, n = lib->GetTypeInfoCount(); i < n; ++i) {
            TYPEKIND kind;
            ComPtr<ITypeInfo> info;
            TYPEATTR* attr = nullptr;
            if (FAILED(lib->GetTypeInfoType(i, &kind)) || kind != TKIND_COCLASS) continue;
            if (FAILED(lib->GetTypeInfo(i, info.Put())) || FAILED(info->GetTypeAttr(&attr))) continue;
            Coclass c{attr->guid, L""};
            info->ReleaseTypeAttr(attr);
            Bstr name;
            lib->GetDocumentation(static_cast<INT>(i), name.Put(), nullptr, nullptr, nullptr);
            c.name = name.CStr();
            out.push_back(c);
        }
        return out;
    }();
    return coclasses;
}

struct RegistryRoot {
    HKEY hive;
    const wchar_t* hiveName;
    std::wstring path;
};

// Every key registration writes and unregistration must remove, in the 64-bit view.
std::vector<RegistryRoot> RegistrationRoots() {
    std::vector<RegistryRoot> roots;
    for (const test::ClassInfo& c : test::ClassTable()) {
        roots.push_back({HKEY_CLASSES_ROOT, L"HKCR", ProgId(c)});
        roots.push_back({HKEY_CLASSES_ROOT, L"HKCR", IndependentProgId(c)});
        roots.push_back({HKEY_CLASSES_ROOT, L"HKCR", ClassKey(*c.clsid)});
    }
    roots.push_back({HKEY_CLASSES_ROOT, L"HKCR", TypeLibKey()});
    for (const Coclass& c : TypeLibraryCoclasses())
        roots.push_back({HKEY_LOCAL_MACHINE, L"HKLM", CompatibilityKey(c.clsid)});
    return roots;
}

std::vector<std::wstring> PresentRoots() {
    std::vector<std::wstring> present;
    for (const RegistryRoot& r : RegistrationRoots())
        if (test::RegistryKeyExists(r.hive, r.path)) present.push_back(std::wstring(r.hiveName) + L"\\" + r.path);
    return present;
}

// Registration is complete once the type library, written last, is there too.
bool IsRegistered() {
    for (const test::ClassInfo& c : test::ClassTable())
        if (!test::RegistryKeyExists(HKEY_CLASSES_ROOT, ClassKey(*c.clsid)) ||
            !test::RegistryKeyExists(HKEY_CLASSES_ROOT, ProgId(c)))
            return false;
    return test::RegistryKeyExists(HKEY_CLASSES_ROOT, TypeLibVersionKey());
}

std::wstring FormatValue(DWORD type, const BYTE* data, DWORD size) {
    if (type == REG_SZ || type == REG_EXPAND_SZ) {
        std::wstring text(reinterpret_cast<const wchar_t*>(data), size / sizeof(wchar_t));
        while (!text.empty() && text.back() == L'\0') text.pop_back();
        return (type == REG_SZ ? L"sz:" : L"expand_sz:") + text;
    }
    wchar_t buffer[16];
    if (type == REG_DWORD && size == sizeof(DWORD)) {
        swprintf(buffer, 16, L"dword:0x%08lx", *reinterpret_cast<const DWORD*>(data));
        return buffer;
    }
    swprintf(buffer, 16, L"type%lu:", type);
    std::wstring text = buffer;
    for (DWORD i = 0; i < size; ++i) {
        swprintf(buffer, 16, L"%02x", data[i]);
        text += buffer;
    }
    return text;
}

void DumpKey(HKEY hive, const std::wstring& label, const std::wstring& path, std::vector<std::wstring>& lines) {
    HKEY key = nullptr;
    if (RegOpenKeyExW(hive, path.c_str(), 0, KEY_READ | KEY_WOW64_64KEY, &key) != ERROR_SUCCESS) {
        lines.push_back(label + L" (absent)");
        return;
    }
    lines.push_back(label);
    for (DWORD i = 0;; ++i) {
        wchar_t name[256];
        DWORD nameLength = 256, type = 0;
        BYTE data[4096];
        DWORD size = sizeof data;
        LONG rc = RegEnumValueW(key, i, name, &nameLength, nullptr, &type, data, &size);
        if (rc == ERROR_NO_MORE_ITEMS) break;
        if (rc != ERROR_SUCCESS) {
            lines.push_back(label + L" : (unreadable value)");
            break;
        }
        lines.push_back(label + L" : " + (nameLength ? name : L"@") + L" = " + FormatValue(type, data, size));
    }
    std::vector<std::wstring> children;
    for (DWORD i = 0;; ++i) {
        wchar_t name[256];
        DWORD length = 256;
        if (RegEnumKeyExW(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS) break;
        children.push_back(name);
    }
    RegCloseKey(key);
    for (const std::wstring& child : children) DumpKey(hive, label + L"\\" + child, path + L"\\" + child, lines);
}

// Sorted, so that the order in which values were written does not count.
std::vector<std::wstring> DumpRegistration() {
    std::vector<std::wstring> lines;
    for (const RegistryRoot& r : RegistrationRoots())
        DumpKey(r.hive, std::wstring(r.hiveName) + L"\\" + r.path, r.path, lines);
    std::sort(lines.begin(), lines.end());
    return lines;
}

int RunningRegistrationTools() {
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE) return 0;
    int count = 0;
    PROCESSENTRY32W entry = {};
    entry.dwSize = sizeof entry;
    for (BOOL more = Process32FirstW(snapshot, &entry); more; more = Process32NextW(snapshot, &entry)) {
        const wchar_t* base = std::wcsrchr(entry.szExeFile, L'\\');
        if (Lower(base ? base + 1 : entry.szExeFile) == L"regsvr32.exe") ++count;
    }
    CloseHandle(snapshot);
    return count;
}

// Polls until the condition holds; false when it did not within the time.
bool WaitFor(const std::function<bool()>& condition, DWORD milliseconds) {
    for (DWORD start = GetTickCount();;) {
        if (condition()) return true;
        if (GetTickCount() - start >= milliseconds) return false;
        Sleep(100);
    }
}

// Whether this prefix keeps a 32-bit view of HKCR\CLSID apart from the 64-bit one.
bool HasSeparate32BitClassView() {
    GUID probe;
    if (FAILED(CoCreateGuid(&probe))) return false;
    std::wstring name = ClassKey(probe);
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_CLASSES_ROOT, name.c_str(), 0, nullptr, 0, KEY_WRITE | KEY_WOW64_32KEY, nullptr, &key,
                        nullptr) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    bool separate = test::RegistryKeyExists(HKEY_CLASSES_ROOT, name, KEY_WOW64_32KEY) &&
                    !test::RegistryKeyExists(HKEY_CLASSES_ROOT, name, KEY_WOW64_64KEY);
    RegDeleteKeyExW(HKEY_CLASSES_ROOT, name.c_str(), KEY_WOW64_32KEY, 0);
    return separate;
}

// A server of RuntimeTabStops in the 32-bit view, as another copy of the library would leave it;
// removed when the test ends so that later unregistrations start nothing.
class ThirtyTwoBitTabStopsServer {
public:
    explicit ThirtyTwoBitTabStopsServer(const std::wstring& path) {
        HKEY key = nullptr;
        written_ = RegCreateKeyExW(HKEY_CLASSES_ROOT, ServerKeyOfTabStops().c_str(), 0, nullptr, 0,
                                   KEY_WRITE | KEY_WOW64_32KEY, nullptr, &key, nullptr) == ERROR_SUCCESS;
        if (!written_) return;
        written_ = RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                                  static_cast<DWORD>((path.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
        RegCloseKey(key);
    }
    ~ThirtyTwoBitTabStopsServer() {
        HKEY classes = nullptr;
        if (RegOpenKeyExW(HKEY_CLASSES_ROOT, L"CLSID", 0, KEY_READ | KEY_WRITE | KEY_WOW64_32KEY, &classes) !=
            ERROR_SUCCESS)
            return;
        RegDeleteTreeW(classes, test::GuidText(CLSID_RuntimeTabStops).c_str());
        RegCloseKey(classes);
    }
    ThirtyTwoBitTabStopsServer(const ThirtyTwoBitTabStopsServer&) = delete;
    ThirtyTwoBitTabStopsServer& operator=(const ThirtyTwoBitTabStopsServer&) = delete;

    bool Written() const { return written_; }

private:
    bool written_ = false;
};

// Each case starts registered and leaves the library registered for the suites that follow.
class RegistrationTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(0u, Register()) << "regsvr32 /s failed"; }
    void TearDown() override {
        // A tool the library started may still be writing; let it finish first.
        WaitFor([] { return RunningRegistrationTools() == 0; }, 10000);
        EXPECT_EQ(0u, Register()) << "could not leave the library registered";
    }
};

TEST_F(RegistrationTest, WritesTheKeysOfEveryClassOfTheTable) {
    const std::wstring libId = test::GuidText(LIBID_VELLUMARKLib);
    ASSERT_FALSE(test::ClassTable().empty());
    for (const test::ClassInfo& c : test::ClassTable()) {
        SCOPED_TRACE(testing::Message() << "class " << c.name);
        const std::wstring clsid = test::GuidText(*c.clsid);
        const std::wstring classKey = ClassKey(*c.clsid);
        struct Expected {
            std::wstring key;
            const wchar_t* value;
            std::wstring data;
        };
        const Expected strings[] = {
            {ProgId(c), nullptr, HelpString(c)},
            {ProgId(c) + L"\\CLSID", nullptr, clsid},
            {IndependentProgId(c), nullptr, HelpString(c)},
            {IndependentProgId(c) + L"\\CLSID", nullptr, clsid},
            {IndependentProgId(c) + L"\\CurVer", nullptr, ProgId(c)},
            {classKey, nullptr, HelpString(c)},
            {classKey + L"\\ProgID", nullptr, ProgId(c)},
            {classKey + L"\\VersionIndependentProgID", nullptr, IndependentProgId(c)},
            {classKey + L"\\InprocServer32", L"ThreadingModel", L"Both"},
            {classKey + L"\\TypeLib", nullptr, libId},
            {classKey + L"\\Version", nullptr, L"13.0"},
        };
        for (const Expected& e : strings) {
            std::wstring actual;
            EXPECT_TRUE(test::ReadRegistryString(HKEY_CLASSES_ROOT, e.key, e.value, &actual))
                << "HKCR\\" << e.key << " " << (e.value ? e.value : L"(default)");
            EXPECT_EQ(e.data, actual) << "HKCR\\" << e.key;
        }
        EXPECT_TRUE(test::RegistryKeyExists(HKEY_CLASSES_ROOT, classKey + L"\\Programmable"));
        std::wstring server;
        EXPECT_TRUE(test::ReadRegistryString(HKEY_CLASSES_ROOT, classKey + L"\\InprocServer32", nullptr, &server));
        EXPECT_EQ(Lower(test::LibraryPath()), Lower(server));
    }
}

TEST_F(RegistrationTest, RegistersTheTypeLibraryAsVersion14AtTheModule) {
    ASSERT_TRUE(test::RegistryKeyExists(HKEY_CLASSES_ROOT, TypeLibVersionKey()));
    std::wstring path;
    EXPECT_TRUE(test::ReadRegistryString(HKEY_CLASSES_ROOT, TypeLibVersionKey() + L"\\0\\win64", nullptr, &path));
    EXPECT_EQ(Lower(test::LibraryPath()), Lower(path));

    Bstr registeredPath;
    ASSERT_EQ(S_OK, QueryPathOfRegTypeLib(LIBID_VELLUMARKLib, 14, 0, LOCALE_NEUTRAL, registeredPath.Put()));
    EXPECT_EQ(Lower(test::LibraryPath()), Lower(registeredPath.CStr()));
    ComPtr<ITypeLib> lib;
    ASSERT_EQ(S_OK, LoadRegTypeLib(LIBID_VELLUMARKLib, 14, 0, LOCALE_NEUTRAL, lib.Put()));
    TLIBATTR* attr = nullptr;
    ASSERT_EQ(S_OK, lib->GetLibAttr(&attr));
    EXPECT_EQ(14, attr->wMajorVerNum);
    EXPECT_EQ(0, attr->wMinorVerNum);
    lib->ReleaseTLibAttr(attr);
}

TEST_F(RegistrationTest, KeepsBrowsersFromEveryCoclassButDebugInformation) {
    const std::vector<Coclass>& coclasses = TypeLibraryCoclasses();
    ASSERT_EQ(69u, coclasses.size()) << "coclasses read from the module's type library";
    auto inTypeLibrary = [&](REFCLSID clsid) {
        return std::any_of(coclasses.begin(), coclasses.end(),
                           [&](const Coclass& c) { return IsEqualCLSID(c.clsid, clsid) != FALSE; });
    };
    ASSERT_TRUE(inTypeLibrary(CLSID_DebugInformation));
    ASSERT_TRUE(inTypeLibrary(CLSID_PageObjectFactory));
    ASSERT_TRUE(inTypeLibrary(CLSID_PlaceHolderObjectInstance));

    int blocked = 0;
    for (const Coclass& c : coclasses) {
        SCOPED_TRACE(testing::Message() << "coclass " << c.name << " " << test::GuidText(c.clsid));
        DWORD flags = 0;
        bool present = test::ReadRegistryDword(HKEY_LOCAL_MACHINE, CompatibilityKey(c.clsid), L"Compatibility Flags",
                                               &flags);
        if (IsEqualCLSID(c.clsid, CLSID_DebugInformation)) {
            EXPECT_FALSE(test::RegistryKeyExists(HKEY_LOCAL_MACHINE, CompatibilityKey(c.clsid)));
            continue;
        }
        EXPECT_TRUE(present);
        EXPECT_EQ(kBlockedInBrowser, flags);
        blocked += present ? 1 : 0;
    }
    EXPECT_EQ(68, blocked);
}

TEST_F(RegistrationTest, RegisteringAgainLeavesTheSameKeysAndValues) {
    const std::vector<std::wstring> once = DumpRegistration();
    ASSERT_TRUE(IsRegistered());
    ASSERT_EQ(0u, Register());
    EXPECT_EQ(once, DumpRegistration());
}

TEST_F(RegistrationTest, UnregisteringRemovesEverythingAndStartsNoTool) {
    ASSERT_FALSE(test::RegistryKeyExists(HKEY_CLASSES_ROOT, ClassKey(CLSID_RuntimeTabStops), KEY_WOW64_32KEY))
        << "a 32-bit RuntimeTabStops key left by an earlier run would start the tool";
    test::ProcessRun run = UnregisterCountingProcesses();
    ASSERT_EQ(0u, run.exitCode);
    EXPECT_EQ(1u, run.processes) << "regsvr32 alone ran";
    EXPECT_EQ(std::vector<std::wstring>{}, PresentRoots());
}

TEST_F(RegistrationTest, UnregisteringStartsTheToolForAServerLeftInThe32BitView) {
    if (!HasSeparate32BitClassView())
        GTEST_SKIP() << "KEY_WOW64_32KEY opens the same HKCR\\CLSID as the 64-bit view in this prefix";
    ThirtyTwoBitTabStopsServer server(test::LibraryPath());
    ASSERT_TRUE(server.Written());

    test::ProcessRun run = UnregisterCountingProcesses();
    ASSERT_EQ(0u, run.exitCode);
    EXPECT_EQ(2u, run.processes) << "regsvr32 and the tool it started for the remaining server";
    EXPECT_TRUE(IsRegistered()) << "the started tool registered the library again";
}

TEST_F(RegistrationTest, UnregisteringStartsNothingForAnUnsafeServerPath) {
    const std::wstring library = test::LibraryPath();
    const struct {
        const char* what;
        std::wstring path;
    } cases[] = {
        {"quoted path", L"\"" + library + L"\""},
        {"path with a quote inside", library + L"\" /u \"" + library},
        {"file that does not exist", test::BinDir() + L"no-such-library.dll"},
        {"folder", test::BinDir()},
    };
    if (!HasSeparate32BitClassView())
        GTEST_SKIP() << "KEY_WOW64_32KEY opens the same HKCR\\CLSID as the 64-bit view in this prefix";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_EQ(0u, Register());
        ThirtyTwoBitTabStopsServer server(c.path);
        ASSERT_TRUE(server.Written());
        test::ProcessRun run = UnregisterCountingProcesses();
        ASSERT_EQ(0u, run.exitCode);
        EXPECT_EQ(1u, run.processes) << "the library started a process for an unsafe path";
    }
}

TEST_F(RegistrationTest, ALibraryLoadedBeforeItsClassesWereRegisteredHasItsTypeNamesOnceTheyAre) {
    const std::wstring dir = test::BinDir() + L"registration-names\\";
    const std::wstring copy = dir + L"vellumark.dll";
    CreateDirectoryW(dir.c_str(), nullptr);
    ASSERT_TRUE(CopyFileW(test::LibraryPath().c_str(), copy.c_str(), FALSE));
    ASSERT_EQ(0u, UnregisterCountingProcesses().exitCode);
    ASSERT_FALSE(test::RegistryKeyExists(HKEY_CLASSES_ROOT, L"Marrowind13.RuntimeParagraphs.1"));

    HMODULE module = LoadLibraryW(copy.c_str());
    ASSERT_TRUE(module);
    ASSERT_EQ(0u, Register());
    {
        auto getClassObject = reinterpret_cast<HRESULT(STDAPICALLTYPE*)(REFCLSID, REFIID, void**)>(
            reinterpret_cast<void*>(GetProcAddress(module, "DllGetClassObject")));
        ASSERT_TRUE(getClassObject);
        ComPtr<IClassFactory> factory;
        ASSERT_EQ(S_OK, getClassObject(CLSID_RuntimeParagraphs, IID_IClassFactory, factory.PutVoid()));
        ComPtr<ITPersistXml> persist;
        ASSERT_EQ(S_OK, factory->CreateInstance(nullptr, IID_ITPersistXml, persist.PutVoid()));
        Bstr name;
        ASSERT_EQ(S_OK, persist->GetTypeName(name.Put()));
        EXPECT_STREQ(L"Marrowind13.RuntimeParagraphs", name.Get()) << "read on first use, after the registration";
    }
    FreeLibrary(module);
    DeleteFileW(copy.c_str());
    RemoveDirectoryW(dir.c_str());
}

// What the README says must stand together: the library loads the locale library when it
// starts, so a folder with the library alone does not register, and one with both does.
TEST_F(RegistrationTest, AFolderNeedsTheLocaleLibraryBesideTheLibraryToRegister) {
    const std::wstring alone = test::BinDir() + L"registration-alone\\";
    const std::wstring pair = test::BinDir() + L"registration-pair\\";
    for (const std::wstring& dir : {alone, pair}) {
        CreateDirectoryW(dir.c_str(), nullptr);
        ASSERT_TRUE(CopyFileW(test::LibraryPath().c_str(), (dir + L"vellumark.dll").c_str(), FALSE));
    }
    ASSERT_TRUE(CopyFileW((test::BinDir() + L"lingtrove.dll").c_str(), (pair + L"lingtrove.dll").c_str(), FALSE));

    // Each runs in its own folder, so that no locale library is found in the working folder.
    EXPECT_NE(0u, test::RunAndWait(L"regsvr32 /s \"" + alone + L"vellumark.dll\"", alone.c_str()))
        << "the library alone registered";
    EXPECT_EQ(0u, test::RunAndWait(L"regsvr32 /s \"" + pair + L"vellumark.dll\"", pair.c_str()));
    std::wstring server;
    EXPECT_TRUE(test::ReadRegistryString(HKEY_CLASSES_ROOT, ServerKeyOfTabStops(), nullptr, &server));
    EXPECT_EQ(Lower(pair + L"vellumark.dll"), Lower(server));

    // The library of the build is registered again before the copies go.
    EXPECT_EQ(0u, Register());
    for (const std::wstring& dir : {alone, pair}) {
        DeleteFileW((dir + L"vellumark.dll").c_str());
        DeleteFileW((dir + L"lingtrove.dll").c_str());
        RemoveDirectoryW(dir.c_str());
    }
}

}  // namespace
