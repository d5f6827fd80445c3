#pragma once
// Runs registry scripts: nested keys under a root, with %NAME% replacements,
// default values ("= s 'text'" or "= d 'number'"), named values ("val Name = s 'text'")
// and the flags NoRemove and ForceRemove.
#include <windows.h>

namespace comkit {

struct Replacement {
    const wchar_t* name;
    const wchar_t* value;
};

HRESULT RunRegistryScript(const wchar_t* script, const Replacement* replacements, size_t count, bool doRegister);

// The script is a resource of type "REGISTRY" in the module, stored as 8-bit text.
HRESULT RunRegistryScriptResource(HINSTANCE module, UINT resourceId, const Replacement* replacements, size_t count,
                                  bool doRegister);

}  // namespace comkit
