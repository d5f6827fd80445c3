// Cross-tabs, OLAP grids and OLAP section headings through COM activation: collections made on
// first read (and by a compare), children shared by a shallow copy and cloned by a deep one,
// and nested XML that loads back equal.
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

// Takes the base interface, so pointers to cross-tabs, OLAP grids and headings convert on the way
// in and one helper serves all three. The answer is text, "equal" or "unequal" in the checks
// below. A compare is not a passive look: for cross-tabs it makes the collections it reads, so a
// test that asks what an object holds must ask before it compares.
std::string Compared(ITMWReportObjectInstance* a, ITMWReportObjectInstance* b) { return objtest::Compared(a, b); }

ComPtr<ITMWCrossTabObjectInstance> NewCrossTab() {
    return test::Create<ITMWCrossTabObjectInstance>(CLSID_CrossTabObjectInstance);
}
ComPtr<ITMWOlapObjectInstance> NewOlap() { return test::Create<ITMWOlapObjectInstance>(CLSID_OlapObjectInstance); }
ComPtr<ITMWOlapSectHeadObjectInstance> NewHeading() {
    return test::Create<ITMWOlapSectHeadObjectInstance>(CLSID_OlapSectHeadObjectInstance);
}

// Takes the getter as a member pointer and deduces the collection type from it, so Areas, Lines
// and InGrid are each one call. Reading has an effect: the getter makes the collection if the
// cross-tab holds none, and a later SavedAsObject then sees it. A failed read is reported with
// EXPECT and gives back an empty pointer, so the test runs on.
template <class C>
ComPtr<C> Read(ITMWCrossTabObjectInstance* crossTab, HRESULT (STDMETHODCALLTYPE ITMWCrossTabObjectInstance::*get)(C**)) {
    ComPtr<C> collection;
    EXPECT_EQ(S_OK, (crossTab->*get)(collection.Put()));
    return collection;
}
ComPtr<ITMWGridAreaInstances> Areas(ITMWCrossTabObjectInstance* c) {
    return Read(c, &ITMWCrossTabObjectInstance::get_GridAreas);
}
ComPtr<ITMWGridLineInstances> Lines(ITMWCrossTabObjectInstance* c) {
    return Read(c, &ITMWCrossTabObjectInstance::get_GridLines);
}
ComPtr<ITMWReportObjectInstances> InGrid(ITMWCrossTabObjectInstance* c) {
    return Read(c, &ITMWCrossTabObjectInstance::get_InGridReportObjectInstances);
}

// The count starts at -1 so that a call that failed to write it cannot pass for an empty
// collection, whose count is 0.
template <class C>
LONG Count(C* collection) {
    LONG count = -1;
    EXPECT_EQ(S_OK, collection->get_Count(&count));
    return count;
}

// Whether a save wrote the named child as an object (a collection that was made) rather than
// as the empty element of a null child.
bool SavedAsObject(IUnknown* object, const wchar_t* name) {
    // Saves the object anew on each call, so the answer reflects what it holds at that moment.
    // Saving does not itself make a collection, which is what lets the tests use this as a probe.
    ComPtr<IXMLDOMElement> child = xmltest::Child(xmltest::Saved(object).Get(), name);
    // A child element that is absent altogether gives the same false as an empty one.
    if (!child) return false;
    Bstr type(L"xsi:type");
    VARIANT value;
    VariantInit(&value);
    child->getAttribute(type.Get(), &value);
    // An element without the attribute leaves the variant with a type other than VT_BSTR, so the
    // type alone gives the answer. It must be read before VariantClear, which frees the string and
    // resets the type to VT_EMPTY.
    bool typed = V_VT(&value) == VT_BSTR;
    VariantClear(&value);
    return typed;
}

// The start position serves to tell one line from another. If creation fails, an empty pointer is
// returned.
ComPtr<ITMWGridLineInstance> NewGridLine(LONG startX) {
    auto line = test::Create<ITMWGridLineInstance>(CLSID_GridLineInstance);
    if (line) line->put_StartX(startX);
    return line;
}

