#include "src/formatting/RuntimeParagraphElements.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

const comkit::InterfaceEntry* const CRuntimeParagraphElements::kInterfaces =
    InterfaceTable<CRuntimeParagraphElements, ITMWRuntimeParagraphElements,
                   comkit::Via<IDispatch, ITMWRuntimeParagraphElements>, ITPersistXml, ISupportErrorInfo,
                   ITMWObject>::kEntries;

VELLUMARK_CLASS_CREATOR(RuntimeParagraphElements, comkit::Creator<CRuntimeParagraphElements>)
