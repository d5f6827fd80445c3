/*
 * Lists the interfaces the section collection answers to and hands its creator to the class table;
 * the collection behaviour comes from the base template.
 */
#include "src/page/SectionInstances.h"

#include "src/base/ClassTable.h"
#include "src/base/InterfaceTable.h"

const comkit::InterfaceEntry* const CSectionInstances::kInterfaces =
    InterfaceTable<CSectionInstances, ITMWSectionInstances, comkit::Via<IDispatch, ITMWSectionInstances>, ITPersistXml,
                   ISupportErrorInfo, ITMWObject>::kEntries;

VELLUMARK_CLASS_CREATOR(SectionInstances, comkit::Creator<CSectionInstances>)
