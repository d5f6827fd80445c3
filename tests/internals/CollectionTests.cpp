// The collections' item methods, copy, compare, search and clone, over test items, on
// collections made by their classes' creation functions.
#include <gtest/gtest.h>

#include <vector>

#include "TestItems.h"
#include "TestModule.h"
#include "src/reportobjects/BoxObjectInstances.h"
#include "src/reportobjects/grid/GridAreaInstances.h"
#include "src/reportobjects/grid/GridLineInstances.h"
#include "src/grouptree/GroupTreeNodes.h"
#include "src/reportobjects/LineObjectInstances.h"
#include "src/reportobjects/ReportObjectInstances.h"
#include "src/formatting/RuntimeParagraphElements.h"
#include "src/formatting/RuntimeParagraphs.h"
#include "src/formatting/RuntimeTabStops.h"
#include "src/page/SectionInstances.h"
#include "src/formatting/TabUnits.h"
#include "src/formatting/TextLines.h"
#include "src/toolbar/ToolbarControls.h"
#include "src/toolbar/ToolbarListItemCollection.h"
#include "tests/support/TestSupport.h"

using test::Bstr;
using test::ComPtr;

namespace {

// Gives a null pointer when creation fails. The returned smart pointer holds the object's
// reference, so the collection goes away with the last copy of that pointer, which the lock count
// checks in the tests rely on.
template <class C>
comkit::ComPtr<typename C::Coll> NewCollection() {
    comkit::ComObject<typename C::Class>* raw = nullptr;
    if (FAILED(comkit::ComObject<typename C::Class>::Create(&raw))) return {};
    // The cast to the collection interface comes first because the raw pointer is of the
    // implementing class, and the smart pointer must hold the address of that interface within the
    // object.
    return comkit::ComPtr<typename C::Coll>(static_cast<typename C::Coll*>(raw));
}

// Runs the same tests over several collection classes. C supplies the implementing class, its
// interface, the item interface and the item traits, so a test names no concrete type and builds
// its data from plain numbers.
template <class C>
class CollectionTest : public ::testing::Test {
protected:
    using Coll = typename C::Coll;
    using Item = typename C::Item;

    // The compare count is static and would otherwise carry over from the previous test.
    void SetUp() override { TestItemCounts::compares = 0; }
    // Runs after the test's local pointers are gone. A live item points to an entry that was never
    // released, and a lock count above zero to a collection or another object of the module that
    // is still referenced.
    void TearDown() override {
        EXPECT_EQ(0, TestItemCounts::live) << "an item leaked";
        EXPECT_EQ(0, test::g_module.GetLockCount()) << "an object outlived the case";
    }

    static ComPtr<Coll> New() { return NewCollection<C>(); }
    static ComPtr<Item> NewItem(LONG value) { return MakeItem<typename C::ItemTraits>(value); }

    // A collection holding items of these values; -1 stands for a null entry.
    static ComPtr<Coll> Holding(std::initializer_list<LONG> values) {
        ComPtr<Coll> c = New();
        // The temporary item pointer lasts until Add returns and then gives up its reference, so
        // the collection is left as the only owner. Several tests depend on that when they count
        // live items.
        for (LONG v : values) c->Add(v < 0 ? nullptr : NewItem(v).Get());
        return c;
    }

    static std::vector<LONG> Values(Coll* c) { return ValuesOf<Item>(c); }

    // Returns null both for a null entry and for a refused index. A raw pointer taken from the
    // temporary result stays valid only while the collection, or another owner, keeps the item.
    static ComPtr<Item> At(Coll* c, LONG index) {
        ComPtr<Item> item;
        c->get_Item(index, item.Put());
        return item;
    }

