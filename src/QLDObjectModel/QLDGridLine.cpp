/*
 * Reads grid-line styles and the grid lines that use them, and builds line objects from the
 * latter. A line names its style by index; the factory resolves it while reading, so a style has
 * to be known to the factory before the first line that names it.
 */
#include "src/QLDObjectModel/QLDGridLine.h"

#include "comkit/ComPtr.h"
#include "comkit/Object.h"
#include "src/reportobjects/grid/GridLineInstance.h"
#include "src/QLDObjectModel/QLDFactory.h"
#include "src/QLDObjectModel/QLDRead.h"

BOOL ReadGridLineRecord(QLDGridLineRecord* record, ITSLVReader* reader) {
    VARIANT_BOOL missing = VARIANT_FALSE;
    // The style comes before the colour in the stream, the reverse of the struct's order.
    QLD_READ(reader->ReadInteger(&record->lineStyle, &missing));
    QLD_READ(reader->ReadUInt32(&record->lineColor, &missing));
    return TRUE;
}

BOOL ReadGridLineInstanceRecord(QLDGridLineInstanceRecord* record, CQLDFactory* factory, ITSLVReader* reader) {
    VARIANT_BOOL missing = VARIANT_FALSE;
    QLD_READ(reader->ReadPoint(&record->startX, &record->startY, &missing));
    QLD_READ(reader->ReadPoint(&record->endX, &record->endY, &missing));
    USHORT index = 0;
    QLD_READ(reader->ReadWord(&index, &missing));
    QLDGridLineRecord* style = nullptr;
    if (!factory->GetGridLine(index, &style)) return FALSE;
    // The record points at the factory's style and does not own it, so the style must outlive the
    // record.
    record->gridLine = style;
    return TRUE;
}

HRESULT CreateGridLineInstanceObject(const QLDGridLineInstanceRecord* record, POINT origin,
                                     ITMWGridLineInstance** out) {
    // gridLine is tested too, since its colour and style are read below.
    if (!record || !out || !record->gridLine) return E_INVALIDARG;
    *out = nullptr;
    comkit::ComObject<CGridLineInstance>* created = nullptr;
    THROW_IF_FAILED(comkit::ComObject<CGridLineInstance>::Create(&created));
    comkit::ComPtr<ITMWGridLineInstance> line(created);
    // With origin x 500, a line from x 700 to x 900 is stored as 200 to 400.
    THROW_IF_FAILED(line->put_StartX(record->startX - origin.x));
    THROW_IF_FAILED(line->put_StartY(record->startY - origin.y));
    THROW_IF_FAILED(line->put_EndX(record->endX - origin.x));
    THROW_IF_FAILED(line->put_EndY(record->endY - origin.y));
    THROW_IF_FAILED(line->put_LineColor(record->gridLine->lineColor));
    THROW_IF_FAILED(line->put_LineStyle(static_cast<QvLineStyleEnum>(record->gridLine->lineStyle)));
    *out = line.Detach();
    return S_OK;
}
