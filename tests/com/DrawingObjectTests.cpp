// Lines, boxes, grid lines and the grid areas (rows, columns, labels) through COM activation:
// their interfaces, copy and compare, and their XML in MSXML elements.
#include <gtest/gtest.h>

#include <msxml2.h>

#include <string>
#include <vector>

#include "tests/support/TestSupport.h"
#include "tests/support/XmlDocument.h"
#include "vellumark.h"
#include "vellumark_internal.h"

using test::Bstr;
using test::ComPtr;
using test::NewDocument;

namespace {

// The ids are kept as pointers because the tests tell classes and layers apart by comparing
// addresses, not the ids' contents.
struct PlainClass {
    const char* name;
    const CLSID* clsid;
    const IID* main;   // the class interface
    const IID* layer;  // ITMWDrawingObjectInstance or ITMWGridAreaInstance
};

// The layer column splits the table into three drawing objects and three grid areas. A new row
// must point at the same IID variables, or the address comparisons that pick out a group will miss
// it.
const PlainClass kClasses[] = {
    {"LineObjectInstance", &CLSID_LineObjectInstance, &IID_ITMWLineObjectInstance, &IID_ITMWDrawingObjectInstance},
    {"BoxObjectInstance", &CLSID_BoxObjectInstance, &IID_ITMWBoxObjectInstance, &IID_ITMWDrawingObjectInstance},
    {"GridLineInstance", &CLSID_GridLineInstance, &IID_ITMWGridLineInstance, &IID_ITMWDrawingObjectInstance},
    {"GridRowInstance", &CLSID_GridRowInstance, &IID_ITMWGridRowInstance, &IID_ITMWGridAreaInstance},
    {"GridColumnInstance", &CLSID_GridColumnInstance, &IID_ITMWGridColumnInstance, &IID_ITMWGridAreaInstance},
    {"GridLabelInstance", &CLSID_GridLabelInstance, &IID_ITMWGridLabelInstance, &IID_ITMWGridAreaInstance},
};

class PlainObjectTest : public ::testing::Test {
protected:
    // TearDown runs after the test body's locals are destroyed, so every ComPtr of the body has
    // already let go. An object kept in a fixture member or a static would still be counted here
    // and fail the case.
    void TearDown() override { EXPECT_EQ(S_OK, test::CallDllCanUnloadNow()) << "an object outlived the case"; }
};

// As text the ids can be compared with == in a vector, and a mismatch prints readable ids.
std::vector<std::wstring> Names(const std::vector<IID>& iids) {
    std::vector<std::wstring> names;
    for (const IID& iid : iids) names.push_back(test::GuidText(iid));
    return names;
}

// Only an exact VARIANT_TRUE counts as equal, and the call itself must succeed. The result starts
// false, so an Equals that writes nothing reads as unequal.
bool Equal(ITMWLineObjectInstance* a, ITMWLineObjectInstance* b) {
    VARIANT_BOOL equal = VARIANT_FALSE;
    EXPECT_EQ(S_OK, a->Equals(b, &equal));
    return equal == VARIANT_TRUE;
}

// The first argument's type is deduced, so the call goes through whichever interface the test
// holds, a row's own or the generic grid area's, while the second converts to the grid area
// interface.
template <class I>
bool Equal(I* a, ITMWGridAreaInstance* b) {
    VARIANT_BOOL equal = VARIANT_FALSE;
    EXPECT_EQ(S_OK, a->Equals(b, &equal));
    return equal == VARIANT_TRUE;
}

// ---- XML ----

// The document's root element, parsed from text; it declares the namespace of "xsi:".
ComPtr<IXMLDOMElement> Parse(IXMLDOMDocument* document, const std::wstring& inner) {
    // The wrapper declares the xsi prefix because inner text may hold xsi:nil attributes, which
    // would not parse without it. loadXML replaces the document's whole tree, so the tests finish
    // reading one saved element before they save another into the same document.
    Bstr text((L"<Object xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\">" + inner + L"</Object>").c_str());
    VARIANT_BOOL ok = VARIANT_FALSE;
    document->loadXML(text.Get(), &ok);
    EXPECT_EQ(VARIANT_TRUE, ok) << "the test's XML must parse";
    ComPtr<IXMLDOMElement> root;
    document->get_documentElement(root.Put());
    return root;
}

// The object saved into a new element.
ComPtr<IXMLDOMElement> Save(IUnknown* object, IXMLDOMDocument* document) {
    // The element starts without children or a version attribute, so whatever the tests find there
    // was written by SaveToXml.
    ComPtr<IXMLDOMElement> element = Parse(document, L"");
    ComPtr<ITPersistXml> persist;
    EXPECT_EQ(S_OK, object->QueryInterface(IID_ITPersistXml, persist.PutVoid()));
    EXPECT_EQ(S_OK, persist->SaveToXml(element.Get(), 0, nullptr));
    return element;
}

// The load's result is returned unchecked, since some tests expect a failure code. The document
// and the parsed element live until the call returns; the object has to take what it needs during
// the load.
HRESULT Load(IUnknown* object, const std::wstring& inner) {
    ComPtr<IXMLDOMDocument> document = NewDocument();
    ComPtr<ITPersistXml> persist;
    EXPECT_EQ(S_OK, object->QueryInterface(IID_ITPersistXml, persist.PutVoid()));
    return persist->LoadFromXml(Parse(document.Get(), inner).Get(), nullptr);
}

std::wstring Attribute(IXMLDOMElement* element, const wchar_t* name) {
    Bstr n(name);
    VARIANT value;
    VariantInit(&value);
    element->getAttribute(n.Get(), &value);
    // An absent attribute does not come back as a string, so it shows as "(none)" and cannot be
    // mistaken for an empty one.
    std::wstring text = V_VT(&value) == VT_BSTR ? V_BSTR(&value) : L"(none)";
    VariantClear(&value);
    return text;
}

struct Child {
    std::wstring name, text;
    bool nil;
};

// The children come back in document order, which the tests on saved element order rely on. Nodes
// that are not elements, such as white space or comments, fail the query and are skipped.
std::vector<Child> Children(IXMLDOMElement* element) {
    std::vector<Child> children;
    ComPtr<IXMLDOMNode> node;
    element->get_firstChild(node.Put());
    while (node) {
        ComPtr<IXMLDOMElement> child;
        if (SUCCEEDED(node->QueryInterface(IID_IXMLDOMElement, child.PutVoid()))) {
            Bstr name, text, xml;
            child->get_tagName(name.Put());
            child->get_text(text.Put());
            child->get_xml(xml.Put());
            // Nil is recognised from the child's serialised markup, so the prefix must be xsi and
            // the value exactly "true". The search covers the whole markup of the child, including
            // any descendants.
            bool nil = std::wstring(xml.CStr()).find(L"xsi:nil=\"true\"") != std::wstring::npos;
            children.push_back({name.CStr(), text.CStr(), nil});
        }
        // The next sibling is fetched into a fresh pointer before the current node is let go.
        // After the last child it stays empty, which ends the loop.
        ComPtr<IXMLDOMNode> next;
        node->get_nextSibling(next.Put());
        node = next;
    }
    return children;
}

std::vector<std::wstring> ChildNames(IXMLDOMElement* element) {
    std::vector<std::wstring> names;
    for (const Child& c : Children(element)) names.push_back(c.name);
    return names;
}

// The first child of that name wins. A missing one has empty text, just like a present but empty
// one, so a test that expects empty text also needs the nil flag or the name to tell them apart.
Child ChildNamed(IXMLDOMElement* element, const wchar_t* name) {
    for (const Child& c : Children(element))
        if (c.name == name) return c;
    return {L"(missing)", L"", false};
}

// LineThickness, LineStyle and both names are left out on purpose of the tests below: one checks
// what a load does without them, another appends a thickness that does not convert.
const wchar_t kDrawingElements[] = L"<StartX>1</StartX><StartY>2</StartY><EndX>3</EndX><EndY>4</EndY>"
                                   L"<LineColor>5</LineColor>";

}  // namespace

