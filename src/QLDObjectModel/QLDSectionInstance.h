#pragma once
// A section of the current page (tag 46): its rectangle, colour and kind, and what it names
// of the current report (totaller node id, section definition) and of the factory (options).
#include <windows.h>

#include <memory>
#include <vector>

#include "tslv.h"
#include "vellumark.h"

class CQLDFactory;
class CQLDReportObjectInstance;
class CQLDSectionObject;
class CQLDSectionOptionsInstance;
class CQLDTotallerNodeID;
class StringArena;

class CQLDSectionInstance {
public:
    CQLDSectionInstance();
    virtual ~CQLDSectionInstance();
    CQLDSectionInstance(const CQLDSectionInstance&) = delete;
    CQLDSectionInstance& operator=(const CQLDSectionInstance&) = delete;

    BOOL Read(CQLDFactory* factory, ITSLVReader* reader, StringArena* arena);
    BOOL CreateObject(ITMWSectionInstance** out) const;

    void AddObjectInstance(std::unique_ptr<CQLDReportObjectInstance> instance);
    // Instance i and TRUE; FALSE when i is out of range.
    BOOL GetObjectInstance(int i, CQLDReportObjectInstance** out) const;
    BOOL GetLastObjectInstance(CQLDReportObjectInstance** out) const;
    size_t ObjectInstanceCount() const { return objects_.size(); }

    // The area-section kind of a stream's kind code (bits 0-6 of the kind byte); 0 for an unknown code.
    static LONG KindOfCode(BYTE code);

    LONG OffsetX() const { return x_; }
    LONG OffsetY() const { return y_; }
    LONG Width() const { return width_; }
    LONG Height() const { return height_; }
    ULONG BackgroundColor() const { return backgroundColor_; }
    LONG Kind() const { return kind_; }
    bool EnableUnderlaySection() const { return underlay_; }
    const CQLDTotallerNodeID* TotallerNodeID() const { return nodeId_; }
    const CQLDSectionObject* SectionObject() const { return sectionObject_; }
    const CQLDSectionOptionsInstance* SectionOptions() const { return options_; }

private:
    LONG x_ = 0, y_ = 0, width_ = 0, height_ = 0;
    ULONG backgroundColor_ = 0;
    LONG kind_ = 0;
    bool underlay_ = false;
    CQLDTotallerNodeID* nodeId_ = nullptr;
    CQLDSectionObject* sectionObject_ = nullptr;
    CQLDSectionOptionsInstance* options_ = nullptr;
    StringArena* arena_ = nullptr;
    std::vector<std::unique_ptr<CQLDReportObjectInstance>> objects_;
};
