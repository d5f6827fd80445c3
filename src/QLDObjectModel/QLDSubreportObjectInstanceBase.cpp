/*
 * Reads what both kinds of subreport record share and applies it to the built object. Read takes
 * the common fields and the font colour index, then leaves the rest of the record to the derived
 * class through ReadSubreportPart. The index is turned into a font colour object in
 * ApplySubreportProperties, at build time.
 */
#include "src/QLDObjectModel/QLDSubreportObjectInstanceBase.h"

#include "src/QLDObjectModel/QLDFactory.h"
#include "src/QLDObjectModel/QLDRead.h"
#include "src/QLDObjectModel/QLDSubreportObject.h"

BOOL CQLDSubreportObjectInstanceBase::Read(CQLDFactory* factory, ITSLVReader* reader, StringArena* arena) {
    if (!CQLDReportObjectInstance::Read(factory, reader, arena)) return FALSE;
    VARIANT_BOOL missing = VARIANT_FALSE;
    USHORT index = 0;
    QLD_READ(reader->ReadWord(&index, &missing));
    // The unsigned 16-bit index is widened, so 65535 stays positive and cannot be mistaken for the
    // initial -1, which means that no index was read.
    fontColor_ = index;
    return ReadSubreportPart(factory, reader, arena);
}

BOOL CQLDSubreportObjectInstanceBase::ApplySubreportProperties(ITMWReportObjectInstance* object) {
    if (!object || !ApplyCommonProperties(object)) return FALSE;
    comkit::ComPtr<ITMWSubreportObjectInstanceBase> subreport;
    comkit::ComPtr<ITMWSubreportObjectInstanceBaseEx> subreportEx;
    THROW_IF_FAILED(object->QueryInterface(IID_ITMWSubreportObjectInstanceBase, subreport.PutVoid()));
    THROW_IF_FAILED(object->QueryInterface(IID_ITMWSubreportObjectInstanceBaseEx, subreportEx.PutVoid()));
    if (fontColor_ >= 0) {
        // An index past the font colours gives none.
        comkit::ComPtr<ITMWRuntimeFontColor> fontColor;
        THROW_IF_FAILED(factory_->GetFontColorObject(fontColor_, fontColor.Put()));
        THROW_IF_FAILED(subreport->put_FontColor(fontColor.Get()));
    }
    // Called with null as well, when the record had no tab text.
    THROW_IF_FAILED(subreportEx->setTabText(const_cast<LPWSTR>(tabText_)));
    // The kind code is checked before the cast, since the definition may be of another kind that
    // has no subreport name.
    if (definition_ && definition_->KindCode() == CQLDSubreportObject::kKindCode) {
        const auto* definition = static_cast<const CQLDSubreportObject*>(definition_);
        THROW_IF_FAILED(subreportEx->setSubreportName(const_cast<LPWSTR>(definition->SubreportName())));
    }
    return TRUE;
}