TEST(CrossTabObject, DefaultsAndInterfacesOfTheThreeClasses) {
    auto crossTab = NewCrossTab();
    auto olap = NewOlap();
    auto heading = NewHeading();
    ASSERT_TRUE(crossTab && olap && heading);
    // The object pointers are borrowed from the three smart pointers above, which outlive the
    // table.
    struct Case {
        const char* name;
        ITMWReportObjectInstance* object;
        const IID* mainIid;
        MwObjectInstanceKindEnum kind;
        const wchar_t* className;
        // The saved Kind text is listed apart from the class name because one does not follow from
        // the other: the heading's class ends in OlapSectHeadObjectInstance, but its kind is saved
        // as OlapSectionHeadInstance.
        const wchar_t* kindTag;
    };
    const Case cases[] = {
        {"cross-tab", crossTab.Get(), &IID_ITMWCrossTabObjectInstance, mwObjectInstanceKindCrossTabObject,
         L"Marrowind13.CrossTabObjectInstance", L"CrossTabObjectInstance"},
        {"OLAP grid", olap.Get(), &IID_ITMWOlapObjectInstance, mwObjectInstanceKindOlapObject,
         L"Marrowind13.OlapObjectInstance", L"OlapObjectInstance"},
        {"section heading", heading.Get(), &IID_ITMWOlapSectHeadObjectInstance, mwObjectInstanceKindOlapSectionHead,
         L"Marrowind13.OlapSectHeadObjectInstance", L"OlapSectionHeadInstance"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MwObjectInstanceKindEnum kind{};
        EXPECT_EQ(S_OK, c.object->get_Kind(&kind));
        EXPECT_EQ(c.kind, kind);
        Bstr className;
        EXPECT_EQ(S_OK, c.object->get_ClassName(className.Put()));
        EXPECT_STREQ(c.className, className.CStr());
        Bstr text(L"stale");
        EXPECT_EQ(S_OK, c.object->GetObjectText(text.Put()));
        EXPECT_FALSE(text.Get());
        // A marker that is not null and is never dereferenced: if the method returned S_OK without
        // writing the pointer, the comparison with nullptr would fail.
        LPWSTR raw = reinterpret_cast<LPWSTR>(1);
        EXPECT_EQ(S_OK, As<ITMWReportObjectInstanceEx>(c.object)->GetObjectText(&raw));
        EXPECT_EQ(nullptr, raw);
        // Starts as true, the opposite of the expected answer, so a result left unwritten is
        // noticed.
        VARIANT_BOOL drill = VARIANT_TRUE;
        EXPECT_EQ(S_OK, c.object->CanBeDrillDown(&drill));
        EXPECT_EQ(VARIANT_FALSE, drill);
        for (const IID* iid : {c.mainIid, &IID_ITMWReportObjectInstance, &IID_ITMWReportObjectInstanceEx,
                               &IID_IDispatch, &IID_ITPersistXml, &IID_ISupportErrorInfo, &IID_ITMWObject})
            EXPECT_TRUE(Supports(c.object, *iid)) << test::GuidText(*iid);
        auto support = As<ISupportErrorInfo>(c.object);
        EXPECT_EQ(S_OK, support->InterfaceSupportsErrorInfo(*c.mainIid));
        // Error information is claimed for the main interface of each class and not for the base
        // interface, though the object supports both.
        EXPECT_EQ(S_FALSE, support->InterfaceSupportsErrorInfo(IID_ITMWReportObjectInstance));
        EXPECT_EQ(c.kindTag, xmltest::ChildText(xmltest::Saved(c.object).Get(), L"Kind"));
        // Runs through the six ordered pairs of different classes. A compare across classes
        // succeeds and answers unequal, while a copy across classes is refused with E_NOINTERFACE.
        for (const Case& other : cases) {
            // Recognises the object itself by its address in the table, so both loops must iterate
            // by reference; with copies the addresses would differ and each object would also be
            // compared with itself.
            if (&other == &c) continue;
            EXPECT_EQ("unequal", Compared(c.object, other.object)) << other.name;
            EXPECT_EQ(E_NOINTERFACE, c.object->CopyTo(other.object, VARIANT_TRUE)) << other.name;
        }
    }

    // An OLAP grid's children are never made by their getters.
    ComPtr<ITMWOlapSectHeadObjectInstance> noHeading = NewHeading();
    // An absent child is reported as S_OK with a null pointer, so a caller has to test the pointer
    // and not just the result.
    EXPECT_EQ(S_OK, olap->get_SectionHeadingInstance(noHeading.Put()));
    EXPECT_FALSE(noHeading);
    ComPtr<ITMWCrossTabObjectInstance> noGrid = NewCrossTab();
    EXPECT_EQ(S_OK, olap->get_GridObjectInstance(noGrid.Put()));
    EXPECT_FALSE(noGrid);
    EXPECT_EQ(E_POINTER, olap->get_GridObjectInstance(nullptr));
}

TEST(CrossTabObject, CollectionsAreMadeOnTheFirstReadAndKept) {
    auto crossTab = NewCrossTab();
    ASSERT_TRUE(crossTab);
    EXPECT_EQ(E_POINTER, crossTab->get_GridAreas(nullptr));
    EXPECT_EQ(E_POINTER, crossTab->get_GridLines(nullptr));
    EXPECT_EQ(E_POINTER, crossTab->get_InGridReportObjectInstances(nullptr));
    for (const wchar_t* name : {L"GridAreas", L"GridLines", L"InGridReportObjectInstances"})
        EXPECT_FALSE(SavedAsObject(crossTab.Get(), name)) << "a null out-pointer makes nothing: " << name;

    auto first = Areas(crossTab.Get());
    ASSERT_TRUE(first);
    EXPECT_EQ(0, Count(first.Get()));
    EXPECT_TRUE(Same(first.Get(), Areas(crossTab.Get()).Get())) << "two reads, one collection";
    EXPECT_TRUE(SavedAsObject(crossTab.Get(), L"GridAreas"));
    // Putting null is allowed and drops the collection, which returns the cross-tab to the state
    // before its first read.
    ASSERT_EQ(S_OK, crossTab->put_GridAreas(nullptr));
    // The first collection is still held here, so the new one cannot be placed at the same address
    // and the identity check below is reliable.
    auto second = Areas(crossTab.Get());
    ASSERT_TRUE(second);
    EXPECT_FALSE(Same(first.Get(), second.Get())) << "after a drop the next read makes a new one";

    // The section heading makes its collection before it looks at the out-pointer.
    auto heading = NewHeading();
    // Shows that the heading starts without a collection; otherwise the check after the failed
    // call would not prove that the call made it.
    EXPECT_FALSE(SavedAsObject(heading.Get(), L"InSectHeadObjectInstances"));
    EXPECT_EQ(E_POINTER, heading->get_InSectHeadObjectInstances(nullptr));
    EXPECT_TRUE(SavedAsObject(heading.Get(), L"InSectHeadObjectInstances"));
    ComPtr<ITMWReportObjectInstances> objects;
    ASSERT_EQ(S_OK, heading->get_InSectHeadObjectInstances(objects.Put()));
    EXPECT_EQ(0, Count(objects.Get()));
}

TEST(CrossTabObject, ACompareReadsAndSoMakesTheCollectionsOfBoth) {
    auto a = NewCrossTab(), b = NewCrossTab();
    EXPECT_EQ("equal", Compared(a.Get(), b.Get()));
    for (ITMWCrossTabObjectInstance* object : {a.Get(), b.Get()})
        for (const wchar_t* name : {L"GridAreas", L"GridLines", L"InGridReportObjectInstances"})
            EXPECT_TRUE(SavedAsObject(object, name)) << name;

    // A difference in the grid areas ends the compare before the other collections are made.
    auto c = NewCrossTab(), d = NewCrossTab();
    auto row = test::Create<ITMWGridAreaInstance>(CLSID_GridRowInstance);
    ASSERT_TRUE(row);
    // Gives c one area while d has none, which is the difference the compare meets first. Only the
    // area collection of c is made here.
    Areas(c.Get())->Add(row.Get());
    EXPECT_EQ("unequal", Compared(c.Get(), d.Get()));
    EXPECT_FALSE(SavedAsObject(c.Get(), L"GridLines"));
    EXPECT_FALSE(SavedAsObject(d.Get(), L"InGridReportObjectInstances"));

    // Two new OLAP grids compare equal and still hold nothing; a heading against none is
    // unequal either way round.
    auto x = NewOlap(), y = NewOlap();
    EXPECT_EQ("equal", Compared(x.Get(), y.Get()));
    EXPECT_FALSE(SavedAsObject(x.Get(), L"SectionHeadingInstance"));
    auto heading = NewHeading();
    x->put_SectionHeadingInstance(heading.Get());
    EXPECT_EQ("unequal", Compared(x.Get(), y.Get()));
    EXPECT_EQ("unequal", Compared(y.Get(), x.Get()));
    // A second heading with the same content: the compare goes by what the headings hold, not by
    // whether both grids share one object.
    auto alike = NewHeading();
    y->put_SectionHeadingInstance(alike.Get());
    EXPECT_EQ("equal", Compared(x.Get(), y.Get()));
    // Now only y has a grid, so the pair differs again although the headings still match.
    auto grid = NewCrossTab();
    y->put_GridObjectInstance(grid.Get());
    EXPECT_EQ("unequal", Compared(x.Get(), y.Get()));
}

TEST(CrossTabObject, AShallowCopySharesTheCollectionsADeepOneClonesThem) {
    auto source = NewCrossTab();
    ASSERT_TRUE(source);
    auto line = NewGridLine(10);
    Lines(source.Get())->Add(line.Get());
    // Called for its effect: it makes the empty area collection. The source then holds areas and
    // lines but no in-grid collection, and the check on the shallow copy depends on that, so
    // nothing may read InGrid of the source before it.
    Areas(source.Get());

    auto shallow = NewCrossTab();
    ASSERT_EQ(S_OK, source->CopyTo(shallow.Get(), VARIANT_FALSE));
    EXPECT_TRUE(Same(Lines(source.Get()).Get(), Lines(shallow.Get()).Get()));
    // Added after the copy, through the source. The target then counts 2 lines, 10 and 20, only
    // because both objects hold the same collection.
    Lines(source.Get())->Add(NewGridLine(20).Get());
    EXPECT_EQ(2, Count(Lines(shallow.Get()).Get())) << "an item added to the source shows in the target";
    EXPECT_FALSE(SavedAsObject(shallow.Get(), L"InGridReportObjectInstances"))
        << "the source held none, so the target holds none";

    auto deep = NewCrossTab();
    ASSERT_EQ(S_OK, source->CopyTo(deep.Get(), VARIANT_TRUE));
    auto lines = Lines(deep.Get());
    EXPECT_FALSE(Same(Lines(source.Get()).Get(), lines.Get()));
    ASSERT_EQ(2, Count(lines.Get()));
    ComPtr<ITMWGridLineInstance> item;
    ASSERT_EQ(S_OK, lines->get_Item(0, item.Put()));
    EXPECT_FALSE(Same(line.Get(), item.Get())) << "the items are clones";
    // Comes after the identity checks because it changes both objects: as the two are equal, the
    // compare reads on to the in-grid collections and makes them. The deep copy therefore holds
    // all three when the next step drops them.
    EXPECT_EQ("equal", Compared(source.Get(), deep.Get()));

    // A source whose collections were never made drops the target's.
    auto empty = NewCrossTab();
    // Keeps the old area collection alive, so that a new one made after the copy is sure to have
    // another address.
    auto held = Areas(deep.Get());
    ASSERT_EQ(S_OK, empty->CopyTo(deep.Get(), VARIANT_TRUE));
    for (const wchar_t* name : {L"GridAreas", L"GridLines", L"InGridReportObjectInstances"})
        EXPECT_FALSE(SavedAsObject(deep.Get(), name)) << name;
    EXPECT_FALSE(Same(held.Get(), Areas(deep.Get()).Get()));
    EXPECT_EQ(0, Count(Lines(deep.Get()).Get()));

    // An OLAP grid shares its children when shallow and clones them when deep.
    auto olap = NewOlap();
    auto heading = NewHeading();
    olap->put_SectionHeadingInstance(heading.Get());
    olap->put_GridObjectInstance(source.Get());
    for (VARIANT_BOOL isDeep : {VARIANT_FALSE, VARIANT_TRUE}) {
        SCOPED_TRACE(isDeep ? "deep" : "shallow");
        auto target = NewOlap();
        ASSERT_EQ(S_OK, olap->CopyTo(target.Get(), isDeep));
        ComPtr<ITMWOlapSectHeadObjectInstance> theirHeading;
        ComPtr<ITMWCrossTabObjectInstance> theirGrid;
        target->get_SectionHeadingInstance(theirHeading.Put());
        target->get_GridObjectInstance(theirGrid.Put());
        ASSERT_TRUE(theirHeading && theirGrid);
        // VARIANT_TRUE is -1 and VARIANT_FALSE is 0, so the negation turns the flag into a plain
        // bool: true for the shallow copy, where the child must be the same object, and false for
        // the deep one.
        EXPECT_EQ(!isDeep, Same(heading.Get(), theirHeading.Get()));
        EXPECT_EQ(!isDeep, Same(source.Get(), theirGrid.Get()));
        // Holds in both modes: a cloned child equals the original just as a shared one does.
        EXPECT_EQ("equal", Compared(olap.Get(), target.Get()));
    }
}

TEST(CrossTabObject, ANestedGridSavesAndLoadsBackEqual) {
    auto crossTab = NewCrossTab();
    ASSERT_TRUE(crossTab);
    crossTab->put_Width(7200);
    auto row = test::Create<ITMWGridRowInstance>(CLSID_GridRowInstance);
    auto label = test::Create<ITMWGridLabelInstance>(CLSID_GridLabelInstance);
    auto field = test::Create<ITMWFieldObjectInstanceInGrid>(CLSID_FieldObjectInstanceInGrid);
    auto numeric = test::Create<ITMWNumericFieldObjectInstanceInGrid>(CLSID_NumericFieldObjectInstanceInGrid);
    auto text = test::Create<ITMWTextObjectInstanceInGrid>(CLSID_TextObjectInstanceInGrid);
    ASSERT_TRUE(row && label && field && numeric && text);
    row->put_RowNumber(3);
    row->put_IsGrandTotalRow(VARIANT_TRUE);
    label->put_EndColumnNumber(2);
    label->put_HasText(VARIANT_FALSE);
    Bstr fieldName(L"Orders.Amount");
    field->put_FieldName(fieldName.Get());
    field->put_RowNumber(3);
    field->put_ColumnNumber(1);
    // A row and a label go into the same collection through their common area interface. The order
    // matters further down, where area 1 is expected to be the label.
    Areas(crossTab.Get())->Add(As<ITMWGridAreaInstance>(row.Get()).Get());
    Areas(crossTab.Get())->Add(As<ITMWGridAreaInstance>(label.Get()).Get());
    Lines(crossTab.Get())->Add(NewGridLine(5).Get());
    Bstr currency(L"$");
    numeric->put_FixedLeft(currency.Get());
    numeric->put_ColumnNumber(2);
    text->put_RowNumber(4);
    // The field, the numeric field and the text take the indexes 0, 1 and 2, and the checks on the
    // loaded grid rely on these. Each call to InGrid returns the one collection that the first
    // call made.
    InGrid(crossTab.Get())->Add(field.Get());
    InGrid(crossTab.Get())->Add(numeric.Get());
    InGrid(crossTab.Get())->Add(text.Get());

    // Starts as a failure so that a save that did not report its result would not pass for a
    // success.
    HRESULT hr = E_FAIL;
    ComPtr<IXMLDOMElement> saved = xmltest::Saved(crossTab.Get(), &hr);
    ASSERT_EQ(S_OK, hr);
    auto loaded = xmltest::Loaded<ITMWCrossTabObjectInstance>(CLSID_CrossTabObjectInstance, saved.Get());
    ASSERT_TRUE(loaded);
    EXPECT_EQ("equal", Compared(loaded.Get(), crossTab.Get()));
    ComPtr<ITMWReportObjectInstance> item;
    ASSERT_EQ(S_OK, InGrid(loaded.Get())->get_Item(0, item.Put()));
    EXPECT_TRUE(Supports(item.Get(), IID_ITMWFieldObjectInstanceInGrid)) << "items come back as their classes";
    ASSERT_EQ(S_OK, InGrid(loaded.Get())->get_Item(1, item.Put()));
    // The base item is queried for the numeric interface to get at the affix. This shows that both
    // the class and a value of its own came through the XML.
    auto loadedNumeric = As<ITMWNumericFieldObjectInstanceInGrid>(item.Get());
    ASSERT_TRUE(loadedNumeric);
    Bstr affix;
    loadedNumeric->get_FixedLeft(affix.Put());
    EXPECT_STREQ(L"$", affix.CStr());
    ASSERT_EQ(S_OK, InGrid(loaded.Get())->get_Item(2, item.Put()));
    EXPECT_TRUE(Supports(item.Get(), IID_ITMWTextObjectInstanceInGrid));
    // Changes the original from column 2 to 3 while the loaded copy keeps 2. It has to follow the
    // equal check above, and it shows that the compare goes down into the items and does not stop
    // at their count.
    numeric->put_ColumnNumber(3);
    EXPECT_EQ("unequal", Compared(loaded.Get(), crossTab.Get())) << "the in-grid items are compared";
    ComPtr<ITMWGridAreaInstance> area;
    ASSERT_EQ(S_OK, Areas(loaded.Get())->get_Item(1, area.Put()));
    EXPECT_TRUE(Supports(area.Get(), IID_ITMWGridLabelInstance));

    // A new cross-tab saves three empty elements and loads back holding none of them.
    auto fresh = NewCrossTab();
    // Saved before anything reads the new cross-tab; a call to Areas, Lines or InGrid first would
    // turn an empty element into a saved collection.
    ComPtr<IXMLDOMElement> empty = xmltest::Saved(fresh.Get());
    for (const wchar_t* name : {L"GridAreas", L"GridLines", L"InGridReportObjectInstances"})
        EXPECT_EQ(L"", xmltest::ChildText(empty.Get(), name)) << name;
    auto reloaded = xmltest::Loaded<ITMWCrossTabObjectInstance>(CLSID_CrossTabObjectInstance, empty.Get());
    ASSERT_TRUE(reloaded);
    // Must stand before the next line, whose read makes the collection.
    EXPECT_FALSE(SavedAsObject(reloaded.Get(), L"GridAreas"));
    EXPECT_EQ(0, Count(Areas(reloaded.Get()).Get()));
}

TEST(CrossTabObject, AnOlapGridLoadsItsChildrenAndDropsAGridThatIsNoCrossTab) {
    auto olap = NewOlap();
    auto heading = NewHeading();
    auto grid = NewCrossTab();
    ASSERT_TRUE(olap && heading && grid);
    // A plain field, not an in-grid one, created directly through the base interface that the
    // heading's collection takes.
    auto field = test::Create<ITMWReportObjectInstance>(CLSID_FieldObjectInstance);
    ComPtr<ITMWReportObjectInstances> objects;
    // The heading makes its collection on this read, so there is no need to put one first.
    heading->get_InSectHeadObjectInstances(objects.Put());
    objects->Add(field.Get());
    olap->put_SectionHeadingInstance(heading.Get());
    olap->put_GridObjectInstance(grid.Get());
    ComPtr<IXMLDOMElement> saved = xmltest::Saved(olap.Get());
    auto loaded = xmltest::Loaded<ITMWOlapObjectInstance>(CLSID_OlapObjectInstance, saved.Get());
    ASSERT_TRUE(loaded);
    EXPECT_EQ("equal", Compared(loaded.Get(), olap.Get()));

    // A grid element that holds a section heading: loaded, it is not kept as the grid.
    auto other = NewOlap();
    // The object starts with a valid grid, so a null grid after the load shows that loading also
    // clears what was held before and does not just leave the wrong element out.
    other->put_GridObjectInstance(grid.Get());
    // The xsi prefix has to be declared on the root, or the xsi:type attributes would not parse.
    // Both children name the section heading class, which suits the first element and not the
    // second.
    ComPtr<IXMLDOMElement> swapped = xmltest::Parsed(
        std::wstring(L"<Object ") + xmltest::XsiDeclaration() +
        L"><SectionHeadingInstance xsi:type=\"Marrowind13.OlapSectHeadObjectInstance\"/>"
        L"<GridObjectInstance xsi:type=\"Marrowind13.OlapSectHeadObjectInstance\"/></Object>");
    // The load as a whole succeeds: a child of the wrong class is dropped without an error, so a
    // caller learns of it only by reading the grid.
    ASSERT_EQ(S_OK, xmltest::LoadInto(other.Get(), swapped.Get()));
    ComPtr<ITMWCrossTabObjectInstance> kept = NewCrossTab();
    EXPECT_EQ(S_OK, other->get_GridObjectInstance(kept.Put()));
    EXPECT_FALSE(kept) << "a section heading is no cross-tab";
    ComPtr<ITMWOlapSectHeadObjectInstance> loadedHeading;
    other->get_SectionHeadingInstance(loadedHeading.Put());
    // The heading from the same XML is kept, so the mismatch costs only the child it concerns.
    EXPECT_TRUE(loadedHeading);
}

}  // namespace
