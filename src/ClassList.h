#pragma once
// The class table, in table order: X(type-library class name, registry script resource id).
// Registration, the factory lookup, the resources and the tests all expand this one list;
// a new class is one line here plus its source file.
#define VELLUMARK_CLASSES(X) \
    X(ViewContext, 167)      \
    X(DebugInformation, 168)
