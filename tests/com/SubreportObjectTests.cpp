// Subreports and on-demand subreports through COM activation: defaults, which interfaces each
// answers, copy and compare (pages held or not, shared or cloned children), the companion's
// borrowed strings and XML.
#include <gtest/gtest.h>

#include <string>

#include "ObjectSupport.h"
#include "XmlSupport.h"
#include "tests/support/TestSupport.h"
#include "vellumark.h"
#include "vellumark_internal.h"

using test::Bstr;
using test::ComPtr;
using objtest::As;
using objtest::Same;
using objtest::Supports;

namespace {

// Fixing both parameters to the common base interface lets subreports, on-demand subreports and
// clones be compared with one another through implicit upcasts. The answer is a word, so a failed
// expectation prints something readable.
std::string Compared(ITMWReportObjectInstance* a, ITMWReportObjectInstance* b) { return objtest::Compared(a, b); }

ComPtr<ITMWSubreportObjectInstance> NewSubreport() {
    return test::Create<ITMWSubreportObjectInstance>(CLSID_SubreportObjectInstance);
}
ComPtr<ITMWOnDemandSubreportObjectInstance> NewOnDemand() {
    return test::Create<ITMWOnDemandSubreportObjectInstance>(CLSID_OnDemandSubreportObjectInstance);
}

// Reads a string property chosen by member pointer, so one helper serves the string getters of the
// common subreport interface. A null BSTR becomes "(null)" and an empty one stays empty, which
// keeps the two apart in the expectations. The display string belongs to the on-demand interface
// and has to be read separately.
std::wstring Text(HRESULT (STDMETHODCALLTYPE ITMWSubreportObjectInstanceBase::*get)(BSTR*),
                  ITMWSubreportObjectInstanceBase* object) {
    Bstr text;
    EXPECT_EQ(S_OK, (object->*get)(text.Put()));
    return text.Get() ? text.Get() : L"(null)";
}

// A failed creation returns an empty pointer, which the callers that depend on the object assert
// on.
ComPtr<ITMWRuntimeFontColor> NewFontColor(OLE_COLOR color) {
    auto fontColor = test::Create<ITMWRuntimeFontColor>(CLSID_RuntimeFontColor);
    if (fontColor) fontColor->put_Color(color);
    return fontColor;
}

// A page with one section of the given width.
ComPtr<ITMWPageObjectInstance> NewPage(LONG sectionWidth) {
    // Builds a tree of page, section and cross-tab in which sectionWidth is stored at two depths:
    // 100 gives a section of width 100 with a cross-tab of height 50, and 200 gives 200 and 100.
    // Pages from different widths thus differ only below the page itself. A failing step returns
    // null for the caller to assert on.
    auto page = test::Create<ITMWPageObjectInstance>(CLSID_PageObjectInstance);
    auto section = test::Create<ITMWSectionInstance>(CLSID_SectionInstance);
    ComPtr<ITMWSectionInstances> sections;
    if (!page || !section || FAILED(page->get_SectionInstances(sections.Put())) || !sections) return nullptr;
    section->put_Width(sectionWidth);
    // The section joins the page before it gets its cross-tab, so the collection has to keep the
    // section itself and not a copy. Otherwise the cross-tab added below would never reach the
    // page.
    sections->Add(section.Get());
    // A report object of the section that is itself a container.
    auto crossTab = test::Create<ITMWReportObjectInstance>(CLSID_CrossTabObjectInstance);
    ComPtr<ITMWReportObjectInstances> objects;
    if (!crossTab || FAILED(section->get_ReportObjectInstances(objects.Put())) || !objects) return nullptr;
    crossTab->put_Height(sectionWidth / 2);
    objects->Add(crossTab.Get());
    // The page width is the same whatever the argument, so two pages can be told apart only by
    // comparing their sections.
    page->put_PageWidth(12240);
    return page;
}

TEST(SubreportObject, DefaultsAndInterfacesOfBothClasses) {
    auto subreport = NewSubreport();
    auto onDemand = NewOnDemand();
    ASSERT_TRUE(subreport && onDemand);
    struct Case {
        const char* name;
        // The cases borrow these pointers. The owning variables are declared before the array and
        // outlive it.
        ITMWSubreportObjectInstanceBase* object;
        const IID* mainIid;
        const IID* otherMainIid;
        const wchar_t* className;
    };
    const Case cases[] = {
        {"subreport", subreport.Get(), &IID_ITMWSubreportObjectInstance, &IID_ITMWOnDemandSubreportObjectInstance,
         L"Marrowind13.SubreportObjectInstance"},
        {"on demand", onDemand.Get(), &IID_ITMWOnDemandSubreportObjectInstance, &IID_ITMWSubreportObjectInstance,
         L"Marrowind13.OnDemandSubreportObjectInstance"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MwObjectInstanceKindEnum kind{};
        EXPECT_EQ(S_OK, c.object->get_Kind(&kind));
        EXPECT_EQ(mwObjectInstanceKindSubreportObject, kind);
        // The variable starts with an object in it, so finding it empty afterwards is not just its
        // initial state. A missing font colour is a success with a null result, unlike a missing
        // page further down.
        ComPtr<ITMWRuntimeFontColor> fontColor = NewFontColor(1);
        EXPECT_EQ(S_OK, c.object->get_FontColor(fontColor.Put()));
        EXPECT_FALSE(fontColor);
        // The default is a null string, which the helper shows differently from an empty one.
        EXPECT_EQ(L"(null)", Text(&ITMWSubreportObjectInstanceBase::get_SubreportName, c.object));
        EXPECT_EQ(L"(null)", Text(&ITMWSubreportObjectInstanceBase::get_TabText, c.object));
        EXPECT_EQ(E_POINTER, c.object->get_SubreportName(nullptr));
        EXPECT_EQ(E_POINTER, c.object->get_FontColor(nullptr));

        Bstr text(L"stale");
        EXPECT_EQ(S_OK, c.object->GetObjectText(text.Put()));
        EXPECT_FALSE(text.Get());
        // The companion's GetObjectText hands out a plain wide string pointer where the call above
        // returns a BSTR. The value 1 is never read; it only shows that the call really writes
        // null.
        LPWSTR raw = reinterpret_cast<LPWSTR>(1);
        EXPECT_EQ(S_OK, As<ITMWReportObjectInstanceEx>(c.object)->GetObjectText(&raw));
        EXPECT_EQ(nullptr, raw);
        // Starts as true so that the false below must have been written by the call.
        VARIANT_BOOL drill = VARIANT_TRUE;
        EXPECT_EQ(S_OK, c.object->CanBeDrillDown(&drill));
        EXPECT_EQ(VARIANT_FALSE, drill);

        // Both classes have to answer this whole list. Only its first entry, the main interface,
        // differs between the two cases.
        for (const IID* iid : {c.mainIid, &IID_ITMWSubreportObjectInstanceBase,
                               &IID_ITMWSubreportObjectInstanceBaseEx, &IID_ITMWReportObjectInstance,
                               &IID_ITMWReportObjectInstanceEx, &IID_IDispatch, &IID_ITPersistXml,
                               &IID_ISupportErrorInfo, &IID_ITMWObject})
            EXPECT_TRUE(Supports(c.object, *iid)) << test::GuidText(*iid);
        EXPECT_FALSE(Supports(c.object, *c.otherMainIid)) << "neither answers the other's main interface";
        auto support = As<ISupportErrorInfo>(c.object);
        ASSERT_TRUE(support);
        EXPECT_EQ(S_OK, support->InterfaceSupportsErrorInfo(*c.mainIid));
        // Error information is announced for the main interface alone. The inherited interface
        // gets S_FALSE although the object answers it, so the result cannot be derived from what
        // QueryInterface supports.
        EXPECT_EQ(S_FALSE, support->InterfaceSupportsErrorInfo(IID_ITMWReportObjectInstance));

        // The name is asked for through the shared base interface, yet it has to be that of the
        // concrete class.
        Bstr className;
        EXPECT_EQ(S_OK, c.object->get_ClassName(className.Put()));
        EXPECT_STREQ(c.className, className.CStr());
    }

    // No page: the getter writes null and fails.
    ComPtr<ITMWPageObjectInstance> page = NewPage(1);
    EXPECT_EQ(E_FAIL, subreport->get_SubreportPageObject(page.Put()));
    EXPECT_FALSE(page);
    EXPECT_EQ(E_POINTER, subreport->get_SubreportPageObject(nullptr));

    // The start value -1 sets an index that was written as 0 apart from one that was never
    // written.
    LONG index = -1;
    EXPECT_EQ(S_OK, onDemand->get_OnDemandSubreportIndex(&index));
    EXPECT_EQ(0, index);
    Bstr display(L"stale");
    EXPECT_EQ(S_OK, onDemand->get_OnDemandSubreportDisplayString(display.Put()));
    EXPECT_FALSE(display.Get());
    EXPECT_TRUE(Supports(onDemand.Get(), IID_ITMWOnDemandSubreportObjectInstanceEx));
    // The companion of the on-demand part exists on one class only, whereas the base companion in
    // the list above is answered by both.
    EXPECT_FALSE(Supports(subreport.Get(), IID_ITMWOnDemandSubreportObjectInstanceEx));
}

TEST(SubreportObject, PagesAreComparedAsHeldAndNoPageOnEitherSideIsAlike) {
    auto a = NewSubreport(), b = NewSubreport();
    ASSERT_TRUE(a && b);
    EXPECT_EQ("equal", Compared(a.Get(), b.Get())) << "both without a page";
    ComPtr<ITMWReportObjectInstance> clone;
    // A deep clone has to copy the page if there is one. With none, it must carry on and leave the
    // clone without a page instead of passing on the E_FAIL that the getter reports.
    ASSERT_EQ(S_OK, a->Clone(VARIANT_TRUE, clone.Put()));
    EXPECT_EQ("equal", Compared(a.Get(), clone.Get()));
    EXPECT_EQ("equal", Compared(clone.Get(), a.Get()));
    ComPtr<ITMWPageObjectInstance> page;
    EXPECT_EQ(E_FAIL, As<ITMWSubreportObjectInstance>(clone.Get())->get_SubreportPageObject(page.Put()))
        << "the getter keeps its answer";

    ComPtr<ITMWPageObjectInstance> shared = NewPage(100);
    ASSERT_TRUE(shared);
    a->put_SubreportPageObject(shared.Get());
    // Having no page is a state of its own: it matches only another object without a page. Both
    // orders are checked, because a null may be met on the side that compares or on the side
    // compared with.
    EXPECT_EQ("unequal", Compared(a.Get(), b.Get())) << "a page against none";
    EXPECT_EQ("unequal", Compared(b.Get(), a.Get())) << "none against a page";
    b->put_SubreportPageObject(shared.Get());
    EXPECT_EQ("equal", Compared(a.Get(), b.Get()));
    // Both pages are new objects, so the comparison cannot settle for the address. The first
    // matches shared in section width 100 and cross-tab height 50; the second has 200 and 100.
    ComPtr<ITMWPageObjectInstance> alike = NewPage(100), different = NewPage(200);
    b->put_SubreportPageObject(alike.Get());
    EXPECT_EQ("equal", Compared(a.Get(), b.Get())) << "pages alike in content";
    b->put_SubreportPageObject(different.Get());
    EXPECT_EQ("unequal", Compared(a.Get(), b.Get()));
    b->put_SubreportPageObject(nullptr);
    EXPECT_EQ(E_FAIL, b->get_SubreportPageObject(page.Put())) << "null clears the page";
}

TEST(SubreportObject, CompareAndCopyStepThroughTheLayers) {
    auto subreport = NewSubreport();
    auto onDemand = NewOnDemand();
    ASSERT_TRUE(subreport && onDemand);
    // Both objects still hold their defaults, so the class alone makes them unequal.
    EXPECT_EQ("unequal", Compared(subreport.Get(), onDemand.Get()));
    EXPECT_EQ("unequal", Compared(onDemand.Get(), subreport.Get()));
    // The target has to answer the source's main interface, which neither class does for the
    // other. Sharing the base interface is not enough for a copy in either direction.
    EXPECT_EQ(E_NOINTERFACE, subreport->CopyTo(onDemand.Get(), VARIANT_TRUE));
    EXPECT_EQ(E_NOINTERFACE, onDemand->CopyTo(subreport.Get(), VARIANT_TRUE));

    // Strings: case counts, null equals empty; the common record is compared first.
    struct Case {
        const char* name;
        // The setter under test. Each case fills one property of two otherwise untouched objects,
        // so the expected result depends on that property alone.
        HRESULT (STDMETHODCALLTYPE ITMWSubreportObjectInstanceBase::*put)(BSTR);
        const wchar_t* mine;
        const wchar_t* theirs;
        const char* expected;
    };
    const Case cases[] = {
        {"name, case", &ITMWSubreportObjectInstanceBase::put_SubreportName, L"Orders", L"orders", "unequal"},
        {"name, null and empty", &ITMWSubreportObjectInstanceBase::put_SubreportName, nullptr, L"", "equal"},
        {"tab text", &ITMWSubreportObjectInstanceBase::put_TabText, L"Tab", L"Tab ", "unequal"},
        {"record's report object name", &ITMWSubreportObjectInstanceBase::put_ReportObjectName, L"a", L"b",
         "unequal"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto a = NewOnDemand(), b = NewOnDemand();
        Bstr mine(c.mine), theirs(c.theirs);
        // Only a text that is present but of length zero gets here. Allocating it explicitly makes
        // sure that a non-null BSTR is passed, so the case compares null with empty and not null
        // with null.
        if (c.theirs && !*c.theirs) theirs.Reset(SysAllocString(L""));
        (a.Get()->*c.put)(mine.Get());
        (b.Get()->*c.put)(theirs.Get());
        EXPECT_EQ(c.expected, Compared(a.Get(), b.Get()));
        // The copy overwrites whatever the target held before, so even the pairs that started out
        // unequal have to end up equal.
        ASSERT_EQ(S_OK, a->CopyTo(b.Get(), VARIANT_TRUE));
        EXPECT_EQ("equal", Compared(a.Get(), b.Get()));
    }

    // The on-demand index and display string.
    auto source = NewOnDemand();
    Bstr display(L"Click to open");
    source->put_OnDemandSubreportDisplayString(display.Get());
    // A negative index shows that the value passes through the copy as a signed number, with no
    // range imposed on it.
    source->put_OnDemandSubreportIndex(-7);
    ComPtr<ITMWReportObjectInstance> clone;
    ASSERT_EQ(S_OK, source->Clone(VARIANT_TRUE, clone.Put()));
    // Clone returns the general report object interface, so the on-demand properties are reached
    // by querying the result.
    auto copy = As<ITMWOnDemandSubreportObjectInstance>(clone.Get());
    ASSERT_TRUE(copy) << "a clone is of the source's class";
    EXPECT_EQ("equal", Compared(source.Get(), clone.Get()));
    LONG index = 0;
    copy->get_OnDemandSubreportIndex(&index);
    EXPECT_EQ(-7, index);
    copy->put_OnDemandSubreportIndex(8);
    EXPECT_EQ("unequal", Compared(source.Get(), clone.Get()));
    // The index goes back to -7 first. The only difference left is then the capital letter of the
    // display string, and the result below can come from nothing else.
    copy->put_OnDemandSubreportIndex(-7);
    Bstr lower(L"click to open");
    copy->put_OnDemandSubreportDisplayString(lower.Get());
    EXPECT_EQ("unequal", Compared(source.Get(), clone.Get()));
}

TEST(SubreportObject, AShallowCopySharesTheFontColourAndPageADeepOneClonesThem) {
    auto source = NewSubreport();
    ComPtr<ITMWRuntimeFontColor> fontColor = NewFontColor(0x00FF00);
    ComPtr<ITMWPageObjectInstance> page = NewPage(300);
    ASSERT_TRUE(source && fontColor && page);
    source->put_FontColor(fontColor.Get());
    source->put_SubreportPageObject(page.Get());

    // VARIANT_TRUE is -1 and VARIANT_FALSE is 0, so !deep below is true exactly for the shallow
    // pass, where both sides must hold the same object, and false for the deep pass, where they
    // must not.
    for (VARIANT_BOOL deep : {VARIANT_FALSE, VARIANT_TRUE}) {
        SCOPED_TRACE(deep ? "deep" : "shallow");
        auto target = NewSubreport();
        ASSERT_EQ(S_OK, source->CopyTo(target.Get(), deep));
        ComPtr<ITMWRuntimeFontColor> theirFontColor;
        ComPtr<ITMWPageObjectInstance> theirPage;
        ASSERT_EQ(S_OK, target->get_FontColor(theirFontColor.Put()));
        ASSERT_EQ(S_OK, target->get_SubreportPageObject(theirPage.Put()));
        ASSERT_TRUE(theirFontColor && theirPage);
        EXPECT_EQ(!deep, Same(fontColor.Get(), theirFontColor.Get()));
        EXPECT_EQ(!deep, Same(page.Get(), theirPage.Get()));
        VARIANT_BOOL equal = VARIANT_FALSE;
        // In the shallow pass this compares the page with itself. In the deep pass it compares it
        // with a clone, so it also shows that the clone took over the section and the cross-tab.
        EXPECT_EQ(S_OK, page->Equals(theirPage.Get(), &equal));
        EXPECT_EQ(VARIANT_TRUE, equal);
        EXPECT_EQ(S_OK, fontColor->Equals(theirFontColor.Get(), &equal));
        EXPECT_EQ(VARIANT_TRUE, equal);
        EXPECT_EQ("equal", Compared(source.Get(), target.Get()));
    }

    // A different font colour counts; none against one too.
    auto other = NewSubreport();
    // After this copy the two objects are equal, so replacing the font colour is the only change
    // that can make them differ.
    source->CopyTo(other.Get(), VARIANT_TRUE);
    ComPtr<ITMWRuntimeFontColor> red = NewFontColor(0x0000FF);
    other->put_FontColor(red.Get());
    EXPECT_EQ("unequal", Compared(source.Get(), other.Get()));
    other->put_FontColor(nullptr);
    // The object without a font colour is on the comparing side this time, so the null is met
    // there first.
    EXPECT_EQ("unequal", Compared(other.Get(), source.Get()));
}

TEST(SubreportObject, CompanionStringsAreBorrowedAndSavedFromAFreshOwnedCopy) {
    auto onDemand = NewOnDemand();
    auto base = As<ITMWSubreportObjectInstanceBaseEx>(onDemand.Get());
    auto own = As<ITMWOnDemandSubreportObjectInstanceEx>(onDemand.Get());
    ASSERT_TRUE(base && own);
    // The companion setters keep these addresses and copy nothing, so the arrays must stay valid
    // while the object may read them. They are declared after onDemand and end before it, so the
    // object must neither free nor read a borrowed string when it is destroyed.
    wchar_t name[] = L"Details", tab[] = L"Details tab", display[] = L"Show details";
    ASSERT_EQ(S_OK, base->setSubreportName(name));
    ASSERT_EQ(S_OK, base->setTabText(tab));
    ASSERT_EQ(S_OK, own->setOnDemandSubreportDisplayString(display));
    LPWSTR raw = nullptr;
    EXPECT_EQ(S_OK, base->getSubreportName(&raw));
    // Both sides are plain pointers, so this compares addresses and not text. A setter that made a
    // copy would pass a text comparison and fail here.
    EXPECT_EQ(name, raw) << "the pointer itself";
    // The ordinary getter sees the value set through the companion: both interfaces work on one
    // current value, and only the form in which it is returned differs.
    EXPECT_EQ(L"Details tab", Text(&ITMWSubreportObjectInstanceBase::get_TabText, onDemand.Get()));
    EXPECT_EQ(E_POINTER, base->getTabText(nullptr));

    HRESULT hr = E_FAIL;
    ComPtr<IXMLDOMElement> saved = xmltest::Saved(onDemand.Get(), &hr);
    ASSERT_EQ(S_OK, hr);
    EXPECT_EQ(L"Details", xmltest::ChildText(saved.Get(), L"SubreportName"));
    EXPECT_EQ(L"Details tab", xmltest::ChildText(saved.Get(), L"TabText"));
    EXPECT_EQ(L"Show details", xmltest::ChildText(saved.Get(), L"OnDemandSubreportDisplayString"));
    base->getSubreportName(&raw);
    // Saving works from a copy that the object owns, as the title says. If the save also made that
    // copy the current value, the caller's address would be lost here.
    EXPECT_EQ(name, raw) << "a save leaves the current value where it points";

    auto loaded = xmltest::Loaded<ITMWOnDemandSubreportObjectInstance>(CLSID_OnDemandSubreportObjectInstance,
                                                                         saved.Get());
    ASSERT_TRUE(loaded);
    // One side holds owned strings and the other borrowed ones, so the comparison has to go by
    // text.
    EXPECT_EQ("equal", Compared(loaded.Get(), onDemand.Get()));
    // raw now points into storage of the loaded object and is valid only as long as that object
    // keeps the value.
    As<ITMWSubreportObjectInstanceBaseEx>(loaded.Get())->getSubreportName(&raw);
    ASSERT_TRUE(raw);
    EXPECT_STREQ(L"Details", raw);
    EXPECT_NE(name, raw) << "after a load the current value is the owned copy";
}

TEST(SubreportObject, SavesItsElementsInOrderAndLoadsBackEqual) {
    auto subreport = NewSubreport();
    ComPtr<ITMWPageObjectInstance> page = NewPage(4000);
    ComPtr<ITMWRuntimeFontColor> fontColor = NewFontColor(0x123456);
    ASSERT_TRUE(subreport && page && fontColor);
    Bstr name(L"Sales"), tab(L"Sales tab");
    subreport->put_SubreportName(name.Get());
    subreport->put_TabText(tab.Get());
    subreport->put_FontColor(fontColor.Get());
    subreport->put_SubreportPageObject(page.Get());
    // A value of the common record, set so that the final comparison covers more than this class's
    // own elements.
    subreport->put_Width(5000);

    HRESULT hr = E_FAIL;
    ComPtr<IXMLDOMElement> saved = xmltest::Saved(subreport.Get(), &hr);
    ASSERT_EQ(S_OK, hr);
    // The record's last element, then this class's, in order.
    std::wstring order;
    ComPtr<IXMLDOMNode> child;
    saved->get_firstChild(child.Put());
    while (child) {
        DOMNodeType type{};
        child->get_nodeType(&type);
        // Only elements count. Text nodes, such as white space between elements, would otherwise
        // break up the run of names.
        if (type == NODE_ELEMENT) {
            Bstr nodeName;
            child->get_nodeName(nodeName.Put());
            order += std::wstring(nodeName.CStr()) + L" ";
        }
        // The sibling is fetched into a second pointer because the call is made on child itself.
        // After the last node it comes back null, which ends the loop.
        ComPtr<IXMLDOMNode> next;
        child->get_nextSibling(next.Put());
        child = next;
    }
    EXPECT_NE(std::wstring::npos, order.find(L"Highlight SubreportName TabText FontColor SubreportPageObject "))
        << order;
    // The kind is written as a name and not as its number.
    EXPECT_EQ(L"SubreportObjectInstance", xmltest::ChildText(saved.Get(), L"Kind"));

    auto loaded = xmltest::Loaded<ITMWSubreportObjectInstance>(CLSID_SubreportObjectInstance, saved.Get());
    ASSERT_TRUE(loaded);
    EXPECT_EQ("equal", Compared(loaded.Get(), subreport.Get()));
    ComPtr<ITMWPageObjectInstance> loadedPage;
    ASSERT_EQ(S_OK, loaded->get_SubreportPageObject(loadedPage.Put()));
    ComPtr<ITMWSectionInstances> sections;
    ASSERT_EQ(S_OK, loadedPage->get_SectionInstances(sections.Put()));
    LONG count = 0;
    sections->get_Count(&count);
    EXPECT_EQ(1, count) << "the page brought its section";
    ComPtr<ITMWSectionInstance> section;
    // The collections count from zero, so with a count of 1 this is the only section.
    ASSERT_EQ(S_OK, sections->get_Item(0, section.Put()));
    ComPtr<ITMWReportObjectInstances> objects;
    ASSERT_EQ(S_OK, section->get_ReportObjectInstances(objects.Put()));
    ComPtr<ITMWReportObjectInstance> object;
    ASSERT_EQ(S_OK, objects->get_Item(0, object.Put()));
    // The cross-tab was stored through the general report object interface. Answering its own
    // interface after the load shows that the saved form keeps the concrete class.
    EXPECT_TRUE(Supports(object.Get(), IID_ITMWCrossTabObjectInstance)) << "and the section its cross-tab";

    // A load without the two object elements leaves both null, whatever was held.
    ComPtr<IXMLDOMElement> bare = xmltest::Parsed(std::wstring(L"<Object ") + xmltest::XsiDeclaration() +
                                                  L"><SubreportName>Bare</SubreportName></Object>");
    // The load goes into an object that already holds a page and a font colour. Elements that are
    // absent must therefore reset their values and not leave the old ones in place.
    ASSERT_EQ(S_OK, xmltest::LoadInto(loaded.Get(), bare.Get()));
    ComPtr<ITMWRuntimeFontColor> noFontColor = NewFontColor(1);
    EXPECT_EQ(S_OK, loaded->get_FontColor(noFontColor.Put()));
    EXPECT_FALSE(noFontColor);
    EXPECT_EQ(E_FAIL, loaded->get_SubreportPageObject(loadedPage.Put()));
    EXPECT_EQ(L"Bare", Text(&ITMWSubreportObjectInstanceBase::get_SubreportName, loaded.Get()));
}

TEST(SubreportObject, ALoadFailingMidwayLeavesNoStringAtAFreedCopy) {
    auto onDemand = NewOnDemand();
    // The strings are set beforehand so that the load has earlier values to replace. The failure
    // then comes when old and new copies have both existed.
    Bstr old(L"old");
    onDemand->put_SubreportName(old.Get());
    onDemand->put_TabText(old.Get());
    onDemand->put_OnDemandSubreportDisplayString(old.Get());
    // The three strings come before the index, and "many" is no number. The load has therefore
    // replaced the strings by the time it fails at the last element.
    ComPtr<IXMLDOMElement> element = xmltest::Parsed(
        std::wstring(L"<Object ") + xmltest::XsiDeclaration() +
        L"><SubreportName>new name</SubreportName><TabText>new tab</TabText>"
        L"<OnDemandSubreportDisplayString>new display</OnDemandSubreportDisplayString>"
        L"<OnDemandSubreportIndex>many</OnDemandSubreportIndex></Object>");
    EXPECT_EQ(DISP_E_TYPEMISMATCH, xmltest::LoadInto(onDemand.Get(), element.Get()));
    // The load is not rolled back: what was read before the failure stays. Each getter reads
    // through the current pointer, so one left at a replaced copy would read freed memory here.
    EXPECT_EQ(L"new name", Text(&ITMWSubreportObjectInstanceBase::get_SubreportName, onDemand.Get()));
    EXPECT_EQ(L"new tab", Text(&ITMWSubreportObjectInstanceBase::get_TabText, onDemand.Get()));
    Bstr display;
    EXPECT_EQ(S_OK, onDemand->get_OnDemandSubreportDisplayString(display.Put()));
    EXPECT_STREQ(L"new display", display.CStr());
    ComPtr<IErrorInfo> error;
    // GetErrorInfo hands over the thread's error object and clears it, so it can be read only
    // once. S_OK means that one was set; with none the answer would be S_FALSE.
    ASSERT_EQ(S_OK, GetErrorInfo(0, error.Put()));
    Bstr description;
    error->GetDescription(description.Put());
    // The description has to name the element that could not be converted, so that a failed load
    // can be traced to its place in the XML.
    EXPECT_NE(std::wstring::npos, std::wstring(description.CStr()).find(L"OnDemandSubreportIndex"))
        << description.CStr();
}

}  // namespace
