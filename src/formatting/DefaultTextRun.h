#pragma once
// The one run of a text line that a default-text set-up made: the record, its text, its join
// and white-space flags and its font colour, in one reference-counted block. The line holds a
// reference on it, so the run lives as long as the line does, whatever becomes of the text
// object that made it, and each set-up gives its line a block of its own.
#include <windows.h>
#include <unknwn.h>

#include <string>
#include <vector>

#include "comkit/ComPtr.h"
#include "comkit/Object.h"
#include "vellumark.h"

class DefaultTextRun : public IUnknown, public comkit::ObjectRoot {
public:
    static const comkit::InterfaceEntry* const kInterfaces;

    // A run showing text up to its first zero character (null gives an empty text) in the given
    // font colour. Everything is made before the record is filled, so a failure hands out
    // nothing; an allocation failure throws std::bad_alloc.
    static comkit::ComPtr<DefaultTextRun> Create(const wchar_t* text, ITMWRuntimeFontColor* fontColor);

    _MWParagraphElement* Head() { return &run_; }

private:
    std::wstring text_;
    std::vector<char> joins_;
    std::vector<char> whiteSpace_;
    comkit::ComPtr<ITMWRuntimeFontColor> fontColor_;
    _MWParagraphElement run_{};
};
