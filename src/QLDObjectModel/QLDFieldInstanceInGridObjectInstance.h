#pragma once
// A field object in a cell of a cross-tab or OLAP grid (tag 58): a field instance with the
// cell's row and column, placed relative to the grid that was open when it was read.
#include "src/QLDObjectModel/QLDGridCell.h"
#include "src/QLDObjectModel/QLDFieldObjectInstance.h"

class CQLDFieldInstanceInGridObjectInstance : public CQLDFieldObjectInstance, public CQLDGridCell {
public:
    CQLDFieldInstanceInGridObjectInstance() : CQLDFieldObjectInstance(mwObjectInstanceKindFieldObjectInGrid) {}

    BOOL Read(CQLDFactory* factory, ITSLVReader* reader, StringArena* arena) override;
    BOOL CreateObject(ITMWReportObjectInstance** out) override;

protected:
    comkit::ComPtr<ITMWReportObjectInstance> NewPlainObject() const override;
    comkit::ComPtr<ITMWReportObjectInstance> NewNumericObject() const override;
};
