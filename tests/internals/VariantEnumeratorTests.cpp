// The snapshot enumerator behind every collection's _NewEnum.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

#include "TestItems.h"
#include "TestModule.h"
#include "comkit/VariantEnumerator.h"
#include "src/formatting/RuntimeParagraphs.h"
#include "tests/support/TestSupport.h"
#include "tests/support/FakeObject.h"

using test::ComPtr;

namespace {

// Record type information whose size cannot be read, so that copying a VT_RECORD fails.
class FailingRecordInfo : public test::FakeObject<IRecordInfo> {
public:
    // A code of its own, so a test can tell that the enumerator passed the record's failure on
    // unchanged and did not answer with an error it made itself.
    static constexpr HRESULT kFailure = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, 0x0302);
    STDMETHODIMP RecordInit(PVOID) override { return E_NOTIMPL; }
    // Clearing succeeds although copying fails, so the enumerator can still give up the entry it
    // owns.
    STDMETHODIMP RecordClear(PVOID) override { return S_OK; }
    STDMETHODIMP RecordCopy(PVOID, PVOID) override { return kFailure; }
    STDMETHODIMP GetGuid(GUID*) override { return kFailure; }
    STDMETHODIMP GetName(BSTR*) override { return kFailure; }
    STDMETHODIMP GetSize(ULONG*) override { return kFailure; }
    STDMETHODIMP GetTypeInfo(ITypeInfo**) override { return kFailure; }
    STDMETHODIMP GetField(PVOID, LPCOLESTR, VARIANT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetFieldNoCopy(PVOID, LPCOLESTR, VARIANT*, PVOID*) override { return E_NOTIMPL; }
    STDMETHODIMP PutField(ULONG, PVOID, LPCOLESTR, VARIANT*) override { return E_NOTIMPL; }
    STDMETHODIMP PutFieldNoCopy(ULONG, PVOID, LPCOLESTR, VARIANT*) override { return E_NOTIMPL; }
    STDMETHODIMP GetFieldNames(ULONG*, BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP_(BOOL) IsMatchingType(IRecordInfo*) override { return FALSE; }
    STDMETHODIMP_(PVOID) RecordCreate() override { return nullptr; }
    STDMETHODIMP RecordCreateCopy(PVOID, PVOID*) override { return kFailure; }
    STDMETHODIMP RecordDestroy(PVOID) override { return S_OK; }

    // The references the library holds (the test's own is the first).
    LONG References() const { return refs - 1; }
};

// What one Next call gave.
struct Fetched {
    HRESULT hr;
    std::vector<LONG> values;  // test item values; -1 for a null VT_DISPATCH
};

// Fetches up to count entries and notes their values in order. It clears each VARIANT after
// reading it, so item references do not pile up here and the live counts in the tests stay exact.
Fetched NextOf(IEnumVARIANT* e, ULONG count) {
    std::vector<VARIANT> buffer(count);
    ULONG fetched = 99;
    Fetched result{e->Next(count, buffer.data(), &fetched), {}};
    // The second condition keeps the loop inside the buffer if Next leaves the preset 99 in place.
    for (ULONG i = 0; i < fetched && i < count; ++i) {
        EXPECT_EQ(VT_DISPATCH, V_VT(&buffer[i]));
        result.values.push_back(ValueOf(V_DISPATCH(&buffer[i])));
        VariantClear(&buffer[i]);
    }
    return result;
}

class VariantEnumeratorTest : public ::testing::Test {
protected:
    // Fills a collection with items valued 1, 2 and 3, in that order; the expected values in the
    // tests build on this.
    void SetUp() override {
        comkit::ComObject<CRuntimeParagraphs>* raw = nullptr;
        ASSERT_EQ(S_OK, comkit::ComObject<CRuntimeParagraphs>::Create(&raw));
        paragraphs = raw;
        for (LONG v : {1, 2, 3}) paragraphs->Add(MakeItem<ParagraphItem>(v).Get());
    }
    // Runs after the test body has dropped its own pointers. The collection goes first, because
    // the items it still holds would count as live.
    void TearDown() override {
        paragraphs.Reset();
        EXPECT_EQ(0, TestItemCounts::live) << "an item leaked";
        EXPECT_EQ(0, test::g_module.GetLockCount()) << "an enumerator outlived the case";
    }
    // Takes a new snapshot of the collection on each call. The getter hands out an IUnknown, which
    // is then asked for the enumeration interface.
    ComPtr<IEnumVARIANT> Enumerate() {
        ComPtr<IUnknown> unknown;
        EXPECT_EQ(S_OK, paragraphs->get__NewEnum(unknown.Put()));
        ComPtr<IEnumVARIANT> e;
        EXPECT_EQ(S_OK, unknown.As(e));
        return e;
    }
    ComPtr<ITMWRuntimeParagraphs> paragraphs;
};

using Values = std::vector<LONG>;

}  // namespace

// Refused calls set the fetched count to 0 where one is given, so a caller that looks at the count
// alone reads no entries. It is put back to 99 in between to show that each call writes it.
TEST_F(VariantEnumeratorTest, NextChecksItsArgumentsFirst) {
    auto e = Enumerate();
    VARIANT v[2];
    ULONG fetched = 99;
    EXPECT_EQ(E_INVALIDARG, e->Next(0, v, &fetched));
    EXPECT_EQ(0u, fetched);
    fetched = 99;
    EXPECT_EQ(E_POINTER, e->Next(1, nullptr, &fetched));
    EXPECT_EQ(0u, fetched);
    EXPECT_EQ(E_POINTER, e->Next(2, v, nullptr)) << "more than one entry needs a fetched count";
    EXPECT_EQ(E_INVALIDARG, e->Skip(0));
    VariantInit(&v[0]);
    EXPECT_EQ(S_OK, e->Next(1, v, nullptr)) << "one entry needs none";
    // Getting the first item shows that none of the refused calls above, Skip(0) included, moved
    // the position.
    EXPECT_EQ(1, ValueOf(V_DISPATCH(&v[0])));
    VariantClear(&v[0]);
    EXPECT_EQ(E_POINTER, e->Clone(nullptr));
}

// Asking for 2, 2 and 1 of three entries gives 1 and 2, then 3 with S_FALSE, then nothing with
// S_FALSE. A short batch still delivers its entries, so callers must use the fetched count before
// they stop.
TEST_F(VariantEnumeratorTest, NextWalksTheEntriesAndSaysWhenFewerWereLeft) {
    auto e = Enumerate();
    const struct {
        ULONG count;
        HRESULT hr;
        Values values;
    } steps[] = {{2, S_OK, {1, 2}}, {2, S_FALSE, {3}}, {1, S_FALSE, {}}};
    for (const auto& s : steps) {
        Fetched f = NextOf(e.Get(), s.count);
        EXPECT_EQ(s.hr, f.hr);
        EXPECT_EQ(s.values, f.values);
    }
    EXPECT_EQ(S_OK, e->Reset());
    EXPECT_EQ((Values{1, 2, 3}), NextOf(e.Get(), 3).values);
}

// Skip(1) passes item 1 and Next gives 2. Skip(5) with one entry left answers S_FALSE and stops at
// the end, so item 3 is not delivered afterwards until Reset goes back to the start.
TEST_F(VariantEnumeratorTest, SkipPastTheEndStopsThereUntilReset) {
    auto e = Enumerate();
    EXPECT_EQ(S_OK, e->Skip(1));
    EXPECT_EQ((Values{2}), NextOf(e.Get(), 1).values);
    EXPECT_EQ(S_FALSE, e->Skip(5));
    Fetched f = NextOf(e.Get(), 1);
    EXPECT_EQ(S_FALSE, f.hr);
    EXPECT_TRUE(f.values.empty());
    EXPECT_EQ(S_OK, e->Reset());
    EXPECT_EQ((Values{1}), NextOf(e.Get(), 1).values);
}

TEST_F(VariantEnumeratorTest, AnEmptyCollectionEnumeratesNothing) {
    paragraphs->RemoveAll();
    auto e = Enumerate();
    Fetched f = NextOf(e.Get(), 1);
    EXPECT_EQ(S_FALSE, f.hr);
    EXPECT_TRUE(f.values.empty());
}

// After these changes the collection holds 9, 3 and 4, while the enumerator still gives 1, 2 and
// 3. Items 4 and 9 die with the collection, which leaves three live items.
TEST_F(VariantEnumeratorTest, TheSnapshotIgnoresLaterChangesAndKeepsItsItemsAlive) {
    auto e = Enumerate();
    paragraphs->Add(MakeItem<ParagraphItem>(4).Get());
    paragraphs->Remove(0);
    paragraphs->put_Item(0, MakeItem<ParagraphItem>(9).Get());
    paragraphs.Reset();
    EXPECT_EQ(3, TestItemCounts::live) << "only the enumerator holds the first three items";
    EXPECT_EQ((Values{1, 2, 3}), NextOf(e.Get(), 5).values);
    e.Reset();
    EXPECT_EQ(0, TestItemCounts::live);
}

// Such entries keep their place as a VT_DISPATCH with a null pointer, so the enumeration stays as
// long as the collection. Callers have to check the pointer before they use it.
TEST_F(VariantEnumeratorTest, NullItemsAndItemsWithoutIDispatchComeOutAsNullDispatch) {
    paragraphs->RemoveAll();
    auto bare = MakeItem<BareParagraphItem>(5);
    paragraphs->Add(nullptr);
    paragraphs->Add(bare.Get());
    paragraphs->Add(MakeItem<ParagraphItem>(6).Get());
    auto e = Enumerate();
    EXPECT_EQ((Values{-1, -1, 6}), NextOf(e.Get(), 3).values);
    ComPtr<ITMWRuntimeParagraph> stored;
    EXPECT_EQ(S_OK, paragraphs->get_Item(1, stored.Put()));
    EXPECT_EQ(bare.Get(), stored.Get()) << "Item still gives it";
}

// The position is copied and the array is shared. Both clones start at entry 2, and reading the
// first to its end does not move the second. The array outlives the enumerator and the collection
// it came from.
TEST_F(VariantEnumeratorTest, ACloneContinuesFromTheSameEntryAfterItsOriginalIsGone) {
    auto e = Enumerate();
    EXPECT_EQ(S_OK, e->Skip(1));
    ComPtr<IEnumVARIANT> clone;
    ASSERT_EQ(S_OK, e->Clone(clone.Put()));
    ComPtr<IEnumVARIANT> second;
    ASSERT_EQ(S_OK, clone->Clone(second.Put())) << "a clone of a clone shares the same array";
    e.Reset();
    paragraphs.Reset();
    EXPECT_EQ((Values{2, 3}), NextOf(clone.Get(), 2).values);
    clone.Reset();
    EXPECT_EQ((Values{2, 3}), NextOf(second.Get(), 3).values);
    EXPECT_EQ(S_OK, second->Reset());
    // Reset goes to the start of the array, not to the entry where the clone was made.
    EXPECT_EQ((Values{1}), NextOf(second.Get(), 1).values);
}

// The first entry can be copied and the second cannot, so Next(2) fails halfway. The caller gets
// no entries then, and the copy of the first must not keep its item alive.
TEST(VariantEnumeratorCopyTest, AFailedNextClearsTheCopiesAlreadyMade) {
    {
        FailingRecordInfo record;
        auto item = MakeItem<ParagraphItem>(1);
        // Later counts are compared with this baseline, so the test does not depend on how many
        // references its own pointer stands for.
        const ULONG alone = RefCountOf(item.Get());
        // Allocated with new[] and not deleted here, because CreateOwning takes the array over
        // together with the references in it.
        auto* entries = new VARIANT[2];
        VariantInit(&entries[0]);
        V_VT(&entries[0]) = VT_DISPATCH;
        item->QueryInterface(IID_IDispatch, reinterpret_cast<void**>(&V_DISPATCH(&entries[0])));
        VariantInit(&entries[1]);
        V_VT(&entries[1]) = VT_RECORD;
        V_RECORDINFO(&entries[1]) = &record;
        V_RECORD(&entries[1]) = nullptr;
        // The entry was filled by hand, so its reference is added by hand too. The enumerator
        // releases it when it clears its entries, and the count below must then be 0.
        record.AddRef();
        ComPtr<IUnknown> unknown;
        ASSERT_EQ(S_OK, comkit::VariantEnumerator::CreateOwning(entries, 2, unknown.Put()));
        ComPtr<IEnumVARIANT> e;
        ASSERT_EQ(S_OK, unknown.As(e));

        VARIANT out[2];
        ULONG fetched = 99;
        EXPECT_EQ(FailingRecordInfo::kFailure, e->Next(2, out, &fetched));
        EXPECT_EQ(0u, fetched);
        EXPECT_EQ(VT_EMPTY, V_VT(&out[0])) << "the copy made before the failure is cleared";
        EXPECT_EQ(alone + 1, RefCountOf(item.Get())) << "only the enumerator's own entry holds it";
        fetched = 99;
        // The failed call moved past the first entry, so this one meets the record again. Had the
        // position gone back to the start, Next(1) would succeed with the item.
        EXPECT_EQ(FailingRecordInfo::kFailure, e->Next(1, out, &fetched)) << "the position stays after the copy";
        EXPECT_EQ(0u, fetched);
        // Both pointers refer to the same enumerator, so both must go before its entries are
        // cleared.
        e.Reset();
        unknown.Reset();
        EXPECT_EQ(alone, RefCountOf(item.Get()));
        EXPECT_EQ(0, record.References()) << "the owner clears its entries";
    }
    EXPECT_EQ(0, TestItemCounts::live);
    EXPECT_EQ(0, test::g_module.GetLockCount());
}

// Six threads take two entries at a time from one enumerator. Together they must end up with each
// value from 0 to 39999 exactly once, whichever thread got it.
TEST_F(VariantEnumeratorTest, ThreadsSharingOneEnumeratorGetEachEntryOnce) {
    const LONG count = 40000;
    paragraphs->RemoveAll();
    for (LONG v = 0; v < count; ++v) paragraphs->Add(MakeItem<ParagraphItem>(v).Get());
    auto e = Enumerate();
    // Next, Skip and Clone race over one position: together they must neither repeat nor lose an entry.
    std::vector<std::vector<LONG>> seen(6);
    std::vector<std::thread> threads;
    std::atomic<int> ready{0};
    for (size_t t = 0; t < seen.size(); ++t) {
        // Each thread appends to its own vector, and the outer vector keeps its size while they
        // run, so the results need no lock. The captured references stay valid because the threads
        // are joined below.
        threads.emplace_back([&e, &seen, &ready, t] {
            ++ready;
            while (ready < static_cast<int>(seen.size())) std::this_thread::yield();  // all start together
            for (int round = 0;; ++round) {
                if (t == 0 && round % 16 == 0) {
                    ComPtr<IEnumVARIANT> clone;
                    e->Clone(clone.Put());  // reads the position under the same lock
                }
                VARIANT v[2];
                ULONG fetched = 0;
                HRESULT hr = e->Next(2, v, &fetched);
                for (ULONG i = 0; i < fetched; ++i) {
                    seen[t].push_back(ValueOf(V_DISPATCH(&v[i])));
                    VariantClear(&v[i]);
                }
                // Checked after the entries are stored, because a batch with S_FALSE may still
                // carry some.
                if (hr != S_OK) return;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    std::vector<LONG> all;
    for (const auto& mine : seen) all.insert(all.end(), mine.begin(), mine.end());
    std::sort(all.begin(), all.end());
    // The size alone would miss one entry lost and another repeated; the walk over the sorted
    // values below finds that.
    ASSERT_EQ(static_cast<size_t>(count), all.size()) << "entries repeated or lost";
    for (LONG v = 0; v < count; ++v) ASSERT_EQ(v, all[static_cast<size_t>(v)]);
    e.Reset();
    paragraphs->RemoveAll();
}
