// Text lines and tab units through COM activation: their borrowed runs and the owner that
// keeps them alive, the visual-to-logical order, the tab-unit collection, copy and XML.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "tests/com/XmlSupport.h"
#include "tests/support/TestSupport.h"
#include "vellumark.h"
#include "vellumark_internal.h"
#include "tests/support/FakeObject.h"

using test::Bstr;
using test::ComPtr;

namespace {

// What a page's arena is to its lines: the records, their texts and an order array, alive for
// as long as anyone holds a reference. *alive tells whether it still exists.
class RunBlock final : public test::FakeObject<IUnknown> {
public:
    // The chain links and text pointers are raw addresses into runs_ and texts_, so both vectors
    // have their final size before the loop takes an address. Growing either one later would leave
    // the chain pointing at freed memory. The texts are moved in first, which is why the loop
    // reads texts_ and not the parameter.
    RunBlock(std::vector<std::wstring> texts, bool* alive) : texts_(std::move(texts)), alive_(alive) {
        *alive_ = true;
        runs_.resize(texts_.size());
        for (size_t i = 0; i < texts_.size(); ++i) {
            runs_[i] = _MWParagraphElement{};
            // For an empty text this is the address of the terminating zero, so the run has an
            // empty text and not a null one.
            runs_[i].pText = &texts_[i][0];
            // With three texts, run 0 links to run 1, run 1 to run 2, and run 2 gets null, which
            // ends the walk in TextsOf.
            runs_[i].pNext = i + 1 < texts_.size() ? &runs_[i + 1] : nullptr;
            // The order counts down so that it differs from the logical order: three texts give 2,
            // 1, 0.
            order_.push_back(static_cast<LONG>(texts_.size() - 1 - i));
        }
    }
    // This writes to the test's own flag, so the flag has to be declared before the block and
    // outlive its last holder.
    ~RunBlock() { *alive_ = false; }
    _MWParagraphElement* Head() { return runs_.empty() ? nullptr : &runs_[0]; }
    LONG* Order() { return order_.data(); }
    ULONG OrderLength() const { return static_cast<ULONG>(order_.size()); }

private:
    // The block lives on the heap and ends itself with its last reference, so a test drops it with
    // Release and not with delete.
    void LastReleased() override { delete this; }

    std::vector<std::wstring> texts_;
    std::vector<_MWParagraphElement> runs_;
    std::vector<LONG> order_;
    bool* alive_;
};

// The texts of a chain, walked from its head.
std::vector<std::wstring> TextsOf(_MWParagraphElement* head) {
    std::vector<std::wstring> texts;
    // A run without text is listed as an empty string, so the result has one entry per run and the
    // positions still match the chain.
    for (_MWParagraphElement* run = head; run; run = run->pNext) texts.push_back(run->pText ? run->pText : L"");
    return texts;
}

ComPtr<ITMWTextLine> NewLine() { return test::Create<ITMWTextLine>(CLSID_TextLine); }
ComPtr<ITMWTabUnit> NewTabUnit() { return test::Create<ITMWTabUnit>(CLSID_TabUnit); }

}  // namespace

