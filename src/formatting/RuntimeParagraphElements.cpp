#include "src/formatting/RuntimeParagraphElements.h"

#include "src/base/ClassTable.h"

// Also the order that GetSupportedInterfaces lists.
const comkit::InterfaceEntry CRuntimeParagraphElements::kInterfaces[] = {
    comkit::Expose<CRuntimeParagraphElements, ITMWRuntimeParagraphElements>(),
    comkit::Expose<CRuntimeParagraphElements, IDispatch, ITMWRuntimeParagraphElements>(),
    comkit::Expose<CRuntimeParagraphElements, ITPersistXml>(),
    comkit::Expose<CRuntimeParagraphElements, ISupportErrorInfo>(),
    comkit::Expose<CRuntimeParagraphElements, ITMWObject>(),
    {nullptr, nullptr},
};

VELLUMARK_CLASS_CREATOR(RuntimeParagraphElements, comkit::Creator<CRuntimeParagraphElements>)
