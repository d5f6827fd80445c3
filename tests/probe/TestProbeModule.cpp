// The probe's server: one class with its registry script and type library.
#include "TestProbe.h"
#include "comkit/SimpleServer.h"

namespace {
const comkit::SimpleServerClass kClasses[] = {
    {&CLSID_VellumarkTestProbe, &comkit::Creator<CTestProbe>::CreateInstance, 101},
};
}  // namespace

const comkit::SimpleServerDescription comkit::kSimpleServer = {kClasses, 1, &LIBID_VellumarkTestProbeLib, {1, 0}};
