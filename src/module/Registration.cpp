// Self-registration: class keys from the registry script, the type library, and the
// browser compatibility keys that keep a browser from loading the classes.
#include <windows.h>
#include <oleauto.h>
#include <shellapi.h>

#include <cwchar>
#include <string>

#include "comkit/Registrar.h"
#include "comkit/ServerRegistration.h"
#include "src/base/ClassTable.h"
#include "vellumark.h"

namespace {

// Every class of the type library but DebugInformation, in this fixed order.
const CLSID* const kBrowserCompatibilityClasses[] = {
    &CLSID_PageObjectFactory, &CLSID_PlaceHolderObjectInstance, &CLSID_FieldObjectInstance,
    &CLSID_TextObjectInstance, &CLSID_ReportObjectInstances, &CLSID_ChartObjectInstance,
    &CLSID_NumericFieldObjectInstance, &CLSID_FieldObjectInstanceInGrid, &CLSID_NumericFieldObjectInstanceInGrid,
    &CLSID_TextObjectInstanceInGrid, &CLSID_RuntimeParagraph, &CLSID_RuntimeParagraphs, &CLSID_TextLine,
    &CLSID_TextLines, &CLSID_GroupTreeNodeID, &CLSID_SectionInstance, &CLSID_SubreportObjectInstance,
    &CLSID_OnDemandSubreportObjectInstance, &CLSID_SectionInstances, &CLSID_PageObjectInstance,
    &CLSID_StringFieldObjectInstance, &CLSID_StringFieldObjectInstanceInGrid, &CLSID_SubreportContext,
    &CLSID_LineObjectInstance, &CLSID_BoxObjectInstance, &CLSID_MapObjectInstance, &CLSID_OleObjectInstance,
    &CLSID_FlashObjectInstance, &CLSID_BlobFieldObjectInstance, &CLSID_GridRowInstance, &CLSID_GridColumnInstance,
    &CLSID_GridLabelInstance, &CLSID_GridAreaInstances, &CLSID_GridLineInstance, &CLSID_GridLineInstances,
    &CLSID_CrossTabObjectInstance, &CLSID_OlapObjectInstance, &CLSID_OlapSectHeadObjectInstance,
    &CLSID_LineObjectInstances, &CLSID_BoxObjectInstances, &CLSID_RuntimeBorder, &CLSID_RuntimeFontColor,
    &CLSID_RuntimeParagraphElements, &CLSID_RuntimeParagraphTextElement, &CLSID_RuntimeParagraphTabElement,
    &CLSID_TabUnit, &CLSID_TabUnits, &CLSID_GroupTree, &CLSID_GroupTreeNode, &CLSID_GroupTreeNodes,
    &CLSID_MWGridContent, &CLSID_QLDFactory, &CLSID_QLGFactory, &CLSID_Toolbar, &CLSID_ToolbarControls,
    &CLSID_ToolbarButtonControl, &CLSID_ToolbarLabelControl, &CLSID_ToolbarTextBoxControl, &CLSID_ToolbarListItem,
    &CLSID_ToolbarListItemCollection, &CLSID_ToolbarComboBoxControl, &CLSID_ToolbarSeparatorControl,
    &CLSID_RuntimeIndentAndSpacingFormat, &CLSID_RuntimeStringFieldFormat, &CLSID_RuntimeFont,
    &CLSID_RuntimeTabStops, &CLSID_RuntimeTabStop, &CLSID_ViewContext,
};
static_assert(sizeof kBrowserCompatibilityClasses / sizeof *kBrowserCompatibilityClasses == 68,
              "every class of the type library but DebugInformation");

const wchar_t kCompatibilityRoot[] = L"SOFTWARE\\Microsoft\\Internet Explorer\\ActiveX Compatibility\\";
const DWORD kCompatibilityFlags = 0x400;  // the browser must not load the control

using comkit::BracedGuid;

void WriteCompatibilityKeys() {
    for (const CLSID* clsid : kBrowserCompatibilityClasses) {
        std::wstring name = kCompatibilityRoot + BracedGuid(*clsid);
        HKEY key = nullptr;
        if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, name.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                            KEY_WRITE | KEY_WOW64_64KEY, nullptr, &key, nullptr) != ERROR_SUCCESS)
            continue;
        RegSetValueExW(key, L"Compatibility Flags", 0, REG_DWORD, reinterpret_cast<const BYTE*>(&kCompatibilityFlags),
                       sizeof kCompatibilityFlags);
        RegCloseKey(key);
    }
}

