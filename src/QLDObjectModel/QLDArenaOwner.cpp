#include "src/QLDObjectModel/QLDArenaOwner.h"

#include <new>

#include "src/base/StringArena.h"

namespace qld {

namespace {

class ArenaOwner final : public IUnknown {
public:
    explicit ArenaOwner(StringArena* arena) : arena_(arena) {}
    ArenaOwner(const ArenaOwner&) = delete;
    ArenaOwner& operator=(const ArenaOwner&) = delete;

    STDMETHODIMP QueryInterface(REFIID riid, void** out) override {
        if (!out) return E_POINTER;
        if (!IsEqualIID(riid, IID_IUnknown)) {
            *out = nullptr;
            return E_NOINTERFACE;
        }
        *out = this;
        AddRef();
        return S_OK;
    }
    STDMETHODIMP_(ULONG) AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&refs_)); }
    STDMETHODIMP_(ULONG) Release() override {
        LONG left = InterlockedDecrement(&refs_);
        if (left == 0) delete this;
        return static_cast<ULONG>(left);
    }

private:
    virtual ~ArenaOwner() = default;
    volatile LONG refs_ = 0;
    comkit::ComPtr<StringArena> arena_;
};

}  // namespace

comkit::ComPtr<IUnknown> NewArenaOwner(StringArena* arena) {
    return comkit::ComPtr<IUnknown>(new (std::nothrow) ArenaOwner(arena));
}

}  // namespace qld
