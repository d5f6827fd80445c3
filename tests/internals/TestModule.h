#pragma once
// The in-process suites run the library's code inside the test executable: this process is
// the module, with the library's class table plus the test shapes.
#include "src/ResComModule.h"

namespace test {
extern CResComModule g_module;
}
