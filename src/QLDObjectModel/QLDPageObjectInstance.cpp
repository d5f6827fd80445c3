/*
 * Reads a page record, collects the items filed under it and turns them into a page object.
 * CreateObject writes the page's own values first, then fills the section, line and box
 * collections that the page object supplies, and last hands over the font colours and the arena.
 * The record keeps its items after a build, so it can be built again. Two guards bound the
 * recursion through subreports: building_ for each page record, and NestingGuard for the depth.
 */
#include "src/QLDObjectModel/QLDPageObjectInstance.h"

#include "src/page/PageObjectInstance.h"
#include "src/base/nestingguard.h"
#include "src/QLDObjectModel/QLDBoxObjectInstance.h"
#include "src/QLDObjectModel/QLDLineObjectInstance.h"
#include "src/QLDObjectModel/QLDPlaceHolderObjectInstance.h"
#include "src/QLDObjectModel/QLDRead.h"
#include "src/QLDObjectModel/QLDSectionInstance.h"

namespace {

// The limit and the wording for NestingGuard. A long chain of different pages never meets a page
// that is being built, so building_ alone would not stop it.
struct SubreportPageNesting {
    static constexpr int kMaxDepth = 32;
    static constexpr const wchar_t* kWhat = L"A subreport's page";
};

// Marks a page record as being built for as long as it lives.
class BuildingMark {
public:
    // The destructor clears the flag on every way out, exceptions included, so a failed build
    // doesn't block later builds of the same record.
    explicit BuildingMark(bool& flag) : flag_(flag) { flag_ = true; }
    ~BuildingMark() { flag_ = false; }
    // A copy would clear the flag while the first mark is still alive.
    BuildingMark(const BuildingMark&) = delete;
    BuildingMark& operator=(const BuildingMark&) = delete;

private:
    // Refers to the record's own flag, so the record must outlive the mark.
    bool& flag_;
};

// Builds every record of the list into the page's collection.
template <class Records, class Collection, class Object>
BOOL BuildAll(const Records& records, Collection* collection, Object*) {
    if (!collection) return FALSE;
    for (const auto& record : records) {
        // The interface type comes from the typed null that callers pass as the third argument;
        // its value is never used.
        comkit::ComPtr<Object> object;
        // Items added before a failure stay in the collection, but the caller then drops the whole
        // page.
        if (!record->CreateObject(object.Put())) return FALSE;
        THROW_IF_FAILED(collection->Add(object.Get()));
    }
    return TRUE;
}

}  // namespace

// Defined here because the header only forward-declares the item classes, and unique_ptr needs the
// complete types to delete them.
CQLDPageObjectInstance::CQLDPageObjectInstance() = default;
CQLDPageObjectInstance::~CQLDPageObjectInstance() = default;

BOOL CQLDPageObjectInstance::Read(ITSLVReader* reader) {
    VARIANT_BOOL missing = VARIANT_FALSE;
    QLD_READ(reader->ReadSize(&width_, &height_, &missing));
    QLD_READ(reader->ReadRectangle(&top_, &bottom_, &left_, &right_, &missing));
    QLD_READ(reader->ReadLong(&pageNumber_, &missing));
    QLD_READ(reader->ReadLong(&lastPageNumber_, &missing));
    BYTE flags = 0;
    QLD_READ(reader->ReadByte(&flags, &missing));
    isLastPage_ = qld::Bit(flags, 0);
    isLastPageKnown_ = qld::Bit(flags, 1);
    // Either bit is enough: with bit 3 alone set, the page is complete while both last-page flags
    // are false.
    isPageComplete_ = qld::Bit(flags, 2) || qld::Bit(flags, 3);
    QLD_READ(reader->ReadWord(&unused_, &missing));
    QLD_READ(reader->ReadSize(&secondWidth_, &secondHeight_, &missing));
    return TRUE;
}

void CQLDPageObjectInstance::AddSection(std::unique_ptr<CQLDSectionInstance> section) {
    sections_.push_back(std::move(section));
}

void CQLDPageObjectInstance::AddLine(std::unique_ptr<CQLDLineObjectInstance> line) { lines_.push_back(std::move(line)); }

void CQLDPageObjectInstance::AddBox(std::unique_ptr<CQLDBoxObjectInstance> box) { boxes_.push_back(std::move(box)); }

void CQLDPageObjectInstance::AddPlaceHolder(std::unique_ptr<CQLDPlaceHolderObjectInstance> placeHolder) {
    placeHolders_.push_back(std::move(placeHolder));
}

BOOL CQLDPageObjectInstance::CreateObject(ITMWPageObjectInstance** out,
                                          const std::vector<comkit::ComPtr<ITMWRuntimeFontColor>>& sharedFontColors) {
    if (!out) return FALSE;
    // If page A holds a subreport whose page is A again, the inner call finds the flag set and
    // throws instead of recursing. This test must come before the mark, which sets the flag.
    if (building_)
        vask::ThrowComError(vask::kUserDefaultLanguage, E_FAIL,
                            L"A subreport's page leads back to a page that is being built.", VASK_FILE, __LINE__,
                            nullptr);
    // The guard and the mark live until the function returns, so they cover the nested builds made
    // below.
    NestingGuard<SubreportPageNesting> level;
    level.ThrowIfTooDeep();
    BuildingMark mark(building_);
    comkit::ComObject<CPageObjectInstance>* object = nullptr;
    THROW_IF_FAILED(comkit::ComObject<CPageObjectInstance>::Create(&object));
    // From here the smart pointer releases the page on any early exit; the plain pointer serves
    // for the calls made on the class itself.
    comkit::ComPtr<ITMWPageObjectInstance> page(object);
    // The order differs from that in Read: left comes before top, and isPageComplete_ before
    // isLastPageKnown_. Neighbouring values share a type, so a swap would compile without
    // complaint.
    object->WriteRecord({width_, height_, left_, top_, right_, bottom_, pageNumber_, lastPageNumber_, isLastPage_,
                         isPageComplete_, isLastPageKnown_});

    comkit::ComPtr<ITMWSectionInstances> sections;
    THROW_IF_FAILED(page->get_SectionInstances(sections.Put()));
    if (!BuildAll(sections_, sections.Get(), static_cast<ITMWSectionInstance*>(nullptr))) return FALSE;
    comkit::ComPtr<ITMWLineObjectInstances> lines;
    THROW_IF_FAILED(page->get_LineObjectInstances(lines.Put()));
    if (!BuildAll(lines_, lines.Get(), static_cast<ITMWLineObjectInstance*>(nullptr))) return FALSE;
    comkit::ComPtr<ITMWBoxObjectInstances> boxes;
    THROW_IF_FAILED(page->get_BoxObjectInstances(boxes.Put()));
    if (!BuildAll(boxes_, boxes.Get(), static_cast<ITMWBoxObjectInstance*>(nullptr))) return FALSE;
    // The placeholders are kept with the record and make no objects.
    // Text runs point at the shared font colours without references of their own.
    for (const auto& fontColor : sharedFontColors) THROW_IF_FAILED(object->KeepAlive(fontColor.Get()));
    // Only a record that was given an arena through SetArena passes one on; for the others the
    // pointer is null and the step is skipped.
    if (arena_) THROW_IF_FAILED(object->HoldArena(arena_));
    *out = page.Detach();
    return TRUE;
}
