#include "src/formatting/RuntimeParagraphs.h"

#include "src/base/ClassTable.h"

// Also the order that GetSupportedInterfaces lists.
const comkit::InterfaceEntry CRuntimeParagraphs::kInterfaces[] = {
    comkit::Expose<CRuntimeParagraphs, ITMWRuntimeParagraphs>(),
    comkit::Expose<CRuntimeParagraphs, IDispatch, ITMWRuntimeParagraphs>(),
    comkit::Expose<CRuntimeParagraphs, ITPersistXml>(),
    comkit::Expose<CRuntimeParagraphs, ISupportErrorInfo>(),
    comkit::Expose<CRuntimeParagraphs, ITMWObject>(),
    {nullptr, nullptr},
};

VELLUMARK_CLASS_CREATOR(RuntimeParagraphs, comkit::Creator<CRuntimeParagraphs>)