void DeleteCompatibilityKeys() {
    for (const CLSID* clsid : kBrowserCompatibilityClasses) {
        std::wstring name = kCompatibilityRoot + BracedGuid(*clsid);
        RegDeleteKeyExW(HKEY_LOCAL_MACHINE, name.c_str(), KEY_WOW64_64KEY, 0);
    }
}

// A server path from the registry is started only when it names an existing file and cannot
// break out of its quotes.
bool IsSafeServerPath(const wchar_t* path) {
    if (!path[0] || std::wcschr(path, L'"')) return false;
    DWORD attributes = GetFileAttributesW(path);
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

// After unregistration: if the class is still registered to a server file (another copy of
// the library), have the registration tool register that file again.
void ReregisterRemainingServer(REFCLSID clsid) {
    std::wstring keyName = L"CLSID\\" + BracedGuid(clsid) + L"\\InprocServer32";
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, keyName.c_str(), 0, KEY_READ | KEY_WOW64_64KEY, &key) != ERROR_SUCCESS &&
        RegOpenKeyExW(HKEY_CLASSES_ROOT, keyName.c_str(), 0, KEY_READ | KEY_WOW64_32KEY, &key) != ERROR_SUCCESS)
        return;
    wchar_t path[512] = {};
    DWORD size = sizeof path;
    LONG rc = RegGetValueW(key, nullptr, nullptr, RRF_RT_REG_SZ, nullptr, path, &size);
    RegCloseKey(key);
    if (rc != ERROR_SUCCESS || !IsSafeServerPath(path)) return;

    wchar_t tool[MAX_PATH] = {};
    UINT n = GetSystemDirectoryW(tool, MAX_PATH);
    if (n == 0 || n + 14 >= MAX_PATH) return;
    wcscat(tool, L"\\regsvr32.exe");
    std::wstring parameters = L"/s \"" + std::wstring(path) + L"\"";
    ShellExecuteW(nullptr, nullptr, tool, parameters.c_str(), nullptr, SW_HIDE);
}

}  // namespace

HRESULT UpdateClassRegistry(REFCLSID clsid, const wchar_t* className, UINT scriptId, BOOL doRegister) {
    try {
        std::wstring uuid = BracedGuid(clsid);
        std::wstring helpString = std::wstring(className) + L" Class 13.0";
        std::wstring progId = L"Marrowind13." + std::wstring(className) + L".1";
        std::wstring viProgId = L"Marrowind." + std::wstring(className);
        wchar_t version[16] = {};
        swprintf(version, 16, L"%2.1f", 13.0);
        std::wstring libId = BracedGuid(LIBID_VELLUMARKLib);
        const comkit::Replacement replacements[] = {
            {L"UUID", uuid.c_str()},
            {L"HelpString", helpString.c_str()},
            {L"ProgID", progId.c_str()},
            {L"VIProgID", viProgId.c_str()},
            {L"TypeLibVersion", version},
            {L"TypeLibUUID", libId.c_str()},
            {L"APPID", L""},
            {L"MODULE", comkit::ComModule::Current().ModulePath()},
        };
        return comkit::RunRegistryScriptResource(comkit::ComModule::Current().Instance(), scriptId, replacements,
                                                 sizeof replacements / sizeof *replacements, doRegister != FALSE);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
}

STDAPI DllRegisterServer() {
    try {
        WriteCompatibilityKeys();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    for (comkit::ClassEntry* e = g_classTable; e->clsid; ++e) {
        HRESULT hr = e->updateRegistry(TRUE);
        if (FAILED(hr)) return hr;
    }
    return comkit::RegisterModuleTypeLibrary(comkit::ComModule::Current());
}

STDAPI DllUnregisterServer() {
    try {
        DeleteCompatibilityKeys();
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    HRESULT hr = S_OK;
    for (comkit::ClassEntry* e = g_classTable; e->clsid && SUCCEEDED(hr); ++e) hr = e->updateRegistry(FALSE);
    if (SUCCEEDED(hr)) hr = comkit::UnregisterModuleTypeLibrary(LIBID_VELLUMARKLib, 14, 0);
    try {
        ReregisterRemainingServer(CLSID_RuntimeTabStops);
    } catch (const std::bad_alloc&) {
    }
    return hr;
}
