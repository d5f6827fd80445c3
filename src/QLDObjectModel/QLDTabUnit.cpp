/*
 * Reads a tab unit's settings and run order, and later builds the runtime object with its runs.
 * The runs are not part of this record: they arrive one by one through AppendParagraphElement, so
 * CreateObject has to wait until the last has been added. Runs and order are passed on together
 * with an owner made for the arena.
 */
#include "src/QLDObjectModel/QLDTabUnit.h"

#include "comkit/ComPtr.h"
#include "src/QLDObjectModel/QLDArenaOwner.h"
#include "src/QLDObjectModel/QLDRead.h"
#include "src/base/StringArena.h"
#include "src/formatting/TabUnit.h"
#include "vellumark_internal.h"

BOOL CQLDTabUnit::Read(ITSLVReader* reader, StringArena* arena) {
    arena_ = arena;
    VARIANT_BOOL missing = VARIANT_FALSE;
    QLD_READ(reader->ReadInteger(&alignment_, &missing));
    QLD_READ(reader->ReadLength(&position_, &missing));
    QLD_READ(reader->ReadWord(&alignRunIndex_, &missing));
    QLD_READ(reader->ReadLong(&alignCharIndex_, &missing));
    QLD_READ(reader->ReadWord(&runCount_, &missing));
    // The record holds 16-bit entries but the order is kept as LONG, so 3 runs take 6 bytes in the
    // stream and 12 in the arena.
    auto order = static_cast<LONG*>(arena->Allocate(size_t(runCount_) * sizeof(LONG)));
    // A null result is a failure only when there are runs; with a count of 0 the loop below does
    // nothing.
    if (!order && runCount_) return FALSE;
    for (USHORT i = 0; i < runCount_; ++i) {
        USHORT entry = 0;
        QLD_READ(reader->ReadWord(&entry, &missing));
        order[i] = entry;
    }
    // Set after the last entry, so a read that fails midway leaves the pointer null and not at a
    // half-filled order.
    visualToLogical_ = order;
    return TRUE;
}

BOOL CQLDTabUnit::CreateObject(CQLDFactory* factory, ITMWTabUnit** out) {
    if (!out) return FALSE;
    comkit::ComObject<CTabUnit>* object = nullptr;
    THROW_IF_FAILED(comkit::ComObject<CTabUnit>::Create(&object));
    comkit::ComPtr<ITMWTabUnit> tabUnit(object);
    THROW_IF_FAILED(tabUnit->put_Alignment(static_cast<QvAlignmentEnum>(alignment_)));
    THROW_IF_FAILED(tabUnit->put_Position(position_));
    THROW_IF_FAILED(tabUnit->put_AlignRunIndex(alignRunIndex_));
    THROW_IF_FAILED(tabUnit->put_AlignCharIndex(alignCharIndex_));
    THROW_IF_FAILED(tabUnit->put_RunCount(runCount_));
    // A run naming no font colour keeps none; the build goes on either way.
    CQLDParagraphElement::ResolveFontColors(runs_.first, factory);
    comkit::ComPtr<ITMWTabUnitEx> tabUnitEx;
    THROW_IF_FAILED(tabUnit.As(tabUnitEx));
    comkit::ComPtr<IUnknown> owner = qld::NewArenaOwner(arena_);
    // Without an owner the runs are not handed over at all.
    THROW_IF_NULL_ALLOC(owner);
    THROW_IF_FAILED(tabUnitEx->setParagraphElementsAndOwner(runs_.first, runCount_, visualToLogical_, owner.Get()));
    *out = tabUnit.Detach();
    return TRUE;
}
