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
};

struct SimpleServerDescription {
    const SimpleServerClass* classes;
    size_t count;
    const GUID* libid;  // the embedded type library (resource 1), or null when there is none
    TypeLibVersion version;
};

// Defined by each server.
extern const SimpleServerDescription kSimpleServer;

}  // namespace comkit
