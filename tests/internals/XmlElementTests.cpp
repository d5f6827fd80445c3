// The element layer over the platform's real XML DOM: typed values, versions, nested and shared
// objects, VARIANT values and documents.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "CountingDom.h"
#include "TestShapes.h"
#include "TestXmlContext.h"
#include "src/base/nestingguard.h"
#include "src/xml/PasswordCodec.h"
#include "tests/support/TestSupport.h"
#include "vask_util/variantutil.h"

using namespace _xml_util;
using test::Bstr;
using test::ComPtr;

namespace {

// Gives each test a document with an empty root that declares the xsi prefix, and a context with
// default settings. The framework builds a new fixture per test, so flags and ids set on the
// context do not carry over.
class XmlTest : public ::testing::Test {
protected:
    void SetUp() override {
        CreateDOMDocument(document.Put());
        ASSERT_TRUE(document);
        ASSERT_EQ(S_OK, document->createElement(_bstr_t(L"Root"), root.Put()));
        DeclareXsi(root.Get());
        ASSERT_EQ(S_OK, document->putref_documentElement(root.Get()));
    }
    // A case's failures leave no error object behind for the next.
    void TearDown() override { SetErrorInfo(0, nullptr); }
    // Binds the xsi prefix on the element. Tests write xsi:type and xsi:nil below it and then
    // parse the resulting text, which the parser would refuse with an undeclared prefix.
    static void DeclareXsi(IXMLDOMElement* element) {
        VARIANT ns;
        V_VT(&ns) = VT_BSTR;
        V_BSTR(&ns) = SysAllocString(L"http://www.w3.org/2001/XMLSchema-instance");
        element->setAttribute(_bstr_t(L"xmlns:xsi"), ns);
        VariantClear(&ns);
    }
    // The element's XML without the line breaks and indentation the DOM may add.
    std::wstring Xml(IXMLDOMNode* node) {
        // Drops carriage returns, line feeds and tabs but keeps spaces, so tests can search for
        // markup such as "<True>true</True>" in one piece. A value that holds one of the dropped
        // characters would lose it here.
        Bstr text;
        node->get_xml(text.Put());
        std::wstring xml;
        for (const wchar_t* p = text.CStr(); *p; ++p)
            if (*p != L'\r' && *p != L'\n' && *p != L'\t') xml += *p;
        return xml;
    }
    std::wstring Xml() { return Xml(root.Get()); }
    // Parses text as a document and hands out its root element.
    ComPtr<IXMLDOMElement> Parse(const wchar_t* text) {
        ComPtr<IXMLDOMDocument> parsed;
        CreateDOMDocument(parsed.Put());
        VARIANT_BOOL ok = VARIANT_FALSE;
        parsed->loadXML(_bstr_t(text), &ok);
        // Does not stop the test, so after bad test XML the caller goes on with a null element.
        EXPECT_TRUE(ok) << "test XML must parse";
        ComPtr<IXMLDOMElement> element;
        parsed->get_documentElement(element.Put());
        // Keeps the document until the test ends, so callers can use the returned element without
        // holding the document themselves.
        documents.push_back(parsed);
        return element;
    }
    HRESULT Raised(void (*body)(IXMLDOMElement*), IXMLDOMElement* element) {
        try {
            body(element);
            return S_OK;
        } catch (const _com_error& e) {
            return e.Error();
        }
    }

    ComPtr<IXMLDOMDocument> document;
    ComPtr<IXMLDOMElement> root;
    std::vector<ComPtr<IXMLDOMDocument>> documents;
    TestXmlContext context;
};

// Turns a raised _com_error into its code and gives S_OK when nothing was raised. Other exception
// types pass through and fail the test.
template <class F>
HRESULT Catch(F body) {
    try {
        body();
        return S_OK;
    } catch (const _com_error& e) {
        return e.Error();
    }
}

// The description of the thread's error object; empty when there is none.
std::wstring ErrorDescription() {
    ComPtr<IErrorInfo> info;
    // GetErrorInfo takes the error object off the thread, so a second call without a new failure
    // gives an empty text.
    if (GetErrorInfo(0, info.Put()) != S_OK || !info) return L"";
    Bstr text;
    info->GetDescription(text.Put());
    return text.CStr();
}

// What a raise carried: its code and the description of its error object ("(none)" without one).
struct Failure {
    HRESULT hr = S_OK;
    // Has three states: empty when nothing was raised, "(none)" when the error came without an
    // error object, and otherwise the description.
    std::wstring description;
};

// Like Catch, but it also keeps the description, for tests that check what a failure says.
template <class F>
Failure FailureOf(F body) {
    Failure r;
    try {
        body();
    } catch (const _com_error& e) {
        r.hr = e.Error();
        // ErrorInfo hands out a reference of its own, which is released once the description has
        // been read.
        IErrorInfo* info = e.ErrorInfo();
        if (!info) {
            r.description = L"(none)";
            return r;
        }
        Bstr text;
        info->GetDescription(text.Put());
        info->Release();
        r.description = text.CStr();
    }
    return r;
}

// A null part counts as found, so the case tables can leave a place empty.
bool Mentions(const std::wstring& text, const wchar_t* part) { return !part || text.find(part) != std::wstring::npos; }

// A chain of squares, each the Child of the one before, depth elements deep, built in the DOM
// by the host rather than parsed.
ComPtr<IXMLDOMElement> NestedSquares(IXMLDOMDocument* document, int depth, const wchar_t* tag = L"Child") {
    // Builds from the outside in with a loop, so the depth costs no stack here. Depth 1 gives R
    // alone, and depth 3 gives R with a Child that holds another Child. The outermost element is
    // handed out and keeps the rest.
    ComPtr<IXMLDOMElement> top, current;
    for (int i = 0; i < depth; ++i) {
        ComPtr<IXMLDOMElement> element;
        document->createElement(_bstr_t(i == 0 ? L"R" : tag), element.Put());
        VARIANT type;
        V_VT(&type) = VT_BSTR;
        V_BSTR(&type) = SysAllocString(L"Marrowind13.TestSquare");
        element->setAttribute(_bstr_t(L"xsi:type"), type);
        VariantClear(&type);
        if (current) current->appendChild(element.Get(), nullptr);
        else top = element;
        current = element;
    }
    return top;
}

}  // namespace

// Writes extreme and negative values, reads them back from parsed text and compares. Strings have
// three states that must stay apart: text, empty and null, the last marked by xsi:nil.
TEST_F(XmlTest, TypedValuesRoundTrip) {
    WriteLongElement(root.Get(), L"Long", -123456);
    WriteIntElement(root.Get(), L"Int", INT_MAX);
    WriteShortElement(root.Get(), L"Short", -32768);
    WriteDoubleElement(root.Get(), L"Double", 1234.5);
    WriteByteElement(root.Get(), L"Byte", -7);
    WriteBoolElement(root.Get(), L"True", true);
    WriteBoolElement(root.Get(), L"False", false);
    Bstr text(L"text"), empty(L"");
    BSTR none = nullptr;
    // Borrows the pointer that the Bstr owns, because the writer takes the address of a BSTR. The
    // Bstr still frees the string.
    BSTR raw = text.Get();
    WriteBSTRElement(root.Get(), L"Text", &raw, nullptr);
    raw = empty.Get();
    WriteBSTRElement(root.Get(), L"Empty", &raw, nullptr);
    WriteBSTRElement(root.Get(), L"Null", &none, nullptr);

    EXPECT_NE(std::wstring::npos, Xml().find(L"<Double>1234.5</Double>")) << "a point under locale 2057: " << Xml();
    EXPECT_NE(std::wstring::npos, Xml().find(L"<True>true</True>"));
    EXPECT_NE(std::wstring::npos, Xml().find(L"xsi:nil=\"true\""));

    // Read back from the parsed text, as a host that saved and reopened the document would.
    ComPtr<IXMLDOMElement> saved = Parse(Xml().c_str());
    LONG l = 0;
    int i = 0;
    SHORT s = 0;
    double d = 0;
    char b = 0;
    // Both flags start as the opposite of what is expected, so a read that writes nothing is
    // noticed.
    bool t = false, f = true;
    ReadLongElement(saved.Get(), L"Long", &l);
    ReadIntElement(saved.Get(), L"Int", &i);
    ReadShortElement(saved.Get(), L"Short", &s);
    ReadDoubleElement(saved.Get(), L"Double", &d);
    ReadByteElement(saved.Get(), L"Byte", &b);
    ReadBoolElement(saved.Get(), L"True", &t);
    ReadBoolElement(saved.Get(), L"False", &f);
    EXPECT_EQ(-123456, l);
    EXPECT_EQ(INT_MAX, i);
    EXPECT_EQ(-32768, s);
    EXPECT_EQ(1234.5, d);
    EXPECT_EQ(-7, b);
    EXPECT_TRUE(t);
    EXPECT_FALSE(f);
    // The target already holds a string, and the reads replace it in turn with text, with an
    // allocated empty string and with null. The last value is freed by the test.
    BSTR read = SysAllocString(L"old");
    ReadBSTRElement(saved.Get(), L"Text", &read);
    EXPECT_STREQ(L"text", read) << "the first of two same-named children";
    ReadBSTRElement(saved.Get(), L"Empty", &read);
    ASSERT_NE(nullptr, read);
    EXPECT_STREQ(L"", read);
    ReadBSTRElement(saved.Get(), L"Null", &read);
    EXPECT_EQ(nullptr, read) << "a parsed nil element reads back as null";
    SysFreeString(read);
}

