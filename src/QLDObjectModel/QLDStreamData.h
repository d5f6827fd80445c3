#pragma once
// What both stream factories do around their records: take the byte array out of the host's
// VARIANT, open the outside byte array's stream over it, walk the records through the reader,
// and hand the view context and debug information built from their records to the result.
#include <windows.h>
#include <oleauto.h>

#include "comkit/ComPtr.h"
#include "src/QLDObjectModel/QLDRead.h"
#include "tslv.h"
#include "vask_util/ta_error.h"
#include "vellumark.h"

struct QLDDebugInformationRecord;
struct QLDViewContextRecord;
class StringArena;

namespace qld {

// The caller's bytes: a one-dimensional VT_UI1 SAFEARRAY, directly or by reference (script
// clients pass a variable as a reference to a VARIANT). Anything else is raised as E_INVALIDARG
// with a description that names `what` ("page", "group-tree").
SAFEARRAY* StreamBytesOf(const VARIANT& data, const wchar_t* what);

// A stream over the bytes, through the outside byte array. Each failure is raised at its
// place, the stream query included: a reader is never attached to a null stream.
comkit::ComPtr<IStream> OpenByteStream(SAFEARRAY* bytes);

// Creates the reader on first use and attaches it to the stream.
void AttachReader(comkit::ComPtr<ITSLVReader>& reader, IStream* stream);
// Steps over what the current record has left.
void SkipRecordBody(ITSLVReader* reader);

// The failures of the record loop, raised as located errors that name the stream (`what`:
// "page", "group-tree") and the record by its number (from 1), byte offset and tag: a record
// the reader cannot frame keeps the reader's HRESULT; a rejected one is E_FAIL.
[[noreturn]] void RaiseUnreadableRecord(ITSLVReader* reader, const wchar_t* what, ULONG number, HRESULT hr);
[[noreturn]] void RaiseRejectedRecord(ITSLVReader* reader, const wchar_t* what, ULONG number, USHORT tag,
                                      const wchar_t* reason);

// The record loop over an attached reader. dispatch(tag, &done, &skip) reads one record; a
// record it rejects (FALSE, for `falseReason`, or RecordRejected) is raised with its tag in
// *rejectedTag. The end of the data ends the loop like an end record.
template <class Tag, class Dispatch>
HRESULT ReadRecords(ITSLVReader* reader, const wchar_t* what, const wchar_t* falseReason, Tag* rejectedTag,
                    Dispatch&& dispatch) {
    for (ULONG number = 1;; ++number) {
        USHORT tag = 0;
        VARIANT_BOOL end = VARIANT_FALSE;
        HRESULT hr = reader->NextRecord(&tag, &end);
        if (FAILED(hr)) RaiseUnreadableRecord(reader, what, number, hr);
        if (end) return S_OK;
        BOOL done = FALSE, skip = FALSE;
        const wchar_t* reason = falseReason;
        BOOL accepted = FALSE;
        try {
            accepted = dispatch(tag, &done, &skip);
        } catch (const RecordRejected& rejected) {
            reason = rejected.reason;
        }
        if (!accepted) {
            *rejectedTag = tag;
            RaiseRejectedRecord(reader, what, number, tag, reason);
        }
        if (done) return S_OK;
        if (skip) SkipRecordBody(reader);
    }
}

// Builds the objects of the records that are there and hands them to target's IMWDebugInfo.
// Each object holds the arena of the records' texts, since a host may keep it longer than target.
HRESULT AttachViewContextAndDebugInformation(IUnknown* target, const QLDViewContextRecord* viewContext,
                                             const QLDDebugInformationRecord* debugInformation, StringArena* arena);

}  // namespace qld
