#pragma once
// Pieces every self-registering server needs.
#include <windows.h>
#include <oleauto.h>

#include <string>

#include "comkit/ComModule.h"

namespace comkit {

// "{XXXXXXXX-...}" as the registry writes class and library IDs.
std::wstring BracedGuid(REFGUID guid);

// Registers the type library embedded in the module file (resource 1) as it is.
HRESULT RegisterModuleTypeLibrary(const ComModule& module);
HRESULT UnregisterModuleTypeLibrary(REFGUID libid, WORD major, WORD minor);

// For class-table entries with no component categories and no start-up work.
const CategoryEntry* NoCategories();
void NoHook(bool starting);

}  // namespace comkit