// A missing child raises nothing and sets the target to 0, false or an empty string. Text that
// does not fit the type raises and leaves the target alone, which is why 42 survives the read of
// "abc".
TEST_F(XmlTest, MissingChildrenGiveEmptyValuesAndBadTextFails) {
    ComPtr<IXMLDOMElement> e =
        Parse(L"<R><Number>abc</Number><Upper>TRUE</Upper><One>1</One><number>5</number><Nil xsi:nil=\"true\" "
              L"xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"/></R>");
    LONG l = 99;
    ReadLongElement(e.Get(), L"Missing", &l);
    EXPECT_EQ(0, l) << "a missing child reads as 0";
    bool flag = true;
    ReadBoolElement(e.Get(), L"Missing", &flag);
    EXPECT_FALSE(flag);
    BSTR text = nullptr;
    ReadBSTRElement(e.Get(), L"Missing", &text);
    ASSERT_NE(nullptr, text) << "an empty, allocated string";
    EXPECT_STREQ(L"", text);
    SysFreeString(text);

    l = 42;
    EXPECT_EQ(DISP_E_TYPEMISMATCH, Catch([&] { ReadLongElement(e.Get(), L"Number", &l); }));
    EXPECT_EQ(42, l) << "a failed read leaves the target";
    EXPECT_NE(S_OK, Catch([&] { ReadLongElement(e.Get(), L"Nil", &l); })) << "nil is no number";
    // "Number" holds "abc" and "number" holds 5, so this read succeeds only if the case of the tag
    // counts.
    ReadLongElement(e.Get(), L"number", &l);
    EXPECT_EQ(5, l) << "tags match case-sensitively";
    ReadBoolElement(e.Get(), L"Upper", &flag);
    EXPECT_TRUE(flag) << "\"TRUE\" is true";
    ReadBoolElement(e.Get(), L"One", &flag);
    EXPECT_FALSE(flag) << "\"1\" is false";
}

// With the flag set, a null string, wide string or object leaves no element at all. An empty
// string is a value and is still written.
TEST_F(XmlTest, SkipNullValuesOmitsOnlyNullStrings) {
    context.flags = TPXML_SKIP_NULL_VALUES;
    BSTR none = nullptr;
    Bstr empty(L"");
    BSTR raw = empty.Get();
    WriteBSTRElement(root.Get(), L"Null", &none, &context);
    WriteBSTRElement(root.Get(), L"Empty", &raw, &context);
    WriteWideStringElement(root.Get(), L"Wide", nullptr, &context);
    WriteObjectElement(root.Get(), L"Object", nullptr, &context);
    EXPECT_FALSE(HasChildElement(root.Get(), L"Null"));
    EXPECT_TRUE(HasChildElement(root.Get(), L"Empty"));
    EXPECT_FALSE(HasChildElement(root.Get(), L"Wide"));
    EXPECT_FALSE(HasChildElement(root.Get(), L"Object"));
    // The same call without the flag, so the element that appears now is due to the flag alone.
    context.flags = 0;
    WriteObjectElement(root.Get(), L"Object", nullptr, &context);
    EXPECT_NE(std::wstring::npos, Xml().find(L"<Object/>")) << "a null object without the flag is an empty element";
}

// The attribute is left out under three conditions together: the context is extended, the flag is
// set, and the context already has the same version. A context without a version takes over the
// one written, while a context with another version keeps its own.
TEST_F(XmlTest, VersionsAreWrittenOrInherited) {
    struct Case {
        const char* what;
        bool extended;
        ULONG flags;
        const wchar_t* contextVersion;
        bool written;
        const wchar_t* versionAfter;
    } cases[] = {
        {"no extended context", false, 0, L"", true, L""},
        {"extended, no flag", true, 0, L"2", true, L"2"},
        {"omit, context has none yet", true, TPXML_OMIT_INHERITED_VERSION, L"", true, L"2"},
        {"omit, context has the same", true, TPXML_OMIT_INHERITED_VERSION, L"2", false, L"2"},
        {"omit, context has another", true, TPXML_OMIT_INHERITED_VERSION, L"1", true, L"1"},
    };
    for (const Case& c : cases) {
        // A new context per case, because WriteVersion may store a version in it that would change
        // the next case.
        TestXmlContext ctx;
        ctx.extended = c.extended;
        ctx.flags = c.flags;
        ctx.version = c.contextVersion;
        ComPtr<IXMLDOMElement> e;
        document->createElement(_bstr_t(L"E"), e.Put());
        WriteVersion(e.Get(), &ctx, L"2");
        VARIANT v;
        VariantInit(&v);
        e->getAttribute(_bstr_t(L"version"), &v);
        // For an attribute that does not exist, the DOM gives back a VARIANT that is no string, so
        // its type tells whether the version was written.
        EXPECT_EQ(c.written, V_VT(&v) == VT_BSTR) << c.what;
        VariantClear(&v);
        EXPECT_EQ(c.versionAfter, ctx.version) << c.what;
    }
    EXPECT_EQ(E_INVALIDARG, Catch([&] { WriteVersion(nullptr, &context, L"2"); }));
}

// The order is the element's own attribute, then the context's version, then "1". The default is
// stored in the context, so later elements inherit it, but a version read from an attribute is
// not: the context stays at "3" while the element gives "2".
TEST_F(XmlTest, ReadVersionFallsBackToTheContextThenToOne) {
    ComPtr<IXMLDOMElement> bare = Parse(L"<E/>"), versioned = Parse(L"<E version=\"2\"/>");
    Bstr version;
    TestXmlContext basic;
    basic.extended = false;
    ReadVersion(bare.Get(), &basic, version.Put());
    EXPECT_EQ(nullptr, version.Get()) << "no extended context: no version";
    TestXmlContext fresh;
    ReadVersion(bare.Get(), &fresh, version.Put());
    EXPECT_STREQ(L"1", version.Get());
    EXPECT_EQ(L"1", fresh.version) << "the default becomes the context's";
    TestXmlContext inherited;
    inherited.version = L"2";
    ReadVersion(bare.Get(), &inherited, version.Put());
    EXPECT_STREQ(L"2", version.Get());
    inherited.version = L"3";
    ReadVersion(versioned.Get(), &inherited, version.Put());
    EXPECT_STREQ(L"2", version.Get());
    EXPECT_EQ(L"3", inherited.version) << "the context keeps its own";
}

// Saving writes the shared square twice, both times with its id and full content. On loading, the
// id must bring both elements back to one object, or the circle would end up with two equal
// squares.
TEST_F(XmlTest, AnObjectUnderTwoPropertiesWithOneIdLoadsAsOneObject) {
    ComPtr<ITestCircle> circle = MakeShape<CTestCircle, ITestCircle>();
    ComPtr<ITestShape> shared = MakeShape<CTestSquare, ITestShape>();
    shared->put_Size(11);
    circle->put_Child(shared.Get());
    circle->put_Partner(shared.Get());
    // Keyed by the IUnknown pointer, because COM guarantees that this one is the same whichever
    // interface the object is asked through. Other interface pointers to one object may differ.
    context.ids[TestXmlContext::Identity(shared.Get())] = 7;

    ComPtr<ITPersistXml> persist;
    circle.As(persist);
    WriteObjectElement(root.Get(), L"Shape", persist.Get(), &context);
    std::wstring xml = Xml();
    // The second search starts one character behind the first hit. If there was no hit at all,
    // first + 1 wraps to 0 and the search fails again, so the assertion on second covers both.
    size_t first = xml.find(L"id=\"7\""), second = xml.find(L"id=\"7\"", first + 1);
    ASSERT_NE(std::wstring::npos, second) << "both elements carry the id: " << xml;
    EXPECT_NE(std::wstring::npos, xml.find(L"<Size>11</Size>", second)) << "each with the full content";

    // A separate context, so nothing recorded while saving can help the load. The load itself has
    // to register the object under 7.
    TestXmlContext loading;
    ComPtr<ITPersistXml> loaded;
    ReadObjectElement(Parse(xml.c_str()).Get(), L"Shape", loaded.Put(), nullptr, &loading);
    ASSERT_TRUE(loaded) << "our own class, created without a host factory";
    ComPtr<ITestShape> shape, child, partner;
    loaded.As(shape);
    shape->get_Child(child.Put());
    shape->get_Partner(partner.Put());
    ASSERT_TRUE(child);
    EXPECT_TRUE(IsSameObject(child.Get(), partner.Get()));
    EXPECT_TRUE(IsSameObject(loading.registered[7].Get(), child.Get()));
    LONG size = 0;
    child->get_Size(&size);
    EXPECT_EQ(11, size);
}

// The context knows a content id for the shape but answers 0 for its object id. Without an object
// id the flag has no effect and the element is written as usual.
TEST_F(XmlTest, ContentIdsGiveReferenceOnlyElements) {
    ComPtr<ITestShape> shape = MakeShape<CTestSquare, ITestShape>();
    ComPtr<ITPersistXml> persist;
    shape.As(persist);
    context.flags = TPXML_USE_CONTENT_IDS;
    context.contentIds[TestXmlContext::Identity(shape.Get())] = 3;
    WriteObjectElement(root.Get(), L"Ref", persist.Get(), &context);
    std::wstring xml = Xml();
    EXPECT_EQ(std::wstring::npos, xml.find(L"content-id")) << "without an id the content id is not asked: " << xml;
    EXPECT_NE(std::wstring::npos, xml.find(L"<Size>0</Size>")) << "and the content is written in full";
}

// With both ids the element carries type, id and content id but no content. Loading then takes the
// object from the context's contents under 3, so the result is the very shape that was saved and
// not a copy.
TEST_F(XmlTest, ContentIdsNeedAnIdAndResolveThroughTheContext) {
    ComPtr<ITestShape> shape = MakeShape<CTestSquare, ITestShape>();
    ComPtr<ITPersistXml> persist;
    shape.As(persist);
    context.flags = TPXML_USE_CONTENT_IDS;
    context.ids[TestXmlContext::Identity(shape.Get())] = 5;
    context.contentIds[TestXmlContext::Identity(shape.Get())] = 3;
    WriteObjectElement(root.Get(), L"Ref", persist.Get(), &context);
    EXPECT_NE(std::wstring::npos, Xml().find(L"<Ref xsi:type=\"Marrowind13.TestSquare\" id=\"5\" content-id=\"3\"/>"))
        << Xml();

    TestXmlContext loading;
    loading.contents[3] = shape.Get();
    ComPtr<ITPersistXml> loaded;
    ReadObjectElement(Parse(Xml().c_str()).Get(), L"Ref", loaded.Put(), nullptr, &loading);
    EXPECT_TRUE(IsSameObject(loaded.Get(), shape.Get()));
}

// The document names the class to create, so each way to refuse has its own code: a registered
// class that is neither ours nor known, a name nobody registered, and a class of ours that cannot
// be loaded from XML. An element without a type raises nothing.
TEST_F(XmlTest, OnlyOwnClassesAndKnownComponentsAreCreatedFromTheDocument) {
    UnavailableFactory unavailable;
    struct Case {
        const char* what;
        const wchar_t* xml;
        bool useFactory;
        HRESULT expected;
        const wchar_t* mentioned;
    } cases[] = {
        {"our class, version 2, no factory", L"<S xmlns:xsi=\"urn:x\" xsi:type=\"Marrowind13.TestCircle\" version=\"2\"/>", false, S_OK,
         nullptr},
        {"our class, after the host's factory declined", L"<S xmlns:xsi=\"urn:x\" xsi:type=\"Marrowind13.TestSquare\" version=\"2\"/>",
         true, S_OK, nullptr},
        {"a foreign registered class", L"<S xmlns:xsi=\"urn:x\" xsi:type=\"Scripting.Dictionary\"/>", false, E_ACCESSDENIED,
         L"Scripting.Dictionary"},
        {"an unknown type", L"<S xmlns:xsi=\"urn:x\" xsi:type=\"No.Such.Type\" version=\"2\"/>", false, CO_E_CLASSSTRING, L"No.Such.Type.2"},
        {"a class of ours that is not serialisable", L"<S xmlns:xsi=\"urn:x\" xsi:type=\"Marrowind13.ViewContext\"/>", false,
         E_NOINTERFACE, L"Marrowind13.ViewContext"},
        {"no type", L"<S/>", false, S_OK, nullptr},
    };
    for (const Case& c : cases) {
        TestXmlContext ctx;
        ctx.extended = false;
        ComPtr<ITPersistXml> loaded;
        SetErrorInfo(0, nullptr);
        HRESULT hr = Catch([&] {
            LoadObjectFromElement(Parse(c.xml).Get(), loaded.Put(), c.useFactory ? &unavailable : nullptr, &ctx);
        });
        EXPECT_EQ(c.expected, hr) << c.what;
        // Loads a second time to reach the error's description, since Catch keeps just the code.
        // For the unknown type the description holds the name with the version appended: type
        // "No.Such.Type" and version "2" give "No.Such.Type.2".
        if (c.mentioned) {
            try {
                LoadObjectFromElement(Parse(c.xml).Get(), loaded.Put(), nullptr, &ctx);
            } catch (const _com_error& e) {
                std::wstring description(static_cast<const wchar_t*>(e.Description()) ? e.Description() : L"");
                EXPECT_NE(std::wstring::npos, description.find(c.mentioned)) << c.what << ": " << description.c_str();
            }
        }
    }
    // Shows that the host's factory was asked before the library created the class itself.
    EXPECT_GT(unavailable.calls, 0);
}

// Small integers come back as VT_I4 and VT_R4 comes back as VT_R8, so the value survives but the
// exact type may widen. The VT_UI4 value is above what a signed long holds and must keep its
// unsigned type.
TEST_F(XmlTest, VariantValuesKeepTheirType) {
    struct Case {
        const char* what;
        VARIANT value;
        VARTYPE readType;
    };
    // Sets the type first and then lets the setter fill the matching member. Strings made here are
    // owned by the case and cleared in the loop below.
    auto make = [](VARTYPE vt, auto setter) {
        VARIANT v;
        VariantInit(&v);
        V_VT(&v) = vt;
        setter(v);
        return v;
    };
    Case cases[] = {
        {"I4", make(VT_I4, [](VARIANT& v) { V_I4(&v) = 42; }), VT_I4},
        {"UI1 reads as I4", make(VT_UI1, [](VARIANT& v) { V_UI1(&v) = 200; }), VT_I4},
        {"I2 reads as I4", make(VT_I2, [](VARIANT& v) { V_I2(&v) = -5; }), VT_I4},
        {"R4 reads as R8", make(VT_R4, [](VARIANT& v) { V_R4(&v) = 2.5f; }), VT_R8},
        {"UI4 above the signed range", make(VT_UI4, [](VARIANT& v) { V_UI4(&v) = 0xFFFFFFFFu; }), VT_UI4},
        {"string", make(VT_BSTR, [](VARIANT& v) { V_BSTR(&v) = SysAllocString(L"a b"); }), VT_BSTR},
        {"null string reads as empty", make(VT_BSTR, [](VARIANT& v) { V_BSTR(&v) = nullptr; }), VT_BSTR},
        {"boolean", make(VT_BOOL, [](VARIANT& v) { V_BOOL(&v) = VARIANT_TRUE; }), VT_BOOL},
        {"empty", make(VT_EMPTY, [](VARIANT&) {}), VT_EMPTY},
        {"null object reads as empty", make(VT_UNKNOWN, [](VARIANT& v) { V_UNKNOWN(&v) = nullptr; }), VT_EMPTY},
        {"date", make(VT_DATE, [](VARIANT& v) {
             // The third field is the day of the week and is left at 0; the conversion works from
             // year, month and day.
             SYSTEMTIME t = {2016, 3, 0, 7, 14, 5, 9, 0};
             SystemTimeToVariantTime(&t, &V_DATE(&v));
         }), VT_DATE},
    };
    VARIANT flags;
    VariantInit(&flags);
    // The bound gives the element count first and the lower index second: three elements from
    // index 0. Only index 1 is set, so the array holds false, true, false.
    SAFEARRAYBOUND bound = {3, 0};
    V_VT(&flags) = VT_ARRAY | VT_BOOL;
    V_ARRAY(&flags) = SafeArrayCreate(VT_BOOL, 1, &bound);
    LONG index = 1;
    VARIANT_BOOL on = VARIANT_TRUE;
    SafeArrayPutElement(V_ARRAY(&flags), &index, &on);
    VARIANT bytes;
    VariantInit(&bytes);
    V_VT(&bytes) = VT_ARRAY | VT_UI1;
    SAFEARRAYBOUND byteBound = {2, 1};
    V_ARRAY(&bytes) = SafeArrayCreate(VT_UI1, 1, &byteBound);
    // The array starts at index 1, so the loop counter is also the index; the bytes are 100 and
    // 200.
    for (LONG i = 1; i <= 2; ++i) {
        BYTE b = static_cast<BYTE>(i * 100);
        SafeArrayPutElement(V_ARRAY(&bytes), &i, &b);
    }
    LONG referenced = 77;
    // Refers to a local variable and owns nothing, which is why it is not cleared at the end like
    // the arrays.
    VARIANT byRef;
    V_VT(&byRef) = VT_BYREF | VT_I4;
    V_I4REF(&byRef) = &referenced;

    // Writes the value below a new element, parses the text and reads it back. An ASSERT in here
    // ends this call alone, so the other values are still tried.
    auto roundTrip = [&](const char* what, VARIANT* value, VARTYPE readType, bool equal) {
        ComPtr<IXMLDOMElement> e;
        document->createElement(_bstr_t(L"Holder"), e.Put());
        DeclareXsi(e.Get());
        ASSERT_EQ(S_OK, Catch([&] { WriteVariantElement(e.Get(), L"V", value, nullptr); })) << what;
        ComPtr<IXMLDOMElement> parsed = Parse(Xml(e.Get()).c_str());
        VARIANT read;
        VariantInit(&read);
        ASSERT_EQ(S_OK, Catch([&] { ReadVariantElement(parsed.Get(), L"V", &read, nullptr, nullptr); })) << what;
        EXPECT_EQ(readType, V_VT(&read)) << what << ": " << Xml(e.Get()).c_str();
        // Converts the original to the type that was read before comparing: the VT_UI1 value 200
        // becomes the VT_I4 value 200 and then has to match.
        if (equal) {
            VARIANT expected;
            VariantInit(&expected);
            VariantChangeType(&expected, value, 0, readType);
            EXPECT_TRUE(vask::VariantEquals(expected, read)) << what;
            VariantClear(&expected);
        }
        VariantClear(&read);
    };
    for (Case& c : cases) {
        // Strings and values read as empty are checked by type alone, because a null string, for
        // one, comes back as an empty one.
        roundTrip(c.what, &c.value, c.readType, c.readType != VT_EMPTY && V_VT(&c.value) != VT_BSTR);
        VariantClear(&c.value);
    }
    roundTrip("boolean array", &flags, VT_ARRAY | VT_BOOL, false);
    roundTrip("byte array", &bytes, VT_ARRAY | VT_UI1, false);
    roundTrip("by-reference long", &byRef, VT_I4, false);
    VariantClear(&flags);
    VariantClear(&bytes);
}

// Reading must tell an unknown type name, which gives E_UNEXPECTED, from known types whose text
// does not fit. In the boolean array "1 7" the second element is the bad one, so one wrong element
// fails the whole value.
TEST_F(XmlTest, VariantElementsWithBadContentFail) {
    struct Case {
        const char* what;
        const wchar_t* xml;
        HRESULT expected;
    } cases[] = {
        {"unknown type name", L"<R><V VariantType=\"Blob\">x</V></R>", E_UNEXPECTED},
        {"text that is no integer", L"<R><V VariantType=\"Integer\">x</V></R>", DISP_E_TYPEMISMATCH},
        {"a date that is no date", L"<R><V xsi:type=\"dateTime\" xmlns:xsi=\"urn:x\">2016-13-45T99:0:0.0</V></R>",
         DISP_E_TYPEMISMATCH},
        {"an array with a bad element", L"<R><V VariantType=\"Array\" ElementType=\"Boolean\">1 7</V></R>",
         DISP_E_TYPEMISMATCH},
    };
    for (const Case& c : cases) {
        VARIANT read;
        VariantInit(&read);
        EXPECT_EQ(c.expected, Catch([&] { ReadVariantElement(Parse(c.xml).Get(), L"V", &read, nullptr, nullptr); }))
            << c.what;
        VariantClear(&read);
    }
    VARIANT i8;
    V_VT(&i8) = VT_I8;
    V_I8(&i8) = 1;
    // A 64-bit integer is refused on saving. The parent is checked afterwards, because a half-made
    // element would turn up in the saved document.
    EXPECT_EQ(E_UNEXPECTED, Catch([&] { WriteVariantElement(root.Get(), L"V", &i8, nullptr); }));
    EXPECT_FALSE(HasChildElement(root.Get(), L"V")) << "nothing appended after a failed write";
}

// Saves a circle as a whole document, loads it back and compares, then feeds texts that must fail.
// Failures of the parser and failures of the content both raise, but just the parser's are
// expected to name it as their source.
TEST_F(XmlTest, DocumentsRoundTripAndMalformedTextFailsWithTheParsersReason) {
    ComPtr<ITestCircle> circle = MakeShape<CTestCircle, ITestCircle>();
    circle->put_Size(9);
    ComPtr<ITPersistXml> persist;
    circle.As(persist);
    Bstr text;
    SaveObjectToXmlString(persist.Get(), nullptr, text.Put());
    std::wstring xml = text.CStr();
    size_t a = xml.find(L"xmlns="), b = xml.find(L"xmlns:xsi="), c = xml.find(L"xmlns:xsd="), d = xml.find(L"xsi:type=");
    // npos is the largest value, so a missing attribute among the first three breaks the chain of
    // comparisons. A missing last one would pass it, so it is checked on its own.
    EXPECT_TRUE(a < b && b < c && c < d && d != std::wstring::npos) << xml.c_str();

    ComPtr<ITPersistXml> loaded;
    LoadObjectFromXmlString(text.Get(), nullptr, nullptr, loaded.Put());
    ComPtr<ITestShape> shape;
    ASSERT_EQ(S_OK, loaded.As(shape));
    VARIANT_BOOL equal = VARIANT_FALSE;
    ComPtr<ITestShape> original(circle.Get());
    shape->Equals(original.Get(), &equal);
    EXPECT_EQ(VARIANT_TRUE, equal);

    struct Case {
        const char* what;
        const wchar_t* xml;
        bool parseError;
    } malformed[] = {
        {"truncated", L"<Marrowind13.TestCircle xsi:type=\"Marrowind13.TestCircle\"><Size>1", true},
        {"not XML at all", L"hello", true},
        {"empty", L"", true},
        {"wrong types", L"<R xmlns:xsi=\"urn:x\" xsi:type=\"Marrowind13.TestCircle\"><Size>big</Size></R>", false},
        {"a type no one knows", L"<R xmlns:xsi=\"urn:x\" xsi:type=\"Nope\"/>", false},
    };
    for (const Case& m : malformed) {
        ComPtr<ITPersistXml> out;
        try {
            LoadObjectFromXmlString(m.xml, nullptr, nullptr, out.Put());
            // Reached when the load raised nothing, which for these texts is itself a failure.
            ADD_FAILURE() << m.what << " loaded";
        } catch (const _com_error& e) {
            EXPECT_TRUE(FAILED(e.Error())) << m.what;
            if (m.parseError) {
                ASSERT_TRUE(e.ErrorInfo()) << m.what;
                std::wstring description(e.Description().length() ? static_cast<const wchar_t*>(e.Description()) : L"");
                EXPECT_NE(std::wstring::npos, description.find(L" (")) << m.what << ": " << description.c_str();
                EXPECT_NE(std::wstring::npos, description.find(L"): ")) << m.what;
                EXPECT_STREQ(L"msxmldom", static_cast<const wchar_t*>(e.Source())) << m.what;
            }
        }
    }
}

// Loading and saving call themselves for nested objects, so depth is limited by a count. Exactly
// kMaxDepth levels load, one more fails with E_FAIL, and so does a chain of 5000, where the count
// must stop the descent early.
TEST_F(XmlTest, NestingIsBoundedOnLoadAndSaveWithAnErrorInsteadOfTheStack) {
    const int bound = XmlLoadNesting::kMaxDepth;
    struct Case {
        const char* what;
        int depth;
        HRESULT expected;
    } cases[] = {
        {"at the bound", bound, S_OK},
        {"one level beyond", bound + 1, E_FAIL},
        {"thousands of levels, built by the host", 5000, E_FAIL},
    };
    for (const Case& c : cases) {
        ComPtr<IXMLDOMElement> top = NestedSquares(document.Get(), c.depth);
        ComPtr<ITPersistXml> loaded;
        Failure r = FailureOf([&] { LoadObjectFromElement(top.Get(), loaded.Put(), nullptr, nullptr); });
        EXPECT_EQ(c.expected, r.hr) << c.what;
        if (c.expected == S_OK) {
            ASSERT_TRUE(loaded) << c.what;
            // Walks down the loaded chain and counts, so a load that dropped the inner levels
            // without an error would be noticed.
            int depth = 0;
            ComPtr<ITestShape> level;
            loaded.As(level);
            while (level) {
                ++depth;
                ComPtr<ITestShape> child;
                level->get_Child(child.Put());
                level = child;
            }
            EXPECT_EQ(c.depth, depth) << c.what;
        } else {
            // The message has to contain the bound itself, so whoever reads it learns the limit.
            EXPECT_TRUE(Mentions(r.description, std::to_wstring(bound).c_str())) << c.what << ": " << r.description;
        }
        // The count must return to 0 after a raise as well. Levels left open would make the next
        // load on this thread hit the bound too soon.
        EXPECT_EQ(0, NestingGuard<XmlLoadNesting>::Current()) << "every level closed again";
    }

    // Collections nested as their own items, thousands deep: the first item fails the type
    // check before its object loads what it nests (the bound alone would answer E_FAIL).
    ComPtr<IXMLDOMElement> collections, deepest;
    // Each element is tagged as an item but typed as a collection. The innermost ones are never
    // reached when the type of the first item is checked before its content.
    for (int i = 0; i < 5000; ++i) {
        ComPtr<IXMLDOMElement> element;
        document->createElement(_bstr_t(i == 0 ? L"R" : L"RuntimeParagraph"), element.Put());
        VARIANT type;
        V_VT(&type) = VT_BSTR;
        V_BSTR(&type) = SysAllocString(L"Marrowind13.RuntimeParagraphs");
        element->setAttribute(_bstr_t(L"xsi:type"), type);
        VariantClear(&type);
        if (deepest) deepest->appendChild(element.Get(), nullptr);
        else collections = element;
        deepest = element;
    }
    ComPtr<ITPersistXml> loaded;
    Failure r = FailureOf([&] { LoadObjectFromElement(collections.Get(), loaded.Put(), nullptr, nullptr); });
    EXPECT_EQ(E_NOINTERFACE, r.hr);
    EXPECT_TRUE(Mentions(r.description, L"Marrowind13.RuntimeParagraphs")) << r.description;

    // A save of objects nested beyond the bound, or of an object that holds itself, fails too.
    ComPtr<ITestShape> first = MakeShape<CTestSquare, ITestShape>(), last = first;
    // Counts from 1 to kMaxDepth and adds one square each time, so with the first one the chain is
    // kMaxDepth + 1 long.
    for (int i = 1; i <= XmlSaveNesting::kMaxDepth; ++i) {
        ComPtr<ITestShape> next = MakeShape<CTestSquare, ITestShape>();
        last->put_Child(next.Get());
        last = next;
    }
    ComPtr<ITPersistXml> persist;
    first.As(persist);
    r = FailureOf([&] { WriteObjectElement(root.Get(), L"Deep", persist.Get(), nullptr); });
    EXPECT_EQ(E_FAIL, r.hr) << "one level beyond the bound";
    EXPECT_TRUE(Mentions(r.description, L"saved")) << r.description;
    // Closes the chain into a ring. Saving it would never reach an end on its own, so the bound is
    // what stops it.
    last->put_Child(first.Get());  // a cycle
    r = FailureOf([&] { WriteObjectElement(root.Get(), L"Cycle", persist.Get(), nullptr); });
    EXPECT_EQ(E_FAIL, r.hr);
    // Opens the ring again, because squares that hold each other in a circle would never be
    // released.
    last->put_Child(nullptr);
    EXPECT_EQ(0, NestingGuard<XmlSaveNesting>::Current());
}

// Null, a text node and the document node are refused with E_INVALIDARG on a real interface call,
// where errors come back as codes and not as exceptions. GetPersistVersion, in contrast, accepts a
// null out pointer.
TEST_F(XmlTest, ThePersistenceInterfaceRefusesNodesThatAreNoElements) {
    ComPtr<ITPersistXml> persist = MakeShape<CTestCircle, ITPersistXml>();
    ComPtr<IXMLDOMText> textNode;
    document->createTextNode(_bstr_t(L"x"), textNode.Put());
    EXPECT_EQ(E_INVALIDARG, persist->SaveToXml(nullptr, 1, nullptr));
    EXPECT_EQ(E_INVALIDARG, persist->LoadFromXml(textNode.Get(), nullptr));
    EXPECT_EQ(E_INVALIDARG, persist->LoadFromXml(document.Get(), nullptr));
    ULONG version = 0;
    EXPECT_EQ(S_OK, persist->GetPersistVersion(&version));
    EXPECT_EQ(1u, version);
    EXPECT_EQ(S_OK, persist->GetPersistVersion(nullptr));

    ULONG count = 0;
    IID* iids = nullptr;
    EXPECT_EQ(E_POINTER, persist->GetSupportedInterfaces(nullptr, &iids));
    // The caller owns the returned array, hence the CoTaskMemFree below.
    ASSERT_EQ(S_OK, persist->GetSupportedInterfaces(&count, &iids));
    ASSERT_EQ(5u, count) << "the map: ITestCircle, ITestShape, IDispatch, ITPersistXml, ITMWObject";
    EXPECT_TRUE(IsEqualIID(IID_ITestCircle, iids[0]));
    EXPECT_TRUE(IsEqualIID(IID_ITPersistXml, iids[3]));
    CoTaskMemFree(iids);

    // A failed load reports what was wrong through the thread's error information.
    SetErrorInfo(0, nullptr);
    ComPtr<IXMLDOMElement> bad = Parse(L"<R><Size>x</Size></R>");
    EXPECT_EQ(DISP_E_TYPEMISMATCH, persist->LoadFromXml(bad.Get(), nullptr));
    // Reading the description also removes it from the thread, so the text checked after the next
    // call can only come from that call.
    std::wstring description = ErrorDescription();
    EXPECT_TRUE(Mentions(description, L"'Size'") && Mentions(description, L"'x'")) << description;
    EXPECT_EQ(E_INVALIDARG, persist->LoadFromXml(textNode.Get(), nullptr));
    EXPECT_NE(L"", ErrorDescription()) << "a refused node is described as well";
}

// Writes each password, checks that the element names its algorithm, and reads the same password
// back from parsed text.
TEST_F(XmlTest, PasswordsAreStoredObscuredAndReadBack) {
    const wchar_t* passwords[] = {L"s", L"secret", L"a longer password with spaces 1234567890"};
    for (const wchar_t* password : passwords) {
        ComPtr<IXMLDOMElement> holder;
        document->createElement(_bstr_t(L"Holder"), holder.Put());
        Bstr given(password);
        WriteEncryptedPasswordElement(holder.Get(), L"Password", given.Get(), &context);
        std::wstring xml = Xml(holder.Get());
        EXPECT_NE(std::wstring::npos, xml.find(L"EncrAlgo=\"VQ8-EncryptPasswordDB\"")) << xml;
        // A short password may occur in the markup by chance, as "s" does in the tag "Password",
        // so the search is made just for longer ones.
        if (wcslen(password) > 3) {
            EXPECT_EQ(std::wstring::npos, xml.find(password)) << "not stored in the clear";
        }
        BSTR read = nullptr;
        ReadEncryptedBSTRElement(Parse(xml.c_str()).Get(), L"Password", &read);
        EXPECT_STREQ(password, read);
        SysFreeString(read);
    }
    // An empty password is the attribute alone; a missing element reads as null.
    ComPtr<IXMLDOMElement> holder;
    document->createElement(_bstr_t(L"Holder"), holder.Put());
    Bstr empty(L"");
    WriteEncryptedPasswordElement(holder.Get(), L"Password", empty.Get(), &context);
    // The two readers differ. With an element that has no text, the first leaves this string as it
    // was; with a missing element, the second sets the target to null.
    BSTR read = SysAllocString(L"kept");
    ReadEncryptedPasswordElement(Parse(Xml(holder.Get()).c_str()).Get(), L"Password", &read);
    EXPECT_STREQ(L"kept", read) << "no text leaves the string as it was";
    ReadEncryptedBSTRElement(Parse(Xml(holder.Get()).c_str()).Get(), L"Missing", &read);
    EXPECT_EQ(nullptr, read);
    // The flag that skips null values applies to passwords too, so a null one leaves no element.
    context.flags = TPXML_SKIP_NULL_VALUES;
    WriteEncryptedPasswordElement(root.Get(), L"Skipped", nullptr, &context);
    EXPECT_FALSE(HasChildElement(root.Get(), L"Skipped"));
}

// Defined here and not in the header because it needs the test shapes. It notes what was asked
// for, with null names stored as empty strings. The temporary pointer lets go at the end of the
// statement, so the caller's reference from QueryInterface is the one that remains.
STDMETHODIMP SquareFactory::CreateObject(LPCWSTR type, LPCWSTR version, REFIID riid, void** out) {
    ++calls;
    lastType = type ? type : L"";
    lastVersion = version ? version : L"";
    return MakeShape<CTestSquare, ITestShape>()->QueryInterface(riid, out);
}

// No factory is passed to the load, so the one in the context has to be found. The library does
// not know the type name; the square comes from the host, and its content is then loaded from the
// element like any other.
TEST_F(XmlTest, TheHostsFactoryCreatesTheTypesItKnows) {
    SquareFactory factory;
    context.factory = &factory;
    ComPtr<ITPersistXml> loaded;
    LoadObjectFromElement(Parse(L"<S xmlns:xsi=\"urn:x\" xsi:type=\"Host.Special\" version=\"3\"><Side>4</Side></S>")
                              .Get(),
                          loaded.Put(), nullptr, &context);
    ComPtr<ITestSquare> square;
    ASSERT_EQ(S_OK, loaded.As(square));
    LONG side = 0;
    square->get_Side(&side);
    EXPECT_EQ(4, side) << "the created object loaded itself";
    EXPECT_EQ(L"Host.Special", factory.lastType);
    EXPECT_EQ(L"3", factory.lastVersion);
    // The context is a member of the fixture and outlives this local factory, so its reference has
    // to go before the factory does.
    context.factory.Reset();
}

// Reads the very nodes that the save created, without turning them into text first. The type
// attributes must be found on nodes built through the DOM as well as on parsed ones, at the nested
// level too.
TEST_F(XmlTest, AnObjectLoadsBackFromTheSameDocumentWithoutReparsing) {
    ComPtr<ITestCircle> circle = MakeShape<CTestCircle, ITestCircle>();
    ComPtr<ITestShape> child = MakeShape<CTestSquare, ITestShape>();
    child->put_Size(6);
    circle->put_Child(child.Get());
    ComPtr<ITPersistXml> persist;
    circle.As(persist);
    WriteObjectElement(root.Get(), L"Shape", persist.Get(), nullptr);
    ComPtr<ITPersistXml> loaded;
    ReadObjectElement(root.Get(), L"Shape", loaded.Put(), nullptr, nullptr);
    ASSERT_TRUE(loaded) << Xml();
    ComPtr<ITestShape> shape, loadedChild;
    loaded.As(shape);
    shape->get_Child(loadedChild.Put());
    ASSERT_TRUE(loadedChild) << "the nested object's type is found in the same document";
    LONG size = 0;
    loadedChild->get_Size(&size);
    EXPECT_EQ(6, size);
}

// Each failure has to name the element or attribute and, where there is one, the offending text,
// so that a bad document can be traced from the message alone.
TEST_F(XmlTest, FailuresSayWhatWasWrong) {
    const wchar_t* square = L"xmlns:xsi=\"urn:x\" xsi:type=\"Marrowind13.TestSquare\"";
    TestXmlContext failingFlags, failingQuery;
    // One context fails the call for its flags, the other fails when asked for its extended
    // interface. The second code is not E_NOINTERFACE, so it must be reported and not taken for a
    // basic context.
    failingFlags.flagsResult = E_FAIL;
    failingQuery.extendedResult = E_OUTOFMEMORY;
    VARIANT i8;
    V_VT(&i8) = VT_I8;
    V_I8(&i8) = 1;
    // Makes an action that reads V from the given text. The pointer is captured by value and
    // refers to a string literal, so the action can run long after this call has returned.
    auto readVariant = [this](const wchar_t* xml) {
        return [this, xml] {
            VARIANT read;
            VariantInit(&read);
            try {
                ReadVariantElement(Parse(xml).Get(), L"V", &read, nullptr, nullptr);
            } catch (...) {
                // Clears whatever a failed read left in the VARIANT, then lets the same exception
                // go on, so its code and description reach FailureOf unchanged.
                VariantClear(&read);
                throw;
            }
            VariantClear(&read);
        };
    };
    struct Case {
        const char* what;
        std::function<void()> action;
        HRESULT expected;
        const wchar_t* mentioned[2];
    } cases[] = {
        {"a typed value that is no number",
         [&] {
             LONG l = 0;
             ReadLongElement(Parse(L"<R><Number>abc</Number></R>").Get(), L"Number", &l);
         },
         DISP_E_TYPEMISMATCH, {L"'Number'", L"'abc'"}},
        {"an element's own value that is no number",
         [&] {
             LONG l = 0;
             GetElementLongValue(Parse(L"<Count>many</Count>").Get(), &l);
         },
         DISP_E_TYPEMISMATCH, {L"'Count'", L"'many'"}},
        {"an id that is no number",
         [&] {
             ComPtr<ITPersistXml> out;
             LoadObjectFromElement(Parse((std::wstring(L"<S ") + square + L" id=\"seven\"/>").c_str()).Get(),
                                   out.Put(), nullptr, &context);
         },
         DISP_E_TYPEMISMATCH, {L"'id'", L"'seven'"}},
        {"a content id that is no number",
         [&] {
             ComPtr<ITPersistXml> out;
             LoadObjectFromElement(
                 Parse((std::wstring(L"<S ") + square + L" id=\"5\" content-id=\"three\"/>").c_str()).Get(), out.Put(),
                 nullptr, &context);
         },
         DISP_E_TYPEMISMATCH, {L"'content-id'", L"'three'"}},
        {"an unknown VariantType", readVariant(L"<R><V VariantType=\"Blob\">x</V></R>"), E_UNEXPECTED,
         {L"'Blob'", nullptr}},
        {"a VARIANT text of the wrong type", readVariant(L"<R><V VariantType=\"Integer\">x</V></R>"),
         DISP_E_TYPEMISMATCH, {L"'V'", L"'x'"}},
        {"a LowerBound that is no number",
         readVariant(L"<R><V VariantType=\"Array\" ElementType=\"Byte\" LowerBound=\"low\">1</V></R>"),
         DISP_E_TYPEMISMATCH, {L"'LowerBound'", L"'low'"}},
        {"a VARIANT type that has no saved form", [&] { WriteVariantElement(root.Get(), L"V", &i8, nullptr); },
         E_UNEXPECTED, {L"0x0014", nullptr}},
        {"a host whose GetFlags fails",
         [&] {
             BSTR none = nullptr;
             WriteBSTRElement(root.Get(), L"Null", &none, &failingFlags);
         },
         E_FAIL, {L"GetFlags", nullptr}},
        {"a host whose extended context cannot be had", [&] { WriteVersion(root.Get(), &failingQuery, L"2"); },
         E_OUTOFMEMORY, {L"extended", nullptr}},
    };
    for (const Case& c : cases) {
        Failure r = FailureOf(c.action);
        EXPECT_EQ(c.expected, r.hr) << c.what;
        for (const wchar_t* part : c.mentioned)
            EXPECT_TRUE(Mentions(r.description, part)) << c.what << ": " << r.description;
    }

    // A ten-million-character type name is cut in the description.
    ComPtr<IXMLDOMElement> holder, v;
    document->createElement(_bstr_t(L"Holder"), holder.Put());
    document->createElement(_bstr_t(L"V"), v.Put());
    VARIANT huge;
    V_VT(&huge) = VT_BSTR;
    // With a null source this gives room for the characters but does not fill it, so the loop
    // below writes each one.
    V_BSTR(&huge) = SysAllocStringLen(nullptr, 10000000);
    for (UINT i = 0; i < 10000000; ++i) V_BSTR(&huge)[i] = L'T';
    v->setAttribute(_bstr_t(L"VariantType"), huge);
    VariantClear(&huge);
    holder->appendChild(v.Get(), nullptr);
    VARIANT read;
    VariantInit(&read);
    Failure r = FailureOf([&] { ReadVariantElement(holder.Get(), L"V", &read, nullptr, nullptr); });
    EXPECT_EQ(E_UNEXPECTED, r.hr);
    // The type name is ten million characters long, so a message under 300 shows that the name was
    // cut, and the dots checked next mark the cut.
    EXPECT_LT(r.description.size(), 300u) << "cut to a sane length";
    EXPECT_TRUE(Mentions(r.description, L"TTTT...")) << r.description.substr(0, 200);
}

// Each value has a type or content without a saved form. The save must fail with an error object
// and leave the parent unchanged. All cases share one root, so an element left behind would also
// show up in the cases after it.
TEST_F(XmlTest, ValuesThatCannotBeSavedFailTheSave) {
    LONGLONG wide = 5;
    LONG number = 7;
    VARIANT inner;
    V_VT(&inner) = VT_BYREF | VT_I4;
    V_I4REF(&inner) = &number;
    struct Case {
        const char* what;
        VARTYPE type;
        void* reference;
        double date;
    } cases[] = {
        {"a by-reference I8", VT_BYREF | VT_I8, &wide, 0},
        {"a reference to a reference", VT_BYREF | VT_VARIANT, &inner, 0},
        {"a by-reference long with a null pointer", VT_BYREF | VT_I4, nullptr, 0},
        {"a by-reference VARIANT with a null pointer", VT_BYREF | VT_VARIANT, nullptr, 0},
        {"a date after the last the platform converts", VT_DATE, nullptr, 1e10},
        {"a date before the first", VT_DATE, nullptr, -1e10},
    };
    for (const Case& c : cases) {
        VARIANT value;
        V_VT(&value) = c.type;
        // The date and the pointer share the same storage in the VARIANT, so just the one that
        // fits the type may be set.
        if (c.type == VT_DATE) V_DATE(&value) = c.date;
        else V_BYREF(&value) = c.reference;
        Failure r = FailureOf([&] { WriteVariantElement(root.Get(), L"V", &value, nullptr); });
        EXPECT_TRUE(FAILED(r.hr)) << c.what;
        EXPECT_NE(L"(none)", r.description) << c.what;
        EXPECT_FALSE(HasChildElement(root.Get(), L"V")) << c.what << " appended " << Xml();
    }
    // What a reference leads to in one step is saved as that value.
    VARIANT byRef;
    // One step of reference is followed: this leads to a plain VT_I4 and is saved as the integer
    // 9. The refused case above leads to a VARIANT that is itself a reference and would need a
    // second step.
    V_VT(&byRef) = VT_BYREF | VT_VARIANT;
    VARIANT referred;
    V_VT(&referred) = VT_I4;
    V_I4(&referred) = 9;
    V_VARIANTREF(&byRef) = &referred;
    ASSERT_EQ(S_OK, FailureOf([&] { WriteVariantElement(root.Get(), L"V", &byRef, nullptr); }).hr);
    EXPECT_NE(std::wstring::npos, Xml().find(L"VariantType=\"Integer\">9<")) << Xml();
}

// Year, month and day are required, and from the hour on trailing fields may be left out and count
// as zero. A separator promises a field, so a text ending in "T" or "-" fails. The number of days
// follows the calendar, so day 29 of February depends on the year.
TEST_F(XmlTest, DatesReadTheTrailingFieldsTheyLeaveOutAsZeroAndFailOutOfRange) {
    // The numeric fields are compared just for valid texts; in the other rows they are zeros
    // without meaning.
    struct Case {
        const wchar_t* text;
        bool valid;
        WORD year, month, day, hour, minute, second;
    } cases[] = {
        // Every field, then the trailing ones left out.
        {L"2016-3-7T14:5:9.0", true, 2016, 3, 7, 14, 5, 9},
        {L"2016-2-29T23:59:59.0", true, 2016, 2, 29, 23, 59, 59},
        {L"2016-3-7T14:5:9", true, 2016, 3, 7, 14, 5, 9},
        {L"2016-3-7T14:5", true, 2016, 3, 7, 14, 5, 0},
        {L"2016-3-7T14", true, 2016, 3, 7, 14, 0, 0},
        {L"2016-3-7", true, 2016, 3, 7, 0, 0, 0},
        {L"2016-2-29", true, 2016, 2, 29, 0, 0, 0},
        // The day or the month missing or 0.
        {L"2016", false, 0, 0, 0, 0, 0, 0},
        {L"2016-3", false, 0, 0, 0, 0, 0, 0},
        {L"2016-0-0", false, 0, 0, 0, 0, 0, 0},
        {L"2016-3-0", false, 0, 0, 0, 0, 0, 0},
        {L"2016-0-7T0:0:0.0", false, 0, 0, 0, 0, 0, 0},
        // Out of range.
        {L"2016-2-30", false, 0, 0, 0, 0, 0, 0},
        {L"2016-2-30T0:0:0.0", false, 0, 0, 0, 0, 0, 0},
        {L"2015-2-29T0:0:0.0", false, 0, 0, 0, 0, 0, 0},
        {L"2016-4-31T0:0:0.0", false, 0, 0, 0, 0, 0, 0},
        {L"2016-13-45T99:0:0.0", false, 0, 0, 0, 0, 0, 0},
        {L"2016-3-7T24", false, 0, 0, 0, 0, 0, 0},
        {L"2016-3-7T14:60", false, 0, 0, 0, 0, 0, 0},
        {L"2016-3-7T14:5:60", false, 0, 0, 0, 0, 0, 0},
        {L"2016-3-7T14:5:9.1000", false, 0, 0, 0, 0, 0, 0},
        {L"99-1-1T0:0:0.0", false, 0, 0, 0, 0, 0, 0},
        // A separator without its field, or more than the pattern.
        {L"2016-3-7T", false, 0, 0, 0, 0, 0, 0},
        {L"2016-3-", false, 0, 0, 0, 0, 0, 0},
        {L"2016-3-7 14:5:9", false, 0, 0, 0, 0, 0, 0},
        {L"2016-3-7T14:5:9.0 and more", false, 0, 0, 0, 0, 0, 0},
        {L"2016-3-7T14:5:9.0.0", false, 0, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        std::wstring xml = std::wstring(L"<R><V xsi:type=\"dateTime\" xmlns:xsi=\"urn:x\">") + c.text + L"</V></R>";
        VARIANT read;
        VariantInit(&read);
        Failure r = FailureOf([&] { ReadVariantElement(Parse(xml.c_str()).Get(), L"V", &read, nullptr, nullptr); });
        if (!c.valid) {
            EXPECT_EQ(DISP_E_TYPEMISMATCH, r.hr) << c.text << " read as a date";
            EXPECT_TRUE(Mentions(r.description, L"'V'")) << r.description;
        } else {
            ASSERT_EQ(S_OK, r.hr) << c.text;
            ASSERT_EQ(VT_DATE, V_VT(&read)) << c.text;
            SYSTEMTIME t = {};
            // Converts back to calendar fields, so a mismatch names the wrong field and no
            // floating-point dates are compared.
            VariantTimeToSystemTime(V_DATE(&read), &t);
            EXPECT_EQ(c.year, t.wYear) << c.text;
            EXPECT_EQ(c.month, t.wMonth) << c.text;
            EXPECT_EQ(c.day, t.wDay) << c.text;
            EXPECT_EQ(c.hour, t.wHour) << c.text;
            EXPECT_EQ(c.minute, t.wMinute) << c.text;
            EXPECT_EQ(c.second, t.wSecond) << c.text;
        }
        VariantClear(&read);
    }
}

// The last index is the lower bound plus the count minus 1 and must fit a signed 32-bit long. From
// 2147483646, two elements end at 2147483647 and load, while a third would need 2147483648 and
// gives DISP_E_OVERFLOW. The smallest long is allowed as a lower bound.
TEST_F(XmlTest, ArrayBoundsMustLeaveRoomForTheLastIndex) {
    struct Case {
        const wchar_t* lowerBound;
        const wchar_t* elements;
        HRESULT expected;
    } cases[] = {
        {L"2147483647", L"1 0", DISP_E_OVERFLOW},
        {L"2147483646", L"1 0 1", DISP_E_OVERFLOW},
        {L"2147483647", L"1", S_OK},
        {L"2147483646", L"1 0", S_OK},
        {L"-2147483648", L"0 1", S_OK},
    };
    for (const Case& c : cases) {
        std::wstring xml = std::wstring(L"<R><V VariantType=\"Array\" ElementType=\"Boolean\" LowerBound=\"") +
                           c.lowerBound + L"\">" + c.elements + L"</V></R>";
        VARIANT read;
        VariantInit(&read);
        Failure r = FailureOf([&] { ReadVariantElement(Parse(xml.c_str()).Get(), L"V", &read, nullptr, nullptr); });
        EXPECT_EQ(c.expected, r.hr) << c.lowerBound << " with " << c.elements;
        if (c.expected == S_OK) {
            LONG lower = 0, upper = 0;
            SafeArrayGetLBound(V_ARRAY(&read), 1, &lower);
            SafeArrayGetUBound(V_ARRAY(&read), 1, &upper);
            EXPECT_EQ(_wtol(c.lowerBound), lower);
            // Had the last index wrapped around, it would be below the lower bound.
            EXPECT_GE(upper, lower) << c.lowerBound;
        }
        VariantClear(&read);
    }
}

// The stored count decides the length, not the number of decoded bytes. The data comes in groups
// of three, so two characters leave one decoded byte over, and here that byte is made visible.
TEST_F(XmlTest, APasswordIsAsLongAsItsCountWhateverTheFillBytesHold) {
    // "ab" is one group of three bytes, the third a fill byte; a crafted text sets that byte.
    const uint8_t bytes[] = {'a', 'b'};
    char text[32] = {};
    // Goes in as the room available, one less than the array so that a zero always follows the
    // text, and comes back as the length written.
    uint32_t capacity = sizeof text - 1;
    ASSERT_TRUE(EncodePassword(bytes, 2, text, &capacity));
    std::string crafted(text, capacity);
    ASSERT_EQ(9u, crafted.size()) << "z, the count group and one data group";
    crafted.back() = static_cast<char>('0' + 0x21);  // the fill byte becomes '!'
    std::wstring xml = L"<R><Password EncrAlgo=\"VQ8-EncryptPasswordDB\">" +
                       std::wstring(crafted.begin(), crafted.end()) + L"</Password></R>";
    BSTR read = nullptr;
    ReadEncryptedBSTRElement(Parse(xml.c_str()).Get(), L"Password", &read);
    ASSERT_NE(nullptr, read);
    // The stored length is checked as well as the text. If the fill byte counted, the result would
    // be three characters long.
    EXPECT_EQ(2u, SysStringLen(read));
    EXPECT_STREQ(L"ab", read);
    SysFreeString(read);
}

// With 2000 attributes the limit is 4008 steps. A lookup that walked the list from its start for
// each index would need about two million, so the limit tells the two apart by a wide margin.
TEST_F(XmlTest, APrefixedAttributeIsLookedUpInOnePassOverTheAttributes) {
    // An element without "xsi:nil" among many attributes: the lookup by node name runs.
    const int count = 2000;
    ComPtr<IXMLDOMElement> element;
    document->createElement(_bstr_t(L"E"), element.Put());
    for (int i = 0; i < count; ++i) {
        VARIANT value;
        V_VT(&value) = VT_I4;
        V_I4(&value) = i;
        element->setAttribute(_bstr_t((L"a" + std::to_wstring(i)).c_str()), value);
    }
    DomSteps steps;
    // Wraps the real element and counts the steps taken through it, so the test measures work and
    // not time.
    CountingElement counted(element.Get(), &steps);
    VARIANT value;
    VariantInit(&value);
    GetElementValue(&counted, &value);
    EXPECT_EQ(VT_EMPTY, V_VT(&value));
    EXPECT_LE(steps.count, 2 * count + 8) << "linear in the number of attributes";
}

// The loads of nested objects return codes, which carry no text, so the description has to travel
// in the thread's error object. It must still be the innermost one when the circle's own load
// returns.
TEST_F(XmlTest, ANestedObjectsFailureReachesTheHostWithItsDescription) {
    // A circle holding a square that holds what fails: the square answers no ISupportErrorInfo,
    // as the runtime font does, and its description still comes up two levels.
    struct Case {
        const char* what;
        const wchar_t* inner;
        HRESULT expected;
        const wchar_t* mentioned;
    } cases[] = {
        {"a foreign type one level down", L"<Child xsi:type=\"Scripting.Dictionary\"/>", E_ACCESSDENIED,
         L"Scripting.Dictionary"},
        {"a bad value one level down", L"<Size>x</Size>", DISP_E_TYPEMISMATCH, L"'Size'"},
    };
    for (const Case& c : cases) {
        std::wstring xml = std::wstring(L"<R xmlns:xsi=\"urn:x\"><Child xsi:type=\"Marrowind13.TestSquare\">") +
                           c.inner + L"</Child></R>";
        ComPtr<ITPersistXml> circle = MakeShape<CTestCircle, ITPersistXml>();
        // Cleared before each case, so a description left by the previous case cannot pass for
        // this one's.
        SetErrorInfo(0, nullptr);
        EXPECT_EQ(c.expected, circle->LoadFromXml(Parse(xml.c_str()).Get(), nullptr)) << c.what;
        std::wstring description = ErrorDescription();
        EXPECT_TRUE(Mentions(description, c.mentioned)) << c.what << ": " << description;
    }
}
