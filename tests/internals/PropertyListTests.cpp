// The property lists of the font, the paragraph text element and the group-tree node
// identifier, pinned through COM activation and MSXML: the exact XML each writes, what a load
// reads from missing, repeated and odd elements, and the calls a copy or compare makes on
// another object, in order, with the values handed over and the HRESULT that comes back when
// one of them fails, answers S_FALSE or answers another value.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "TestXmlContext.h"
#include "tests/support/ErrorText.h"
#include "tests/support/FakeObject.h"
#include "tests/support/TestSupport.h"
#include "tests/support/XmlDocument.h"
#include "vellumark.h"
#include "vellumark_internal.h"

using test::Bstr;
using test::ComPtr;

namespace {

// --- Values as text ---------------------------------------------------------------------

std::wstring Show(long value) { return std::to_wstring(value); }
// Prints the raw 64-bit integer behind the currency, which is the amount times 10,000, so 100000
// stands for 10. A difference in the last unit therefore shows as well.
std::wstring Show(const CY& value) { return L"cy " + std::to_wstring(value.int64); }
// A BSTR, to its full length.
std::wstring Show(const wchar_t* text) {
    // SysStringLen reads the length stored in front of the characters, so the argument has to be a
    // real BSTR and not a plain literal. Characters after a zero character are kept, and null
    // shows differently from an empty string: null against ''.
    return text ? L"'" + std::wstring(text, SysStringLen(const_cast<BSTR>(text))) + L"'" : L"null";
}
// Shows a VARIANT by its exact type and value, so that two values count as alike only when both
// agree. A type without a case of its own appears by number: VT_NULL comes out as "vt 1", which
// one of the load rows expects.
std::wstring Show(const VARIANT& value) {
    if (V_VT(&value) == (VT_ARRAY | VT_BOOL)) {
        std::wstring shown = L"bool[";
        // Starting from 0 and -1 makes the loop run zero times, giving "bool[]", if the array is
        // empty or a bound cannot be read.
        LONG lower = 0, upper = -1;
        SafeArrayGetLBound(V_ARRAY(&value), 1, &lower);
        SafeArrayGetUBound(V_ARRAY(&value), 1, &upper);
        for (LONG i = lower; i <= upper; ++i) {
            VARIANT_BOOL flag = 0;
            SafeArrayGetElement(V_ARRAY(&value), &i, &flag);
            // The flag is printed as the stored 16-bit number, so VARIANT_TRUE shows as -1: the
            // flags false, true, true become "bool[0,-1,-1]".
            shown += (i > lower ? L"," : L"") + std::to_wstring(flag);
        }
        return shown + L"]";
    }
    switch (V_VT(&value)) {
        case VT_EMPTY: return L"empty";
        case VT_I4: return L"i4 " + std::to_wstring(V_I4(&value));
        case VT_BSTR: return L"bstr " + Show(V_BSTR(&value));
        default: return L"vt " + std::to_wstring(V_VT(&value));
    }
}

// A one-dimensional VARIANT_BOOL array.
VARIANT FlagArray(std::initializer_list<bool> flags) {
    // The caller owns the returned VARIANT and has to pass it to VariantClear, which frees the
    // array along with it.
    VARIANT v;
    VariantInit(&v);
    SAFEARRAY* array = SafeArrayCreateVector(VT_BOOL, 0, static_cast<ULONG>(flags.size()));
    LONG i = 0;
    for (bool flag : flags) {
        VARIANT_BOOL value = flag ? VARIANT_TRUE : VARIANT_FALSE;
        SafeArrayPutElement(array, &i, &value);
        ++i;
    }
    // The type tag must name both the array and its element type: Show compares it for equality
    // with this very combination, and VariantClear destroys the array only because VT_ARRAY is
    // set.
    V_VT(&v) = VT_ARRAY | VT_BOOL;
    V_ARRAY(&v) = array;
    return v;
}

// --- The objects pinned ---------------------------------------------------------------------

ComPtr<ITMWFont> Font(const wchar_t* name) {
    ComPtr<ITMWFont> font = test::Create<ITMWFont>(CLSID_RuntimeFont);
    Bstr text(name);
    font->put_Name(text.Get());
    return font;
}

// A name of its own, a size whose low half has its top bit set, a light weight set after bold.
ComPtr<ITMWFont> FullFont() {
    ComPtr<ITMWFont> font = Font(L"Verdana");
    CY size;
    // Adds up to 6442450949. Saving splits it into halves read as signed 32-bit numbers: the high
    // one is 1 and the low one, 0x80000005, is written as -2147483643. A load or save that treated
    // the low half differently would show here.
    size.int64 = (1LL << 32) + 0x80000005LL;
    font->put_Size(size);
    font->put_Bold(VARIANT_TRUE);
    // The order of the two calls matters: with the weight of 300 set last, the font answers Bold
    // as false, and that is what the saved XML and the expected put_Bold(0) contain.
    font->put_Weight(300);
    font->put_Italic(VARIANT_TRUE);
    font->put_Strikethrough(VARIANT_TRUE);
    font->put_Charset(-3);
    return font;
}

// The flags, the weight and the charset start at 7, which is neither VARIANT_TRUE nor
// VARIANT_FALSE and no weight or charset expected here, so a getter that leaves its output alone
// shows up in the text.
std::wstring DescribeFont(ITMWFont* font) {
    Bstr name;
    CY size{};
    VARIANT_BOOL bold = 7, italic = 7, underline = 7, strike = 7;
    SHORT weight = 7, charset = 7;
    font->get_Name(name.Put());
    font->get_Size(&size);
    font->get_Bold(&bold);
    font->get_Italic(&italic);
    font->get_Underline(&underline);
    font->get_Strikethrough(&strike);
    font->get_Weight(&weight);
    font->get_Charset(&charset);
    return L"name " + Show(name.Get()) + L", " + Show(size) + L", bold " + Show(bold) + L", italic " + Show(italic) +
           L", underline " + Show(underline) + L", strike " + Show(strike) + L", weight " + Show(weight) +
           L", charset " + Show(charset);
}

// A text element as it is created, with nothing set. The tables save it as it stands to show what
// unset properties look like in XML.
ComPtr<ITMWRuntimeParagraphTextElement> TextElement() {
    return test::Create<ITMWRuntimeParagraphTextElement>(CLSID_RuntimeParagraphTextElement);
}

// Gives each property that the tables follow a value that differs from a new element's, including
// a child object with a child of its own. A property lost in a save, load or copy is then visible.
ComPtr<ITMWRuntimeParagraphTextElement> FullTextElement() {
    ComPtr<ITMWRuntimeParagraphTextElement> text = TextElement();
    ComPtr<ITMWRuntimeFontColor> color = test::Create<ITMWRuntimeFontColor>(CLSID_RuntimeFontColor);
    // 0x102030 is written in decimal in the expected XML: 1048576 + 8192 + 48 = 1056816.
    color->put_Color(0x102030);
    color->put_Font(Font(L"Arial").Get());
    text->put_FontColor(color.Get());
    text->put_Kind(mwRuntimeParagraphElementKindTab);
    text->put_CharacterSpacing(-4);
    // The markup characters in both texts force the writer to escape them: "<b>" must come out as
    // &lt;b&gt; and "&" as &amp;.
    Bstr word(L"a <b> & c"), link(L"http://example.org/?a=1&b=2");
    text->put_Text(word.Get());
    text->put_RightToLeftReading(VARIANT_TRUE);
    VARIANT join = FlagArray({false, true, true}), white = FlagArray({false, true, false});
    text->put_NeedsToJoinTheNext(join);
    text->put_IsWhiteSpace(white);
    // The arrays are cleared while the element lives on, so the element needs copies of its own
    // for the later saves and copies to show the flags.
    VariantClear(&join);
    VariantClear(&white);
    text->put_EmbeddedHyperlink(link.Get());
    return text;
}

// An empty text, a string and a number where flag arrays belong, a hyperlink with a zero
// character.
ComPtr<ITMWRuntimeParagraphTextElement> OddTextElement() {
    ComPtr<ITMWRuntimeParagraphTextElement> text = TextElement();
    Bstr empty(L"");
    text->put_Text(empty.Get());
    VARIANT number, string;
    // The integer needs no VariantClear later, since VT_I4 owns nothing; the string VARIANT below
    // owns its BSTR and is cleared.
    VariantInit(&number);
    V_VT(&number) = VT_I4;
    V_I4(&number) = 7;
    VariantInit(&string);
    V_VT(&string) = VT_BSTR;
    V_BSTR(&string) = SysAllocString(L"yes");
    text->put_NeedsToJoinTheNext(string);
    text->put_IsWhiteSpace(number);
    VariantClear(&string);
    // The explicit length of 3 is what carries the zero character and the "b" into the BSTR;
    // SysAllocString would stop at the zero. The expected results contain 'a' alone, and as Show
    // prints to the full length, that is the text the element really hands out.
    BSTR link = SysAllocStringLen(L"a\0b", 3);
    text->put_EmbeddedHyperlink(link);
    SysFreeString(link);
    return text;
}

// Turns the whole state into one line that the load table can compare at once. The child is shown
// only by its colour number, or as "none" without one.
std::wstring DescribeTextElement(ITMWRuntimeParagraphTextElement* text) {
    MwRuntimeParagraphElementKindEnum kind{};
    ComPtr<ITMWRuntimeFontColor> color;
    LONG spacing = 7;
    Bstr words, link;
    VARIANT_BOOL rtl = 7;
    VARIANT join, white;
    // Both have to be initialised before the getters and cleared after the text is built, because
    // a getter may hand over an array or a string that this function then owns.
    VariantInit(&join);
    VariantInit(&white);
    text->get_Kind(&kind);
    text->get_FontColor(color.Put());
    text->get_CharacterSpacing(&spacing);
    text->get_Text(words.Put());
    text->get_RightToLeftReading(&rtl);
    text->get_NeedsToJoinTheNext(&join);
    text->get_IsWhiteSpace(&white);
    text->get_EmbeddedHyperlink(link.Put());
    OLE_COLOR shade = 0;
    // Without a child there is nothing to ask, and the text says "none", so the 0 in shade is not
    // mistaken for a black colour.
    if (color) color->get_Color(&shade);
    std::wstring shown = L"kind " + Show(static_cast<long>(kind)) + L", colour " +
                         (color ? Show(static_cast<long>(shade)) : L"none") + L", spacing " + Show(spacing) +
                         L", text " + Show(words.Get()) + L", rtl " + Show(rtl) + L", join " + Show(join) +
                         L", white " + Show(white) + L", link " + Show(link.Get());
    VariantClear(&join);
    VariantClear(&white);
    return shown;
}

// Static storage keeps the entries alive for as long as an identifier may borrow them. One helper
// passes three entries and the other two, which gives the paths [4,5,6] and [4,5].
ULONG g_path[] = {4, 5, 6};

// An identifier of a node: its own copies of name, name path and raw path.
ComPtr<ITMWGroupTreeNodeID> NodeId(const wchar_t* name) {
    // Name and path are set on the node before the identifier is asked for. The node itself is
    // released on return, so the identifier has to stand without it. No name path is set, which is
    // why the expected state shows it as null.
    ComPtr<ITMWGroupTreeNode> node = test::Create<ITMWGroupTreeNode>(CLSID_GroupTreeNode);
    Bstr text(name);
    node->put_GroupName(text.Get());
    ComPtr<ITMWGroupTreeNodeEx> ex;
    node.As(ex);
    ex->setGroupPath(3, g_path);
    ComPtr<ITMWGroupTreeNodeID> id;
    node->GetGroupInfo(id.Put());
    return id;
}

// An identifier with nothing set; its null name is written as nil, or left out when nulls are
// skipped.
ComPtr<ITMWGroupTreeNodeID> NewNodeId() { return test::Create<ITMWGroupTreeNodeID>(CLSID_GroupTreeNodeID); }

// An identifier whose texts and path are borrowed through the companion.
wchar_t g_borrowedName[] = L"Borrowed & <named>";
// Both borrowed texts are arrays of static duration, as the identifier keeps pointing at them
// after the helper below has returned.
wchar_t g_borrowedPath[] = L"World\\Borrowed";
ComPtr<ITMWGroupTreeNodeID> BorrowingNodeId() {
    ComPtr<ITMWGroupTreeNodeID> id = NewNodeId();
    ComPtr<ITMWGroupTreeNodeIDEx> ex;
    id.As(ex);
    ex->setGroupName(g_borrowedName);
    ex->setGroupNamePath(g_borrowedPath);
    ex->setGroupPath(2, g_path);
    // The group path VARIANT is a value apart from the entries set above: the description of this
    // object shows path [4,5] and, beside it, group path i4 12.
    VARIANT path;
    VariantInit(&path);
    V_VT(&path) = VT_I4;
    V_I4(&path) = 12;
    id->put_GroupPath(path);
    return id;
}

// Joins what the public interface and the companion report. If the companion is not offered, count
// stays 0 and the path shows as []. The level comes from its own getter and not from the number of
// entries, so the two can be compared.
std::wstring DescribeNodeId(ITMWGroupTreeNodeID* id) {
    Bstr name, namePath;
    LONG level = 7;
    VARIANT groupPath;
    VariantInit(&groupPath);
    id->get_GroupName(name.Put());
    id->get_GroupNamePath(namePath.Put());
    id->get_GroupLevel(&level);
    id->get_GroupPath(&groupPath);
    ComPtr<ITMWGroupTreeNodeIDEx> ex;
    id->QueryInterface(IID_ITMWGroupTreeNodeIDEx, ex.PutVoid());
    ULONG count = 0;
    ULONG* path = nullptr;
    if (ex) ex->getGroupPath(&count, &path);
    std::wstring entries;
    for (ULONG i = 0; i < count; ++i) entries += (i ? L"," : L"") + std::to_wstring(path[i]);
    std::wstring shown = L"name " + Show(name.Get()) + L", name path " + Show(namePath.Get()) + L", level " +
                         Show(level) + L", path [" + entries + L"], group path " + Show(groupPath);
    VariantClear(&groupPath);
    return shown;
}

// The upcast gives the rows of a table one pointer type, although each makes an object with a
// different interface.
template <class I>
ComPtr<IUnknown> Unknown(const ComPtr<I>& object) {
    return ComPtr<IUnknown>(object.Get());
}

// --- XML ------------------------------------------------------------------------------------

std::wstring XmlOf(IXMLDOMNode* node) {
    // Asks MSXML for the serialised text, so escaping, line ends and indentation become part of
    // what is compared.
    Bstr xml;
    node->get_xml(xml.Put());
    return xml.CStr();
}

// What the object writes into an empty <Object/>, without a context or with one of the flags.
std::wstring SavedXml(IUnknown* object, bool withContext, ULONG flags) {
    // A failing save is returned as text with its HRESULT and error message. The caller's
    // comparison then fails and prints the reason, without a separate check.
    ComPtr<IXMLDOMDocument> document = test::NewDocument();
    ComPtr<IXMLDOMElement> element = test::NewElement(document.Get());
    TestXmlContext context;
    context.flags = flags;
    ComPtr<ITPersistXml> persist;
    object->QueryInterface(IID_ITPersistXml, persist.PutVoid());
    // The flags reach the object only through the context, so they have no effect when withContext
    // is false. The context is a local and is needed only for the length of this call.
    HRESULT hr = persist->SaveToXml(element.Get(), 0, withContext ? &context : nullptr);
    if (FAILED(hr)) return L"failed " + std::to_wstring(hr) + L": " + test::LastErrorText();
    return XmlOf(element.Get());
}

// As the objects above write them, indented as the element layer indents.
const wchar_t kFontXml[] =
    L"<Object version=\"2\">\r\n"
    L"\t<Name>Verdana</Name>\r\n"
    L"\t<Size.Low>-2147483643</Size.Low>\r\n"
    L"\t<Size.High>1</Size.High>\r\n"
    L"\t<Bold>false</Bold>\r\n"
    L"\t<Italic>true</Italic>\r\n"
    L"\t<Underline>false</Underline>\r\n"
    L"\t<Strikethrough>true</Strikethrough>\r\n"
    L"\t<Weight>300</Weight>\r\n"
    L"\t<Charset>-3</Charset>\r\n"
    L"</Object>";
// An empty name is written as an empty element, not as nil. The other values are those of a font
// on which nothing else was set; the size of 100000 is 10 in currency units.
const wchar_t kEmptyNamedFontXml[] =
    L"<Object version=\"2\">\r\n"
    L"\t<Name></Name>\r\n"
    L"\t<Size.Low>100000</Size.Low>\r\n"
    L"\t<Size.High>0</Size.High>\r\n"
    L"\t<Bold>false</Bold>\r\n"
    L"\t<Italic>false</Italic>\r\n"
    L"\t<Underline>false</Underline>\r\n"
    L"\t<Strikethrough>false</Strikethrough>\r\n"
    L"\t<Weight>400</Weight>\r\n"
    L"\t<Charset>1</Charset>\r\n"
    L"</Object>";
// A child object carries its class in xsi:type and its own version, one level down for the colour
// and two for its font. Boolean properties are written as words, while the flags in an array are
// written as 0 and 1 and come with their lower bound.
const wchar_t kTextXml[] =
    L"<Object version=\"2\">\r\n"
    L"\t<Kind>TabElement</Kind>\r\n"
    L"\t<FontColor xsi:type=\"Marrowind13.RuntimeFontColor\" version=\"2\">\r\n"
    L"\t\t<OverriddenInfo>0</OverriddenInfo>\r\n"
    L"\t\t<Color>1056816</Color>\r\n"
    L"\t\t<Font xsi:type=\"Marrowind13.RuntimeFont\" version=\"2\">\r\n"
    L"\t\t\t<Name>Arial</Name>\r\n"
    L"\t\t\t<Size.Low>100000</Size.Low>\r\n"
    L"\t\t\t<Size.High>0</Size.High>\r\n"
    L"\t\t\t<Bold>false</Bold>\r\n"
    L"\t\t\t<Italic>false</Italic>\r\n"
    L"\t\t\t<Underline>false</Underline>\r\n"
    L"\t\t\t<Strikethrough>false</Strikethrough>\r\n"
    L"\t\t\t<Weight>400</Weight>\r\n"
    L"\t\t\t<Charset>1</Charset>\r\n"
    L"\t\t</Font>\r\n"
    L"\t</FontColor>\r\n"
    L"\t<CharacterSpacing>-4</CharacterSpacing>\r\n"
    L"\t<Text>a &lt;b&gt; &amp; c</Text>\r\n"
    L"\t<RightToLeftReading>true</RightToLeftReading>\r\n"
    L"\t<NeedsToJoinTheNext VariantType=\"Array\" ElementType=\"Boolean\" LowerBound=\"0\">0 1 1</NeedsToJoinTheNext>\r\n"
    L"\t<IsWhiteSpace VariantType=\"Array\" ElementType=\"Boolean\" LowerBound=\"0\">0 1 0</IsWhiteSpace>\r\n"
    L"\t<EmbeddedHyperlink>http://example.org/?a=1&amp;b=2</EmbeddedHyperlink>\r\n"
    L"</Object>";
// A missing colour leaves an empty element, the empty text an element without nil, and the string
// and number keep their types in VariantType. The order is the same as in the full element above.
const wchar_t kOddTextXml[] =
    L"<Object version=\"2\">\r\n"
    L"\t<Kind>TextElement</Kind>\r\n"
    L"\t<FontColor/>\r\n"
    L"\t<CharacterSpacing>0</CharacterSpacing>\r\n"
    L"\t<Text></Text>\r\n"
    L"\t<RightToLeftReading>false</RightToLeftReading>\r\n"
    L"\t<NeedsToJoinTheNext VariantType=\"String\">yes</NeedsToJoinTheNext>\r\n"
    L"\t<IsWhiteSpace VariantType=\"Integer\">7</IsWhiteSpace>\r\n"
    L"\t<EmbeddedHyperlink>a</EmbeddedHyperlink>\r\n"
    L"</Object>";
// Compare this with the element above: a null string is marked nil, where an empty one is not, and
// an empty VARIANT is written with the type "Nothing".
const wchar_t kNewTextXml[] =
    L"<Object version=\"2\">\r\n"
    L"\t<Kind>TextElement</Kind>\r\n"
    L"\t<FontColor/>\r\n"
    L"\t<CharacterSpacing>0</CharacterSpacing>\r\n"
    L"\t<Text xsi:nil=\"true\"></Text>\r\n"
    L"\t<RightToLeftReading>false</RightToLeftReading>\r\n"
    L"\t<NeedsToJoinTheNext VariantType=\"Nothing\"></NeedsToJoinTheNext>\r\n"
    L"\t<IsWhiteSpace VariantType=\"Nothing\"></IsWhiteSpace>\r\n"
    L"\t<EmbeddedHyperlink xsi:nil=\"true\"></EmbeddedHyperlink>\r\n"
    L"</Object>";
// Skipping nulls drops the missing colour and the two null strings. The empty VARIANTs stay, so
// they do not count as null.
const wchar_t kNewTextSkippingNullsXml[] =
    L"<Object version=\"2\">\r\n"
    L"\t<Kind>TextElement</Kind>\r\n"
    L"\t<CharacterSpacing>0</CharacterSpacing>\r\n"
    L"\t<RightToLeftReading>false</RightToLeftReading>\r\n"
    L"\t<NeedsToJoinTheNext VariantType=\"Nothing\"></NeedsToJoinTheNext>\r\n"
    L"\t<IsWhiteSpace VariantType=\"Nothing\"></IsWhiteSpace>\r\n"
    L"</Object>";
// The group name alone is written. The level and the path that the identifier holds do not reach
// the XML, so they cannot come back from it.
const wchar_t kNodeIdXml[] =
    L"<Object version=\"2\">\r\n"
    L"\t<GroupName>Europe</GroupName>\r\n"
    L"</Object>";
// Although this identifier also has a name path and a group path, neither is saved; the borrowed
// name is escaped like an owned one.
const wchar_t kBorrowingNodeIdXml[] =
    L"<Object version=\"2\">\r\n"
    L"\t<GroupName>Borrowed &amp; &lt;named&gt;</GroupName>\r\n"
    L"</Object>";
// A name that was never set is written as nil, which keeps it apart from an empty name when it is
// loaded again.
const wchar_t kNewNodeIdXml[] =
    L"<Object version=\"2\">\r\n"
    L"\t<GroupName xsi:nil=\"true\"></GroupName>\r\n"
    L"</Object>";
// With its only element skipped, nothing but the version attribute is left.
const wchar_t kNewNodeIdSkippingNullsXml[] =
    L"<Object version=\"2\"/>";

}  // namespace

