#pragma once
// One report of the stream (tags 3 and 5): what its sections and objects refer to by index.
#include <windows.h>

#include <memory>
#include <vector>

#include "tslv.h"

class CQLDReportObject;
class CQLDTotallerNodeID;
class CQLDSectionObject;

class CQLDReport {
public:
    CQLDReport();
    virtual ~CQLDReport();

    BOOL Read(ITSLVReader* reader);

    void AddReportObject(std::unique_ptr<CQLDReportObject> definition);
    // Definition i in filing order and TRUE; FALSE when i is out of range.
    BOOL GetReportObject(int i, CQLDReportObject** out) const;
    void AddTotallerNodeID(std::unique_ptr<CQLDTotallerNodeID> nodeId);
    void AddSectionObject(std::unique_ptr<CQLDSectionObject> section);
    // Node id i and TRUE; FALSE when i is out of range.
    BOOL GetTotallerNodeID(int i, CQLDTotallerNodeID** out) const;
    // Section definition i, or null out of range; TRUE in both cases.
    BOOL GetSectionObject(int i, CQLDSectionObject** out) const;

private:
    USHORT first_ = 0, second_ = 0;
    std::vector<std::unique_ptr<CQLDReportObject>> definitions_;
    std::vector<std::unique_ptr<CQLDTotallerNodeID>> nodeIds_;
    std::vector<std::unique_ptr<CQLDSectionObject>> sectionObjects_;
};