TEST_F(PlainObjectTest, EachClassAnswersItsInterfacesAndNoReportObjectInterface) {
    for (const PlainClass& c : kClasses) {
        SCOPED_TRACE(c.name);
        ComPtr<IUnknown> object = test::Create<IUnknown>(*c.clsid);
        ASSERT_TRUE(object);
        ComPtr<IUnknown> main, other;
        ASSERT_EQ(S_OK, object->QueryInterface(*c.main, main.PutVoid()));
        // Both pointers are held as IUnknown, so this compares addresses: asking for the class
        // interface must give the same pointer as asking for IUnknown.
        EXPECT_EQ(object.Get(), main.Get()) << "the class interface is the object's identity";
        for (const IID* iid : {c.layer, &IID_IDispatch, &IID_ITPersistXml, &IID_ISupportErrorInfo, &IID_ITMWObject})
            EXPECT_EQ(S_OK, object->QueryInterface(*iid, other.PutVoid())) << test::GuidText(*iid);
        EXPECT_EQ(E_NOINTERFACE, object->QueryInterface(IID_ITMWReportObjectInstance, other.PutVoid()));
        for (const PlainClass& d : kClasses) {
            if (d.main == c.main) continue;
            EXPECT_EQ(E_NOINTERFACE, object->QueryInterface(*d.main, other.PutVoid())) << d.name;
        }

        ComPtr<ISupportErrorInfo> support;
        ASSERT_EQ(S_OK, object->QueryInterface(IID_ISupportErrorInfo, support.PutVoid()));
        EXPECT_EQ(S_OK, support->InterfaceSupportsErrorInfo(*c.main));
        EXPECT_EQ(S_OK, support->InterfaceSupportsErrorInfo(IID_ITPersistXml)) << "the persistence template publishes";
        // Only the class interface and ITPersistXml report rich errors; for these three the answer
        // must be S_FALSE, so that a client does not look for an error object after a failure.
        for (const IID* iid : {c.layer, &IID_IDispatch, &IID_ITMWObject})
            EXPECT_EQ(S_FALSE, support->InterfaceSupportsErrorInfo(*iid)) << test::GuidText(*iid);

        ComPtr<ITPersistXml> persist;
        ASSERT_EQ(S_OK, object->QueryInterface(IID_ITPersistXml, persist.PutVoid()));
        ULONG count = 0;
        IID* iids = nullptr;
        ASSERT_EQ(S_OK, persist->GetSupportedInterfaces(&count, &iids));
        // The ids are copied and the block is freed with CoTaskMemFree before the comparison,
        // because the caller owns the array. The comparison is of whole vectors, so the order
        // counts as well: class interface, layer, then the four general ones.
        std::vector<IID> listed(iids, iids + count);
        CoTaskMemFree(iids);
        EXPECT_EQ(Names({*c.main, *c.layer, IID_IDispatch, IID_ITPersistXml, IID_ISupportErrorInfo, IID_ITMWObject}),
                  Names(listed));
        Bstr typeName;
        EXPECT_EQ(S_OK, persist->GetTypeName(typeName.Put()));
        // The table's names are narrow, so the range constructor widens them character by
        // character, which is enough for plain ASCII. The first row expects
        // "Marrowind13.LineObjectInstance".
        EXPECT_EQ(std::wstring(L"Marrowind13.") + std::wstring(c.name, c.name + strlen(c.name)), typeName.CStr());
    }
}