// The XML is compared as one string, so the order of the elements, the tabs and the line ends are
// part of the check. The font has no null to skip, and its row with TPXML_SKIP_NULL_VALUES
// therefore expects the same text as the row without a context.
TEST(PropertyList, EachClassWritesExactlyThisXml) {
    struct Case {
        const wchar_t* what;
        // The table holds functions, not objects, so that an object is made only when its row is
        // run.
        std::function<ComPtr<IUnknown>()> make;
        bool withContext;
        ULONG flags;
        const wchar_t* xml;
    } cases[] = {
        {L"font", [] { return Unknown(FullFont()); }, false, 0, kFontXml},
        {L"font, skipping nulls", [] { return Unknown(FullFont()); }, true, TPXML_SKIP_NULL_VALUES,
         kFontXml},
        {L"font with an empty name", [] { return Unknown(Font(L"")); }, false, 0, kEmptyNamedFontXml},
        {L"text element", [] { return Unknown(FullTextElement()); }, false, 0, kTextXml},
        {L"odd text element", [] { return Unknown(OddTextElement()); }, true, 0, kOddTextXml},
        {L"new text element", [] { return Unknown(TextElement()); }, false, 0, kNewTextXml},
        {L"new text element, skipping nulls", [] { return Unknown(TextElement()); }, true,
         TPXML_SKIP_NULL_VALUES, kNewTextSkippingNullsXml},
        {L"node identifier", [] { return Unknown(NodeId(L"Europe")); }, false, 0, kNodeIdXml},
        {L"borrowing node identifier", [] { return Unknown(BorrowingNodeId()); }, true, 0,
         kBorrowingNodeIdXml},
        {L"new node identifier",
         [] { return Unknown(NewNodeId()); }, false, 0,
         kNewNodeIdXml},
        {L"new node identifier, skipping nulls",
         [] { return Unknown(NewNodeId()); }, true,
         TPXML_SKIP_NULL_VALUES, kNewNodeIdSkippingNullsXml},
    };
    for (const Case& c : cases) {
        ComPtr<IUnknown> object = c.make();
        // Has to be an ASSERT: the save on the next line would call through a null pointer.
        ASSERT_TRUE(object) << c.what;
        EXPECT_EQ(std::wstring(c.xml), SavedXml(object.Get(), c.withContext, c.flags)) << c.what;
    }
}

