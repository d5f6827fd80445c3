#pragma once
// A line of the page (tag 67): its two end points and, by index, its definition, object format
// and border, every index checked at the read. The page build makes its line object.
#include <windows.h>

#include "tslv.h"
#include "vellumark.h"

class CQLDAdornment;
class CQLDFactory;
class CQLDObjectFormat;
class CQLDReportObject;

class CQLDLineObjectInstance {
public:
    CQLDLineObjectInstance() = default;
    virtual ~CQLDLineObjectInstance() = default;
    CQLDLineObjectInstance(const CQLDLineObjectInstance&) = delete;
    CQLDLineObjectInstance& operator=(const CQLDLineObjectInstance&) = delete;

    virtual BOOL Read(CQLDFactory* factory, ITSLVReader* reader);
    // The end points, the definition's object name and the border's colour, style and thickness.
    // The object format's style sheet is not given: drawing objects take no borrowed names.
    BOOL ApplyDrawingProperties(ITMWDrawingObjectInstance* object) const;
    BOOL CreateObject(ITMWLineObjectInstance** out) const;

    POINT Start() const { return {startX_, startY_}; }
    POINT End() const { return {endX_, endY_}; }
    const CQLDReportObject* Definition() const { return definition_; }
    const CQLDObjectFormat* ObjectFormat() const { return objectFormat_; }
    const CQLDAdornment* Adornment() const { return adornment_; }

private:
    LONG startX_ = 0, startY_ = 0, endX_ = 0, endY_ = 0;
    CQLDReportObject* definition_ = nullptr;
    CQLDObjectFormat* objectFormat_ = nullptr;
    CQLDAdornment* adornment_ = nullptr;
};
