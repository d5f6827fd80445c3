#include "src/QLDObjectModel/QLDRead.h"

#include "src/QLDObjectModel/SeqStringHelper.h"

namespace qld {

bool BytesRemain(ITSLVReader* reader, const wchar_t* file, int line) {
    ULONG remaining = 0;
    vask::ThrowIfFailed(file, line, reader->GetRemainingLength(&remaining));
    return remaining > 0;
}

HRESULT ReadString(ITSLVReader* reader, StringArena* arena, const wchar_t** field, VARIANT_BOOL* missing) {
    SeqStringHelper sink(field, arena);
    return reader->ReadString(&sink, missing);
}

BOOL ReadOptionalString(ITSLVReader* reader, StringArena* arena, const wchar_t** field, const wchar_t* file, int line) {
    if (!BytesRemain(reader, file, line)) return TRUE;
    VARIANT_BOOL missing = VARIANT_FALSE;
    vask::ThrowIfFailed(file, line, ReadString(reader, arena, field, &missing));
    return !missing;
}

}  // namespace qld
