#pragma once
// What subreports and on-demand subreports on the page share: the font colour by index and the
// tab text; each reads the rest of its record and sets its own properties.
#include "src/QLDObjectModel/QLDReportObjectInstance.h"

class CQLDSubreportObjectInstanceBase : public CQLDReportObjectInstance {
public:
    BOOL Read(CQLDFactory* factory, ITSLVReader* reader, StringArena* arena) override;
    virtual BOOL ReadSubreportPart(CQLDFactory* factory, ITSLVReader* reader, StringArena* arena) = 0;
    // The common properties, the font colour, the tab text and the subreport's name.
    virtual BOOL ApplySubreportProperties(ITMWReportObjectInstance* object);

    const wchar_t* TabText() const { return tabText_; }
    LONG FontColorIndex() const { return fontColor_; }

protected:
    CQLDSubreportObjectInstanceBase() : CQLDReportObjectInstance(mwObjectInstanceKindSubreportObject) {}
    // The object made by create, with the record's properties; handed out when they hold.
    template <class Create>
    BOOL BuildSubreport(ITMWReportObjectInstance** out, Create create) {
        if (!out) return FALSE;
        comkit::ComPtr<ITMWReportObjectInstance> object = create();
        if (!ApplySubreportProperties(object.Get())) return FALSE;
        *out = object.Detach();
        return TRUE;
    }

    const wchar_t* tabText_ = nullptr;

private:
    LONG fontColor_ = -1;
};