// The plain properties for runs answer E_NOTIMPL whatever the argument, while the companion
// interfaces carry the raw pointers. get_VisualToLogical on a tab unit is the exception: it
// reports a null out-pointer as E_POINTER before it says that it is not implemented.
TEST(TextLineTest, RunsAreReachedThroughTheCompanionOnly) {
    ComPtr<ITMWTextLine> line = NewLine();
    ComPtr<ITMWTabUnit> tab = NewTabUnit();
    ASSERT_TRUE(line && tab);
    ComPtr<ITMWRuntimeParagraphElements> elements;
    EXPECT_EQ(E_NOTIMPL, line->get_ParagraphElements(elements.Put()));
    EXPECT_EQ(E_NOTIMPL, line->get_ParagraphElements(nullptr));
    EXPECT_EQ(E_NOTIMPL, line->put_ParagraphElements(nullptr));
    EXPECT_EQ(E_NOTIMPL, tab->get_ParagraphElements(nullptr));
    EXPECT_EQ(E_NOTIMPL, tab->put_ParagraphElements(nullptr));
    VARIANT order;
    VariantInit(&order);
    EXPECT_EQ(E_NOTIMPL, tab->get_VisualToLogical(&order));
    EXPECT_EQ(E_POINTER, tab->get_VisualToLogical(nullptr));
    EXPECT_EQ(E_NOTIMPL, tab->put_VisualToLogical(order));

    ComPtr<ITMWTextLineEx> lineEx;
    ASSERT_EQ(S_OK, line.As(lineEx));
    // The impossible address makes the check meaningful: head can only become null if the getter
    // wrote to it.
    _MWParagraphElement* head = reinterpret_cast<_MWParagraphElement*>(1);
    ASSERT_EQ(S_OK, lineEx->getParagraphElements(&head));
    EXPECT_EQ(nullptr, head) << "a new line has no runs";
    EXPECT_EQ(E_POINTER, lineEx->getParagraphElements(nullptr));
    _MWParagraphElement run{};
    ASSERT_EQ(S_OK, lineEx->setParagraphElements(&run));
    ASSERT_EQ(S_OK, lineEx->getParagraphElements(&head));
    EXPECT_EQ(&run, head) << "the very pointer";
    // run is declared after line and is destroyed first, so the line gives up the borrowed pointer
    // while it is still valid.
    lineEx->setParagraphElements(nullptr);

    ComPtr<ITMWTabUnitEx> tabEx;
    ASSERT_EQ(S_OK, tab.As(tabEx));
    // Both outputs start with values that cannot be mistaken for the expected zero and null, which
    // proves that the call fills in both.
    ULONG count = 9;
    LONG* array = reinterpret_cast<LONG*>(1);
    EXPECT_EQ(E_POINTER, tabEx->getVisualToLogical(nullptr, &array));
    EXPECT_EQ(E_POINTER, tabEx->getVisualToLogical(&count, nullptr));
    ASSERT_EQ(S_OK, tabEx->getVisualToLogical(&count, &array));
    EXPECT_EQ(0u, count);
    EXPECT_EQ(nullptr, array);
}

// The count handed out never passes the end of the array the tab unit was given.
TEST(TabUnitTest, VisualToLogicalNeverReportsMoreEntriesThanTheArrayHolds) {
    bool alive = false;
    // The test holds the first reference to the block and gives it up near the end. Until then the
    // pointers taken from it stay valid whatever the tab unit does.
    RunBlock* block = new RunBlock({L"a", L"b", L"c"}, &alive);
    ComPtr<ITMWTabUnit> tab = NewTabUnit();
    ComPtr<ITMWTabUnitEx> tabEx;
    ASSERT_TRUE(tab);
    ASSERT_EQ(S_OK, tab.As(tabEx));
    ASSERT_EQ(S_OK, tabEx->setParagraphElementsAndOwner(block->Head(), block->OrderLength(), block->Order(), block));
    const struct {
        LONG runCount;
        // The reported count is RunCount held between 0 and the array length of 3: 2 stays 2, 100
        // becomes 3 and -1 becomes 0.
        ULONG reported;
    } cases[] = {{3, 3}, {2, 2}, {100, 3}, {0, 0}, {-1, 0}};
    for (const auto& c : cases) {
        ASSERT_EQ(S_OK, tab->put_RunCount(c.runCount));
        ULONG count = 99;
        LONG* array = nullptr;
        ASSERT_EQ(S_OK, tabEx->getVisualToLogical(&count, &array));
        EXPECT_EQ(c.reported, count) << "RunCount " << c.runCount;
        // The array pointer does not depend on the count: it is handed out even when zero entries
        // are reported.
        EXPECT_EQ(block->Order(), array);
    }
    ComPtr<ITMWTabUnit> empty = NewTabUnit();
    ComPtr<ITMWTabUnitEx> emptyEx;
    ASSERT_EQ(S_OK, empty.As(emptyEx));
    // Here the array length is zero, so a RunCount of 100 is cut down to 0 entries.
    empty->put_RunCount(100);
    ULONG count = 99;
    LONG* array = nullptr;
    ASSERT_EQ(S_OK, emptyEx->getVisualToLogical(&count, &array));
    EXPECT_EQ(0u, count) << "no array, no entries";
    block->Release();
    // tabEx and tab are two references to one tab unit, so both must go before it lets go of the
    // block.
    tabEx.Reset();
    tab.Reset();
    EXPECT_FALSE(alive) << "the last holder released the owner";
}

