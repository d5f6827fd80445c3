#pragma once
// A page of the stream (tag 9 read, tag 11 left unread with every field at its default) and
// the sections, lines, boxes and placeholders filed under it.
#include <windows.h>

#include <memory>
#include <vector>

#include "comkit/ComPtr.h"
#include "tslv.h"
#include "vellumark.h"

class CQLDBoxObjectInstance;
class CQLDLineObjectInstance;
class CQLDPlaceHolderObjectInstance;
class CQLDSectionInstance;
class StringArena;

class CQLDPageObjectInstance {
public:
    CQLDPageObjectInstance();
    virtual ~CQLDPageObjectInstance();

    BOOL Read(ITSLVReader* reader);
    void AddSection(std::unique_ptr<CQLDSectionInstance> section);
    void AddLine(std::unique_ptr<CQLDLineObjectInstance> line);
    void AddBox(std::unique_ptr<CQLDBoxObjectInstance> box);
    void AddPlaceHolder(std::unique_ptr<CQLDPlaceHolderObjectInstance> placeHolder);
    // The page object with its sections, lines and boxes; the shared font colours live as long
    // as the page. A page record may be built again for a subreport, but never while it is
    // being built: a subreport that leads back to its own page fails, as does nesting of
    // subreport pages beyond a fixed depth.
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
    size_t PlaceHolderCount() const { return placeHolders_.size(); }
    const CQLDPlaceHolderObjectInstance* PlaceHolder(size_t i) const { return placeHolders_[i].get(); }

private:
    LONG width_ = 0, height_ = 0;
    LONG top_ = 0, bottom_ = 0, left_ = 0, right_ = 0;
    LONG pageNumber_ = 0, lastPageNumber_ = 0;
    bool isLastPage_ = false, isLastPageKnown_ = false, isPageComplete_ = false;
    USHORT unused_ = 0;
    LONG secondWidth_ = 0, secondHeight_ = 0;
    std::vector<std::unique_ptr<CQLDSectionInstance>> sections_;
    std::vector<std::unique_ptr<CQLDLineObjectInstance>> lines_;
    std::vector<std::unique_ptr<CQLDBoxObjectInstance>> boxes_;
    std::vector<std::unique_ptr<CQLDPlaceHolderObjectInstance>> placeHolders_;
    StringArena* arena_ = nullptr;
    bool building_ = false;
};
