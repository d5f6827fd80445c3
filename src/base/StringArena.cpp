#include "src/base/StringArena.h"

#include <new>

StringArena* StringArena::Create() { return new (std::nothrow) StringArena(); }

StringArena::StringArena() {
    try {
        blocks_.reserve(10);
    } catch (const std::bad_alloc&) {
        // Reserving is an optimisation only; the first block will try again.
    }
}

StringArena::~StringArena() {
    for (Block* block : blocks_) delete block;
}

STDMETHODIMP StringArena::QueryInterface(REFIID riid, void** out) {
    if (!out) return E_POINTER;
    if (!IsEqualIID(riid, IID_IUnknown)) {
        *out = nullptr;
        return E_NOINTERFACE;
    }
    *out = static_cast<IUnknown*>(this);
    AddRef();
    return S_OK;
}

STDMETHODIMP_(ULONG) StringArena::AddRef() { return static_cast<ULONG>(InterlockedIncrement(&refs_)); }

STDMETHODIMP_(ULONG) StringArena::Release() {
    const LONG n = InterlockedDecrement(&refs_);
    if (n == 0) delete this;
    return static_cast<ULONG>(n);
}

void* StringArena::Allocate(size_t bytes) {
    for (Block* block : blocks_)
        if (block->Remaining() >= bytes) return block->Take(bytes);
    if (bytes > (static_cast<size_t>(-1) >> 2)) return nullptr;
    const size_t size = bytes < kBlockSize ? kBlockSize : 4 * bytes;
    Block* block = new (std::nothrow) Block();
    if (!block || !block->Init(size)) {
        delete block;
        return nullptr;
    }
    try {
        blocks_.push_back(block);
    } catch (const std::bad_alloc&) {
        delete block;
        return nullptr;
    }
    return block->Take(bytes);
}

HRESULT StringArena::KeepAlive(IUnknown* object) {
    if (!object) return E_POINTER;
    try {
        kept_.emplace_back(object);
    } catch (const std::bad_alloc&) {
        return E_OUTOFMEMORY;
    }
    return S_OK;
}

bool StringArena::Block::Init(size_t size) {
    if (base_) return false;
    base_ = new (std::nothrow) BYTE[size];
    if (!base_) return false;
    next_ = base_;
    remaining_ = size;
    size_ = size;
    return true;
}

void* StringArena::Block::Take(size_t bytes) {
    if (bytes > remaining_) return nullptr;
    void* piece = next_;
    next_ += bytes;
    remaining_ -= bytes;
    return piece;
}