    static LONG Count(Coll* c) {
        // Starting at -1 keeps a get_Count that wrote nothing from looking like an empty
        // collection.
        LONG count = -1;
        c->get_Count(&count);
        return count;
    }
};

using Cases = ::testing::Types<Case<CRuntimeParagraphs, ITMWRuntimeParagraphs, ParagraphItem>,
                               Case<CRuntimeTabStops, ITMWTabStops, TabStopItem>,
                               Case<CSectionInstances, ITMWSectionInstances, SectionItem>,
                               Case<CReportObjectInstances, ITMWReportObjectInstances, ReportObjectItem>,
                               Case<CToolbarControls, ITMWToolbarControls, ControlItem>,
                               Case<CLineObjectInstances, ITMWLineObjectInstances, LineItem>>;
// Every TYPED_TEST below is compiled and run once for each type in Cases. The fixture is then a
// dependent base class, which is why the bodies reach its members through this-> and its types
// through TestFixture.
TYPED_TEST_SUITE(CollectionTest, Cases);

using Values = std::vector<LONG>;

}  // namespace

TYPED_TEST(CollectionTest, AnEmptyCollectionHasNoIndexButAcceptsAnInsertAtZero) {
    auto c = this->New();
    LONG count = -1;
    EXPECT_EQ(S_OK, c->get_Count(&count));
    EXPECT_EQ(0, count);
    // A marker address that is never dereferenced. get_Item must overwrite it with null even when
    // it fails, or a caller that releases its out pointer would release garbage.
    auto* stale = reinterpret_cast<typename TestFixture::Item*>(0x1);
    EXPECT_EQ(DISP_E_BADINDEX, c->get_Item(0, &stale));
    EXPECT_EQ(nullptr, stale);
    EXPECT_EQ(E_INVALIDARG, c->Remove(0));
    EXPECT_EQ(S_OK, c->RemoveAll());
    // Insert accepts an index equal to the count, so 0 is valid here, although Remove(0) and
    // get_Item(0) have just been refused.
    EXPECT_EQ(S_OK, c->Insert(0, nullptr));
    EXPECT_EQ(1, this->Count(c.Get()));
}

TYPED_TEST(CollectionTest, NullOutPointersAreRefused) {
    auto c = this->Holding({1});
    EXPECT_EQ(E_POINTER, c->get_Count(nullptr));
    EXPECT_EQ(E_POINTER, c->get_Item(0, nullptr));
    EXPECT_EQ(E_POINTER, c->get__NewEnum(nullptr));
    EXPECT_EQ(E_POINTER, c->FindIndexOf(nullptr, nullptr));
    EXPECT_EQ(E_POINTER, c->Clone(VARIANT_TRUE, nullptr));
    EXPECT_EQ(E_POINTER, c->get_ClassName(nullptr));
}

// Reading and replacing report a bad index as DISP_E_BADINDEX, while Remove and Insert report
// E_INVALIDARG. With three items the valid indexes are 0 to 2, and Insert also takes 3, which
// appends: {1, 2, 3} becomes {1, 2, 3, 9}, whereas 4 is refused.
TYPED_TEST(CollectionTest, IndexesAreCheckedAsEachMethodRequires) {
    enum Op { Get, Put, Remove, Insert };
    const struct {
        Op op;
        LONG index;
        HRESULT expected;
        Values after;
    } cases[] = {
        {Get, -1, DISP_E_BADINDEX, {1, 2, 3}},  {Get, 3, DISP_E_BADINDEX, {1, 2, 3}},
        {Get, 2, S_OK, {1, 2, 3}},              {Put, -1, DISP_E_BADINDEX, {1, 2, 3}},
        {Put, 3, DISP_E_BADINDEX, {1, 2, 3}},   {Put, 1, S_OK, {1, 9, 3}},
        {Remove, -1, E_INVALIDARG, {1, 2, 3}},  {Remove, 3, E_INVALIDARG, {1, 2, 3}},
        {Remove, 0, S_OK, {2, 3}},              {Remove, 2, S_OK, {1, 2}},
        {Insert, -1, E_INVALIDARG, {1, 2, 3}},  {Insert, 4, E_INVALIDARG, {1, 2, 3}},
        {Insert, 0, S_OK, {9, 1, 2, 3}},        {Insert, 1, S_OK, {1, 9, 2, 3}},
        {Insert, 3, S_OK, {1, 2, 3, 9}},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(testing::Message() << "op " << k.op << " at " << k.index);
        // Rebuilt for each row, because the successful operations change the collection. The
        // refused rows expect {1, 2, 3} back, so an error must leave the items untouched.
        auto c = this->Holding({1, 2, 3});
        auto nine = this->NewItem(9);
        ComPtr<typename TestFixture::Item> out;
        HRESULT hr = k.op == Get      ? c->get_Item(k.index, out.Put())
                     : k.op == Put    ? c->put_Item(k.index, nine.Get())
                     : k.op == Remove ? c->Remove(k.index)
                                      : c->Insert(k.index, nine.Get());
        EXPECT_EQ(k.expected, hr);
        EXPECT_EQ(k.after, this->Values(c.Get()));
        if (k.op == Get) {
            // The one successful Get reads index 2, which holds 3. After a refused one the out
            // pointer is null, and ValueOf gives -1 for null.
            EXPECT_EQ(SUCCEEDED(hr) ? 3 : -1, ValueOf(out.Get()));
        }
    }
}

