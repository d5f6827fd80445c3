#include "src/formatting/RuntimeParagraphs.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

const comkit::InterfaceEntry* const CRuntimeParagraphs::kInterfaces =
    InterfaceTable<CRuntimeParagraphs, ITMWRuntimeParagraphs, comkit::Via<IDispatch, ITMWRuntimeParagraphs>,
                   ITPersistXml, ISupportErrorInfo, ITMWObject>::kEntries;

VELLUMARK_CLASS_CREATOR(RuntimeParagraphs, comkit::Creator<CRuntimeParagraphs>)
