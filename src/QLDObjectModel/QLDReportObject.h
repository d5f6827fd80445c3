#pragma once
// A report object's definition, stated once per report: its default position and size, its
// tool-tip text and name. Each kind of report object has a record class of its own on this
// base; instance records name their definition by its position in the report's list.
#include <windows.h>

#include "tslv.h"

class StringArena;

class CQLDReportObject {
public:
    explicit CQLDReportObject(LONG kindCode) : kindCode_(kindCode) {}
    virtual ~CQLDReportObject() = default;
    CQLDReportObject(const CQLDReportObject&) = delete;
    CQLDReportObject& operator=(const CQLDReportObject&) = delete;

    // The common part (position, size, rectangle); a derived class reads its own fields after it.
    virtual BOOL Read(ITSLVReader* reader, StringArena* arena);
    virtual const wchar_t* GetToolTipText() const { return toolTipText_; }
    virtual BOOL IsAnalysisObject() const { return FALSE; }

    BOOL ReadToolTipText(ITSLVReader* reader, StringArena* arena);
    BOOL ReadObjectName(ITSLVReader* reader, StringArena* arena);

    LONG KindCode() const { return kindCode_; }
    POINT Position() const { return {x_, y_}; }
    SIZE Size() const { return {width_, height_}; }
    const wchar_t* ObjectName() const { return objectName_; }

private:
    LONG x_ = 0, y_ = 0, width_ = 0, height_ = 0;
    LONG rectangle_[4] = {};
    const wchar_t* toolTipText_ = nullptr;
    const wchar_t* objectName_ = nullptr;
    LONG kindCode_;
};