TYPED_TEST(CollectionTest, NullEntriesAreAcceptedEverywhere) {
    auto c = this->Holding({1});
    EXPECT_EQ(S_OK, c->Add(nullptr));
    EXPECT_EQ(S_OK, c->Insert(0, nullptr));
    EXPECT_EQ(S_OK, c->put_Item(2, nullptr));
    // Starting from {1}, the Add gives {1, -1} and the Insert gives {-1, 1, -1}. The put_Item then
    // replaces one null entry with another.
    EXPECT_EQ((Values{-1, 1, -1}), this->Values(c.Get()));
    ComPtr<typename TestFixture::Item> out = this->NewItem(5);
    // S_OK with a null pointer is the answer for a null entry, so a caller has to test the pointer
    // as well as the result code.
    EXPECT_EQ(S_OK, c->get_Item(0, out.Put()));
    EXPECT_EQ(nullptr, out.Get());
}

TYPED_TEST(CollectionTest, EachEntryHoldsOneReference) {
    auto c = this->New();
    auto item = this->NewItem(4);
    // The count with only the test's own pointer is the baseline. The checks below look at
    // differences from it and so do not depend on its absolute value.
    const ULONG alone = RefCountOf(item.Get());
    c->Add(item.Get());
    c->Add(item.Get());
    EXPECT_EQ(alone + 2, RefCountOf(item.Get())) << "the same object twice holds two references";
    EXPECT_EQ(S_OK, c->Remove(0));
    EXPECT_EQ(alone + 1, RefCountOf(item.Get())) << "Remove leaves exactly one reference fewer";
    EXPECT_EQ(item.Get(), this->At(c.Get(), 0).Get()) << "the other entry stays";
    EXPECT_EQ(S_OK, c->RemoveAll());
    EXPECT_EQ(alone, RefCountOf(item.Get()));
}

TYPED_TEST(CollectionTest, PuttingTheEntryAlreadyHeldKeepsItsLastReference) {
    auto c = this->Holding({7});
    // The temporary smart pointer ends with this statement, so raw is only borrowed. If put_Item
    // released the old entry before taking its reference on the new one, the item would be
    // destroyed and the live count would fall to 0.
    typename TestFixture::Item* raw = this->At(c.Get(), 0).Get();  // the collection holds the only reference
    ASSERT_EQ(1, TestItemCounts::live);
    EXPECT_EQ(S_OK, c->put_Item(0, raw));
    EXPECT_EQ(1, TestItemCounts::live);
    EXPECT_EQ(7, ValueOf(raw));
    EXPECT_EQ(raw, this->At(c.Get(), 0).Get());
}

TYPED_TEST(CollectionTest, ReleasingTheCollectionReleasesItsItems) {
    auto c = this->Holding({1, 2, -1, 3});
    // Four entries but three objects, since a null entry creates no item.
    EXPECT_EQ(3, TestItemCounts::live);
    c.Reset();
    EXPECT_EQ(0, TestItemCounts::live);
}