namespace {

// Tries the interfaces in turn and uses the first one that the object answers to. The "?" for any
// other object matches no expected state, so a failed query shows as a mismatch.
std::wstring Describe(IUnknown* object) {
    if (auto font = test::As<ITMWFont>(object)) return DescribeFont(font.Get());
    if (auto text = test::As<ITMWRuntimeParagraphTextElement>(object)) return DescribeTextElement(text.Get());
    if (auto id = test::As<ITMWGroupTreeNodeID>(object)) return DescribeNodeId(id.Get());
    return L"?";
}

// Comparing the codes as eight hex digits makes a failed check readable: DISP_E_TYPEMISMATCH
// prints as 80020005 and not as a negative decimal. Eight digits and the terminator fit well
// within the 16 characters.
std::wstring HexOf(HRESULT hr) {
    wchar_t text[16];
    swprintf(text, 16, L"%08lX", static_cast<unsigned long>(hr));
    return text;
}

}  // namespace

// Each load starts from a full object, so that what a missing element keeps shows.
TEST(PropertyList, EachClassLoadsExactlyThis) {
    // The rows show the rules of a load. Elements are taken in the saved order and not in the
    // order of the body. A missing one resets its property to zero, false or empty text, and of
    // repeated ones the first counts: with <Weight>1</Weight><Weight>2</Weight> the weight becomes
    // 1.
    struct Case {
        std::function<ComPtr<IUnknown>()> make;
        const wchar_t* body;
        // A load stops at the first element it cannot read. What came before it in the saved order
        // is already stored, and what comes after keeps its old value: with a bad Size.Low the
        // name is 'N' but the weight is still 300.
        HRESULT hr;
        // Empty for a load that succeeds. For a bad value, the text names the element and what it
        // held; 70000 for the weight is reported this way, as it exceeds the 16-bit limit of
        // 32767.
        const wchar_t* error;
        // The size is stored only once both halves are read: with Size.Low 5 and a bad Size.High
        // it stays 6442450949. A nil text gives null in the text element and the node identifier,
        // but '' as a font name. A failed flag VARIANT is left empty, not at its old value.
        const wchar_t* state;
    } cases[] = {
        {[] { return Unknown(FullFont()); },
         L"<Object><Name>Courier</Name><Size.Low>150000</Size.Low><Size.High>0</Size.High><Bold>true</Bold>"
         L"<Weight>400</Weight><Charset>2</Charset></Object>",
         S_OK, L"",
         L"name 'Courier', cy 150000, bold -1, italic 0, underline 0, strike 0, weight 400, charset 2"},
        {[] { return Unknown(FullFont()); }, L"<Object/>", S_OK, L"",
         L"name '', cy 0, bold 0, italic 0, underline 0, strike 0, weight 0, charset 0"},
        {[] { return Unknown(FullFont()); }, L"<Object><Name>N</Name><Size.Low>abc</Size.Low><Bold>true</Bold></Object>",
         DISP_E_TYPEMISMATCH, L"The element 'Size.Low' holds 'abc', which is not a 32-bit integer.",
         L"name 'N', cy 6442450949, bold 0, italic -1, underline 0, strike -1, weight 300, charset -3"},
        {[] { return Unknown(FullFont()); },
         L"<Object><Size.Low>5</Size.Low><Size.High>x</Size.High><Bold>true</Bold></Object>", DISP_E_TYPEMISMATCH, L"The element 'Size.High' holds 'x', which is not a 32-bit integer.",
         L"name '', cy 6442450949, bold 0, italic -1, underline 0, strike -1, weight 300, charset -3"},
        {[] { return Unknown(FullFont()); },
         L"<Object><Name>A</Name><Name>B</Name><Bold>true</Bold><Bold>false</Bold><Weight>1</Weight>"
         L"<Weight>2</Weight></Object>",
         S_OK, L"",
         L"name 'A', cy 0, bold -1, italic 0, underline 0, strike 0, weight 1, charset 0"},
        {[] { return Unknown(FullFont()); }, L"<Object><Name xsi:nil=\"true\"/><Weight>70000</Weight></Object>", DISP_E_OVERFLOW, L"The element 'Weight' holds '70000', which is not a 16-bit integer.",
         L"name '', cy 0, bold 0, italic 0, underline 0, strike 0, weight 300, charset -3"},
        {[] { return Unknown(FullFont()); },
         L"<Object><Size.Low>4294967295</Size.Low><Size.High>-1</Size.High><Bold>1</Bold><Italic>yes</Italic>"
         L"<Charset> 7 </Charset></Object>",
         DISP_E_OVERFLOW, L"The element 'Size.Low' holds '4294967295', which is not a 32-bit integer.",
         L"name '', cy 6442450949, bold 0, italic -1, underline 0, strike -1, weight 300, charset -3"},
        {[] { return Unknown(FullFont()); }, L"<Object><Name><Inner>x</Inner></Name><Underline>TRUE</Underline></Object>",
         S_OK, L"",
         L"name '', cy 0, bold 0, italic 0, underline -1, strike 0, weight 0, charset 0"},
        {[] { return Unknown(FullTextElement()); }, L"<Object><Text>hi</Text></Object>", S_OK, L"",
         L"kind 3, colour none, spacing 0, text 'hi', rtl 0, join empty, white empty, link ''"},
        {[] { return Unknown(FullTextElement()); }, L"<Object/>", S_OK, L"",
         L"kind 3, colour none, spacing 0, text '', rtl 0, join empty, white empty, link ''"},
        {[] { return Unknown(FullTextElement()); },
         L"<Object><Kind>TabElement</Kind><CharacterSpacing>q</CharacterSpacing><Text>t</Text></Object>", DISP_E_TYPEMISMATCH, L"The element 'CharacterSpacing' holds 'q', which is not a 32-bit integer.",
         L"kind 3, colour none, spacing -4, text 'a <b> & c', rtl -1, join bool[0,-1,-1], white bool[0,-1,0], link 'http://example.org/?a=1&b=2'"},
        {[] { return Unknown(FullTextElement()); },
         L"<Object><Text xsi:nil=\"true\"/><EmbeddedHyperlink>a</EmbeddedHyperlink>"
         L"<EmbeddedHyperlink>b</EmbeddedHyperlink></Object>",
         S_OK, L"",
         L"kind 3, colour none, spacing 0, text null, rtl 0, join empty, white empty, link 'a'"},
        {[] { return Unknown(FullTextElement()); },
         L"<Object><Text>t</Text><NeedsToJoinTheNext VariantType=\"bogus\">1</NeedsToJoinTheNext>"
         L"<EmbeddedHyperlink>b</EmbeddedHyperlink></Object>",
         E_UNEXPECTED, L"The VariantType 'bogus' is not one this library reads.",
         L"kind 3, colour none, spacing 0, text 't', rtl 0, join empty, white bool[0,-1,0], link 'http://example.org/?a=1&b=2'"},
        {[] { return Unknown(FullTextElement()); },
         L"<Object><IsWhiteSpace VariantType=\"I4\">7</IsWhiteSpace><RightToLeftReading>false</RightToLeftReading>"
         L"<RightToLeftReading>true</RightToLeftReading><NeedsToJoinTheNext/></Object>",
         E_UNEXPECTED, L"The VariantType 'I4' is not one this library reads.",
         L"kind 3, colour none, spacing 0, text '', rtl 0, join vt 1, white empty, link 'http://example.org/?a=1&b=2'"},
        {[] { return Unknown(FullTextElement()); },
         L"<Object><FontColor xsi:type=\"No.Such\" version=\"2\"/><Text>x</Text></Object>", CO_E_CLASSSTRING, L"No class is registered as 'No.Such.2', the type that the XML names.",
         L"kind 3, colour none, spacing -4, text 'a <b> & c', rtl -1, join bool[0,-1,-1], white bool[0,-1,0], link 'http://example.org/?a=1&b=2'"},
        {[] { return Unknown(BorrowingNodeId()); }, L"<Object><GroupName>Asia</GroupName></Object>", S_OK, L"",
         L"name 'Asia', name path 'World\\Borrowed', level 2, path [4,5], group path i4 12"},
        {[] { return Unknown(BorrowingNodeId()); }, L"<Object/>", S_OK, L"",
         L"name '', name path 'World\\Borrowed', level 2, path [4,5], group path i4 12"},
        {[] { return Unknown(BorrowingNodeId()); }, L"<Object><GroupName xsi:nil=\"true\"/></Object>", S_OK, L"",
         L"name null, name path 'World\\Borrowed', level 2, path [4,5], group path i4 12"},
        {[] { return Unknown(BorrowingNodeId()); },
         L"<Object><GroupName>A</GroupName><GroupName>B</GroupName><GroupNamePath>P</GroupNamePath></Object>", S_OK, L"",
         L"name 'A', name path 'World\\Borrowed', level 2, path [4,5], group path i4 12"},
        {[] { return Unknown(NodeId(L"Europe")); }, L"<Object><GroupName></GroupName></Object>", S_OK, L"",
         L"name '', name path null, level 3, path [4,5,6], group path empty"},
    };
    for (const Case& c : cases) {
        ComPtr<IUnknown> object = c.make();
        ComPtr<IXMLDOMDocument> document = test::NewDocument();
        bool parsed = false;
        ComPtr<IXMLDOMElement> element = test::ParsedUnderRoot(document.Get(), c.body, &parsed);
        // Guards against a mistake in the table itself: a body that is not well formed would
        // otherwise be reported as a wrong result of the load.
        ASSERT_TRUE(parsed) << c.body;
        ComPtr<ITPersistXml> persist;
        ASSERT_EQ(S_OK, object->QueryInterface(IID_ITPersistXml, persist.PutVoid()));
        // Removes any error object left on the thread by earlier calls. Without this, a row that
        // expects success and no text could see the message of the row before.
        SetErrorInfo(0, nullptr);
        HRESULT hr = persist->LoadFromXml(element.Get(), nullptr);
        // Taken straight after the load and before Describe, whose many COM calls could replace
        // the thread's error object.
        std::wstring error = test::LastErrorText();
        EXPECT_EQ(HexOf(c.hr), HexOf(hr)) << c.body;
        EXPECT_EQ(std::wstring(c.error), error) << c.body;
        // The state is checked after a failure too, so the table also fixes what a half-finished
        // load leaves behind.
        EXPECT_EQ(std::wstring(c.state), Describe(object.Get())) << c.body;
    }
}

