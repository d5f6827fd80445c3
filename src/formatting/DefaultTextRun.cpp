/*
 * Builds a text run that owns what it shows. Create fills local arrays, swaps them into a new
 * counted block and then points the run record at the block's own storage.
 */
#include "src/formatting/DefaultTextRun.h"

#include "src/base/InterfaceTable.h"

#include <new>

const comkit::InterfaceEntry* const DefaultTextRun::kInterfaces = InterfaceTable<DefaultTextRun, IUnknown>::kEntries;

comkit::ComPtr<DefaultTextRun> DefaultTextRun::Create(const wchar_t* text, ITMWRuntimeFontColor* fontColor) {
    std::wstring chars(text ? text : L"");
    std::vector<char> joins(chars.size(), 0);
    std::vector<char> whiteSpace(chars.size(), 0);
    // Only the plain space is flagged, so "a b" gives 0, 1, 0, while a tab or a no-break space
    // gets 0.
    for (size_t i = 0; i < chars.size(); ++i) whiteSpace[i] = chars[i] == L' ' ? 1 : 0;

    comkit::ComObject<DefaultTextRun>* created = nullptr;
    if (FAILED(comkit::ComObject<DefaultTextRun>::Create(&created))) throw std::bad_alloc();
    comkit::ComPtr<DefaultTextRun> block(created);
    block->text_.swap(chars);
    block->joins_.swap(joins);
    block->whiteSpace_.swap(whiteSpace);
    block->fontColor_ = fontColor;

    _MWParagraphElement& run = block->run_;
    run.pNext = nullptr;
    run.isTabElement = 0;
    run.RightToLeftReading = 0;
    run.CharacterSpacing = 1;
    // Taken after the swap, because a short string may live inside its string object and a pointer
    // into the local would dangle.
    run.pText = &block->text_[0];
    run.arraySize = static_cast<ULONG>(block->text_.size());
    run.pNeedsToJoinTheNext = block->joins_.data();
    run.pIsWhiteSpace = block->whiteSpace_.data();
    run.pFontColor = fontColor;
    run.reserved = 0;
    run.pEmbeddedHyperlink = nullptr;
    return block;
}
