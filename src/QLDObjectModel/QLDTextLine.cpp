#include "src/QLDObjectModel/QLDTextLine.h"

#include "comkit/ComPtr.h"
#include "src/QLDObjectModel/QLDArenaOwner.h"
#include "src/QLDObjectModel/QLDRead.h"
#include "src/base/StringArena.h"
#include "src/formatting/TextLine.h"
#include "vellumark_internal.h"

BOOL CQLDTextLine::Read(ITSLVReader* reader) {
    VARIANT_BOOL missing = VARIANT_FALSE;
    if (QLD_BYTES_REMAIN(reader)) QLD_READ(reader->ReadLong(&baseLine_, &missing));
    return TRUE;
}

void CQLDTextLine::AppendParagraphElement(_MWParagraphElement* run) {
    if (tabUnits_.empty())
        runs_.Append(run);
    else
        tabUnits_.back()->AppendParagraphElement(run);
}

BOOL CQLDTextLine::CreateObject(CQLDFactory* factory, ITMWTextLine** out) {
    if (!out) return FALSE;
    comkit::ComObject<CTextLine>* object = nullptr;
    THROW_IF_FAILED(comkit::ComObject<CTextLine>::Create(&object));
    comkit::ComPtr<ITMWTextLine> line(object);
    THROW_IF_FAILED(line->put_BaseLine(baseLine_));
    // A run naming no font colour keeps none; the build goes on either way.
    CQLDParagraphElement::ResolveFontColors(runs_.first, factory);
    comkit::ComPtr<IUnknown> owner = qld::NewArenaOwner(arena_);
    THROW_IF_NULL_ALLOC(owner);
    comkit::ComPtr<ITMWTextLineEx> lineEx;
    THROW_IF_FAILED(line.As(lineEx));
    THROW_IF_FAILED(lineEx->setParagraphElementsAndOwner(runs_.first, owner.Get()));
    comkit::ComPtr<ITMWTabUnits> tabUnits;
    THROW_IF_FAILED(line->get_TabUnits(tabUnits.Put()));
    if (!tabUnits) return FALSE;
    for (const auto& record : tabUnits_) {
        comkit::ComPtr<ITMWTabUnit> tabUnit;
        if (!record->CreateObject(factory, tabUnit.Put())) return FALSE;
        THROW_IF_FAILED(tabUnits->Add(tabUnit.Get()));
    }
    *out = line.Detach();
    return TRUE;
}