namespace {

// --- Copy and compare -------------------------------------------------------------------

// What a spy saw, call by call, and how it answers: the call numbered `at` fails (with an error
// object of its own), succeeds with S_FALSE, or, a getter, answers a value other than the spied
// object's; with allFalse every call succeeds with S_FALSE.
struct Script {
    // kFail and kFalse are carried out in Next; kDiffer leaves the result code alone and acts in
    // the getters, through Differs.
    enum Answer { kPlain, kFail, kFalse, kDiffer };
    Answer answer = kPlain;
    // An index that no call reaches, so by default no call is singled out.
    size_t at = SIZE_MAX;
    bool allFalse = false;
    // Not owned: it is used only to compare addresses, and the source must keep the child alive
    // during the run.
    IUnknown* shared = nullptr;  // the source's child, which a shallow copy hands over as it is
    std::vector<std::wstring> calls;

    // The code depends on the index, so a caller can tell which call failed: index 3 gives
    // 0x80040203. A result that belongs to another call would not match.
    static HRESULT FailureAt(size_t index) {
        return MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, 0x200 + static_cast<int>(index));
    }
    static std::wstring FailureText(size_t index) { return L"spy failure " + std::to_wstring(index); }

    // The call is recorded before the answer is chosen, so a failing call is itself the last entry
    // of the list. Its index is the number of calls before it, counted from 0.
    HRESULT Next(const std::wstring& call) {
        const size_t index = calls.size();
        calls.push_back(call);
        if (index == at && answer == kFail) {
            // The error object is set along with the code, so that a run can check that both reach
            // the caller unchanged.
            test::SetThreadError(FailureText(index).c_str());
            return FailureAt(index);
        }
        // The conditional operator binds more loosely than ||, so the whole expression before the
        // question mark decides. Together with kDiffer, allFalse still gives S_FALSE here while
        // the getter's value is changed.
        return allFalse || (index == at && answer == kFalse) ? S_FALSE : S_OK;
    }
    // Valid only after Next has recorded the current call, whose index is then size() - 1. On an
    // empty list the subtraction would wrap to SIZE_MAX, which is also the default of at.
    bool Differs() const { return answer == kDiffer && calls.size() - 1 == at; }
};

