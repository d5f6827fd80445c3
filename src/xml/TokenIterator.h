#pragma once
// A tokenizer over a wide string: splits at any of a list of delimiter strings, hands every
// delimiter out as a token of its own, and keeps delimiters inside quoted stretches as text.
#include <cstddef>
#include <string>
#include <vector>

namespace _xml_util {

class TokenIterator {
public:
    TokenIterator() = default;
    virtual ~TokenIterator();
    TokenIterator(const TokenIterator&) = delete;
    TokenIterator& operator=(const TokenIterator&) = delete;

    // The source becomes a copy of text; the position goes to its start.
    void SetString(const std::wstring& text);
    void Reset();
    // Delimiters are tried in the order they were added. An empty delimiter would match
    // everywhere without moving on, so it is ignored.
    void AddDelimiter(const std::wstring& delimiter);
    // Removes the first equal delimiter, if any.
    void RemoveDelimiter(const std::wstring& delimiter);
    // quote opens and closes a stretch in which delimiters are plain text; inside it,
    // escapedQuote stands for the quote itself. Both are empty until set.
    void SetQuote(const std::wstring& quote, const std::wstring& escapedQuote);

    // False at the end of the source. Otherwise the next stretch between delimiters, or the
    // delimiter itself with *isDelimiter set. Raises std::bad_alloc.
    bool Next(std::wstring* token, bool* isDelimiter);
    // *quoted = quote + text with each quote replaced by the escaped quote + quote; a null
    // text leaves *quoted unchanged, an empty quote copies text. Raises std::bad_alloc.
    void QuoteToken(const wchar_t* text, std::wstring* quoted);

private:
    // Grows the token buffer to hold need characters, by at least 100 at a time.
    void Reserve(size_t need);
    void Append(const wchar_t* text, size_t count);
    bool SourceContinuesWith(const std::wstring& text) const;

    size_t position_ = 0;
    std::wstring source_;
    size_t capacity_ = 0;
    wchar_t* buffer_ = nullptr;
    size_t written_ = 0;
    std::wstring quote_;
    std::wstring escapedQuote_;
    std::vector<std::wstring> delimiters_;
};

// A copy without leading and trailing white space.
std::wstring TrimWString(const std::wstring& text);

}  // namespace _xml_util