TYPED_TEST(CollectionTest, EnsureCapacityAcceptsAnyCountAndNeverChangesTheItems) {
    auto c = this->Holding({1, 2});
    // The requests run from negative, through zero and a value below the count of 2, to one well
    // above it. None may fail or cut off items.
    for (LONG capacity : {-3, 0, 1, 65}) {
        SCOPED_TRACE(capacity);
        EXPECT_EQ(S_OK, c->EnsureCapacity(capacity));
        EXPECT_EQ((Values{1, 2}), this->Values(c.Get()));
    }
}

TYPED_TEST(CollectionTest, ShallowCopySharesTheItemsAndComparesWithoutAskingThem) {
    auto source = this->Holding({1, -1, 2});
    auto target = this->Holding({8});
    // The target's own item 8 is dropped, so a copy replaces the contents and does not append to
    // them.
    ASSERT_EQ(S_OK, source->CopyTo(target.Get(), VARIANT_FALSE));
    ASSERT_EQ(3, this->Count(target.Get()));
    for (LONG i = 0; i < 3; ++i) EXPECT_EQ(this->At(source.Get(), i).Get(), this->At(target.Get(), i).Get()) << i;
    VARIANT_BOOL equal = VARIANT_FALSE;
    EXPECT_EQ(S_OK, source->Equals(target.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    // Equal pointers settle each pair, including the null one, before any item is asked.
    EXPECT_EQ(0, TestItemCounts::compares) << "identical items need no Equals";
}

TYPED_TEST(CollectionTest, DeepCopyGivesNewItemsThatCompareEqual) {
    auto shared = this->NewItem(3);
    auto source = this->New();
    source->Add(shared.Get());
    source->Add(nullptr);
    source->Add(shared.Get());
    auto target = this->New();
    ASSERT_EQ(S_OK, source->CopyTo(target.Get(), VARIANT_TRUE));
    // The null entry keeps its place in a deep copy, so indexes still match between source and
    // target.
    EXPECT_EQ((Values{3, -1, 3}), this->Values(target.Get()));
    EXPECT_NE(shared.Get(), this->At(target.Get(), 0).Get());
    EXPECT_NE(this->At(target.Get(), 0).Get(), this->At(target.Get(), 2).Get())
        << "an object stored twice becomes two objects";
    VARIANT_BOOL equal = VARIANT_FALSE;
    EXPECT_EQ(S_OK, source->Equals(target.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    // Only the pairs at index 0 and 2 are distinct objects that must be asked. The two nulls at
    // index 1 already match.
    EXPECT_EQ(2, TestItemCounts::compares);
}

// Order and count both matter: {1, 2} does not equal {2, 1}, nor {1, 2, 3}. A null entry equals
// only another null entry, whichever side it is on.
TYPED_TEST(CollectionTest, EqualityIsPairwiseByIndex) {
    const struct {
        const char* what;
        Values mine, theirs;
        VARIANT_BOOL expected;
    } cases[] = {
        {"both empty", {}, {}, VARIANT_TRUE},
        {"same values", {1, 2}, {1, 2}, VARIANT_TRUE},
        {"another order", {1, 2}, {2, 1}, VARIANT_FALSE},
        {"different counts", {1, 2}, {1, 2, 3}, VARIANT_FALSE},
        {"null against null", {-1, 1}, {-1, 1}, VARIANT_TRUE},
        {"null against an item", {-1}, {1}, VARIANT_FALSE},
        {"an item against null", {1}, {-1}, VARIANT_FALSE},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        auto mine = this->New();
        auto theirs = this->New();
        for (LONG v : k.mine) mine->Add(v < 0 ? nullptr : this->NewItem(v).Get());
        for (LONG v : k.theirs) theirs->Add(v < 0 ? nullptr : this->NewItem(v).Get());
        // 7 is neither VARIANT_TRUE (-1) nor VARIANT_FALSE (0), so a call that left the result
        // unwritten would match no row.
        VARIANT_BOOL equal = 7;
        EXPECT_EQ(S_OK, mine->Equals(theirs.Get(), &equal));
        EXPECT_EQ(k.expected, equal);
    }
}

TYPED_TEST(CollectionTest, CopyFromAnEmptyCollectionEmptiesTheTarget) {
    auto source = this->New();
    auto target = this->Holding({1, 2});
    EXPECT_EQ(S_OK, source->CopyTo(target.Get(), VARIANT_TRUE));
    EXPECT_EQ(0, this->Count(target.Get()));
    // The source had no items and the target has let go of its two, so nothing may be left alive.
    EXPECT_EQ(0, TestItemCounts::live);
}

TYPED_TEST(CollectionTest, TheCollectionItselfNeedsNoCopyAndIsEqual) {
    auto c = this->Holding({1, 2});
    for (VARIANT_BOOL deep : {VARIANT_FALSE, VARIANT_TRUE}) {
        // Copying empties the target first, so without a check for the same object this call would
        // wipe the collection it is meant to read.
        EXPECT_EQ(S_OK, c->CopyTo(c.Get(), deep));
        EXPECT_EQ((Values{1, 2}), this->Values(c.Get()));
    }
    VARIANT_BOOL equal = VARIANT_FALSE;
    EXPECT_EQ(S_OK, c->Equals(c.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    EXPECT_EQ(E_POINTER, c->CopyTo(nullptr, VARIANT_TRUE));
    equal = 7;
    EXPECT_EQ(E_POINTER, c->Equals(nullptr, &equal));
    EXPECT_EQ(7, equal) << "the result is not written";
    EXPECT_EQ(E_POINTER, c->Equals(c.Get(), nullptr));
    EXPECT_EQ(0, TestItemCounts::compares);
}

TYPED_TEST(CollectionTest, CloneIsANewCollectionOfTheSameClass) {
    auto c = this->Holding({1, -1, 2});
    for (VARIANT_BOOL deep : {VARIANT_FALSE, VARIANT_TRUE}) {
        SCOPED_TRACE(deep);
        ComPtr<typename TestFixture::Coll> clone;
        ASSERT_EQ(S_OK, c->Clone(deep, clone.Put()));
        EXPECT_NE(c.Get(), clone.Get());
        EXPECT_EQ((Values{1, -1, 2}), this->Values(clone.Get()));
        // !deep is true only for the shallow pass, where both collections must hold the same item
        // object. A deep clone must hold another one.
        EXPECT_EQ(!deep, this->At(c.Get(), 0).Get() == this->At(clone.Get(), 0).Get());
        Bstr mine, theirs;
        c->get_ClassName(mine.Put());
        clone->get_ClassName(theirs.Put());
        EXPECT_STREQ(mine.CStr(), theirs.CStr());
    }
}

TYPED_TEST(CollectionTest, TheGenericObjectInterfaceReachesTheCollection) {
    auto c = this->Holding({1, 2});
    ComPtr<ITMWObject> object;
    ASSERT_EQ(S_OK, c.As(object));
    ComPtr<ITMWObject> clone;
    ASSERT_EQ(S_OK, object->Clone(VARIANT_TRUE, clone.Put()));
    VARIANT_BOOL equal = VARIANT_FALSE;
    EXPECT_EQ(S_OK, object->Equals(clone.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    auto target = this->New();
    // The target is passed as its own collection interface, and the generic method has to find its
    // way from there to the matching class.
    EXPECT_EQ(S_OK, object->CopyTo(target.Get(), VARIANT_FALSE));
    EXPECT_EQ((Values{1, 2}), this->Values(target.Get()));
}

// The search goes by the items' equality and not by address: the five sought here is not in the
// collection, yet it matches the one at index 2. Searching with the item stored at index 3 gives
// 0, because an equal 4 comes earlier.
TYPED_TEST(CollectionTest, FindIndexOfFindsTheFirstEqualItem) {
    auto c = this->Holding({4, -1, 5, 4, -1});
    auto fiveElsewhere = this->NewItem(5);
    auto six = this->NewItem(6);
    const struct {
        const char* what;
        typename TestFixture::Item* item;
        HRESULT expected;
        LONG index;
    } cases[] = {
        {"an equal item", fiveElsewhere.Get(), S_OK, 2},
        {"the first of two equal items", this->At(c.Get(), 3).Get(), S_OK, 0},
        {"null finds the first null entry", nullptr, S_OK, 1},
        {"no equal item", six.Get(), S_FALSE, -1},
    };
    for (const auto& k : cases) {
        SCOPED_TRACE(k.what);
        // Reset for each row, so that the -1 expected on a miss must have been written by the
        // call. S_FALSE counts as success for SUCCEEDED, so callers have to look at the index or
        // compare with S_OK.
        LONG index = 99;
        EXPECT_EQ(k.expected, c->FindIndexOf(k.item, &index));
        EXPECT_EQ(k.index, index);
    }
    LONG index = 99;
    EXPECT_EQ(S_FALSE, this->New()->FindIndexOf(nullptr, &index)) << "empty";
    EXPECT_EQ(-1, index);
    EXPECT_EQ(S_FALSE, this->Holding({1})->FindIndexOf(nullptr, &index)) << "no null entry";
    EXPECT_EQ(-1, index);
}

TYPED_TEST(CollectionTest, AFailingItemEqualsIsReturnedWithItsErrorObject) {
    auto failing = this->Holding({kFailingValue});
    auto other = this->Holding({1});
    // The error object belongs to the thread. Clearing it first ensures that the one read below
    // was set by this Equals.
    SetErrorInfo(0, nullptr);
    VARIANT_BOOL equal = 7;
    // Both collections hold one item, so the counts agree and the comparison does reach the
    // failing item.
    EXPECT_EQ(kItemFailure, failing->Equals(other.Get(), &equal));
    EXPECT_EQ(VARIANT_FALSE, equal);
    ComPtr<IErrorInfo> info;
    ASSERT_EQ(S_OK, GetErrorInfo(0, info.Put()));
    Bstr description;
    info->GetDescription(description.Put());
    EXPECT_STREQ(kItemFailureText, description.CStr());

    auto searched = this->NewItem(kFailingValue);
    LONG index = 99;
    EXPECT_EQ(kItemFailure, other->FindIndexOf(searched.Get(), &index));
    // An error during the search leaves the same -1 as a miss, so only the result code tells the
    // two apart.
    EXPECT_EQ(-1, index);
}

TYPED_TEST(CollectionTest, AFailingDeepCopyKeepsWhatWasAppended) {
    auto source = this->Holding({1, kFailingValue, 2});
    auto target = this->Holding({8, 8, 8, 8});
    EXPECT_EQ(kItemFailure, source->CopyTo(target.Get(), VARIANT_TRUE));
    // The four old items go before copying starts, then 1 is appended and the second item fails.
    // There is no rollback, and the later 2 is never reached.
    EXPECT_EQ((Values{1}), this->Values(target.Get()));
    ComPtr<typename TestFixture::Coll> clone;
    EXPECT_EQ(kItemFailure, source->Clone(VARIANT_TRUE, clone.Put()));
    // Clone differs from CopyTo here: the partly filled collection is thrown away and the caller
    // gets null.
    EXPECT_EQ(nullptr, clone.Get());
}

namespace {

// One row for each collection class. The types live inside the two function pointers, so classes
// without a common collection interface fit in one table.
struct CapacityCase {
    const char* name;
    comkit::ComPtr<IUnknown> (*make)();
    size_t (*capacity)(IUnknown*);
    size_t expected;
};

template <class T>
comkit::ComPtr<IUnknown> Make() {
    comkit::ComObject<T>* raw = nullptr;
    comkit::ComObject<T>::Create(&raw);
    comkit::ComPtr<IUnknown> unknown;
    raw->QueryInterface(IID_IUnknown, unknown.PutVoid());
    return unknown;
}

template <class T, class CollI>
size_t CapacityOf(IUnknown* object) {
    comkit::ComPtr<CollI> coll;
    object->QueryInterface(__uuidof(CollI), coll.PutVoid());
    // Capacity is called on the class itself, so the cast is right only if the object really is a
    // T. Each row must therefore name the same class for make and capacity.
    return static_cast<T*>(coll.Get())->Capacity();
}

// CAPACITY_CASE(TextLines, 16) becomes {"TextLines", &Make<CTextLines>, &CapacityOf<CTextLines,
// ITMWTextLines>, 16}. It fits only classes whose interface carries the same name after the
// prefix, so RuntimeTabStops, with ITMWTabStops, is written out in full.
#define CAPACITY_CASE(name, expected) \
    {#name, &Make<C##name>, &CapacityOf<C##name, ITMW##name>, expected}

const CapacityCase kCapacities[] = {
    {"RuntimeTabStops", &Make<CRuntimeTabStops>, &CapacityOf<CRuntimeTabStops, ITMWTabStops>, 0},
    CAPACITY_CASE(ReportObjectInstances, 64),
    CAPACITY_CASE(RuntimeParagraphs, 16),
    CAPACITY_CASE(TextLines, 16),
    CAPACITY_CASE(SectionInstances, 32),
    CAPACITY_CASE(GridAreaInstances, 0),
    CAPACITY_CASE(GridLineInstances, 0),
    CAPACITY_CASE(LineObjectInstances, 0),
    CAPACITY_CASE(BoxObjectInstances, 0),
    CAPACITY_CASE(RuntimeParagraphElements, 16),
    CAPACITY_CASE(TabUnits, 32),
    CAPACITY_CASE(GroupTreeNodes, 0),
    CAPACITY_CASE(ToolbarControls, 0),
    CAPACITY_CASE(ToolbarListItemCollection, 0),
};

}  // namespace

TEST(CollectionCapacityTest, EachClassReservesItsInitialCapacity) {
    for (const CapacityCase& k : kCapacities) {
        SCOPED_TRACE(k.name);
        comkit::ComPtr<IUnknown> c = k.make();
        ASSERT_TRUE(c);
        EXPECT_EQ(k.expected, k.capacity(c.Get()));
    }
    EXPECT_EQ(0, test::g_module.GetLockCount());
}

// A request at or below the present room changes nothing, and a larger one raises the room to
// exactly that number: 65 moves it from 64 to 65, 10 then leaves 65, and 100 gives 100. The steps
// share one object, so their order matters.
TEST(CollectionCapacityTest, EnsureCapacityRaisesTheRoomAndNeverShrinksIt) {
    auto c = NewCollection<Case<CReportObjectInstances, ITMWReportObjectInstances, ReportObjectItem>>();
    auto* object = static_cast<CReportObjectInstances*>(c.Get());
    const struct {
        LONG request;
        size_t capacity;
    } steps[] = {{-3, 64}, {0, 64}, {64, 64}, {65, 65}, {10, 65}, {100, 100}};
    for (const auto& s : steps) {
        SCOPED_TRACE(s.request);
        EXPECT_EQ(S_OK, c->EnsureCapacity(s.request));
        EXPECT_EQ(s.capacity, object->Capacity());
        LONG count = -1;
        c->get_Count(&count);
        EXPECT_EQ(0, count);
    }
    // Reserve refuses a negative count, whereas EnsureCapacity accepts -3 with S_OK and leaves the
    // room alone.
    EXPECT_EQ(E_INVALIDARG, object->Reserve(-1));
    EXPECT_EQ(S_OK, c->RemoveAll());
    EXPECT_EQ(100u, object->Capacity()) << "RemoveAll keeps the room";
}

namespace {

// Asks for the specific collection interface first, because get_ClassName is reached through that
// interface and not through IUnknown.
template <class CollI>
HRESULT ClassNameOf(IUnknown* object, BSTR* name) {
    comkit::ComPtr<CollI> coll;
    HRESULT hr = object->QueryInterface(__uuidof(CollI), coll.PutVoid());
    return FAILED(hr) ? hr : coll->get_ClassName(name);
}

struct NameCase {
    const char* name;
    comkit::ComPtr<IUnknown> (*make)();
    HRESULT (*className)(IUnknown*, BSTR*);
    const wchar_t* expected;
};

// Builds a row as CAPACITY_CASE does and has the same limit: the class and interface names may
// differ only in their prefix.
#define NAME_CASE(name, expected) {#name, &Make<C##name>, &ClassNameOf<ITMW##name>, expected}

const NameCase kNames[] = {
    {"RuntimeTabStops", &Make<CRuntimeTabStops>, &ClassNameOf<ITMWTabStops>, L"Marrowind13.RuntimeTabStops"},
    NAME_CASE(ReportObjectInstances, L"Marrowind13.ReportObjectInstances"),
    NAME_CASE(RuntimeParagraphs, L"Marrowind13.RuntimeParagraphs"),
    NAME_CASE(TextLines, L"Marrowind13.TextLines"),
    NAME_CASE(SectionInstances, L"Marrowind13.SectionInstances"),
    NAME_CASE(GridAreaInstances, L"Marrowind13.GridAreaInstances"),
    NAME_CASE(GridLineInstances, L"Marrowind13.GridLineInstances"),
    NAME_CASE(LineObjectInstances, L"Marrowind13.LineObjectInstances"),
    NAME_CASE(BoxObjectInstances, L"Marrowind13.BoxObjectInstances"),
    NAME_CASE(RuntimeParagraphElements, L"Marrowind13.RuntimeParagraphElements"),
    NAME_CASE(TabUnits, L"Marrowind13.TabUnits"),
    NAME_CASE(GroupTreeNodes, L"Marrowind13.GroupTreeNodes"),
    NAME_CASE(ToolbarControls, L"ToolbarControls"),
    NAME_CASE(ToolbarListItemCollection, L"ToolbarListItemCollection"),
};

}  // namespace

// The module loaded its type names from the registered library.
TEST(CollectionClassNameTest, PersistentCollectionsGiveTheirXmlTypeNameTheOthersAFixedName) {
    for (const NameCase& k : kNames) {
        SCOPED_TRACE(k.name);
        comkit::ComPtr<IUnknown> c = k.make();
        Bstr name;
        ASSERT_EQ(S_OK, k.className(c.Get(), name.Put()));
        EXPECT_STREQ(k.expected, name.CStr());
        comkit::ComPtr<ITPersistXml> persist;
        // Only some of the classes answer ITPersistXml. For those, the type name used in XML must
        // be the same string as the class name, so changing one without the other fails here.
        if (SUCCEEDED(c->QueryInterface(IID_ITPersistXml, persist.PutVoid()))) {
            Bstr typeName;
            EXPECT_EQ(S_OK, persist->GetTypeName(typeName.Put()));
            EXPECT_STREQ(k.expected, typeName.CStr());
        }
    }
    EXPECT_EQ(0, test::g_module.GetLockCount());
}

TYPED_TEST(CollectionTest, AnItemReleasedByTheCollectionFindsItWholeWhenItCallsBack) {
    // Each item, as it goes, reads the collection and adds to it, which grows its vector.
    auto c = this->Holding({1, 2, 3});
    auto* raw = c.Get();
    std::vector<LONG> countsSeen;
    // The callback runs while an item is being destroyed, inside Remove or RemoveAll. The
    // collection must already be in its final state at that point, because Add may reallocate the
    // vector and would invalidate any iterator or reference still in use.
    TestItemCounts::destroyed = [&](LONG) {
        countsSeen.push_back(this->Count(raw));
        raw->Add(nullptr);
    };
    EXPECT_EQ(S_OK, c->Remove(1));
    EXPECT_EQ((std::vector<LONG>{2}), countsSeen) << "the removed item left before it was released";
    EXPECT_EQ((Values{1, 3, -1}), this->Values(c.Get()));

    countsSeen.clear();
    EXPECT_EQ(S_OK, c->RemoveAll());
    // Two real items are left beside one null entry. The first to go sees 0 and adds a null, so
    // the second sees 1 and adds another, which leaves {-1, -1}.
    EXPECT_EQ((std::vector<LONG>{0, 1}), countsSeen) << "all items left before the first was released";
    EXPECT_EQ((Values{-1, -1}), this->Values(c.Get())) << "what they added afterwards stays";
    // The callback refers to locals of this test and is stored in a static, so it must be cleared
    // before they go out of scope, or the next item destroyed would call into dead variables.
    TestItemCounts::destroyed = nullptr;
}
