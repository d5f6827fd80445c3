#include "src/formatting/TextLines.h"

#include "src/base/ClassTable.h"

// Also the order that GetSupportedInterfaces lists.
const comkit::InterfaceEntry CTextLines::kInterfaces[] = {
    comkit::Expose<CTextLines, ITMWTextLines>(),
    comkit::Expose<CTextLines, IDispatch, ITMWTextLines>(),
    comkit::Expose<CTextLines, ITPersistXml>(),
    comkit::Expose<CTextLines, ISupportErrorInfo>(),
    comkit::Expose<CTextLines, ITMWObject>(),
    {nullptr, nullptr},
};

VELLUMARK_CLASS_CREATOR(TextLines, comkit::Creator<CTextLines>)
