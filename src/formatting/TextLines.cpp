/*
 * Publishes the interfaces of the text-line collection, with IDispatch reached through
 * ITMWTextLines, and registers the creator for its class.
 */
#include "src/formatting/TextLines.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

const comkit::InterfaceEntry* const CTextLines::kInterfaces =
    InterfaceTable<CTextLines, ITMWTextLines, comkit::Via<IDispatch, ITMWTextLines>, ITPersistXml, ISupportErrorInfo,
                   ITMWObject>::kEntries;

VELLUMARK_CLASS_CREATOR(TextLines, comkit::Creator<CTextLines>)
