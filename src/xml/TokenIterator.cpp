#include "src/xml/TokenIterator.h"

#include <algorithm>
#include <cstdlib>
#include <cwctype>
#include <new>

namespace _xml_util {

TokenIterator::~TokenIterator() { std::free(buffer_); }

void TokenIterator::SetString(const std::wstring& text) {
    source_ = text;
    position_ = 0;
}

void TokenIterator::Reset() { position_ = 0; }

void TokenIterator::AddDelimiter(const std::wstring& delimiter) {
    if (!delimiter.empty()) delimiters_.push_back(delimiter);
}

void TokenIterator::RemoveDelimiter(const std::wstring& delimiter) {
    auto found = std::find(delimiters_.begin(), delimiters_.end(), delimiter);
    if (found != delimiters_.end()) delimiters_.erase(found);
}

void TokenIterator::SetQuote(const std::wstring& quote, const std::wstring& escapedQuote) {
    quote_ = quote;
    escapedQuote_ = escapedQuote;
}

void TokenIterator::Reserve(size_t need) {
    if (capacity_ >= need) return;
    const size_t grown = std::max(capacity_ + 100, need);
    void* moved = std::realloc(buffer_, grown * sizeof(wchar_t));
    if (!moved) throw std::bad_alloc();
    buffer_ = static_cast<wchar_t*>(moved);
    capacity_ = grown;
}

void TokenIterator::Append(const wchar_t* text, size_t count) {
    Reserve(written_ + count + 1);
    std::copy(text, text + count, buffer_ + written_);
    written_ += count;
}

bool TokenIterator::SourceContinuesWith(const std::wstring& text) const {
    return source_.compare(position_, text.size(), text) == 0;
}

bool TokenIterator::Next(std::wstring* token, bool* isDelimiter) {
    if (position_ >= source_.size()) return false;
    *isDelimiter = false;
    // Sized once to the whole source, so that scanning does not reallocate.
    Reserve(source_.size() + 1);
    written_ = 0;
    bool quoting = false;
    bool emptyQuote = false;
    for (;;) {
        if (position_ >= source_.size()) break;
        if (quoting && !escapedQuote_.empty() && SourceContinuesWith(escapedQuote_)) {
            Append(quote_.data(), quote_.size());
            position_ += escapedQuote_.size();
            continue;
        }
        if (!quote_.empty() && SourceContinuesWith(quote_)) {
            position_ += quote_.size();
            if (quoting && written_ == 0) emptyQuote = true;
            quoting = !quoting;
            continue;
        }
        if (!quoting) {
            auto delimiter = std::find_if(delimiters_.begin(), delimiters_.end(),
                                          [this](const std::wstring& d) { return SourceContinuesWith(d); });
            if (delimiter != delimiters_.end()) {
                if (emptyQuote || written_ > 0) break;
                // The delimiter stays for this call only when a token precedes it.
                *token = *delimiter;
                position_ += delimiter->size();
                *isDelimiter = true;
                return true;
            }
        }
        Append(&source_[position_], 1);
        ++position_;
    }
    token->assign(buffer_, written_);
    return true;
}

void TokenIterator::QuoteToken(const wchar_t* text, std::wstring* quoted) {
    if (!text) return;
    const std::wstring plain(text);
    // An empty quote occurs everywhere; searching for it would never end.
    if (quote_.empty()) {
        *quoted = plain;
        return;
    }
    written_ = 0;
    Reserve(plain.size() + 2 * quote_.size() + 1);
    Append(quote_.data(), quote_.size());
    size_t from = 0;
    for (size_t at = plain.find(quote_); at != std::wstring::npos; at = plain.find(quote_, from)) {
        Append(plain.data() + from, at - from);
        Append(escapedQuote_.data(), escapedQuote_.size());
        from = at + quote_.size();
    }
    Append(plain.data() + from, plain.size() - from);
    Append(quote_.data(), quote_.size());
    quoted->assign(buffer_, written_);
}

std::wstring TrimWString(const std::wstring& text) {
    size_t first = 0;
    size_t last = text.size();
    while (first < last && std::iswspace(text[first])) ++first;
    while (last > first && std::iswspace(text[last - 1])) --last;
    return text.substr(first, last - first);
}

}  // namespace _xml_util
