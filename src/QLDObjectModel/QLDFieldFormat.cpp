#include "src/QLDObjectModel/QLDFieldFormat.h"

#include "OutsideComponents.h"
#include "comkit/ComPtr.h"
#include "src/QLDObjectModel/QLDStringFormat.h"
#include "vask_util/ta_error.h"

namespace {

// One per process: the count of live field-format records and the class factory they share.
struct FieldFormatFactoryCache {
    FieldFormatFactoryCache() { InitializeCriticalSection(&lock); }
    // At unload the section goes; a factory still cached then is left to the process's end,
    // since COM may already be gone.
    ~FieldFormatFactoryCache() { DeleteCriticalSection(&lock); }

    CRITICAL_SECTION lock;
    LONG liveRecords = 0;
    IClassFactory* factory = nullptr;
};

FieldFormatFactoryCache g_cache;

}  // namespace

CQLDFieldFormat::CQLDFieldFormat() {
    EnterCriticalSection(&g_cache.lock);
    if (++g_cache.liveRecords == 1) {
        IClassFactory* factory = nullptr;
        if (SUCCEEDED(CoGetClassObject(outside::CLSID_FieldFormat, CLSCTX_ALL, nullptr, IID_IClassFactory,
                                       reinterpret_cast<void**>(&factory))))
            g_cache.factory = factory;
    }
    LeaveCriticalSection(&g_cache.lock);
}

CQLDFieldFormat::~CQLDFieldFormat() {
    IClassFactory* released = nullptr;
    EnterCriticalSection(&g_cache.lock);
    if (--g_cache.liveRecords == 0) {
        released = g_cache.factory;
        g_cache.factory = nullptr;
    }
    LeaveCriticalSection(&g_cache.lock);
    if (released) released->Release();
}

void CQLDFieldFormat::SetStringFormat(std::unique_ptr<CQLDStringFormat> format) { stringFormat_ = std::move(format); }

BOOL CQLDFieldFormat::CreateObject(ITMWFieldFormat** out) const {
    if (!out) return FALSE;
    // This record is alive, so the cache is neither cleared nor replaced while it is read.
    IClassFactory* factory = g_cache.factory;
    if (!factory) vask::ThrowComError(0, E_FAIL, L"FieldFormat class factory not found", VASK_FILE, __LINE__, nullptr);
    comkit::ComPtr<ITMWFieldFormat> format;
    THROW_IF_FAILED(factory->CreateInstance(nullptr, IID_ITMWFieldFormat, format.PutVoid()));
    if (stringFormat_) {
        comkit::ComPtr<ITMWStringFieldFormat> stringFormat;
        if (!stringFormat_->CreateObject(stringFormat.Put())) return FALSE;
        // A field format that refuses the string format is handed out without it.
        format->put_StringFormat(stringFormat.Get());
    }
    *out = format.Detach();
    return TRUE;
}

IClassFactory* CQLDFieldFormat::CachedClassFactory() { return g_cache.factory; }
