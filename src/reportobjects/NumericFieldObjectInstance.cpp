#include "src/reportobjects/NumericFieldObjectInstance.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

const comkit::InterfaceEntry* const CNumericFieldObjectInstance::kInterfaces =
    InterfaceTable<CNumericFieldObjectInstance, ITMWNumericFieldObjectInstance, ITMWNumericFieldObjectInstanceEx,
                   ITMWFieldObjectInstance, ITMWFieldObjectInstanceEx, ITMWReportObjectInstance,
                   ITMWReportObjectInstanceEx, IDispatch, ITPersistXml, ISupportErrorInfo, ITMWObject,
                   comkit::Unlisted<IMWFieldStringsTarget>>::kEntries;

VELLUMARK_CLASS_CREATOR(NumericFieldObjectInstance, comkit::Creator<CNumericFieldObjectInstance>)