// A clone or copy shares the runs and their owner, and keeps them after the source is gone.
TEST(TextLineTest, AClonedLineOrTabUnitKeepsTheRunsAliveAfterTheSourceIsGone) {
    bool alive = false;
    RunBlock* block = new RunBlock({L"Hello", L" ", L"world"}, &alive);
    ComPtr<ITMWTextLine> line = NewLine();
    ComPtr<ITMWTabUnit> tab = NewTabUnit();
    ASSERT_TRUE(line && tab);
    ComPtr<ITMWTextLineEx> lineEx;
    ComPtr<ITMWTabUnitEx> tabEx;
    ASSERT_EQ(S_OK, line.As(lineEx));
    ASSERT_EQ(S_OK, tab.As(tabEx));
    ASSERT_EQ(S_OK, lineEx->setParagraphElementsAndOwner(block->Head(), block));
    // The tab unit starts at the second run, so its chain is the space and "world". It gets the
    // whole order array but a length of 2, which limits it to the first two entries.
    ASSERT_EQ(S_OK, tabEx->setParagraphElementsAndOwner(block->Head()->pNext, 2, block->Order(), block));
    tab->put_RunCount(2);
    ComPtr<ITMWTabUnits> units;
    ASSERT_EQ(S_OK, line->get_TabUnits(units.Put()));
    ASSERT_EQ(S_OK, units->Add(tab.Get()));
    // From here on the block lives only through the line and the tab unit, and the tab unit only
    // through the line's collection once the next three resets are done.
    block->Release();
    tab.Reset();
    tabEx.Reset();
    units.Reset();

    ComPtr<ITMWTextLine> clone, copy = NewLine();
    // One target comes from a deep clone and the other from a shallow copy, so the loop below
    // checks both ways of sharing the runs.
    ASSERT_EQ(S_OK, line->Clone(VARIANT_TRUE, clone.Put()));
    ASSERT_EQ(S_OK, line->CopyTo(copy.Get(), VARIANT_FALSE));
    // Both references to the source line go, which leaves the clone and the copy as the only
    // holders of the block.
    lineEx.Reset();
    line.Reset();
    ASSERT_TRUE(alive);

    for (ITMWTextLine* held : {clone.Get(), copy.Get()}) {
        ComPtr<ITMWTextLineEx> heldEx;
        ASSERT_EQ(S_OK, held->QueryInterface(IID_ITMWTextLineEx, heldEx.PutVoid()));
        _MWParagraphElement* head = nullptr;
        ASSERT_EQ(S_OK, heldEx->getParagraphElements(&head));
        EXPECT_EQ((std::vector<std::wstring>{L"Hello", L" ", L"world"}), TextsOf(head));
        ComPtr<ITMWTabUnits> heldUnits;
        ASSERT_EQ(S_OK, held->get_TabUnits(heldUnits.Put()));
        ComPtr<ITMWTabUnit> unit;
        ASSERT_EQ(S_OK, heldUnits->get_Item(0, unit.Put()));
        ComPtr<ITMWTabUnitEx> unitEx;
        ASSERT_EQ(S_OK, unit->QueryInterface(IID_ITMWTabUnitEx, unitEx.PutVoid()));
        ASSERT_EQ(S_OK, unitEx->getParagraphElements(&head));
        EXPECT_EQ((std::vector<std::wstring>{L" ", L"world"}), TextsOf(head));
        ULONG count = 0;
        LONG* order = nullptr;
        ASSERT_EQ(S_OK, unitEx->getVisualToLogical(&count, &order));
        ASSERT_EQ(2u, count);
        // The block's order for three runs is 2, 1, 0, and a count of 2 covers the entries 2 and
        // 1.
        EXPECT_EQ(2, order[0]);
        EXPECT_EQ(1, order[1]);
    }
    // The references taken inside the loop are gone by now, so each reset drops a whole line
    // together with its hold on the block.
    clone.Reset();
    EXPECT_TRUE(alive) << "the copy still holds the runs";
    copy.Reset();
    EXPECT_FALSE(alive);
}

