#include "src/reportobjects/MapObjectInstance.h"

#include "src/base/ClassTable.h"

// Also the order that GetSupportedInterfaces lists.
const comkit::InterfaceEntry CMapObjectInstance::kInterfaces[] = {
    comkit::Expose<CMapObjectInstance, ITMWMapObjectInstance>(),
    comkit::Expose<CMapObjectInstance, ITMWAnalysisObjectInstance>(),
    comkit::Expose<CMapObjectInstance, ITMWGraphicObjectInstance>(),
    comkit::Expose<CMapObjectInstance, ITMWReportObjectInstance>(),
    comkit::Expose<CMapObjectInstance, ITMWReportObjectInstanceEx>(),
    comkit::Expose<CMapObjectInstance, IDispatch>(),
    comkit::Expose<CMapObjectInstance, ITPersistXml>(),
    comkit::Expose<CMapObjectInstance, ISupportErrorInfo>(),
    comkit::Expose<CMapObjectInstance, ITMWObject>(),
    {nullptr, nullptr},
};

VELLUMARK_CLASS_CREATOR(MapObjectInstance, comkit::Creator<CMapObjectInstance>)
