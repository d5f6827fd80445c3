/*
 * Expands the class lists into creator declarations, one registry function per registrable class
 * and two null-terminated tables. Both tables take each creator's address, so a listed class
 * without a defined creator fails to link.
 */
#include "src/base/ClassTable.h"

#include "comkit/ServerRegistration.h"
#include "src/base/ClassList.h"
#include "vellumark.h"

// The second level lets a macro argument expand before L is pasted on: #name becomes "TextLine",
// then L"TextLine".
#define VELLUMARK_WIDE2(s) L##s
#define VELLUMARK_WIDE(s) VELLUMARK_WIDE2(s)

#define X(name, script)                                                              \
    HRESULT CreateInstanceOf##name(IUnknown* outer, REFIID riid, void** out);       \
    static HRESULT UpdateRegistryOf##name(BOOL doRegister) {                        \
        return UpdateClassRegistry(CLSID_##name, VELLUMARK_WIDE(#name), script, doRegister); \
    }
VELLUMARK_CLASSES(X)
#undef X

comkit::ClassEntry g_classTable[] = {
#define X(name, script)                                                                          \
    {&CLSID_##name, &UpdateRegistryOf##name, &comkit::CreateCachedClassFactory, &CreateInstanceOf##name, \
     nullptr, 0, nullptr, &comkit::NoCategories, &comkit::NoHook, VELLUMARK_WIDE(#name)},
    VELLUMARK_CLASSES(X)
#undef X
    {nullptr, nullptr, nullptr, nullptr, nullptr, 0, nullptr, nullptr, nullptr, nullptr},
};

// Internal classes have no CLSID or script here, so their rows pair just a name with a creator.
#define X(name) HRESULT CreateInstanceOf##name(IUnknown* outer, REFIID riid, void** out);
VELLUMARK_INTERNAL_CLASSES(X)
#undef X

const InternalClassEntry g_internalClasses[] = {
#define X(name) {VELLUMARK_WIDE(#name), &CreateInstanceOf##name},
    VELLUMARK_INTERNAL_CLASSES(X)
#undef X
    {nullptr, nullptr},
};