// Another answer for a getter told to differ.
void Alter(LONG* value) { ++*value; }
void Alter(SHORT* value) { ++*value; }  // VARIANT_BOOL too: true becomes 0, false 1
// The smallest possible change of a currency, one ten-thousandth, so a compare that rounds would
// miss it.
void Alter(CY* value) { ++value->int64; }
void Alter(MwRuntimeParagraphElementKindEnum* value) {
    *value = static_cast<MwRuntimeParagraphElementKindEnum>(*value + 1);
}
// The getter has handed over the old string, so it is freed before the pointer is replaced;
// SysFreeString accepts null. No text in the tables reads "other".
void Alter(BSTR* value) {
    SysFreeString(*value);
    *value = SysAllocString(L"other");
}
// Changes the type as well as the value for an array, a string or an empty VARIANT. For the
// numbers used here, 7 and 12, the 99 alone makes the difference.
void Alter(VARIANT* value) {
    VariantClear(value);
    V_VT(value) = VT_I4;
    V_I4(value) = 99;
}
// Turns a present child into none and a missing one into a new colour, so the answer differs in
// both cases. The old reference is released, and Detach passes the new one on to the caller.
void Alter(ITMWRuntimeFontColor** value) {
    if (*value) {
        (*value)->Release();
        *value = nullptr;
    } else {
        *value = test::Create<ITMWRuntimeFontColor>(CLSID_RuntimeFontColor).Detach();
    }
}

// A foreign object of interface I that records each call and answers getters from a real
// object of the library (`inner`); setters are recorded with what they were given.
template <class I>
class Spy : public test::FakeObject<I> {
public:
    // The script is held by reference and has to outlive the spy. The inner object may be null as
    // long as no getter is called, which the last test makes use of.
    Spy(Script& script, I* inner) : script_(script), inner_(inner) {}

protected:
    // Asks the script first. If the script says fail, the output is not touched. Otherwise the
    // real object fills it, and only then is it altered, so the answer differs from a true value.
    // The script's code is returned in the end, which lets S_FALSE come with a valid value.
    template <class T, class Getter>
    HRESULT Get(const wchar_t* name, Getter get, T* out) {
        HRESULT hr = script_.Next(name);
        if (FAILED(hr)) return hr;
        HRESULT read = (inner_.Get()->*get)(out);
        if (FAILED(read)) return read;
        if (script_.Differs()) Alter(out);
        return hr;
    }
    // Records the name with the value, as in put_Weight(300), and stores nothing in the inner
    // object. A copy therefore leaves its trace in the script alone.
    HRESULT Put(const wchar_t* name, const std::wstring& given) {
        return script_.Next(std::wstring(name) + L"(" + given + L")");
    }
    // Compares addresses, not contents: a deep copy hands over a clone and shows "other", a
    // shallow one hands over the source's own child and shows "same".
    std::wstring ShowChild(IUnknown* child) const {
        return !child ? L"null" : child == script_.shared ? L"same" : L"other";
    }
    // The comma operator records the call and then discards the script's answer, so the result is
    // E_NOTIMPL. A copy or compare that took this way would fail and also leave an extra name in
    // the list.
    HRESULT Unexpected(const wchar_t* name) { return script_.Next(name), E_NOTIMPL; }

    Script& script_;
    ComPtr<I> inner_;
};

