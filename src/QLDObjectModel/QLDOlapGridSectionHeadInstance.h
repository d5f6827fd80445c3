#pragma once
// The section head of an OLAP grid (tag 85), attached to the grid instance just before it,
// with the cells that come while it is open.
#include <memory>
#include <vector>

#include "src/QLDObjectModel/QLDReportObjectInstance.h"

class CQLDOlapGridSectionHeadInstance : public CQLDReportObjectInstance {
public:
    CQLDOlapGridSectionHeadInstance() : CQLDReportObjectInstance(mwObjectInstanceKindOlapSectionHead) {}

    BOOL Read(CQLDFactory* factory, ITSLVReader* reader, StringArena* arena) override;
    BOOL CreateObject(ITMWReportObjectInstance** out) override;
    UINT GetKindNameId() const override { return 117; }
    // The common properties, then the cells.
    BOOL ApplyCommonProperties(ITMWReportObjectInstance* object) override;

    void AddCell(std::unique_ptr<CQLDReportObjectInstance> cell) { cells_.push_back(std::move(cell)); }
    size_t CellCount() const { return cells_.size(); }

private:
    std::vector<std::unique_ptr<CQLDReportObjectInstance>> cells_;
};
