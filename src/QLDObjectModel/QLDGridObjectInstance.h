#pragma once
// A cross-tab or OLAP grid on the page (tag 52, closed by tag 53): its rows, columns and labels
// in stream order, its grid lines and its cells; with a section head attached (tag 85) it
// builds an OLAP grid of that head and a cross-tab grid part.
#include <memory>
#include <vector>

#include "src/QLDObjectModel/QLDGridArea.h"
#include "src/QLDObjectModel/QLDGridLine.h"
#include "src/QLDObjectModel/QLDReportObjectInstance.h"

class CQLDOlapGridSectionHeadInstance;

class CQLDGridObjectInstance : public CQLDReportObjectInstance {
public:
    CQLDGridObjectInstance();
    ~CQLDGridObjectInstance() override;

    BOOL Read(CQLDFactory* factory, ITSLVReader* reader, StringArena* arena) override;
    BOOL CreateObject(ITMWReportObjectInstance** out) override;
    UINT GetKindNameId() const override { return head_ ? 116 : 111; }

    void AddArea(std::unique_ptr<CQLDGridArea> area) { areas_.push_back(std::move(area)); }
    void AddGridLine(std::unique_ptr<QLDGridLineInstanceRecord> line) { lines_.push_back(std::move(line)); }
    void AddCell(std::unique_ptr<CQLDReportObjectInstance> cell) { cells_.push_back(std::move(cell)); }
    // Attaches head in place of an earlier one, which is handed back.
    std::unique_ptr<CQLDOlapGridSectionHeadInstance> AttachSectionHead(
        std::unique_ptr<CQLDOlapGridSectionHeadInstance> head);

    // The origin of an OLAP grid's grid part: the position of the labels of the first row and
    // of the first column, else the grid's own.
    POINT GetGridOrigin() const;
    // Builds and adds the areas, grid lines and cells, the areas and lines relative to origin.
    BOOL FillCrossTab(ITMWReportObjectInstance* crossTab, POINT origin) const;

private:
    BOOL CreateOlapObject(ITMWReportObjectInstance** out);

    std::vector<std::unique_ptr<CQLDGridArea>> areas_;
    std::vector<std::unique_ptr<QLDGridLineInstanceRecord>> lines_;
    std::vector<std::unique_ptr<CQLDReportObjectInstance>> cells_;
    std::unique_ptr<CQLDOlapGridSectionHeadInstance> head_;
    LONG unused_[4] = {};
};