// The getters and setters name themselves exactly as the expected lists spell them, so a changed
// name has to be changed in both places.
class FontSpy final : public Spy<ITMWFont> {
public:
    using Spy::Spy;
    // A copy is expected to go through the setters one by one, and not to hand the work to the
    // target's own Clone, CopyTo or Equals.
    STDMETHODIMP Clone(VARIANT_BOOL, ITMWFont**) override { return Unexpected(L"Clone"); }
    STDMETHODIMP CopyTo(ITMWFont*, VARIANT_BOOL) override { return Unexpected(L"CopyTo"); }
    STDMETHODIMP Equals(ITMWFont*, VARIANT_BOOL*) override { return Unexpected(L"Equals"); }
    STDMETHODIMP get_ClassName(BSTR*) override { return Unexpected(L"get_ClassName"); }
    STDMETHODIMP get_Name(BSTR* p) override { return Get(L"get_Name", &ITMWFont::get_Name, p); }
    STDMETHODIMP put_Name(BSTR v) override { return Put(L"put_Name", Show(v)); }
    STDMETHODIMP get_Size(CY* p) override { return Get(L"get_Size", &ITMWFont::get_Size, p); }
    STDMETHODIMP put_Size(CY v) override { return Put(L"put_Size", Show(v)); }
    STDMETHODIMP get_Bold(VARIANT_BOOL* p) override { return Get(L"get_Bold", &ITMWFont::get_Bold, p); }
    STDMETHODIMP put_Bold(VARIANT_BOOL v) override { return Put(L"put_Bold", Show(v)); }
    STDMETHODIMP get_Italic(VARIANT_BOOL* p) override { return Get(L"get_Italic", &ITMWFont::get_Italic, p); }
    STDMETHODIMP put_Italic(VARIANT_BOOL v) override { return Put(L"put_Italic", Show(v)); }
    STDMETHODIMP get_Underline(VARIANT_BOOL* p) override {
        return Get(L"get_Underline", &ITMWFont::get_Underline, p);
    }
    STDMETHODIMP put_Underline(VARIANT_BOOL v) override { return Put(L"put_Underline", Show(v)); }
    STDMETHODIMP get_Strikethrough(VARIANT_BOOL* p) override {
        return Get(L"get_Strikethrough", &ITMWFont::get_Strikethrough, p);
    }
    STDMETHODIMP put_Strikethrough(VARIANT_BOOL v) override { return Put(L"put_Strikethrough", Show(v)); }
    STDMETHODIMP get_Weight(SHORT* p) override { return Get(L"get_Weight", &ITMWFont::get_Weight, p); }
    STDMETHODIMP put_Weight(SHORT v) override { return Put(L"put_Weight", Show(v)); }
    STDMETHODIMP get_Charset(SHORT* p) override { return Get(L"get_Charset", &ITMWFont::get_Charset, p); }
    STDMETHODIMP put_Charset(SHORT v) override { return Put(L"put_Charset", Show(v)); }
};

// Clone, CopyTo and Equals take the more general paragraph element interface, while the recorded
// properties belong to the text element. This is why the runs below name both types.
class TextElementSpy final : public Spy<ITMWRuntimeParagraphTextElement> {
public:
    using Spy::Spy;
    using I = ITMWRuntimeParagraphTextElement;
    STDMETHODIMP Clone(VARIANT_BOOL, ITMWRuntimeParagraphElement**) override { return Unexpected(L"Clone"); }
    STDMETHODIMP CopyTo(ITMWRuntimeParagraphElement*, VARIANT_BOOL) override { return Unexpected(L"CopyTo"); }
    STDMETHODIMP Equals(ITMWRuntimeParagraphElement*, VARIANT_BOOL*) override { return Unexpected(L"Equals"); }
    STDMETHODIMP get_ClassName(BSTR*) override { return Unexpected(L"get_ClassName"); }
    STDMETHODIMP get_FontColor(ITMWRuntimeFontColor** p) override { return Get(L"get_FontColor", &I::get_FontColor, p); }
    // A child has no short text form, so it is recorded as null, same or other instead of by its
    // contents.
    STDMETHODIMP put_FontColor(ITMWRuntimeFontColor* v) override { return Put(L"put_FontColor", ShowChild(v)); }
    STDMETHODIMP get_Kind(MwRuntimeParagraphElementKindEnum* p) override { return Get(L"get_Kind", &I::get_Kind, p); }
    STDMETHODIMP put_Kind(MwRuntimeParagraphElementKindEnum v) override {
        return Put(L"put_Kind", Show(static_cast<long>(v)));
    }
    STDMETHODIMP get_Text(BSTR* p) override { return Get(L"get_Text", &I::get_Text, p); }
    STDMETHODIMP put_Text(BSTR v) override { return Put(L"put_Text", Show(v)); }
    STDMETHODIMP get_CharacterSpacing(LONG* p) override {
        return Get(L"get_CharacterSpacing", &I::get_CharacterSpacing, p);
    }
    STDMETHODIMP put_CharacterSpacing(LONG v) override { return Put(L"put_CharacterSpacing", Show(v)); }
    STDMETHODIMP get_RightToLeftReading(VARIANT_BOOL* p) override {
        return Get(L"get_RightToLeftReading", &I::get_RightToLeftReading, p);
    }
    STDMETHODIMP put_RightToLeftReading(VARIANT_BOOL v) override { return Put(L"put_RightToLeftReading", Show(v)); }
    STDMETHODIMP get_NeedsToJoinTheNext(VARIANT* p) override {
        return Get(L"get_NeedsToJoinTheNext", &I::get_NeedsToJoinTheNext, p);
    }
    // The VARIANT still belongs to the caller, so it is only turned into text here and not
    // cleared.
    STDMETHODIMP put_NeedsToJoinTheNext(VARIANT v) override { return Put(L"put_NeedsToJoinTheNext", Show(v)); }
    STDMETHODIMP get_IsWhiteSpace(VARIANT* p) override { return Get(L"get_IsWhiteSpace", &I::get_IsWhiteSpace, p); }
    STDMETHODIMP put_IsWhiteSpace(VARIANT v) override { return Put(L"put_IsWhiteSpace", Show(v)); }
    STDMETHODIMP get_EmbeddedHyperlink(BSTR* p) override {
        return Get(L"get_EmbeddedHyperlink", &I::get_EmbeddedHyperlink, p);
    }
    STDMETHODIMP put_EmbeddedHyperlink(BSTR v) override { return Put(L"put_EmbeddedHyperlink", Show(v)); }
};

// The storage companion is asked for (and that request recorded) when offerStorage is set.
class NodeIdSpy final : public Spy<ITMWGroupTreeNodeID>, public ITMWGroupTreeNodeIDStorage {
public:
    using Spy::Spy;
    using I = ITMWGroupTreeNodeID;
    // Set to false, the request for the companion is still recorded but answered with
    // E_NOINTERFACE.
    bool offerStorage = true;

    // IUnknown is inherited twice, through the spied interface and through the storage companion.
    // Sending the three methods to Spy gives both one reference count and one identity.
    STDMETHODIMP QueryInterface(REFIID riid, void** out) override { return Spy::QueryInterface(riid, out); }
    STDMETHODIMP_(ULONG) AddRef() override { return Spy::AddRef(); }
    STDMETHODIMP_(ULONG) Release() override { return Spy::Release(); }

    STDMETHODIMP Clone(VARIANT_BOOL, ITMWGroupTreeNodeID**) override { return Unexpected(L"Clone"); }
    STDMETHODIMP CopyTo(ITMWGroupTreeNodeID*, VARIANT_BOOL) override { return Unexpected(L"CopyTo"); }
    STDMETHODIMP Equals(ITMWGroupTreeNodeID*, VARIANT_BOOL*) override { return Unexpected(L"Equals"); }
    STDMETHODIMP get_ClassName(BSTR*) override { return Unexpected(L"get_ClassName"); }
    STDMETHODIMP get_GroupName(BSTR* p) override { return Get(L"get_GroupName", &I::get_GroupName, p); }
    STDMETHODIMP put_GroupName(BSTR v) override { return Put(L"put_GroupName", Show(v)); }
    STDMETHODIMP get_GroupLevel(LONG* p) override { return Get(L"get_GroupLevel", &I::get_GroupLevel, p); }
    STDMETHODIMP put_GroupLevel(LONG v) override { return Put(L"put_GroupLevel", Show(v)); }
    STDMETHODIMP get_GroupPath(VARIANT* p) override { return Get(L"get_GroupPath", &I::get_GroupPath, p); }
    STDMETHODIMP put_GroupPath(VARIANT v) override { return Put(L"put_GroupPath", Show(v)); }
    STDMETHODIMP MatchID(ITMWGroupTreeNodeID*, VARIANT_BOOL*) override { return Unexpected(L"MatchID"); }
    STDMETHODIMP get_GroupNamePath(BSTR* p) override { return Get(L"get_GroupNamePath", &I::get_GroupNamePath, p); }
    STDMETHODIMP put_GroupNamePath(BSTR v) override { return Put(L"put_GroupNamePath", Show(v)); }