TEST(TextLineTest, TabUnitsAreMadeOnceAndComparedItemByItem) {
    ComPtr<ITMWTextLine> line = NewLine(), other = NewLine();
    ASSERT_TRUE(line && other);
    EXPECT_EQ(E_POINTER, line->get_TabUnits(nullptr));
    ComPtr<ITMWTabUnits> first, second;
    ASSERT_EQ(S_OK, line->get_TabUnits(first.Put()));
    ASSERT_EQ(S_OK, line->get_TabUnits(second.Put()));
    ASSERT_TRUE(first);
    EXPECT_EQ(first.Get(), second.Get()) << "the collection made by the null-pointer call stays";
    LONG count = -1;
    first->get_Count(&count);
    EXPECT_EQ(0, count);

    ComPtr<ITMWTextLine> target = NewLine();
    ComPtr<ITMWTextLine> fresh = NewLine();
    ASSERT_EQ(S_OK, fresh->CopyTo(target.Get(), VARIANT_TRUE));
    ComPtr<ITMWTabUnits> none;
    ASSERT_EQ(S_OK, target->put_TabUnits(nullptr));
    VARIANT_BOOL equal = VARIANT_FALSE;
    // Only line was asked for its tab units. An empty collection therefore compares equal to the
    // state of a line that was not asked yet.
    ASSERT_EQ(S_OK, line->Equals(other.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal) << "two lines with empty collections";
    ComPtr<ITMWTabUnit> tab = NewTabUnit();
    tab->put_Position(720);
    first->Add(tab.Get());
    ASSERT_EQ(S_OK, line->Equals(other.Get(), &equal));
    EXPECT_EQ(VARIANT_FALSE, equal);
    // After this copy both lines hold the same collection, tab unit included, so the later
    // inequality can only come from the base line of -40.
    ASSERT_EQ(S_OK, line->CopyTo(other.Get(), VARIANT_FALSE));
    ComPtr<ITMWTabUnits> shared;
    ASSERT_EQ(S_OK, other->get_TabUnits(shared.Put()));
    EXPECT_EQ(first.Get(), shared.Get()) << "a shallow copy shares the collection";
    line->put_BaseLine(-40);
    ASSERT_EQ(S_OK, line->Equals(other.Get(), &equal));
    EXPECT_EQ(VARIANT_FALSE, equal);
}

TEST(TextLineTest, LinesAndTabUnitsRoundTripThroughXml) {
    ComPtr<ITMWTextLine> line = NewLine();
    ComPtr<ITMWTabUnit> tab = NewTabUnit();
    ASSERT_TRUE(line && tab);
    line->put_BaseLine(1234);
    tab->put_Alignment(qvAlignmentDecimal);
    tab->put_Position(-5);
    tab->put_AlignRunIndex(2);
    tab->put_AlignCharIndex(3);
    tab->put_RunCount(4);
    ComPtr<ITMWTabUnits> units;
    ASSERT_EQ(S_OK, line->get_TabUnits(units.Put()));
    units->Add(tab.Get());

    ComPtr<IXMLDOMElement> savedTab = xmltest::Saved(tab.Get());
    EXPECT_EQ(L"Decimal", xmltest::ChildText(savedTab.Get(), L"Alignment"));
    EXPECT_EQ(L"4", xmltest::ChildText(savedTab.Get(), L"RunCount"));
    ComPtr<ITMWTabUnit> loadedTab = NewTabUnit();
    // The preset alignment is neither the default nor the saved one, so the check can tell a kept
    // value from one that was reset.
    loadedTab->put_Alignment(qvAlignmentRight);
    ComPtr<IXMLDOMElement> foreign =
        xmltest::Parsed(L"<Object version=\"2\"><Alignment>Sideways</Alignment></Object>");
    ASSERT_EQ(S_OK, xmltest::LoadInto(loadedTab.Get(), foreign.Get()));
    QvAlignmentEnum alignment = qvAlignmentDefault;
    loadedTab->get_Alignment(&alignment);
    EXPECT_EQ(qvAlignmentRight, alignment) << "an unknown tag keeps the alignment";

    ComPtr<IXMLDOMElement> saved = xmltest::Saved(line.Get());
    ComPtr<ITMWTextLine> loaded = xmltest::Loaded<ITMWTextLine>(CLSID_TextLine, saved.Get());
    ASSERT_TRUE(loaded);
    VARIANT_BOOL equal = VARIANT_FALSE;
    // The comparison covers the base line of 1234 and, through the collection, the values of the
    // tab unit, the negative position among them.
    ASSERT_EQ(S_OK, loaded->Equals(line.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);

    // This line is saved without a call to get_TabUnits, since asking for the collection would
    // bring it into being.
    ComPtr<ITMWTextLine> bare = NewLine();
    ComPtr<IXMLDOMElement> bareSaved = xmltest::Saved(bare.Get());
    EXPECT_EQ(L"", xmltest::ChildText(bareSaved.Get(), L"TabUnits")) << "a collection never made is a null object";
}
