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

namespace {

// "record 5 (tag 48, at byte 120)"; the byte only when the reader can tell it.
std::wstring RecordPlace(ITSLVReader* reader, ULONG number, const USHORT* tag) {
    std::wstring place = L"record " + std::to_wstring(number);
    std::wstring details;
    if (tag) details = L"tag " + std::to_wstring(*tag);
    comkit::ComPtr<ITSLVReaderPosition> position;
    ULONG offset = 0;
    if (SUCCEEDED(reader->QueryInterface(IID_ITSLVReaderPosition, position.PutVoid())) && position &&
        SUCCEEDED(position->GetRecordOffset(&offset)))
        details += (details.empty() ? L"at byte " : L", at byte ") + std::to_wstring(offset);
    return details.empty() ? place : place + L" (" + details + L")";
}

}  // namespace

void RaiseUnreadableRecord(ITSLVReader* reader, const wchar_t* what, ULONG number, HRESULT hr) {
    // The reader's own error object says what is wrong with the framing; it stays the inner error.
    _com_error cause = vask::MakeComError(hr, GUID_NULL);
    comkit::Bstr readerText;
    if (IErrorInfo* info = cause.ErrorInfo()) {
        info->GetDescription(readerText.Put());
        info->Release();
    }
    std::wstring text = std::wstring(L"The ") + what + L" stream cannot be read at ";
    if (readerText.Get() && *readerText.Get()) {
        text += L"record " + std::to_wstring(number) + L". " + readerText.CStr();
    } else {
        comkit::Bstr system;
        system.Reset(vask::GetSystemErrorText(vask::kUserDefaultLanguage, hr));
        text += RecordPlace(reader, number, nullptr) + L": " + system.CStr();
    }
    vask::ThrowWithLocation(VASK_FILE, __LINE__, cause, text.c_str());
}

void RaiseRejectedRecord(ITSLVReader* reader, const wchar_t* what, ULONG number, USHORT tag, const wchar_t* reason) {
    std::wstring text = std::wstring(L"The ") + what + L" stream was rejected at " + RecordPlace(reader, number, &tag) +
                        L": " + reason;
    ULONG left = 0;
    // Nothing of a value that does not fit is consumed: what remains is what it did not fit in.
    if (reason == kValueDoesNotFit && SUCCEEDED(reader->GetRemainingLength(&left)))
        text += L" (" + std::to_wstring(left) + (left == 1 ? L" byte)" : L" bytes)");
    text += L".";
    vask::ThrowComError(0, E_FAIL, text.c_str(), VASK_FILE, __LINE__, nullptr);
}

SAFEARRAY* StreamBytesOf(const VARIANT& data, const wchar_t* what) {
    const VARIANT* v = &data;
    if (V_VT(v) == (VT_BYREF | VT_VARIANT) && V_VARIANTREF(v)) v = V_VARIANTREF(v);
    SAFEARRAY* bytes = nullptr;
    if (V_VT(v) == (VT_ARRAY | VT_UI1))
        bytes = V_ARRAY(v);
    else if (V_VT(v) == (VT_BYREF | VT_ARRAY | VT_UI1) && V_ARRAYREF(v))
        bytes = *V_ARRAYREF(v);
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
    THROW_IF_FAILED(reader->GetRemainingLength(&remaining));
    THROW_IF_FAILED(reader->Skip(remaining));
}

HRESULT AttachViewContextAndDebugInformation(IUnknown* target, const QLDViewContextRecord* viewContext,
                                             const QLDDebugInformationRecord* debugInformation, StringArena* arena) {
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
