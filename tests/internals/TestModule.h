#pragma once
// The in-process suites run the library's code inside the test executable: this process is
// the module, with the library's class table plus the test shapes.
#include "src/module/ResComModule.h"

namespace test {
extern CResComModule g_module;
// How often the class start-up hooks have run (one entry of the test table counts).
extern int g_startupHooks;
}
