// The group-tree factory's own state below the COM surface: the record dispatch for the tags
// that read no body, the level visibility table and the option word.
#include <gtest/gtest.h>

#include "comkit/Object.h"
#include "src/QLDObjectModel/QLGFactory.h"

namespace {

// Holds the object in two forms: the class pointer reaches methods that are not called through the
// interface, and the ComPtr keeps the object alive. The raw pointer is valid only as long as held
// is.
struct Factory {
    comkit::ComObject<CQLGFactory>* object = nullptr;
    comkit::ComPtr<ITMWQLGFactory> held;
    Factory() {
        EXPECT_EQ(S_OK, comkit::ComObject<CQLGFactory>::Create(&object));
        held = object;
    }
};

}  // namespace

TEST(GroupTreeFactoryState, TagsWithoutABodyToReadSetTheLoopFlags) {
    // Of these tags only 0 reports done; the others, up to the largest 16-bit value, just ask for
    // a skip.
    struct Case {
        USHORT tag;
        BOOL done, skip;
    } cases[] = {{0, TRUE, TRUE}, {403, FALSE, TRUE}, {399, FALSE, TRUE}, {406, FALSE, TRUE}, {0xFFFF, FALSE, TRUE}};
    for (const Case& c : cases) {
        Factory f;
        // 7 is neither TRUE nor FALSE, so a flag that the dispatch leaves unwritten fails the
        // comparison.
        BOOL done = 7, skip = 7;
        EXPECT_TRUE(f.object->DispatchRecord(c.tag, &done, &skip)) << c.tag;
        EXPECT_EQ(c.done, done) << c.tag;
        EXPECT_EQ(c.skip, skip) << c.tag;
    }
}

TEST(GroupTreeFactoryState, TheOptionsResetClearsTheOptionsButNotTheTreeFlag) {
    Factory f;
    // Raising to 5 and then to 3 leaves 5: the larger value stays. Combining the bits would have
    // given 7.
    f.object->RaiseHierarchyOptionWord(5);
    f.object->RaiseHierarchyOptionWord(3);
    EXPECT_EQ(5, f.object->GetHierarchyOptionWord());
    BOOL done = FALSE, skip = FALSE;
    ASSERT_TRUE(f.object->DispatchRecord(CQLGFactory::kOptionsResetTag, &done, &skip));
    EXPECT_EQ(0, f.object->GetHierarchyOptionWord());
    EXPECT_FALSE(f.object->NewQueryNeededForChildren());
    EXPECT_FALSE(f.object->HierarchicalGroup());
    EXPECT_FALSE(f.object->TreeIsHierarchical());
}

TEST(GroupTreeFactoryState, LevelsOutsideTheTableAreNeitherWrittenNorVisible) {
    Factory f;
    EXPECT_FALSE(f.object->IsLevelVisible(0)) << "no table before a tree header";
    // The argument is the deepest level, not the number of entries: 2 makes levels 0, 1 and 2, all
    // visible at first.
    f.object->InitLevelVisibility(2);
    EXPECT_EQ(2, f.object->LevelCount());
    for (ULONG level = 0; level <= 2; ++level) EXPECT_TRUE(f.object->IsLevelVisible(level)) << level;
    EXPECT_FALSE(f.object->IsLevelVisible(3));
    EXPECT_FALSE(f.object->IsLevelVisible(0xFFFFFFFF));
    f.object->SetLevelVisibility(1, 0);
    // Writes just past the last level and below the first must be ignored.
    f.object->SetLevelVisibility(3, 1);
    f.object->SetLevelVisibility(-1, 1);
    EXPECT_FALSE(f.object->IsLevelVisible(1));
    EXPECT_FALSE(f.object->IsLevelVisible(3));
    f.object->FreeRecords();
    EXPECT_FALSE(f.object->IsLevelVisible(0));
}