TEST_F(PlainObjectTest, NewDrawingObjectsHaveNullNamesAndTheirDefaults) {
    for (const PlainClass& c : kClasses) {
        if (c.layer != &IID_ITMWDrawingObjectInstance) continue;
        SCOPED_TRACE(c.name);
        auto drawing = test::Create<ITMWDrawingObjectInstance>(*c.clsid);
        ASSERT_TRUE(drawing);
        // The variable starts at a style other than the default, so qvLineStyleSingle must have
        // come from the getter. The name below starts as "x" for the same reason.
        QvLineStyleEnum style = qvLineStyleNoLine;
        EXPECT_EQ(S_OK, drawing->get_LineStyle(&style));
        EXPECT_EQ(qvLineStyleSingle, style);
        Bstr name(L"x");
        EXPECT_EQ(S_OK, drawing->get_ObjectName(name.Put()));
        EXPECT_EQ(nullptr, name.Get());
        EXPECT_EQ(S_OK, drawing->get_StyleSheetName(name.Put()));
        EXPECT_EQ(nullptr, name.Get());
        EXPECT_EQ(E_POINTER, drawing->get_ObjectName(nullptr));
        EXPECT_EQ(E_POINTER, drawing->get_StartX(nullptr));
        Bstr set(L"Rule");
        EXPECT_EQ(S_OK, drawing->put_ObjectName(set.Get()));
        EXPECT_EQ(S_OK, drawing->put_ObjectName(nullptr));
        EXPECT_EQ(S_OK, drawing->get_ObjectName(name.Put()));
        EXPECT_EQ(nullptr, name.Get()) << "null sets the property back to null";
    }
    auto row = test::Create<ITMWGridRowInstance>(CLSID_GridRowInstance);
    // 1 is not VARIANT_TRUE, which is -1. The getter must still return VARIANT_TRUE, so the flag
    // is normalised somewhere between the put and the get.
    EXPECT_EQ(S_OK, row->put_IsGrandTotalRow(1));
    VARIANT_BOOL flag = VARIANT_FALSE;
    EXPECT_EQ(S_OK, row->get_IsGrandTotalRow(&flag));
    EXPECT_EQ(VARIANT_TRUE, flag);
    EXPECT_EQ(E_POINTER, row->get_IsGrandTotalRow(nullptr));
}

