#pragma once
// A wide-character buffer that an object embeds to build a text once and hand it out many
// times. Short texts stay in the inline storage; longer ones move to one heap block that grows
// in large steps. The text is zero-terminated only by Terminate.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <new>
#include <stdexcept>
#include <string>

class TextBuffer {
public:
    static constexpr uint32_t kInlineCapacity = 255;
    static constexpr uint32_t kFirstGrowthStep = 40960;

    TextBuffer() = default;
    TextBuffer(const TextBuffer&) = delete;
    TextBuffer& operator=(const TextBuffer&) = delete;
    ~TextBuffer() { Destroy(); }

    uint32_t GetLength() const { return length_; }
    uint32_t GetCapacity() const { return capacity_; }
    uint32_t GetGrowthStep() const { return step_; }
    bool IsInline() const { return data_ == inline_; }

    // Throws a standard-library exception when the buffer cannot grow; the text is then as it
    // was. A total length past 2^32 - 1 characters adds nothing.
    void Append(const wchar_t* chars, uint32_t count) {
        const uint32_t total = length_ + count;
        if (total < length_) return;
        if (total > capacity_) Grow(count);
        if (count) std::memcpy(data_ + length_, chars, count * sizeof(wchar_t));
        length_ = total;
    }

    void Append(const wchar_t* text) {
        if (!text || !*text) return;
        Append(text, CheckedCount(std::wcslen(text)));
    }

    void Append(const std::wstring& text) {
        if (text.empty()) return;
        Append(text.data(), CheckedCount(text.size()));
    }

    const wchar_t* Terminate() {
        data_[length_] = L'\0';
        return data_;
    }

    // Drops a text that an owner's build left half made; the storage is kept.
    void Reset() { length_ = 0; }

    void Destroy() {
        if (data_ != inline_) std::free(data_);
        data_ = inline_;
        capacity_ = kInlineCapacity;
        step_ = kFirstGrowthStep;
        length_ = 0;
        heapFresh_ = false;
    }

private:
    static uint32_t CheckedCount(size_t count) {
        if (count > UINT32_MAX) throw std::length_error("text too long for the buffer");
        return static_cast<uint32_t>(count);
    }

    // Everything is worked out in 64 bits first, so that a request that would wrap the capacity
    // or the step fails before the buffer changes.
    void Grow(uint32_t count) {
        const bool leavingInline = data_ == inline_;
        const uint64_t needed = leavingInline ? uint64_t(count) + capacity_ : uint64_t(count);
        const uint64_t base = leavingInline ? 0 : capacity_;
        const uint64_t newCapacity = base + (needed / step_ + 1) * uint64_t(step_);
        const uint64_t newStep = leavingInline ? step_ : uint64_t(step_) * 2;
        if (newCapacity >= UINT32_MAX || newStep > UINT32_MAX)
            throw std::length_error("text buffer capacity out of range");

        heapFresh_ = leavingInline;
        void* block = std::realloc(leavingInline ? nullptr : data_,
                                   size_t(newCapacity + 1) * sizeof(wchar_t));
        if (!block) {
            heapFresh_ = false;
            throw std::bad_alloc();
        }
        wchar_t* grown = static_cast<wchar_t*>(block);
        if (heapFresh_) {
            std::memcpy(grown, inline_, length_ * sizeof(wchar_t));
            heapFresh_ = false;
        }
        data_ = grown;
        capacity_ = uint32_t(newCapacity);
        step_ = uint32_t(newStep);
    }

    wchar_t inline_[kInlineCapacity + 1];
    wchar_t* data_ = inline_;
    uint32_t capacity_ = kInlineCapacity;
    uint32_t step_ = kFirstGrowthStep;
    uint32_t length_ = 0;
    bool heapFresh_ = false;
};
