/*
 * Hands out bytes from large blocks and takes none back until the last Release deletes the arena.
 * Allocate walks a tree of free tail sizes to the oldest block with room, or adds a block;
 * UpdateTails must follow each Take, or the next search is misled. Only the reference count is
 * interlocked, so allocations must not overlap.
 */
#include "src/base/StringArena.h"

#include <algorithm>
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
    // Blocks are freed before kept_ releases its objects, since members are destroyed after this
    // body; a kept object's last Release must not read arena memory.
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
    if (!blocks_.empty() && largestTail_[1] >= bytes) {
        // Going left whenever that half has room finds the oldest fitting block: with tails 50,
        // 300 and 900, a request for 200 lands in the second.
        size_t node = 1;
        while (node < leaves_) node = largestTail_[2 * node] >= bytes ? 2 * node : 2 * node + 1;
        const size_t index = node - leaves_;
        void* piece = blocks_[index]->Take(bytes);
        UpdateTails(index);
        return piece;
    }
    // Keeps 4 * bytes from wrapping round. A request for 10239 bytes gets a 10240-byte block, one
    // for 10240 gets 40960.
    if (bytes > (static_cast<size_t>(-1) >> 2)) return nullptr;
    Block* block = AddBlock(bytes < kBlockSize ? kBlockSize : 4 * bytes);
    if (!block) return nullptr;
    void* piece = block->Take(bytes);
    // Unless AddBlock just rebuilt the tree, the new block's leaf is still 0 until this call.
    UpdateTails(blocks_.size() - 1);
    return piece;
}

StringArena::Block* StringArena::AddBlock(size_t size) {
    Block* block = new (std::nothrow) Block();
    if (!block || !block->Init(size)) {
        delete block;
        return nullptr;
    }
    try {
        blocks_.push_back(block);
        if (blocks_.size() > leaves_) {
            // A tree twice as wide, filled again from the blocks.
            const size_t leaves = leaves_ ? 2 * leaves_ : 16;
            std::vector<size_t> tree(2 * leaves, 0);
            for (size_t i = 0; i < blocks_.size(); ++i) tree[leaves + i] = blocks_[i]->Remaining();
            for (size_t node = leaves - 1; node >= 1; --node) tree[node] = std::max(tree[2 * node], tree[2 * node + 1]);
            largestTail_.swap(tree);
            leaves_ = leaves;
        }
    } catch (const std::bad_alloc&) {
        // push_back itself may have thrown, so the block is removed only if it got in; the old
        // tree then still matches the list.
        if (!blocks_.empty() && blocks_.back() == block) blocks_.pop_back();
        delete block;
        return nullptr;
    }
    return block;
}

void StringArena::UpdateTails(size_t index) {
    size_t node = leaves_ + index;
    largestTail_[node] = blocks_[index]->Remaining();
    for (node /= 2; node >= 1; node /= 2)
        largestTail_[node] = std::max(largestTail_[2 * node], largestTail_[2 * node + 1]);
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
    // A second Init would lose the first buffer.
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
