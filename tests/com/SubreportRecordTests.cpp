// Subreports from page streams, through the registered library: the embedded page taken from
// a later page record, the name and tool-tip text of the definition, on-demand subreports and
// their running index, and subreport pages that lead back to a page being built.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "PageStreamSupport.h"
#include "vellumark_internal.h"

using namespace pagestream;
using namespace streamtest;
using test::Bstr;
using test::ComPtr;

namespace {

// A further page record of the given width, with one section holding what write writes.
void MorePage(Encoder& e, int32_t width, std::function<void(Encoder&)> write = nullptr) {
    // write runs between the start and the end of the section, so what it emits becomes the
    // objects of section 0 of this page. Without it the section is empty.
    PageRecord page;
    page.width = width;
    page.write(e);
    SectionRecord{}.write(e);
    if (write) write(e);
    e.record(kSectionEnd);
}

// pageIndex does not count the first page: index 0 means page record 1, index 1 means page record
// 2, and so on.
SubreportInstanceRecord Subreport(uint16_t pageIndex) {
    SubreportInstanceRecord r;
    r.pageIndex = pageIndex;
    return r;
}

// Uses the same record layout as a plain subreport. The tag makes it an on-demand one, and it
// carries a display string where the plain one is given a page index.
SubreportInstanceRecord OnDemand(const std::wstring& display) {
    SubreportInstanceRecord r;
    r.tag = kOnDemandSubreportInstance;
    r.displayString = display;
    return r;
}

// Definition 0 is the subreport, 1 a field; the first page's section holds instances, and
// morePages writes the page records after it.
MinimalPage SubreportPage(std::function<void(Encoder&)> instances, std::function<void(Encoder&)> morePages,
                          SubreportDefinitionRecord definition = {}) {
    // The callbacks are only stored here and run later, when the page is encoded. They capture by
    // value, because the parameters of this function no longer exist by then.
    MinimalPage p;
    p.afterReport = [definition](Encoder& e) {
        // The order of writing gives the definitions their numbers: the subreport must come first
        // to be 0, and the field follows as 1. Changing the order would make the instance records
        // refer to the wrong definitions.
        definition.write(e);
        FieldFormatRecord{}.write(e);
        FieldDefinitionRecord{}.write(e);
    };
    p.afterSections = [instances, morePages](Encoder& e) {
        if (instances) instances(e);
        // The first page's section is still open when this callback runs. It has to be closed
        // after the instances and before the further page records, or those would land inside the
        // section.
        e.record(kSectionEnd);
        if (morePages) morePages(e);
    };
    return p;
}

class SubreportRecords : public FactoryTest {
protected:
    // The encoded bytes are a temporary that ends with this statement, so whatever the page needs
    // later must have been taken from them by the time Build returns.
    HRESULT BuildPage(const MinimalPage& p) { return Build(p.encode().data(), page); }
    template <class I>
    ComPtr<I> Object(LONG j) {
        return ObjectOf<I>(page.Get(), 0, j);
    }
    ComPtr<ITMWPageObjectInstance> EmbeddedPage(ITMWPageObjectInstance* of, LONG j) {
        // An on-demand subreport does not answer this interface, so for such an object, or a
        // missing one, the result is an empty page and no getter is called.
        ComPtr<ITMWSubreportObjectInstance> subreport = ObjectOf<ITMWSubreportObjectInstance>(of, 0, j);
        ComPtr<ITMWPageObjectInstance> embedded;
        if (subreport) {
            EXPECT_EQ(S_OK, subreport->get_SubreportPageObject(embedded.Put()));
        }
        return embedded;
    }
    static LONG WidthOf(ITMWPageObjectInstance* p) {
        // A missing page gives -1, which matches no expected width. The test then fails with a
        // readable number instead of calling through null.
        LONG width = -1;
        if (p) p->get_PageWidth(&width);
        return width;
    }
    // The page of the last build. Tests that build more than once reuse it, so after a failed
    // build it must be empty and not still hold the earlier page.
    ComPtr<ITMWPageObjectInstance> page;
};

TEST_F(SubreportRecords, PageIndexZeroNamesTheSecondPageRecord) {
    MinimalPage p = SubreportPage(
        [](Encoder& e) {
            // Two instances of the same definition show different pages: the first takes the
            // record of width 5000, the second the one of width 6000.
            Subreport(0).write(e);
            Subreport(1).write(e);
        },
        [](Encoder& e) {
            MorePage(e, 5000, [](Encoder& out) {
                FieldInstanceRecord field;
                // Picks the field definition, as 0 is the subreport. The embedded page uses the
                // same definitions as the page around it.
                field.common.definition = 1;
                field.write(out);
            });
            MorePage(e, 6000);
        });
    ASSERT_EQ(S_OK, BuildPage(p)) << LastErrorText();
    EXPECT_EQ(12240, WidthOf(page.Get()));
    ComPtr<ITMWPageObjectInstance> first = EmbeddedPage(page.Get(), 0), second = EmbeddedPage(page.Get(), 1);
    EXPECT_EQ(5000, WidthOf(first.Get()));
    EXPECT_EQ(6000, WidthOf(second.Get()));
    EXPECT_TRUE((ObjectOf<ITMWFieldObjectInstance>(first.Get(), 0, 0)));
    ComPtr<ITMWSubreportObjectInstanceBase> base = Object<ITMWSubreportObjectInstanceBase>(0);
    ASSERT_TRUE(base);
    EXPECT_EQ(L"Orders", TextOf(base.Get(), &ITMWSubreportObjectInstanceBase::get_SubreportName));
    MwObjectInstanceKindEnum kind{};
    base->get_Kind(&kind);
    EXPECT_EQ(mwObjectInstanceKindSubreportObject, kind);

    // With page records 0 to 2, index 4 names none: the page cannot be built.
    MinimalPage beyond = SubreportPage([](Encoder& e) { Subreport(4).write(e); },
                                       [](Encoder& e) {
                                           MorePage(e, 5000);
                                           MorePage(e, 6000);
                                       });
    // Index 4 asks for page record 5, while the last one is 2. The whole build fails, so no page
    // with a gap in it is handed out.
    EXPECT_EQ(E_FAIL, BuildPage(beyond));
    EXPECT_FALSE(page);
}

TEST_F(SubreportRecords, TheToolTipNamesTheSubreportInTheFactorysLanguage) {
    // The two instances share a definition and a page, and only this one carries texts of its own.
    // The difference between them shows which source wins.
    SubreportInstanceRecord own = Subreport(0);
    own.toolTip = Text(std::wstring(L"Its own"));
    own.tabText = Text(std::wstring(L"Orders tab"));
    MinimalPage p = SubreportPage(
        [own](Encoder& e) {
            Subreport(0).write(e);
            own.write(e);
        },
        [](Encoder& e) { MorePage(e, 5000); });
    ASSERT_EQ(S_OK, BuildPage(p)) << LastErrorText();
    ComPtr<ITMWSubreportObjectInstanceBase> plain = Object<ITMWSubreportObjectInstanceBase>(0),
                                            withOwn = Object<ITMWSubreportObjectInstanceBase>(1);
    ASSERT_TRUE(plain && withOwn);
    // With no tool tip on the instance or the definition, the text is composed of a word in the
    // factory's language, a colon and the subreport's name. The tab text has no such fallback and
    // stays null.
    EXPECT_EQ(L"Subreport:Orders", TextOf(plain.Get(), &ITMWSubreportObjectInstanceBase::get_ToolTipText));
    EXPECT_EQ(L"(null)", TextOf(plain.Get(), &ITMWSubreportObjectInstanceBase::get_TabText));
    EXPECT_EQ(L"Its own", TextOf(withOwn.Get(), &ITMWSubreportObjectInstanceBase::get_ToolTipText));
    EXPECT_EQ(L"Orders tab", TextOf(withOwn.Get(), &ITMWSubreportObjectInstanceBase::get_TabText));

    ByteVariant data(p.encode().data());
    // The same bytes are read again with the German locale 0x0407. Only the leading word changes,
    // since the name comes from the stream.
    ASSERT_EQ(S_OK, factory->GetLocaleSpecificPageObject(data.v, MAKELCID(0x0407, SORT_DEFAULT), page.Put()))
        << LastErrorText();
    plain = Object<ITMWSubreportObjectInstanceBase>(0);
    EXPECT_EQ(L"Unterbericht:Orders", TextOf(plain.Get(), &ITMWSubreportObjectInstanceBase::get_ToolTipText));

    // A definition's own text wins over the composed one.
    SubreportDefinitionRecord named;
    named.toolTip = Text(std::wstring(L"All orders"));
    ASSERT_EQ(S_OK, BuildPage(SubreportPage([](Encoder& e) { Subreport(0).write(e); },
                                            [](Encoder& e) { MorePage(e, 5000); }, named)))
        << LastErrorText();
    plain = Object<ITMWSubreportObjectInstanceBase>(0);
    EXPECT_EQ(L"All orders", TextOf(plain.Get(), &ITMWSubreportObjectInstanceBase::get_ToolTipText));
}

TEST_F(SubreportRecords, OnDemandSubreportsAreNumberedInStreamOrderOnEveryParse) {
    SubreportInstanceRecord trailing = OnDemand(L"third");
    trailing.unkept = std::make_pair(uint16_t(7), uint16_t(8));
    trailing.contentHeight = 321;
    // The stream stores the font colour as an index into a list, so 0 means the first entry and
    // not black.
    trailing.fontColor = 0;
    MinimalPage p = SubreportPage(
        [trailing](Encoder& e) {
            OnDemand(L"first").write(e);
            Subreport(0).write(e);
            trailing.write(e);
        },
        // The embedded page's on-demand subreport comes last in the stream.
        [](Encoder& e) { MorePage(e, 5000, [](Encoder& out) { OnDemand(L"inside").write(out); }); });
    // The second pass uses the same factory. A running index that did not start again would give
    // 3, 4 and 5 instead of 0, 1 and 2.
    for (int parse = 0; parse < 2; ++parse) {
        SCOPED_TRACE(parse);
        ASSERT_EQ(S_OK, BuildPage(p)) << LastErrorText();
        struct Expected {
            LONG object;
            LONG index;
            const wchar_t* display;
        };
        // The index counts on-demand subreports only. The plain one at position 1 takes no number,
        // so the object at position 2 has index 1.
        for (const Expected& x : {Expected{0, 0, L"first"}, Expected{2, 1, L"third"}}) {
            ComPtr<ITMWOnDemandSubreportObjectInstance> onDemand = Object<ITMWOnDemandSubreportObjectInstance>(x.object);
            ASSERT_TRUE(onDemand);
            LONG index = -1;
            EXPECT_EQ(S_OK, onDemand->get_OnDemandSubreportIndex(&index));
            EXPECT_EQ(x.index, index);
            EXPECT_EQ(x.display,
                      TextOf(onDemand.Get(), &ITMWOnDemandSubreportObjectInstance::get_OnDemandSubreportDisplayString));
        }
        ComPtr<ITMWOnDemandSubreportObjectInstance> inside =
            ObjectOf<ITMWOnDemandSubreportObjectInstance>(EmbeddedPage(page.Get(), 1).Get(), 0, 0);
        ASSERT_TRUE(inside);
        LONG index = -1;
        inside->get_OnDemandSubreportIndex(&index);
        // The embedded page hangs on object 1, ahead of the on-demand subreport at position 2, yet
        // its own one gets the higher number. Numbering follows the place in the stream and not
        // the nesting of the pages.
        EXPECT_EQ(2, index);
        ComPtr<ITMWReportObjectInstance> third = Object<ITMWReportObjectInstance>(2);
        LONG contentHeight = 0;
        third->get_ContentHeight(&contentHeight);
        EXPECT_EQ(321, contentHeight);
        ComPtr<ITMWSubreportObjectInstanceBase> colored = Object<ITMWSubreportObjectInstanceBase>(2);
        ComPtr<ITMWRuntimeFontColor> fontColor;
        EXPECT_EQ(S_OK, colored->get_FontColor(fontColor.Put()));
        EXPECT_TRUE(fontColor);
        // An index past the font colours gives none, and no failure.
        ComPtr<ITMWSubreportObjectInstanceBase> first = Object<ITMWSubreportObjectInstanceBase>(0);
        fontColor.Reset();
        EXPECT_EQ(S_OK, first->get_FontColor(fontColor.Put()));
        EXPECT_FALSE(fontColor);
    }
}

TEST_F(SubreportRecords, ASubreportThatLeadsBackToAPageBeingBuiltFails) {
    struct Case {
        const char* what;
        std::function<void(Encoder&)> morePages;
    };
    const Case cases[] = {
        // Page record 1 shows itself.
        {"directly", [](Encoder& e) { MorePage(e, 5000, [](Encoder& out) { Subreport(0).write(out); }); }},
        // Page record 1 shows 2, which shows 3, which shows 1 again.
        {"through two pages",
         [](Encoder& e) {
             // Index 1 leads to record 2, index 2 to record 3 and index 0 back to record 1, which
             // is still being built at that moment.
             MorePage(e, 5000, [](Encoder& out) { Subreport(1).write(out); });
             MorePage(e, 6000, [](Encoder& out) { Subreport(2).write(out); });
             MorePage(e, 7000, [](Encoder& out) { Subreport(0).write(out); });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(E_FAIL, BuildPage(SubreportPage([](Encoder& e) { Subreport(0).write(e); }, c.morePages)));
        EXPECT_FALSE(page);
        // E_FAIL is also the answer for a missing page record or a chain that is too deep. The
        // message shows that the loop itself was recognised.
        EXPECT_NE(std::wstring::npos, LastErrorText().find(L"leads back")) << LastErrorText();
    }
    // One page record shown by two subreports side by side is no loop.
    ASSERT_EQ(S_OK, BuildPage(SubreportPage(
                        [](Encoder& e) {
                            // The first use of the record is finished before the second begins.
                            // The check may therefore reject only pages still under construction,
                            // not every page used before.
                            Subreport(0).write(e);
                            Subreport(0).write(e);
                        },
                        [](Encoder& e) { MorePage(e, 5000); })))
        << LastErrorText();
    VARIANT_BOOL equal = VARIANT_FALSE;
    // Each subreport has to deliver a full page, so the second use of a record gives the same
    // content as the first.
    EXPECT_EQ(S_OK, EmbeddedPage(page.Get(), 0)->Equals(EmbeddedPage(page.Get(), 1).Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
}

TEST_F(SubreportRecords, AChainOfSubreportPagesDeeperThanTheBoundFails) {
    // Page record i shows page record i + 1: 40 levels, deeper than any real report nests.
    auto chain = [](int depth) {
        return SubreportPage([](Encoder& e) { Subreport(0).write(e); },
                             [depth](Encoder& e) {
                                 // Record i has width 1000 + i and shows index i, which is record
                                 // i + 1. The last record shows nothing, so the chain ends
                                 // properly and cannot fail for want of a page record.
                                 for (int i = 1; i <= depth; ++i)
                                     MorePage(e, 1000 + i, [i, depth](Encoder& out) {
                                         if (i < depth) Subreport(uint16_t(i)).write(out);
                                     });
                             });
    };
    // The two depths enclose the bound: 8 levels must still build and 40 must not. Neither chain
    // contains a loop, so depth alone decides.
    ASSERT_EQ(S_OK, BuildPage(chain(8))) << LastErrorText();
    EXPECT_EQ(E_FAIL, BuildPage(chain(40)));
    EXPECT_NE(std::wstring::npos, LastErrorText().find(L"deeper")) << LastErrorText();
}

TEST_F(SubreportRecords, TheEmbeddedPageKeepsItsTextsAfterThePageAndTheFactoryAreGone) {
    MinimalPage p = SubreportPage([](Encoder& e) { Subreport(0).write(e); },
                                  [](Encoder& e) {
                                      MorePage(e, 5000, [](Encoder& out) {
                                          FieldInstanceRecord field;
                                          field.common.definition = 1;
                                          // A text of the instance itself, not of the definition,
                                          // so it belongs to the part of the stream that describes
                                          // the embedded page.
                                          field.strings = {std::wstring(L"inside the subreport")};
                                          field.write(out);
                                      });
                                  });
    ASSERT_EQ(S_OK, BuildPage(p)) << LastErrorText();
    // The inner objects are fetched while the page still exists. After the releases below, these
    // references are the only way to reach them.
    ComPtr<ITMWPageObjectInstance> embedded = EmbeddedPage(page.Get(), 0);
    ComPtr<ITMWReportObjectInstance> field = ObjectOf<ITMWReportObjectInstance>(embedded.Get(), 0, 0);
    ComPtr<ITMWSubreportObjectInstanceBase> subreport = Object<ITMWSubreportObjectInstanceBase>(0);
    ASSERT_TRUE(field && subreport);
    // The page and the factory go first while parts of the page are still held. Each remaining
    // object has to keep alive whatever its texts are stored in.
    page.Reset();
    factory.Reset();
    Bstr text;
    ASSERT_EQ(S_OK, field->GetObjectText(text.Put()));
    EXPECT_EQ(L"inside the subreport", std::wstring(text.CStr()));
    // The field now outlives its own page as well, so it cannot depend on either page for its
    // text.
    embedded.Reset();
    text.Reset();
    ASSERT_EQ(S_OK, field->GetObjectText(text.Put()));
    EXPECT_EQ(L"inside the subreport", std::wstring(text.CStr()));
    // The subreport is checked too: its composed tool tip and the name from the definition must
    // both survive the page and the factory that produced them.
    EXPECT_EQ(L"Subreport:Orders", TextOf(subreport.Get(), &ITMWSubreportObjectInstanceBase::get_ToolTipText));
    EXPECT_EQ(L"Orders", TextOf(subreport.Get(), &ITMWSubreportObjectInstanceBase::get_SubreportName));
}

}  // namespace
