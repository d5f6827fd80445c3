/*
 * Reads a drawn line's end points and resolves its definition, object format and border from
 * indexes, then copies them to a line object. Read stores plain pointers to records held
 * elsewhere, so those must outlive this one. CreateObject hands the object out only after
 * ApplyDrawingProperties has succeeded.
 */
#include "src/QLDObjectModel/QLDLineObjectInstance.h"

#include "comkit/ComPtr.h"
#include "comkit/Object.h"
#include "src/reportobjects/LineObjectInstance.h"
#include "src/QLDObjectModel/QLDAdornment.h"
#include "src/QLDObjectModel/QLDFactory.h"
#include "src/QLDObjectModel/QLDLineObject.h"
#include "src/QLDObjectModel/QLDRead.h"
#include "src/QLDObjectModel/QLDReport.h"

BOOL CQLDLineObjectInstance::Read(CQLDFactory* factory, ITSLVReader* reader) {
    if (!factory) return FALSE;
    VARIANT_BOOL missing = VARIANT_FALSE;
    QLD_READ(reader->ReadPoint(&startX_, &startY_, &missing));
    QLD_READ(reader->ReadPoint(&endX_, &endY_, &missing));
    USHORT index = 0;
    QLD_READ(reader->ReadWord(&index, &missing));
    CQLDReport* report = nullptr;
    // The definition's index is looked up in the current report, while the format and border below
    // come from the factory. The same variable serves all three, so each lookup must come before
    // the next read.
    if (!factory->GetCurrentReport(&report) || !report->GetReportObject(index, &definition_)) return FALSE;
    QLD_READ(reader->ReadWord(&index, &missing));
    if (!factory->GetObjectFormat(index, &objectFormat_)) return FALSE;
    // Unlike a report object's border, a drawing's border must be there: it is all it shows.
    QLD_READ(reader->ReadWord(&index, &missing));
    return factory->GetAdornment(index, &adornment_);
}

BOOL CQLDLineObjectInstance::ApplyDrawingProperties(ITMWDrawingObjectInstance* object) const {
    if (!object) return FALSE;
    // The points are passed on as read, with no origin taken off.
    THROW_IF_FAILED(object->put_StartX(startX_));
    THROW_IF_FAILED(object->put_StartY(startY_));
    THROW_IF_FAILED(object->put_EndX(endX_));
    THROW_IF_FAILED(object->put_EndY(endY_));
    // The cast only fits the setter's parameter type.
    if (definition_) THROW_IF_FAILED(object->put_ObjectName(const_cast<BSTR>(definition_->ObjectName())));
    if (adornment_) {
        THROW_IF_FAILED(object->put_LineColor(adornment_->BorderColor()));
        // The kind code is tested before the cast, as definition_ may be another kind of report
        // object. A box, code 11, fails the test and takes the left border's style even when its
        // flag is set.
        const bool fromTop = definition_ && definition_->KindCode() == CQLDLineObject::kKindCode &&
                             static_cast<const CQLDLineObject*>(definition_)->LineStyleFromTopBorder();
        // A line, code 10, takes the top style if its flag is set and the left style otherwise.
        const LONG style = fromTop ? adornment_->TopLineStyle() : adornment_->LeftLineStyle();
        THROW_IF_FAILED(object->put_LineStyle(static_cast<QvLineStyleEnum>(style)));
        THROW_IF_FAILED(object->put_LineThickness(adornment_->LineThickness()));
    }
    return TRUE;
}

BOOL CQLDLineObjectInstance::CreateObject(ITMWLineObjectInstance** out) const {
    if (!out) return FALSE;
    comkit::ComObject<CLineObjectInstance>* created = nullptr;
    THROW_IF_FAILED(comkit::ComObject<CLineObjectInstance>::Create(&created));
    comkit::ComPtr<ITMWLineObjectInstance> line(created);
    if (!ApplyDrawingProperties(line.Get())) return FALSE;
    *out = line.Detach();
    return TRUE;
}
