#pragma once
// Every text, path and run record read from one stream, packed into large blocks that are
// freed only all together. The arena is reference-counted: the page or group tree built from
// the stream and every object that keeps raw pointers into it hold a reference, so a text stays
// valid as long as anything can still read it. Objects that runs point at without a reference
// of their own (the stream's shared font colours) are kept alive by the arena for the same time.
// It answers IUnknown, so that whatever holds borrowed records by an owner reference (text lines
// and tab units) can hold the arena itself.
#include <windows.h>
#include <unknwn.h>

#include <cstddef>
#include <vector>

#include "comkit/ComPtr.h"

class StringArena final : public IUnknown {
public:
    static constexpr size_t kBlockSize = 10240;

    // A new, empty arena with one reference, or null when there is no memory.
    static StringArena* Create();
    StringArena(const StringArena&) = delete;
    StringArena& operator=(const StringArena&) = delete;

    STDMETHODIMP QueryInterface(REFIID riid, void** out) override;
    STDMETHODIMP_(ULONG) AddRef() override;
    STDMETHODIMP_(ULONG) Release() override;

    // bytes free bytes, first fit over the blocks in creation order; null when no memory can be
    // had. Nothing is aligned or terminated: callers ask for whole strings with their NUL.
    void* Allocate(size_t bytes);

    // Holds one reference on object for the arena's life.
    HRESULT KeepAlive(IUnknown* object);

    // What the blocks look like, in creation order.
    size_t BlockCount() const { return blocks_.size(); }
    size_t BlockSize(size_t index) const { return blocks_[index]->Size(); }
    size_t BlockRemaining(size_t index) const { return blocks_[index]->Remaining(); }

private:
    // One block: its bytes, the first free one and how many are left behind it.
    class Block {
    public:
        Block() = default;
        Block(const Block&) = delete;
        Block& operator=(const Block&) = delete;
        ~Block() { delete[] base_; }
        // False when the block already has bytes or no memory can be had.
        bool Init(size_t size);
        // Null when more than what remains is asked for.
        void* Take(size_t bytes);
        size_t Remaining() const { return remaining_; }
        size_t Size() const { return size_; }

    private:
        BYTE* base_ = nullptr;
        BYTE* next_ = nullptr;
        size_t remaining_ = 0;
        size_t size_ = 0;
    };

    StringArena();
    ~StringArena();

    // Appends a block of size bytes and enters it in the tree; null when no memory can be had.
    Block* AddBlock(size_t size);
    // Sets the tree's entries above block index to what the blocks now leave.
    void UpdateTails(size_t index);

    volatile LONG refs_ = 1;
    std::vector<Block*> blocks_;
    // The largest tail of each run of blocks, as a binary tree over the block list (root at 1,
    // block i at leaves_ + i), so that the first fit is one walk down the tree, not a scan of
    // every block: a long stream makes thousands of blocks.
    std::vector<size_t> largestTail_;
    size_t leaves_ = 0;
    std::vector<comkit::ComPtr<IUnknown>> kept_;
};
