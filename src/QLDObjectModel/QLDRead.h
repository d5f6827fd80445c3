#pragma once
// What every page-stream record's Read repeats. A failed reader call is raised as a located
// error naming the record's source file; a value the record does not hold rejects the record,
// and so the stream. The macros expect a local `VARIANT_BOOL missing`.
#include <windows.h>

#include "tslv.h"
#include "vask_util/ta_error.h"

class StringArena;

#define QLD_READ(call)                                              \
    do {                                                            \
        THROW_IF_FAILED(call);                                      \
        if (missing) ::qld::RejectRecord(::qld::kValueDoesNotFit); \
    } while (0)

// True when the current record still holds bytes: an optional trailing field follows.
#define QLD_BYTES_REMAIN(reader) ::qld::BytesRemain((reader), VASK_FILE, __LINE__)

// Reads a string into *field, a pointer into the arena (a null string leaves it as it was).
#define QLD_READ_STRING(reader, arena, field) QLD_READ(::qld::ReadString((reader), (arena), (field), &missing))

// A trailing string that the record may not carry: read only while bytes remain; the record
// is rejected when it ends inside it.
#define QLD_READ_OPTIONAL_STRING(reader, arena, field) \
    ::qld::ReadOptionalString((reader), (arena), (field), VASK_FILE, __LINE__)

namespace qld {

// A record that cannot be read or filed: raised where the reason is found (a static text),
// turned by the record loop into the stream's failure, which names the record.
struct RecordRejected {
    const wchar_t* reason;
};
extern const wchar_t kValueDoesNotFit[];
[[noreturn]] inline void RejectRecord(const wchar_t* reason) { throw RecordRejected{reason}; }

bool BytesRemain(ITSLVReader* reader, const wchar_t* file, int line);
HRESULT ReadString(ITSLVReader* reader, StringArena* arena, const wchar_t** field, VARIANT_BOOL* missing);
// A raw value as the report engine's field-value type says, into *rawValue (replacing what it
// held); FALSE for types no VARIANT here can hold (blobs, unknown).
BOOL ReadRawValue(ITSLVReader* reader, StringArena* arena, LONG fieldValueType, VARIANT* rawValue);
BOOL ReadOptionalString(ITSLVReader* reader, StringArena* arena, const wchar_t** field, const wchar_t* file, int line);

inline bool Bit(unsigned value, int bit) { return ((value >> bit) & 1) != 0; }

}  // namespace qld
