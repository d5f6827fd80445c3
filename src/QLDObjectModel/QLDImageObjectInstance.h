#pragma once
// What OLE objects, blob fields, charts and maps on the page share: the id of the picture they
// show and the report whose image tables hold it. Their build gives the object the common
// properties, then the picture.
#include "src/QLDObjectModel/QLDReportObjectInstance.h"

class CQLDReport;

class CQLDImageObjectInstance : public CQLDReportObjectInstance {
public:
    BOOL Read(CQLDFactory* factory, ITSLVReader* reader, StringArena* arena) override;
    // The common properties, then the picture: an enhanced metafile of the id wins over a
    // bitmap of the same id; a picture in neither table gives FALSE.
    BOOL ApplyCommonProperties(ITMWReportObjectInstance* object) override;

    USHORT ImageId() const { return imageId_; }
    const CQLDReport* Report() const { return report_; }

protected:
    explicit CQLDImageObjectInstance(MwObjectInstanceKindEnum kind) : CQLDReportObjectInstance(kind) {}
    // What a record reads between the hyperlink and the bookmark part.
    virtual BOOL ReadBeforeBookmark(ITSLVReader*) { return TRUE; }
    // Creates the object through Create, builds it, and hands it out when the build holds.
    template <class Create>
    BOOL BuildObject(ITMWReportObjectInstance** out, Create create) {
        if (!out) return FALSE;
        comkit::ComPtr<ITMWReportObjectInstance> object = create();
        if (!ApplyCommonProperties(object.Get())) return FALSE;
        *out = object.Detach();
        return TRUE;
    }

private:
    USHORT imageId_ = 0;
    CQLDReport* report_ = nullptr;
};