    STDMETHODIMP StoreCopies(LPCWSTR name, LPCWSTR namePath, ULONG level, ULONG entryCount, const ULONG* path,
                             const VARIANT* groupPath) override {
        // Builds one entry from the whole call, so the expected text fixes the order and value of
        // the arguments together. The level is shown beside the entries because it is an argument
        // of its own, not derived from their number.
        std::wstring entries;
        for (ULONG i = 0; i < entryCount; ++i) entries += (i ? L"," : L"") + std::to_wstring(path[i]);
        return Put(L"StoreCopies", ShowText(name) + L", " + ShowText(namePath) + L", " +
                                       Show(static_cast<long>(level)) + L", [" + entries + L"], " +
                                       (groupPath ? Show(*groupPath) : L"no group path"));
    }

protected:
    HRESULT OtherInterface(REFIID riid, void** out) override {
        // Requests for other interfaces are refused before they reach the script, so they neither
        // appear in the list nor shift the index of the calls that count.
        if (!IsEqualIID(riid, IID_ITMWGroupTreeNodeIDStorage)) return E_NOINTERFACE;
        HRESULT hr = script_.Next(L"QueryInterface(storage)");
        if (FAILED(hr)) return hr;
        // Checked after the request is recorded, so that a refused request can still be seen in
        // the list.
        if (!offerStorage) return E_NOINTERFACE;
        *out = static_cast<ITMWGroupTreeNodeIDStorage*>(this);
        // The caller receives a counted reference, as COM requires of a successful query. The S_OK
        // that follows is fixed, so an S_FALSE from the script is not passed on at this call.
        AddRef();
        return S_OK;
    }

private:
    // The arguments of StoreCopies are plain zero-terminated strings. Show must not be used for
    // them, as it reads a BSTR length that they need not have.
    static std::wstring ShowText(const wchar_t* text) { return text ? L"'" + std::wstring(text) + L"'" : L"null"; }
};

// One copy or compare of source with a spy told how to answer.
struct Run {
    HRESULT hr;
    // Starts at 7 and is meaningful only after a compare; a copy leaves it alone.
    VARIANT_BOOL equal;
    std::vector<std::wstring> calls;
    std::wstring error;
};

template <class SpyT, class I, class Base>
Run RunOnSpy(I* source, IUnknown* shared, bool copy, VARIANT_BOOL deep, Script::Answer answer, size_t at,
             bool allFalse) {
    Script script;
    script.answer = answer;
    script.at = at;
    script.allFalse = allFalse;
    script.shared = shared;
    ComPtr<Base> cloned;
    // The spy answers from a deep clone, so its values equal the source's while its child is a
    // different object. A compare that looked at the child's address instead of its contents would
    // find them unequal.
    source->Clone(VARIANT_TRUE, cloned.Put());
    ComPtr<I> inner = test::As<I>(cloned.Get());
    // Script and inner object are made first and so destroyed last. The spy is a local too, so the
    // source must not hold on to it after the call.
    SpyT spy(script, inner.Get());
    // Done after the clone and just before the call under test, so that an error text found later
    // can only stem from that call.
    SetErrorInfo(0, nullptr);
    // The 7 in equal is neither VARIANT_TRUE nor VARIANT_FALSE, so a compare that never writes its
    // answer fails both checks.
    Run run{S_OK, 7, {}, L""};
    run.hr = copy ? source->CopyTo(&spy, deep) : source->Equals(&spy, &run.equal);
    run.calls = script.calls;
    run.error = test::LastErrorText();
    return run;
}

// One letter per call that the spy was told to answer: 'O' the run came back S_OK, 'F' S_FALSE,
// 'E' the spy's own failure of that call.
char Letter(HRESULT hr, size_t at) {
    // Only the failure that belongs to this index gives 'E'. Any other code, including the failure
    // of a different call, gives '?', which none of the expected strings contains.
    return hr == S_OK ? 'O' : hr == S_FALSE ? 'F' : hr == Script::FailureAt(at) ? 'E' : '?';
}

// What copies and compares of the source with a spy do: the calls of a full copy (deep and
// shallow) and of a full compare, and, told at each call in turn, what comes back.
struct Expected {
    std::vector<std::wstring> deepCopy, shallowCopy, compare;
    // One letter for each call in the list, by position. "OOOOOOOF" says that S_FALSE from the
    // first seven setters is swallowed, while that of the eighth and last comes back as the
    // result.
    std::string copyWithFalseAt;             // that call alone answers S_FALSE
    std::string compareWithFalseAt;          // that call alone answers S_FALSE
    std::string compareDifferingAtAllFalse;  // every call answers S_FALSE, that getter another value
};

// The count is limited to the length of the list, so asking for more calls than there are is
// harmless. A run that stops at index 2 is compared with the first three calls.
std::vector<std::wstring> Prefix(const std::vector<std::wstring>& calls, size_t count) {
    return std::vector<std::wstring>(calls.begin(), calls.begin() + std::min(count, calls.size()));
}

// Runs the source against a fresh spy again and again: once plainly, then once per call and kind
// of answer. The loops go by the expected lists, so a list of eight calls gives eight failing runs
// for each kind of copy and eight for the compare.
template <class SpyT, class I, class Base>
void CheckCopiesAndCompares(I* source, IUnknown* shared, const Expected& expected) {
    for (VARIANT_BOOL deep : {VARIANT_TRUE, VARIANT_FALSE}) {
        // Deep and shallow copies have lists of their own but share one string of letters, so they
        // must treat S_FALSE alike.
        const auto& full = deep ? expected.deepCopy : expected.shallowCopy;
        Run plain = RunOnSpy<SpyT, I, Base>(source, shared, true, deep, Script::kPlain, SIZE_MAX, false);
        EXPECT_EQ(S_OK, plain.hr) << "deep " << deep;
        EXPECT_EQ(full, plain.calls) << "deep " << deep;
        std::string letters;
        for (size_t at = 0; at < full.size(); ++at) {
            Run failed = RunOnSpy<SpyT, I, Base>(source, shared, true, deep, Script::kFail, at, false);
            EXPECT_EQ('E', Letter(failed.hr, at)) << "copy failing at " << at;
            // The failing call has to be the last one: no further setter may be called on the
            // target.
            EXPECT_EQ(Prefix(full, at + 1), failed.calls) << "copy failing at " << at;
            // The text is that of the spy's own error object, so the copy must neither clear nor
            // replace it on the way out.
            EXPECT_EQ(Script::FailureText(at), failed.error) << "copy failing at " << at;
            Run answeredFalse = RunOnSpy<SpyT, I, Base>(source, shared, true, deep, Script::kFalse, at, false);
            // S_FALSE is a success code, so the copy goes on and makes all its calls, whichever
            // one answered it.
            EXPECT_EQ(full, answeredFalse.calls) << "copy with S_FALSE at " << at;
            letters += Letter(answeredFalse.hr, at);
        }
        EXPECT_EQ(expected.copyWithFalseAt, letters) << "deep " << deep;
    }

    const auto& full = expected.compare;
    Run plain = RunOnSpy<SpyT, I, Base>(source, shared, false, VARIANT_TRUE, Script::kPlain, SIZE_MAX, false);
    EXPECT_EQ(S_OK, plain.hr);
    // Equals, although the child behind the spy is a clone: the compare looks into it.
    EXPECT_EQ(VARIANT_TRUE, plain.equal);
    EXPECT_EQ(full, plain.calls);
    std::string withFalse, differingAllFalse;
    for (size_t at = 0; at < full.size(); ++at) {
        Run failed = RunOnSpy<SpyT, I, Base>(source, shared, false, VARIANT_TRUE, Script::kFail, at, false);
        EXPECT_EQ('E', Letter(failed.hr, at)) << "compare failing at " << at;
        // A compare also ends at the first failing getter, and the failure is returned as it is.
        EXPECT_EQ(Prefix(full, at + 1), failed.calls) << "compare failing at " << at;
        EXPECT_EQ(Script::FailureText(at), failed.error) << "compare failing at " << at;
        Run answeredFalse = RunOnSpy<SpyT, I, Base>(source, shared, false, VARIANT_TRUE, Script::kFalse, at, false);
        EXPECT_EQ(full, answeredFalse.calls) << "compare with S_FALSE at " << at;
        // S_FALSE from a getter must not be taken for "not equal": the value was delivered, and it
        // is the value that counts.
        EXPECT_EQ(VARIANT_TRUE, answeredFalse.equal) << "compare with S_FALSE at " << at;
        withFalse += Letter(answeredFalse.hr, at);
        Run differing = RunOnSpy<SpyT, I, Base>(source, shared, false, VARIANT_TRUE, Script::kDiffer, at, false);
        // Finding a difference is a successful result: S_OK with VARIANT_FALSE.
        EXPECT_EQ(S_OK, differing.hr) << "compare differing at " << at;
        EXPECT_EQ(VARIANT_FALSE, differing.equal) << "compare differing at " << at;
        // The compare stops at the first difference, without reading the remaining properties.
        EXPECT_EQ(Prefix(full, at + 1), differing.calls) << "compare differing at " << at;
        // Here the differing getter and those before it answer S_FALSE, which shows whether the
        // code of the last getter comes through when the compare ends early. The HRESULT is not
        // checked directly but collected as a letter.
        Run differingAll = RunOnSpy<SpyT, I, Base>(source, shared, false, VARIANT_TRUE, Script::kDiffer, at, true);
        EXPECT_EQ(VARIANT_FALSE, differingAll.equal) << "compare differing at " << at;
        EXPECT_EQ(Prefix(full, at + 1), differingAll.calls) << "compare differing at " << at;
        differingAllFalse += Letter(differingAll.hr, at);
    }
    EXPECT_EQ(expected.compareWithFalseAt, withFalse);
    EXPECT_EQ(expected.compareDifferingAtAllFalse, differingAllFalse);
}

}  // namespace

