#pragma once
// A subreport's definition (tag 42): the subreport's name and, when the stream gives none, a
// tool-tip text made of the localised kind name and that name ("Subreport:Orders").
#include "src/QLDObjectModel/QLDReportObject.h"

class CQLDFactory;

class CQLDSubreportObject : public CQLDReportObject {
public:
    static constexpr LONG kKindCode = 3;

    explicit CQLDSubreportObject(CQLDFactory* factory) : CQLDReportObject(kKindCode), factory_(factory) {}

    BOOL Read(ITSLVReader* reader, StringArena* arena) override;
    // The stream's text, else the composed one, made once and kept in the arena; null when the
    // arena has no room.
    const wchar_t* GetToolTipText() const override;

    const wchar_t* SubreportName() const { return subreportName_; }

private:
    const wchar_t* subreportName_ = nullptr;
    StringArena* arena_ = nullptr;
    CQLDFactory* factory_;
    mutable const wchar_t* composedToolTip_ = nullptr;
};
