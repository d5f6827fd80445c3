#include "src/reportobjects/MapObjectInstance.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

const comkit::InterfaceEntry* const CMapObjectInstance::kInterfaces =
    InterfaceTable<CMapObjectInstance, ITMWMapObjectInstance, ITMWAnalysisObjectInstance, ITMWGraphicObjectInstance,
                   ITMWReportObjectInstance, ITMWReportObjectInstanceEx, IDispatch, ITPersistXml, ISupportErrorInfo,
                   ITMWObject>::kEntries;

VELLUMARK_CLASS_CREATOR(MapObjectInstance, comkit::Creator<CMapObjectInstance>)
