/*
 * Reads text and tab runs into arena records and links them into chains. A run passes through
 * stages: Create zeroes the record and parks the font-colour index in reserved, the text or tab
 * reader fills in the rest, and ResolveFontColors later turns the index into a pointer. Append
 * links runs through pNext, the same link that ResolveFontColors follows. Nothing here frees a
 * run, so runs, strings and flag arrays depend on the arena staying alive.
 */
#include "src/QLDObjectModel/QLDParagraphElement.h"

#include <cstring>

#include "src/QLDObjectModel/QLDFactory.h"
#include "src/QLDObjectModel/QLDRead.h"
#include "src/base/StringArena.h"

namespace {

// n per-character entries from (n + 7) / 8 flag bytes: 1 where the character's bit is clear.
BOOL ReadFlagGroup(ITSLVReader* reader, StringArena* arena, USHORT n, char** out) {
    // Asks for one byte when n is 0, so that an empty group still gets a pointer and null means
    // only a failed allocation.
    auto entries = static_cast<char*>(arena->Allocate(n ? n : 1));
    if (!entries) return FALSE;
    VARIANT_BOOL missing = VARIANT_FALSE;
    // With n = 10, (10 + 7) / 8 gives 2 bytes: the first fills entries 0 to 7, the second entries
    // 8 and 9, and the inner bound skips its other six bits. The sum is done in int, so n = 65535
    // doesn't wrap.
    for (USHORT byteIndex = 0; byteIndex < (n + 7) / 8; ++byteIndex) {
        BYTE bits = 0;
        QLD_READ(reader->ReadByte(&bits, &missing));
        for (int bit = 0; bit < 8 && byteIndex * 8 + bit < n; ++bit)
            entries[byteIndex * 8 + bit] = qld::Bit(bits, bit) ? 0 : 1;
    }
    *out = entries;
    return TRUE;
}

}  // namespace

void QLDRunChain::Append(_MWParagraphElement* run) {
    // A null last marks an empty chain. The new run's pNext isn't touched here; it is null because
    // Create zeroes the record, and that ends the chain.
    if (last)
        last->pNext = run;
    else
        first = run;
    last = run;
}

BOOL CQLDParagraphElement::Create(ITSLVReader* reader, StringArena* arena, _MWParagraphElement** out) {
    *out = nullptr;
    VARIANT_BOOL missing = VARIANT_FALSE;
    USHORT fontColor = 0;
    QLD_READ(reader->ReadWord(&fontColor, &missing));
    auto run = static_cast<_MWParagraphElement*>(arena->Allocate(sizeof(_MWParagraphElement)));
    if (!run) return FALSE;
    // Fields that the record doesn't carry must read as 0 or null, and later code relies on it for
    // pNext.
    std::memset(run, 0, sizeof *run);
    run->reserved = fontColor;
    *out = run;
    return TRUE;
}

BOOL CQLDParagraphElement::ResolveFontColors(_MWParagraphElement* first, CQLDFactory* factory) {
    for (_MWParagraphElement* run = first; run; run = run->pNext) {
        // A negative index fails the call, though earlier runs in the chain already have their
        // pointers.
        if (run->reserved < 0) return FALSE;
        comkit::ComPtr<ITMWRuntimeFontColor> fontColor;
        THROW_IF_FAILED(factory->GetFontColorObject(run->reserved, fontColor.Put()));
        // The local smart pointer gives up its reference at the end of each pass, so the run only
        // borrows the object. The index stays in reserved, so the chain can be resolved again.
        run->pFontColor = fontColor.Get();
    }
    return TRUE;
}

BOOL CQLDTextElement::Read(ITSLVReader* reader, StringArena* arena, _MWParagraphElement** out) {
    // Filled through a local pointer, so the caller receives the run only once all of it has been
    // read.
    _MWParagraphElement* run = nullptr;
    if (!CQLDParagraphElement::Create(reader, arena, &run)) return FALSE;
    VARIANT_BOOL missing = VARIANT_FALSE;
    const wchar_t* text = nullptr;
    QLD_READ_STRING(reader, arena, &text);
    run->pText = const_cast<LPWSTR>(text);
    if (QLD_BYTES_REMAIN(reader)) {
        LONG spacing = 0;
        QLD_READ(reader->ReadLong(&spacing, &missing));
        // The cast keeps the bits of a negative spacing: -1 becomes 4294967295.
        run->CharacterSpacing = static_cast<ULONG>(spacing);
    }
    if (QLD_BYTES_REMAIN(reader)) {
        BYTE flags = 0;
        QLD_READ(reader->ReadByte(&flags, &missing));
        run->RightToLeftReading = qld::Bit(flags, 0) ? 1 : 0;
        USHORT n = 0;
        QLD_READ(reader->ReadWord(&n, &missing));
        // The count is the length of both arrays that follow. A run without this group keeps a
        // count of 0 and two null pointers.
        run->arraySize = n;
        if (!ReadFlagGroup(reader, arena, n, &run->pNeedsToJoinTheNext)) return FALSE;
        if (!ReadFlagGroup(reader, arena, n, &run->pIsWhiteSpace)) return FALSE;
    }
    const wchar_t* hyperlink = nullptr;
    if (!QLD_READ_OPTIONAL_STRING(reader, arena, &hyperlink)) return FALSE;
    run->pEmbeddedHyperlink = const_cast<LPWSTR>(hyperlink);
    *out = run;
    return TRUE;
}

BOOL CQLDTabElement::Read(ITSLVReader* reader, StringArena* arena, _MWParagraphElement** out) {
    // The caller's pointer is passed straight on, as nothing after Create can fail.
    if (!CQLDParagraphElement::Create(reader, arena, out)) return FALSE;
    (*out)->isTabElement = 1;
    return TRUE;
}
