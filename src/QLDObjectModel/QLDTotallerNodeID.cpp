#include "src/QLDObjectModel/QLDTotallerNodeID.h"

#include <cstring>
#include <string>

#include "src/QLDObjectModel/QLDRead.h"
#include "src/base/StringArena.h"
#include "src/base/textbuffer.h"
#include "src/grouptree/GroupTreeNodeID.h"

BOOL CQLDTotallerNodeID::Read(ITSLVReader* reader, StringArena* arena) {
    VARIANT_BOOL missing = VARIANT_FALSE;
    USHORT length = 0;
    QLD_READ(reader->ReadWord(&length, &missing));
    auto path = static_cast<ULONG*>(arena->Allocate(size_t(length) * sizeof(ULONG)));
    if (!path && length) qld::RejectRecord(L"the node's path cannot be stored");
    for (USHORT i = 0; i < length; ++i) {
        LONG entry = 0;
        if (FAILED(reader->ReadLong(&entry, &missing))) return FALSE;
        if (missing) qld::RejectRecord(qld::kValueDoesNotFit);
        path[i] = static_cast<ULONG>(entry);
    }
    if (FAILED(qld::ReadString(reader, arena, &groupName_, &missing))) return FALSE;
    if (missing) qld::RejectRecord(qld::kValueDoesNotFit);
    if (QLD_BYTES_REMAIN(reader)) QLD_READ_STRING(reader, arena, &groupNamePath_);
    path_ = path;
    pathLength_ = length;
    arena_ = arena;
    return TRUE;
}

const wchar_t* CQLDTotallerNodeID::GetDataContextText() const {
    if (!arena_) return nullptr;
    TextBuffer text;
    for (USHORT i = 0; i < pathLength_; ++i) {
        if (i) text.Append(L"-", 1);
        text.Append(std::to_wstring(static_cast<int32_t>(path_[i])));
    }
    size_t bytes = (size_t(text.GetLength()) + 1) * sizeof(wchar_t);
    auto copy = static_cast<wchar_t*>(arena_->Allocate(bytes));
    if (copy) std::memcpy(copy, text.Terminate(), bytes);
    return copy;
}

BOOL CQLDTotallerNodeID::CreateObject(ITMWGroupTreeNodeID** out) const {
    if (!out) return FALSE;
    comkit::ComObject<CGroupTreeNodeID>* object = nullptr;
    THROW_IF_FAILED(comkit::ComObject<CGroupTreeNodeID>::Create(&object));
    comkit::ComPtr<ITMWGroupTreeNodeID> id(object);
    object->HoldArena(arena_);
    THROW_IF_FAILED(object->setGroupName(const_cast<LPWSTR>(groupName_)));
    THROW_IF_FAILED(object->setGroupNamePath(const_cast<LPWSTR>(groupNamePath_)));
    THROW_IF_FAILED(object->setGroupPath(pathLength_, path_));
    *out = id.Detach();
    return TRUE;
}
