/*
 * Lists the interfaces of a field object, including the companion interface for field names and a
 * strings target marked as unlisted, and hands its creator to the class table.
 */
#include "src/reportobjects/FieldObjectInstance.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

const comkit::InterfaceEntry* const CFieldObjectInstance::kInterfaces =
    InterfaceTable<CFieldObjectInstance, ITMWFieldObjectInstance, ITMWFieldObjectInstanceEx, ITMWReportObjectInstance,
                   ITMWReportObjectInstanceEx, IDispatch, ITPersistXml, ISupportErrorInfo, ITMWObject,
                   comkit::Unlisted<IMWFieldStringsTarget>>::kEntries;

VELLUMARK_CLASS_CREATOR(FieldObjectInstance, comkit::Creator<CFieldObjectInstance>)
