#include "src/formatting/RuntimeTabStops.h"

#include "src/base/ClassTable.h"

// Also the order that GetSupportedInterfaces lists.
const comkit::InterfaceEntry CRuntimeTabStops::kInterfaces[] = {
    comkit::Expose<CRuntimeTabStops, ITMWTabStops>(),
    comkit::Expose<CRuntimeTabStops, ITPersistXml>(),
    comkit::Expose<CRuntimeTabStops, IDispatch, ITMWTabStops>(),
    comkit::Expose<CRuntimeTabStops, ITMWObject>(),
    {nullptr, nullptr},
};

VELLUMARK_CLASS_CREATOR(RuntimeTabStops, comkit::Creator<CRuntimeTabStops>)
