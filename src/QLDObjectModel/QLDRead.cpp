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

}  // namespace qld
