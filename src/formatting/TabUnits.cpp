#include "src/formatting/TabUnits.h"

#include "src/base/ClassTable.h"

// Also the order that GetSupportedInterfaces lists.
const comkit::InterfaceEntry CTabUnits::kInterfaces[] = {
    comkit::Expose<CTabUnits, ITMWTabUnits>(),
    comkit::Expose<CTabUnits, IDispatch, ITMWTabUnits>(),
    comkit::Expose<CTabUnits, ITPersistXml>(),
    comkit::Expose<CTabUnits, ISupportErrorInfo>(),
    comkit::Expose<CTabUnits, ITMWObject>(),
    {nullptr, nullptr},
};

VELLUMARK_CLASS_CREATOR(TabUnits, comkit::Creator<CTabUnits>)