TEST(PropertyList, AFontCopiesAndComparesThroughTheseCalls) {
    ComPtr<ITMWFont> font = FullFont();
    Expected expected;
    // These are the properties of FullFont in the saved order. The size goes over whole as
    // 4294967296 + 2147483653 = 6442450949, not in the two halves of the XML, and the bold flag is
    // 0 because of the weight.
    expected.deepCopy = {L"put_Name('Verdana')", L"put_Size(cy 6442450949)", L"put_Bold(0)",
                         L"put_Italic(-1)",       L"put_Underline(0)",        L"put_Strikethrough(-1)",
                         L"put_Weight(300)",      L"put_Charset(-3)"};
    // A font has no child object, so a deep copy has nothing more to clone than a shallow one.
    expected.shallowCopy = expected.deepCopy;
    expected.copyWithFalseAt = "OOOOOOOF";
    expected.compareWithFalseAt = "OOOOOOOF";
    // Whichever getter shows the difference, its S_FALSE is the result of the compare.
    expected.compareDifferingAtAllFalse = "FFFFFFFF";
    expected.compare = {L"get_Name",      L"get_Size",          L"get_Bold",   L"get_Italic",
                        L"get_Underline", L"get_Strikethrough", L"get_Weight", L"get_Charset"};
    CheckCopiesAndCompares<FontSpy, ITMWFont, ITMWFont>(font.Get(), nullptr, expected);
}

// The copy hands over the colour (a clone when deep), then the text's own properties in the
// saved order; an empty text and a hyperlink with a zero character go as they are held.
TEST(PropertyList, ATextElementCopiesAndComparesThroughTheseCalls) {
    const std::vector<std::wstring> compare = {
        L"get_Kind",         L"get_FontColor",          L"get_CharacterSpacing", L"get_Text",
        L"get_RightToLeftReading", L"get_NeedsToJoinTheNext", L"get_IsWhiteSpace",     L"get_EmbeddedHyperlink"};
    // Kind and colour are kept out of the rest: the kind is read from the object, and the colour
    // is the only entry in which a deep and a shallow copy differ.
    struct Case {
        ComPtr<ITMWRuntimeParagraphTextElement> text;
        const wchar_t* deepColour;
        const wchar_t* shallowColour;
        std::vector<std::wstring> rest;
    } cases[] = {
        {FullTextElement(),
         L"put_FontColor(other)",
         L"put_FontColor(same)",
         {L"put_CharacterSpacing(-4)", L"put_Text('a <b> & c')", L"put_RightToLeftReading(-1)",
          L"put_NeedsToJoinTheNext(bool[0,-1,-1])", L"put_IsWhiteSpace(bool[0,-1,0])",
          L"put_EmbeddedHyperlink('http://example.org/?a=1&b=2')"}},
        {OddTextElement(),
         L"put_FontColor(null)",
         L"put_FontColor(null)",
         {L"put_CharacterSpacing(0)", L"put_Text('')", L"put_RightToLeftReading(0)",
          L"put_NeedsToJoinTheNext(bstr 'yes')", L"put_IsWhiteSpace(i4 7)", L"put_EmbeddedHyperlink('a')"}},
    };
    for (const Case& c : cases) {
        // Keeps the source's child alive during the runs and supplies the address against which
        // the spy tells "same" from "other". For the odd element it stays null.
        ComPtr<ITMWRuntimeFontColor> color;
        c.text->get_FontColor(color.Put());
        MwRuntimeParagraphElementKindEnum kind{};
        c.text->get_Kind(&kind);
        // The number is taken from the object, so the expected entry does not depend on how the
        // enumeration is numbered.
        const std::wstring putKind = L"put_Kind(" + std::to_wstring(kind) + L")";
        Expected expected;
        // Kind first, then colour, then the rest, matching the order of the getters in the
        // compare.
        expected.deepCopy = {putKind, c.deepColour};
        expected.deepCopy.insert(expected.deepCopy.end(), c.rest.begin(), c.rest.end());
        expected.shallowCopy = {putKind, c.shallowColour};
        expected.shallowCopy.insert(expected.shallowCopy.end(), c.rest.begin(), c.rest.end());
        expected.compare = compare;
        expected.copyWithFalseAt = "OOOOOOOF";
        expected.compareWithFalseAt = "OOOOOOOF";
        // A difference in a flag VARIANT ends the compare with S_OK, whatever the getters said.
        expected.compareDifferingAtAllFalse = "FFFFFOOF";
        CheckCopiesAndCompares<TextElementSpy, ITMWRuntimeParagraphTextElement, ITMWRuntimeParagraphElement>(
            c.text.Get(), color.Get(), expected);
    }
}

// A copy hands everything over in one call through the storage companion; a compare reads the
// name alone. A target without the companion cannot be copied into.
TEST(PropertyList, ANodeIdentifierCopiesThroughItsStorageAndComparesItsName) {
    // The stored text holds the arguments in the order name, name path, level, entries and group
    // path. The identifier taken from a node passes a null name path and level 3 with its three
    // entries.
    struct Case {
        ComPtr<ITMWGroupTreeNodeID> id;
        const wchar_t* stored;
    } cases[] = {
        {NodeId(L"Europe"), L"StoreCopies('Europe', null, 3, [4,5,6], empty)"},
        {BorrowingNodeId(), L"StoreCopies('Borrowed & <named>', 'World\\Borrowed', 2, [4,5], i4 12)"},
    };
    for (const Case& c : cases) {
        Expected expected;
        expected.deepCopy = {L"QueryInterface(storage)", c.stored};
        // The identifier gives its companion the same values either way, so deep makes no
        // difference.
        expected.shallowCopy = expected.deepCopy;
        expected.compare = {L"get_GroupName"};
        // Index 0 is the request for the companion, whose S_FALSE the spy itself turns into S_OK;
        // index 1 is StoreCopies, whose S_FALSE becomes the result of the copy.
        expected.copyWithFalseAt = "OF";
        expected.compareWithFalseAt = "F";
        expected.compareDifferingAtAllFalse = "F";
        CheckCopiesAndCompares<NodeIdSpy, ITMWGroupTreeNodeID, ITMWGroupTreeNodeID>(c.id.Get(), nullptr, expected);

        Script script;
        // Works without an inner object because the copy reads nothing from its target.
        NodeIdSpy without(script, nullptr);
        without.offerStorage = false;
        EXPECT_EQ(E_NOINTERFACE, c.id->CopyTo(&without, VARIANT_TRUE));
        // The refused request is the only call: the copy does not fall back on the setters, so the
        // target is left as it was.
        EXPECT_EQ(std::vector<std::wstring>{L"QueryInterface(storage)"}, script.calls);
    }
}
