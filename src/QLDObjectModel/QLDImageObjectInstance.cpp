/*
 * Reads the picture id that image-bearing objects share and remembers the current report, then
 * looks the picture up in that report at build time. The lookup waits until the build, so Read
 * does not notice an id without a picture.
 */
#include "src/QLDObjectModel/QLDImageObjectInstance.h"

#include "src/QLDObjectModel/QLDFactory.h"
#include "src/QLDObjectModel/QLDImage.h"
#include "src/QLDObjectModel/QLDRead.h"
#include "src/QLDObjectModel/QLDReport.h"

BOOL CQLDImageObjectInstance::Read(CQLDFactory* factory, ITSLVReader* reader, StringArena* arena) {
    if (!CQLDReportObjectInstance::Read(factory, reader, arena)) return FALSE;
    VARIANT_BOOL missing = VARIANT_FALSE;
    QLD_READ(reader->ReadWord(&imageId_, &missing));
    // ReadBeforeBookmark lets a derived record read its own fields at this place in the stream.
    if (!ReadToolTipText(reader, arena) || !ReadHyperLink(reader, arena) || !ReadBeforeBookmark(reader) ||
        !ReadReportPartBookmark(reader, arena))
        return FALSE;
    return factory->GetCurrentReport(&report_);
}

BOOL CQLDImageObjectInstance::ApplyCommonProperties(ITMWReportObjectInstance* object) {
    // report_ is null until a Read has succeeded in finding the report.
    if (!report_ || !CQLDReportObjectInstance::ApplyCommonProperties(object)) return FALSE;
    comkit::ComPtr<ITMWGraphicObjectInstance> graphic;
    THROW_IF_FAILED(object->QueryInterface(IID_ITMWGraphicObjectInstance, graphic.PutVoid()));
    CQLDImage* image = nullptr;
    if (!report_->GetMetafileImage(imageId_, &image) && !report_->GetBitmapImage(imageId_, &image)) return FALSE;
    image->ShowOn(graphic.Get());
    return TRUE;
}
