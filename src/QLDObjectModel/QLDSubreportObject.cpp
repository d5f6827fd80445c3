/*
 * Reads a subreport definition and answers for its tool-tip text, composing one on first demand
 * when the base class has none.
 */
#include "src/QLDObjectModel/QLDSubreportObject.h"

#include <cstring>
#include <string>

#include "src/QLDObjectModel/QLDFactory.h"
#include "src/QLDObjectModel/QLDRead.h"
#include "src/base/StringArena.h"

namespace {

const UINT kSubreportNameId = 114;

}  // namespace

BOOL CQLDSubreportObject::Read(ITSLVReader* reader, StringArena* arena) {
    if (!CQLDReportObject::Read(reader, arena)) return FALSE;
    // Kept for GetToolTipText, which may allocate long after the read, so the arena must outlive
    // such calls.
    arena_ = arena;
    VARIANT_BOOL missing = VARIANT_FALSE;
    QLD_READ_STRING(reader, arena, &subreportName_);
    return ReadToolTipText(reader, arena) && ReadObjectName(reader, arena);
}

const wchar_t* CQLDSubreportObject::GetToolTipText() const {
    if (const wchar_t* own = CQLDReportObject::GetToolTipText()) return own;
    if (composedToolTip_ || !arena_) return composedToolTip_;
    std::wstring text;
    const wchar_t* kind = factory_ ? factory_->LookupLocalizedName(kSubreportNameId) : nullptr;
    if (kind && *kind) text = kind;
    // Without a localised kind name the text begins at the colon, as in ":Orders".
    text += L':';
    if (subreportName_) text += subreportName_;
    // Counts the terminator: "Subreport:Orders" has 16 characters and takes 17.
    const size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    auto copy = static_cast<wchar_t*>(arena_->Allocate(bytes));
    // A failed allocation is not remembered, so the next call tries again.
    if (!copy) return nullptr;
    std::memcpy(copy, text.c_str(), bytes);
    composedToolTip_ = copy;
    return copy;
}