TEST_F(PlainObjectTest, LinesCompareEveryDrawingPropertyAndCopyAllNine) {
    auto a = test::Create<ITMWLineObjectInstance>(CLSID_LineObjectInstance);
    auto b = test::Create<ITMWLineObjectInstance>(CLSID_LineObjectInstance);
    ASSERT_TRUE(a && b);
    // The style is changed first and alone: two new lines are otherwise the same, so the
    // inequality can only come from LineStyle.
    ASSERT_EQ(S_OK, a->put_LineStyle(qvLineStyleDotted));
    EXPECT_FALSE(Equal(a.Get(), b.Get())) << "LineStyle alone differs";

    Bstr name(L"Rule"), sheet(L"Heading");
    a->put_StartX(-1);
    a->put_StartY(2);
    a->put_EndX(300);
    a->put_EndY(-400);
    a->put_LineColor(0x80000012);
    a->put_LineThickness(15);
    a->put_ObjectName(name.Get());
    a->put_StyleSheetName(sheet.Get());
    // The copy goes from a into b. The nine properties are four coordinates, colour, thickness,
    // style and two names, and each is read back from b, so the test does not lean on Equals alone
    // to prove the copy.
    ASSERT_EQ(S_OK, a->CopyTo(b.Get(), VARIANT_FALSE));
    EXPECT_TRUE(Equal(a.Get(), b.Get()));
    LONG v = 0;
    OLE_COLOR color = 0;
    QvLineStyleEnum style = qvLineStyleNoLine;
    Bstr text;
    EXPECT_EQ(S_OK, b->get_StartX(&v));
    EXPECT_EQ(-1, v);
    b->get_StartY(&v);
    EXPECT_EQ(2, v);
    b->get_EndX(&v);
    EXPECT_EQ(300, v);
    b->get_EndY(&v);
    EXPECT_EQ(-400, v);
    b->get_LineColor(&color);
    EXPECT_EQ(0x80000012u, color);
    b->get_LineThickness(&v);
    EXPECT_EQ(15, v);
    b->get_LineStyle(&style);
    EXPECT_EQ(qvLineStyleDotted, style);
    b->get_ObjectName(text.Put());
    EXPECT_STREQ(L"Rule", text.CStr());
    b->get_StyleSheetName(text.Put());
    EXPECT_STREQ(L"Heading", text.CStr());

    // A null name equals an empty one; names that differ in case do not.
    const struct {
        const wchar_t* mine;
        const wchar_t* theirs;
        bool equal;
    } names[] = {{nullptr, L"", true}, {L"", nullptr, true}, {L"Rule", L"rule", false}, {L"Rule", L"Rule", true}};
    // After the copy above a and b agree in everything, so in each row ObjectName alone decides
    // the result.
    for (const auto& n : names) {
        Bstr mine(n.mine), theirs(n.theirs);
        // An empty entry is allocated explicitly, so that side is a real zero-length string and
        // the first two rows compare null with empty in both directions. The null test comes first
        // because the entry's first character is read next.
        if (n.mine && !n.mine[0]) mine.Reset(SysAllocString(L""));
        if (n.theirs && !n.theirs[0]) theirs.Reset(SysAllocString(L""));
        a->put_ObjectName(mine.Get());
        b->put_ObjectName(theirs.Get());
        EXPECT_EQ(n.equal, Equal(a.Get(), b.Get()));
    }
}

