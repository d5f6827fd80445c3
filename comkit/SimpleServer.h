#pragma once
// A small in-process server (the stand-ins and test fixtures): this library supplies DllMain
// and the four exports; the server supplies kSimpleServer. Each class registers through one
// registry script resource that may use %UUID%, %MODULE% and %TypeLibUUID%.
#include "comkit/ComModule.h"
#include "comkit/Dispatch.h"

namespace comkit {

struct SimpleServerClass {
    const CLSID* clsid;
    CreatorFn create;
    UINT registryScript;
    // When given and false, the class object is refused (a test stand-in made unavailable).
    bool (*available)() = nullptr;
};

struct SimpleServerDescription {
    const SimpleServerClass* classes;
    size_t count;
    const GUID* libid;  // the type library of the classes' interfaces, or null when there is none
    TypeLibVersion version;
    // False when the library belongs to another module, which registers it: this server
    // only reads it for IDispatch and embeds no copy.
    bool embedsTypeLib = true;
};

// Defined by each server.
extern const SimpleServerDescription kSimpleServer;

}  // namespace comkit
