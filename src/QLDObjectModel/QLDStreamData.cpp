/*
 * Turns a host's VARIANT into a stream of bytes for the record reader, and passes the objects
 * built from view context and debug records to a target. StreamBytesOf finds the array,
 * OpenByteStream wraps it, and AttachReader binds a reader that is created once and reused for
 * later streams. Failures leave as exceptions, so callers need no check between the steps.
 */
#include "src/QLDObjectModel/QLDStreamData.h"

#include <string>

#include "OutsideComponents.h"
#include "quorbase.h"
#include "src/QLDObjectModel/QLDDebugInformation.h"
#include "src/QLDObjectModel/QLDViewContext.h"
#include "src/base/ActivationScope.h"
#include "vask_util/ta_error.h"
#include "vellumark_internal.h"

namespace qld {

// The result is borrowed: it is the array inside the VARIANT, not a copy, so the VARIANT must stay
// alive while the array is in use.
SAFEARRAY* StreamBytesOf(const VARIANT& data, const wchar_t* what) {
    const VARIANT* v = &data;
    // One level of reference is unwrapped; a reference to a further reference matches neither form
    // below and is raised.
    if (V_VT(v) == (VT_BYREF | VT_VARIANT) && V_VARIANTREF(v)) v = V_VARIANTREF(v);
    SAFEARRAY* bytes = nullptr;
    if (V_VT(v) == (VT_ARRAY | VT_UI1))
        bytes = V_ARRAY(v);
    else if (V_VT(v) == (VT_BYREF | VT_ARRAY | VT_UI1) && V_ARRAYREF(v))
        bytes = *V_ARRAYREF(v);
    // Also catches a VARIANT of the right type whose array pointer is null.
    if (!bytes || SafeArrayGetDim(bytes) != 1) {
        std::wstring text = std::wstring(L"The ") + what + L" data must be a one-dimensional array of bytes.";
        vask::ThrowComError(0, E_INVALIDARG, text.c_str(), VASK_FILE, __LINE__, nullptr);
    }
    return bytes;
}

comkit::ComPtr<IStream> OpenByteStream(SAFEARRAY* bytes) {
    comkit::ComPtr<ByteArray> byteArray;
    THROW_IF_FAILED(ActivationScope::CreateInstance(outside::CLSID_ByteArray, CLSCTX_ALL, __uuidof(ByteArray),
                                                    byteArray.PutVoid()));
    THROW_IF_FAILED(byteArray->AttachArray(bytes, VARIANT_FALSE));
    comkit::ComPtr<IStream> stream;
    HRESULT hr = byteArray.As(stream);
    // A query that succeeds but gives no pointer becomes E_NOINTERFACE.
    if (SUCCEEDED(hr) && !stream) hr = E_NOINTERFACE;
    THROW_IF_FAILED(hr);
    return stream;
}

void AttachReader(comkit::ComPtr<ITSLVReader>& reader, IStream* stream) {
    if (!reader)
        CHECK_HR(ActivationScope::CreateInstance(outside::CLSID_TSLV, CLSCTX_ALL, IID_ITSLVReader, reader.PutVoid()),
                 L"TSLV");
    THROW_IF_FAILED(reader->Attach(stream));
}

void SkipRecordBody(ITSLVReader* reader) {
    ULONG remaining = 0;
    // The length is asked for now, so a body of 20 bytes with 8 already read is skipped by 12.
    THROW_IF_FAILED(reader->GetRemainingLength(&remaining));
    THROW_IF_FAILED(reader->Skip(remaining));
}

HRESULT AttachViewContextAndDebugInformation(IUnknown* target, const QLDViewContextRecord* viewContext,
                                             const QLDDebugInformationRecord* debugInformation, StringArena* arena) {
    // Leaving before the query lets a target without IMWDebugInfo pass when there is nothing to
    // hand over.
    if (!viewContext && !debugInformation) return S_OK;
    comkit::ComPtr<IMWDebugInfo> holder;
    THROW_IF_FAILED(target->QueryInterface(IID_IMWDebugInfo, holder.PutVoid()));
    if (viewContext) {
        comkit::ComPtr<IMWViewContext> view;
        THROW_IF_FAILED(CreateViewContextFromRecord(viewContext, view.Put(), arena));
        THROW_IF_FAILED(holder->put_ViewContext(view.Get()));
    }
    if (debugInformation) {
        comkit::ComPtr<IMWDebugInformation> info;
        THROW_IF_FAILED(CreateDebugInformationFromRecord(debugInformation, info.Put(), arena));
        THROW_IF_FAILED(holder->put_DebugInformation(info.Get()));
    }
    return S_OK;
}

}  // namespace qld
