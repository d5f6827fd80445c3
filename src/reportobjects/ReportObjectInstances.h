#pragma once
// The report objects of a section, of a cross-tab grid or of an OLAP section heading.
#include "src/shapes/collectionclass.h"

class CReportObjectInstances : public PersistentCollection<CReportObjectInstances, ITMWReportObjectInstances, ITMWReportObjectInstance> {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static constexpr const wchar_t* kItemTag = L"ReportObjectInstance";
    static constexpr LONG kInitialCapacity = 64;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_ReportObjectInstances); }
};
