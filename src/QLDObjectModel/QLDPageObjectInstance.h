#pragma once
// A page of the stream (tag 9 read, tag 11 left unread with every field at its default) and
// the sections filed under it.
#include <windows.h>

#include <memory>
#include <vector>

#include "comkit/ComPtr.h"
#include "tslv.h"
#include "vellumark.h"

class CQLDSectionInstance;
class StringArena;

class CQLDPageObjectInstance {
public:
    CQLDPageObjectInstance();
    virtual ~CQLDPageObjectInstance();

    BOOL Read(ITSLVReader* reader);
    void AddSection(std::unique_ptr<CQLDSectionInstance> section);
    // The page object with its sections; the shared font colours live as long as the page.
    BOOL CreateObject(ITMWPageObjectInstance** out,
                      const std::vector<comkit::ComPtr<ITMWRuntimeFontColor>>& sharedFontColors);
    // The arena the built page takes (the first page only); not owned by the record.
    void SetArena(StringArena* arena) { arena_ = arena; }

    LONG Width() const { return width_; }
    LONG Height() const { return height_; }
    LONG TopMargin() const { return top_; }
    LONG BottomMargin() const { return bottom_; }
    LONG LeftMargin() const { return left_; }
    LONG RightMargin() const { return right_; }
    LONG PageNumber() const { return pageNumber_; }
    LONG LastPageNumber() const { return lastPageNumber_; }
    bool IsLastPage() const { return isLastPage_; }
    bool IsLastPageKnown() const { return isLastPageKnown_; }
    bool IsPageComplete() const { return isPageComplete_; }
    size_t SectionCount() const { return sections_.size(); }
    CQLDSectionInstance* Section(size_t i) const { return sections_[i].get(); }

private:
    LONG width_ = 0, height_ = 0;
    LONG top_ = 0, bottom_ = 0, left_ = 0, right_ = 0;
    LONG pageNumber_ = 0, lastPageNumber_ = 0;
    bool isLastPage_ = false, isLastPageKnown_ = false, isPageComplete_ = false;
    USHORT unused_ = 0;
    LONG secondWidth_ = 0, secondHeight_ = 0;
    std::vector<std::unique_ptr<CQLDSectionInstance>> sections_;
    StringArena* arena_ = nullptr;
};
