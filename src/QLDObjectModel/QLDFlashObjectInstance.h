#pragma once
// A Flash object on the page (tag 112): the movie's location and parameters, and the id of
// the movie that the stream embeds when the definition says so.
#include "src/QLDObjectModel/QLDReportObjectInstance.h"

class CQLDReport;

class CQLDFlashObjectInstance : public CQLDReportObjectInstance {
public:
    CQLDFlashObjectInstance() : CQLDReportObjectInstance(mwObjectInstanceKindFlashObject) {}

    BOOL Read(CQLDFactory* factory, ITSLVReader* reader, StringArena* arena) override;
    BOOL CreateObject(ITMWReportObjectInstance** out) override;
    // The common properties, then the location and the parameter lists (arena pointers).
    BOOL ApplyCommonProperties(ITMWReportObjectInstance* object) override;

    USHORT ImageId() const { return imageId_; }
    const wchar_t* SWFLocation() const { return swfLocation_; }
    const _MWStringListNode* ParamNames() const { return paramNames_; }
    const _MWStringListNode* ParamValues() const { return paramValues_; }

private:
    USHORT unused_ = 0;
    const wchar_t* swfLocation_ = nullptr;
    USHORT imageId_ = 0;
    _MWStringListNode* paramNames_ = nullptr;
    _MWStringListNode* paramValues_ = nullptr;
    CQLDReport* report_ = nullptr;
};
