#pragma once
// Numbered-placeholder formatting: "%1 - %2" with the arguments in the order added;
// "%%" writes one percent sign.
#include <comutil.h>

#include <vector>

namespace vask {

class BstrFormat {
public:
    explicit BstrFormat(const wchar_t* pattern);

    // Appends a copy of text (null stays null) as the next argument.
    BstrFormat& AddArgument(const wchar_t* text);

    // The pattern with its placeholders replaced; an absent or empty pattern gives "".
    BSTR Format() const;
    _bstr_t FormatText() const;

private:
    _bstr_t pattern_;
    std::vector<_bstr_t> arguments_;
};

}  // namespace vask
