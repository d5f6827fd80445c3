#pragma once
#include "comkit/ComModule.h"

// Null-terminated, in the order of VELLUMARK_CLASSES.
extern comkit::ClassEntry g_classTable[];

// The classes of VELLUMARK_INTERNAL_CLASSES: no class factory, no registration. Null-terminated.
struct InternalClassEntry {
    const wchar_t* name;  // the class's type-library name
    comkit::CreatorFn createInstance;
};
extern const InternalClassEntry g_internalClasses[];

// Defines the instance creator that the class table names for a class.
#define VELLUMARK_CLASS_CREATOR(name, creator)                                   \
    HRESULT CreateInstanceOf##name(IUnknown* outer, REFIID riid, void** out) { \
        return creator::CreateInstance(outer, riid, out);                        \
    }

// Writes or removes one class's registry keys from its script resource.
HRESULT UpdateClassRegistry(REFCLSID clsid, const wchar_t* className, UINT scriptId, BOOL doRegister);
