#pragma once
// A chart object: the common record, the image layer and the analysis layer.
#include "src/reportobjects/itmwgraphicobjectinstanceimpl.h"
#include "src/xml/TypeNames.h"

class CChartObjectInstance
    : public ReportObjectInstanceClass<
          CChartObjectInstance,
          ITMWAnalysisObjectInstanceImpl<CChartObjectInstance, mwObjectInstanceKindChartObject, ITMWChartObjectInstance>,
          ITMWChartObjectInstance> {
public:
    static const comkit::InterfaceEntry* const kInterfaces;
    static const wchar_t* XmlTypeName() { return XmlTypeNameOf(CLSID_ChartObjectInstance); }
};