TEST_F(PlainObjectTest, BoxFlagsCountOnlyAsSetOrNotAndGridLinesCopyTheirType) {
    auto a = test::Create<ITMWBoxObjectInstance>(CLSID_BoxObjectInstance);
    auto b = test::Create<ITMWBoxObjectInstance>(CLSID_BoxObjectInstance);
    // One box gets 1 and the other VARIANT_TRUE (-1). Compared as raw numbers they would differ;
    // as flags they are both set, so the boxes must be equal.
    ASSERT_EQ(S_OK, a->put_TopClosed(1));
    ASSERT_EQ(S_OK, b->put_TopClosed(VARIANT_TRUE));
    VARIANT_BOOL flag = VARIANT_FALSE;
    EXPECT_EQ(S_OK, a->get_TopClosed(&flag));
    EXPECT_EQ(VARIANT_TRUE, flag);
    VARIANT_BOOL equal = VARIANT_FALSE;
    EXPECT_EQ(S_OK, a->Equals(b.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    b->put_HasDropShadow(VARIANT_TRUE);
    b->put_CornerEllipseHeight(12);
    EXPECT_EQ(S_OK, a->Equals(b.Get(), &equal));
    EXPECT_EQ(VARIANT_FALSE, equal);
    ComPtr<ITMWBoxObjectInstance> clone;
    ASSERT_EQ(S_OK, b->Clone(VARIANT_TRUE, clone.Put()));
    LONG height = 0;
    clone->get_CornerEllipseHeight(&height);
    EXPECT_EQ(12, height);
    clone->get_HasDropShadow(&flag);
    EXPECT_EQ(VARIANT_TRUE, flag);

    auto line = test::Create<ITMWGridLineInstance>(CLSID_GridLineInstance);
    auto target = test::Create<ITMWGridLineInstance>(CLSID_GridLineInstance);
    line->put_GridLineType(mwGridLineCellsBottomBorder);
    // The target still has its default type, so this shows that GridLineType takes part in the
    // comparison before the copy is tried.
    EXPECT_EQ(S_OK, target->Equals(line.Get(), &equal));
    EXPECT_EQ(VARIANT_FALSE, equal);
    ASSERT_EQ(S_OK, line->CopyTo(target.Get(), VARIANT_TRUE));
    MwGridLineEnum type = mwGridLineUndefined;
    target->get_GridLineType(&type);
    EXPECT_EQ(mwGridLineCellsBottomBorder, type);
}

TEST_F(PlainObjectTest, ObjectsOfAnotherClassAreUnequalAndCannotBeCopiedInto) {
    auto row = test::Create<ITMWGridAreaInstance>(CLSID_GridRowInstance);
    auto column = test::Create<ITMWGridAreaInstance>(CLSID_GridColumnInstance);
    // Both areas get the same offset, width and colour, so the inequality below cannot come from a
    // shared property, only from the class.
    for (ITMWGridAreaInstance* area : {row.Get(), column.Get()}) {
        area->put_OffsetX(10);
        area->put_Width(50);
        area->put_BackgroundColor(0xFF);
    }
    EXPECT_FALSE(Equal(row.Get(), column.Get())) << "a row is never equal to a column";
    EXPECT_EQ(E_NOINTERFACE, row->CopyTo(column.Get(), VARIANT_TRUE));
    LONG x = 0;
    EXPECT_EQ(S_OK, column->get_OffsetX(&x));

    // Two rows that differ only in IsGrandTotalRow, then copied.
    auto a = test::Create<ITMWGridRowInstance>(CLSID_GridRowInstance);
    auto b = test::Create<ITMWGridRowInstance>(CLSID_GridRowInstance);
    a->put_IsGrandTotalRow(VARIANT_TRUE);
    EXPECT_FALSE(Equal(a.Get(), b.Get()));
    ASSERT_EQ(S_OK, a->CopyTo(b.Get(), VARIANT_TRUE));
    EXPECT_TRUE(Equal(a.Get(), b.Get()));

    // Through the generic interface a line and a box are unrelated.
    ComPtr<ITMWObject> line, box, label;
    ASSERT_EQ(S_OK, CoCreateInstance(CLSID_LineObjectInstance, nullptr, CLSCTX_INPROC_SERVER, IID_ITMWObject,
                                     line.PutVoid()));
    ASSERT_EQ(S_OK, CoCreateInstance(CLSID_BoxObjectInstance, nullptr, CLSCTX_INPROC_SERVER, IID_ITMWObject,
                                     box.PutVoid()));
    // The result is set to VARIANT_TRUE before each call that should find a difference, so an
    // Equals that returns S_OK without writing would be caught. Comparing unrelated classes is an
    // answer, not an error; only copying between them fails.
    VARIANT_BOOL equal = VARIANT_TRUE;
    EXPECT_EQ(S_OK, line->Equals(box.Get(), &equal));
    EXPECT_EQ(VARIANT_FALSE, equal);
    EXPECT_EQ(E_NOINTERFACE, line->CopyTo(box.Get(), VARIANT_TRUE));
    ASSERT_EQ(S_OK, CoCreateInstance(CLSID_GridLabelInstance, nullptr, CLSCTX_INPROC_SERVER, IID_ITMWObject,
                                     label.PutVoid()));
    equal = VARIANT_TRUE;
    EXPECT_EQ(S_OK, label->Equals(row.Get(), &equal)) << "a grid area of another kind";
    EXPECT_EQ(VARIANT_FALSE, equal);
    ComPtr<ITMWObject> copy;
    ASSERT_EQ(S_OK, label->Clone(VARIANT_TRUE, copy.Put()));
    // The result is still VARIANT_FALSE from the check before, so true must come from comparing
    // the label with its clone.
    EXPECT_EQ(S_OK, label->Equals(copy.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
}

TEST_F(PlainObjectTest, ABoxSavesItsElementsInOrderAndLoadsThemBack) {
    auto box = test::Create<ITMWBoxObjectInstance>(CLSID_BoxObjectInstance);
    ComPtr<IXMLDOMDocument> document = NewDocument();
    ASSERT_TRUE(box && document);
    ComPtr<IXMLDOMElement> fresh = Save(box.Get(), document.Get());
    EXPECT_EQ(L"2", Attribute(fresh.Get(), L"version"));
    // Whole lists are compared, so a missing, extra or moved element fails: the drawing elements
    // come first, then the box's own.
    EXPECT_EQ((std::vector<std::wstring>{L"StartX", L"StartY", L"EndX", L"EndY", L"LineColor", L"LineThickness",
                                         L"LineStyle", L"ObjectName", L"StyleSheetName", L"FillColor",
                                         L"CornerEllipseWidth", L"CornerEllipseHeight", L"TopClosed",
                                         L"BottomClosed", L"HasDropShadow"}),
              ChildNames(fresh.Get()));
    EXPECT_EQ(L"Single", ChildNamed(fresh.Get(), L"LineStyle").text);
    EXPECT_EQ(L"false", ChildNamed(fresh.Get(), L"TopClosed").text);
    EXPECT_TRUE(ChildNamed(fresh.Get(), L"ObjectName").nil) << "a null name is a nil element";

    // A system colour has its highest bit set: written as a negative number, read back whole.
    box->put_LineColor(0x80000000);
    box->put_FillColor(0xFFFFFFFF);
    box->put_BottomClosed(VARIANT_TRUE);
    box->put_LineStyle(qvLineStyleDashed);
    Bstr name(L"Frame");
    box->put_ObjectName(name.Get());
    ComPtr<IXMLDOMElement> saved = Save(box.Get(), document.Get());
    EXPECT_EQ(L"-2147483648", ChildNamed(saved.Get(), L"LineColor").text);
    EXPECT_EQ(L"-1", ChildNamed(saved.Get(), L"FillColor").text);
    EXPECT_EQ(L"Dashed", ChildNamed(saved.Get(), L"LineStyle").text);
    EXPECT_EQ(L"true", ChildNamed(saved.Get(), L"BottomClosed").text);
    Bstr xml;
    saved->get_xml(xml.Put());
    std::wstring text(xml.CStr());
    // Load puts its own Object element around the text, so the saved one is stripped: everything
    // up to the first '>' and from the last closing tag on. The version attribute goes with it, so
    // this load runs without one. The xsi prefix used by nil names is declared again by Parse.
    std::wstring inner = text.substr(text.find(L'>') + 1);
    inner = inner.substr(0, inner.rfind(L"</Object>"));

    auto loaded = test::Create<ITMWBoxObjectInstance>(CLSID_BoxObjectInstance);
    ASSERT_EQ(S_OK, Load(loaded.Get(), inner));
    VARIANT_BOOL equal = VARIANT_FALSE;
    EXPECT_EQ(S_OK, loaded->Equals(box.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    OLE_COLOR color = 0;
    loaded->get_LineColor(&color);
    EXPECT_EQ(0x80000000u, color);
}

TEST_F(PlainObjectTest, GridAreasSaveTheirColourSignedAndLabelsWithoutHasTextLoadWithout) {
    auto label = test::Create<ITMWGridLabelInstance>(CLSID_GridLabelInstance);
    ComPtr<IXMLDOMDocument> document = NewDocument();
    label->put_BackgroundColor(0xFFFFFFFF);
    label->put_EndColumnNumber(-3);
    ComPtr<IXMLDOMElement> saved = Save(label.Get(), document.Get());
    EXPECT_EQ(L"2", Attribute(saved.Get(), L"version"));
    EXPECT_EQ((std::vector<std::wstring>{L"OffsetX", L"OffsetY", L"Width", L"Height", L"BackgroundColor",
                                         L"StartRowNumber", L"EndRowNumber", L"StartColumnNumber",
                                         L"EndColumnNumber", L"HasText"}),
              ChildNames(saved.Get()));
    EXPECT_EQ(L"-1", ChildNamed(saved.Get(), L"BackgroundColor").text);
    // A new label saves HasText as true, so true is its default. That is what makes the false
    // after the load below telling.
    EXPECT_EQ(L"true", ChildNamed(saved.Get(), L"HasText").text);

    auto loaded = test::Create<ITMWGridLabelInstance>(CLSID_GridLabelInstance);
    // Only two of the ten elements are given, HasText not among them. The -1 must come back as the
    // full 0xFFFFFFFF.
    ASSERT_EQ(S_OK, Load(loaded.Get(), L"<BackgroundColor>-1</BackgroundColor><EndColumnNumber>-3</EndColumnNumber>"));
    OLE_COLOR color = 0;
    loaded->get_BackgroundColor(&color);
    EXPECT_EQ(0xFFFFFFFFu, color);
    VARIANT_BOOL hasText = VARIANT_TRUE;
    loaded->get_HasText(&hasText);
    EXPECT_EQ(VARIANT_FALSE, hasText) << "a missing HasText loads false, not the default";

    auto column = test::Create<ITMWGridColumnInstance>(CLSID_GridColumnInstance);
    ComPtr<IXMLDOMElement> columnXml = Save(column.Get(), document.Get());
    EXPECT_EQ((std::vector<std::wstring>{L"OffsetX", L"OffsetY", L"Width", L"Height", L"BackgroundColor",
                                         L"ColumnNumber", L"IsGrandTotalColumn"}),
              ChildNames(columnXml.Get()));
    ASSERT_EQ(S_OK, Load(column.Get(), L"<ColumnNumber>4</ColumnNumber><IsGrandTotalColumn>TRUE</IsGrandTotalColumn>"));
    VARIANT_BOOL total = VARIANT_FALSE;
    column->get_IsGrandTotalColumn(&total);
    EXPECT_EQ(VARIANT_TRUE, total) << "true in capitals";
}

// What a missing element does depends on the property: a thickness becomes 0, a name becomes an
// empty string, while an enumeration keeps its earlier value. Loading into an object already in
// use therefore does not restore its defaults.
TEST_F(PlainObjectTest, DrawingLoadsKeepWhatTheElementLacksOrCannotName) {
    // A flag's text counts as true in any case, and only then.
    const struct {
        const wchar_t* text;
        VARIANT_BOOL expected;
    } flags[] = {{L"TRUE", VARIANT_TRUE}, {L"True", VARIANT_TRUE}, {L"1", VARIANT_FALSE}, {L"yes", VARIANT_FALSE}};
    auto box = test::Create<ITMWBoxObjectInstance>(CLSID_BoxObjectInstance);
    // One box serves all rows, and their order matters: after "True" the flag is set, so the false
    // expected for "1" shows that the load cleared it and did not merely leave it alone.
    for (const auto& f : flags) {
        SCOPED_TRACE(testing::Message() << "TopClosed " << f.text);
        ASSERT_EQ(S_OK, Load(box.Get(), std::wstring(L"<TopClosed>") + f.text + L"</TopClosed>"));
        VARIANT_BOOL value = VARIANT_TRUE;
        box->get_TopClosed(&value);
        EXPECT_EQ(f.expected, value);
    }

    // Without LineThickness and LineStyle: the thickness is 0, the style stays.
    auto line = test::Create<ITMWLineObjectInstance>(CLSID_LineObjectInstance);
    // Both values differ from what a new line has or what the load may write, so a kept value and
    // a reset one can be told apart.
    line->put_LineStyle(qvLineStyleDouble);
    line->put_LineThickness(9);
    ASSERT_EQ(S_OK, Load(line.Get(), kDrawingElements));
    LONG thickness = -1;
    QvLineStyleEnum style = qvLineStyleNoLine;
    line->get_LineThickness(&thickness);
    line->get_LineStyle(&style);
    EXPECT_EQ(0, thickness);
    EXPECT_EQ(qvLineStyleDouble, style);
    Bstr name(L"x");
    line->get_ObjectName(name.Put());
    EXPECT_STREQ(L"", name.CStr()) << "a missing name loads empty";
    // The lower-case "dotted" matches no tag word, so the style stays double and the load still
    // succeeds. The name held an empty string after the load before, so null here comes from the
    // nil attribute.
    ASSERT_EQ(S_OK, Load(line.Get(), L"<LineStyle>dotted</LineStyle><ObjectName xsi:nil=\"true\"/>"));
    line->get_LineStyle(&style);
    EXPECT_EQ(qvLineStyleDouble, style) << "tag words match with their case";
    line->get_ObjectName(name.Put());
    EXPECT_EQ(nullptr, name.Get()) << "a nil name loads null";

    // A grid line type without a tag word saves none, and such an element keeps the value.
    auto gridLine = test::Create<ITMWGridLineInstance>(CLSID_GridLineInstance);
    gridLine->put_GridLineType(static_cast<MwGridLineEnum>(20));
    ComPtr<IXMLDOMDocument> document = NewDocument();
    ComPtr<IXMLDOMElement> saved = Save(gridLine.Get(), document.Get());
    Child type = ChildNamed(saved.Get(), L"GridLineType");
    // Empty text would also be the result for a missing child; the nil flag below shows that the
    // element was written.
    EXPECT_EQ(L"", type.text);
    EXPECT_TRUE(type.nil);
    auto target = test::Create<ITMWGridLineInstance>(CLSID_GridLineInstance);
    // The target starts at a value other than the undefined one, so a load that reset the type on
    // a nil element would show.
    target->put_GridLineType(mwGridLineRowCellGrandTotal);
    ASSERT_EQ(S_OK, Load(target.Get(), L"<GridLineType xsi:nil=\"true\"/>"));
    MwGridLineEnum loadedType = mwGridLineUndefined;
    target->get_GridLineType(&loadedType);
    EXPECT_EQ(mwGridLineRowCellGrandTotal, loadedType);
    // The tag word ends in "Line" although the enumerator does not, so the words in the XML cannot
    // be derived from the enumerators' names.
    ASSERT_EQ(S_OK, Load(target.Get(), L"<GridLineType>ColumnLabelGrandTotalLine</GridLineType>"));
    target->get_GridLineType(&loadedType);
    EXPECT_EQ(mwGridLineColumnLabelGrandTotal, loadedType);
}

TEST_F(PlainObjectTest, ANumberThatDoesNotConvertFailsTheLoadAndSaysWhy) {
    auto line = test::Create<ITMWLineObjectInstance>(CLSID_LineObjectInstance);
    // The bad thickness is appended after the five good elements. The load is expected to stop
    // there with the conversion's own code, leaving the values read earlier, such as EndY 4, in
    // place; a failed load is not rolled back.
    HRESULT hr = Load(line.Get(), std::wstring(kDrawingElements) + L"<LineThickness>x</LineThickness>");
    EXPECT_EQ(DISP_E_TYPEMISMATCH, hr);
    ComPtr<IErrorInfo> error;
    // S_OK means that an error object was waiting on this thread. The call also takes it away, so
    // nothing is left over for the calls that follow.
    ASSERT_EQ(S_OK, GetErrorInfo(0, error.Put()));
    ASSERT_TRUE(error);
    Bstr description;
    error->GetDescription(description.Put());
    EXPECT_NE(L"", std::wstring(description.CStr()));
    LONG endY = 0;
    line->get_EndY(&endY);
    EXPECT_EQ(4, endY) << "what was read before the failure stays";

    auto row = test::Create<ITMWGridRowInstance>(CLSID_GridRowInstance);
    EXPECT_EQ(DISP_E_TYPEMISMATCH, Load(row.Get(), L"<Height>tall</Height>"));
    ComPtr<ITPersistXml> persist;
    row.As(persist);
    // A null element is refused with E_INVALIDARG, a different code from the one for content that
    // does not convert.
    EXPECT_EQ(E_INVALIDARG, persist->LoadFromXml(nullptr, nullptr));
}
