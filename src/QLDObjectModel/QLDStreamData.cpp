#include "src/QLDObjectModel/QLDStreamData.h"

#include <string>

#include "OutsideComponents.h"
#include "quorbase.h"
#include "vask_util/ta_error.h"

namespace qld {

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
    THROW_IF_FAILED(CoCreateInstance(outside::CLSID_ByteArray, nullptr, CLSCTX_ALL, __uuidof(ByteArray),
                                     byteArray.PutVoid()));
    THROW_IF_FAILED(byteArray->AttachArray(bytes, VARIANT_FALSE));
    comkit::ComPtr<IStream> stream;
    HRESULT hr = byteArray.As(stream);
    if (SUCCEEDED(hr) && !stream) hr = E_NOINTERFACE;
    THROW_IF_FAILED(hr);
    return stream;
}

}  // namespace qld
