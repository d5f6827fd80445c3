// The placeholder, made through its creation function as the page reader makes it: no class
// factory, a tool-tip held as the reader's pointer or as an owned copy, copy and compare, and
// XML, as a nested object element found again by its type name.
#include <gtest/gtest.h>

#include <msxml2.h>

#include <string>
#include <vector>

#include "TestModule.h"
#include "TestXmlContext.h"
#include "src/reportobjects/PlaceHolderObjectInstance.h"
#include "src/xml/XmlUtil.h"
#include "tests/support/TestSupport.h"

using test::Bstr;
using test::ComPtr;

namespace {

ComPtr<ITMWPlaceHolderObjectInstance> MakePlaceHolder() {
    comkit::ComObject<CPlaceHolderObjectInstance>* raw = nullptr;
    EXPECT_EQ(S_OK, comkit::ComObject<CPlaceHolderObjectInstance>::Create(&raw));
    return ComPtr<ITMWPlaceHolderObjectInstance>(raw);
}

ComPtr<ITMWPlaceHolderObjectInstanceEx> Companion(ITMWPlaceHolderObjectInstance* object) {
    ComPtr<ITMWPlaceHolderObjectInstanceEx> ex;
    EXPECT_EQ(S_OK, object->QueryInterface(IID_ITMWPlaceHolderObjectInstanceEx, ex.PutVoid()));
    return ex;
}

bool Equal(ITMWPlaceHolderObjectInstance* a, ITMWPlaceHolderObjectInstance* b) {
    VARIANT_BOOL equal = VARIANT_FALSE;
    EXPECT_EQ(S_OK, a->Equals(b, &equal));
    return equal == VARIANT_TRUE;
}

std::wstring ToolTip(ITMWPlaceHolderObjectInstance* object) {
    Bstr text;
    EXPECT_EQ(S_OK, object->get_ToolTipText(text.Put()));
    return text.Get() ? text.Get() : L"(null)";
}

ComPtr<IXMLDOMElement> ParsedRoot(IXMLDOMDocument* document, const wchar_t* xml) {
    Bstr text(xml);
    VARIANT_BOOL ok = VARIANT_FALSE;
    document->loadXML(text.Get(), &ok);
    EXPECT_EQ(VARIANT_TRUE, ok);
    ComPtr<IXMLDOMElement> root;
    document->get_documentElement(root.Put());
    return root;
}

ComPtr<IXMLDOMDocument> NewDocument() {
    ComPtr<IXMLDOMDocument> document;
    _xml_util::CreateDOMDocument(document.Put());
    return document;
}

const wchar_t kEmptyRoot[] = L"<Page xmlns:xsi=\"http://www.w3.org/2001/XMLSchema-instance\"/>";

}  // namespace

TEST(PlaceHolderTest, HasNoClassFactoryAndNoReportObjectInterface) {
    ComPtr<IUnknown> object;
    EXPECT_NE(S_OK, CoCreateInstance(CLSID_PlaceHolderObjectInstance, nullptr, CLSCTX_INPROC_SERVER, IID_IUnknown,
                                     object.PutVoid()));
    CLSID clsid;
    EXPECT_TRUE(FAILED(CLSIDFromProgID(L"Marrowind.PlaceHolderObjectInstance", &clsid)));
    EXPECT_TRUE(FAILED(CLSIDFromProgID(L"Marrowind13.PlaceHolderObjectInstance.1", &clsid)));
    ComPtr<IClassFactory> factory;
    EXPECT_EQ(CLASS_E_CLASSNOTAVAILABLE,
              test::g_module.GetClassObject(CLSID_PlaceHolderObjectInstance, IID_IClassFactory, factory.PutVoid()));

    ComPtr<ITMWPlaceHolderObjectInstance> holder = MakePlaceHolder();
    ComPtr<IUnknown> other;
    EXPECT_EQ(E_NOINTERFACE, holder->QueryInterface(IID_ITMWReportObjectInstance, other.PutVoid()));
    for (const IID* iid : {&IID_ITMWPlaceHolderObjectInstanceEx, &IID_IDispatch, &IID_ITPersistXml,
                           &IID_ISupportErrorInfo, &IID_ITMWObject})
        EXPECT_EQ(S_OK, holder->QueryInterface(*iid, other.PutVoid())) << test::GuidText(*iid);
    ComPtr<ISupportErrorInfo> support;
    ASSERT_EQ(S_OK, holder.As(support));
    EXPECT_EQ(S_OK, support->InterfaceSupportsErrorInfo(IID_ITMWPlaceHolderObjectInstance));
    EXPECT_EQ(S_FALSE, support->InterfaceSupportsErrorInfo(IID_ITMWReportObjectInstance));
    EXPECT_EQ(S_FALSE, support->InterfaceSupportsErrorInfo(IID_ITMWPlaceHolderObjectInstanceEx));

    LONG value = -1;
    for (auto get : {&ITMWPlaceHolderObjectInstance::get_OffsetX, &ITMWPlaceHolderObjectInstance::get_OffsetY,
                     &ITMWPlaceHolderObjectInstance::get_Width, &ITMWPlaceHolderObjectInstance::get_Height}) {
        EXPECT_EQ(S_OK, (holder.Get()->*get)(&value));
        EXPECT_EQ(0, value);
        EXPECT_EQ(E_POINTER, (holder.Get()->*get)(nullptr));
    }
    EXPECT_EQ(L"(null)", ToolTip(holder.Get()));
    Bstr name;
    EXPECT_EQ(S_OK, holder->get_ClassName(name.Put()));
    EXPECT_STREQ(L"Marrowind13.PlaceHolderObjectInstance", name.CStr());
}

// The one serialisable class that no activation makes: its list beside the others' (com suite).
TEST(PlaceHolderTest, ListsItsPublishedInterfacesInOrder) {
    ComPtr<ITPersistXml> persist;
    ASSERT_EQ(S_OK, MakePlaceHolder().As(persist));
    ULONG count = 0;
    IID* iids = nullptr;
    ASSERT_EQ(S_OK, persist->GetSupportedInterfaces(&count, &iids));
    std::vector<std::wstring> listed;
    for (ULONG i = 0; i < count; ++i) listed.push_back(test::GuidText(iids[i]));
    CoTaskMemFree(iids);
    std::vector<std::wstring> expected;
    for (const IID* iid : {&IID_ITMWPlaceHolderObjectInstance, &IID_ITMWPlaceHolderObjectInstanceEx, &IID_IDispatch,
                           &IID_ITPersistXml, &IID_ISupportErrorInfo, &IID_ITMWObject})
        expected.push_back(test::GuidText(*iid));
    EXPECT_EQ(expected, listed);
}

TEST(PlaceHolderTest, TheReadersToolTipIsKeptAsGivenAndCopiedIntoATarget) {
    ComPtr<ITMWPlaceHolderObjectInstance> holder = MakePlaceHolder(), target = MakePlaceHolder();
    wchar_t arena[] = L"Sales by region";
    ASSERT_EQ(S_OK, Companion(holder.Get())->setToolTipText(arena));
    LPWSTR raw = nullptr;
    EXPECT_EQ(S_OK, Companion(holder.Get())->getToolTipText(&raw));
    EXPECT_EQ(arena, raw) << "the pointer itself, not a copy";
    EXPECT_EQ(L"Sales by region", ToolTip(holder.Get()));
    holder->put_Height(40);

    ASSERT_EQ(S_OK, holder->CopyTo(target.Get(), VARIANT_TRUE));
    EXPECT_EQ(L"Sales by region", ToolTip(target.Get()));
    EXPECT_TRUE(Equal(holder.Get(), target.Get()));
    Companion(target.Get())->getToolTipText(&raw);
    EXPECT_NE(arena, raw) << "the target owns its copy";

    // Compare: only what differs counts, a tool-tip with its letter case.
    target->put_Height(41);
    EXPECT_FALSE(Equal(holder.Get(), target.Get()));
    ComPtr<ITMWPlaceHolderObjectInstance> clone;
    ASSERT_EQ(S_OK, holder->Clone(VARIANT_TRUE, clone.Put()));
    EXPECT_TRUE(Equal(clone.Get(), holder.Get()));
    Bstr lower(L"sales by region"), empty(L"");
    empty.Reset(SysAllocString(L""));
    clone->put_ToolTipText(lower.Get());
    EXPECT_FALSE(Equal(clone.Get(), holder.Get()));
    Companion(holder.Get())->setToolTipText(nullptr);
    clone->put_ToolTipText(empty.Get());
    EXPECT_TRUE(Equal(clone.Get(), holder.Get())) << "a null tool-tip equals an empty one";

    // The generic interface clones and compares through the placeholder's own.
    ComPtr<ITMWObject> generic;
    ASSERT_EQ(S_OK, holder.As(generic));
    VARIANT_BOOL equal = VARIANT_TRUE;
    ComPtr<ITMWObject> copy;
    ASSERT_EQ(S_OK, generic->Clone(VARIANT_TRUE, copy.Put()));
    EXPECT_EQ(S_OK, generic->Equals(copy.Get(), &equal));
    EXPECT_EQ(VARIANT_TRUE, equal);
    EXPECT_EQ(E_POINTER, holder->CopyTo(nullptr, VARIANT_TRUE));
}

TEST(PlaceHolderTest, ACompanionToolTipIsSavedAndLoadsBackAsTheOwnedCopy) {
    ComPtr<IXMLDOMDocument> document = NewDocument();
    ASSERT_TRUE(document);
    ComPtr<ITMWPlaceHolderObjectInstance> holder = MakePlaceHolder();
    wchar_t arena[] = L"Drill here";
    Companion(holder.Get())->setToolTipText(arena);
    holder->put_OffsetX(-5);
    holder->put_Width(300);
    ComPtr<ITPersistXml> persist;
    ASSERT_EQ(S_OK, holder.As(persist));
    ComPtr<IXMLDOMElement> element = ParsedRoot(document.Get(), kEmptyRoot);
    ASSERT_EQ(S_OK, persist->SaveToXml(element.Get(), 0, nullptr));
    Bstr xml;
    element->get_xml(xml.Put());
    std::wstring text;
    for (const wchar_t* p = xml.CStr(); *p; ++p)
        if (*p != L'\t' && *p != L'\r' && *p != L'\n') text += *p;  // the layout the document adds
    EXPECT_NE(std::wstring::npos, text.find(L"version=\"2\"")) << text;
    EXPECT_NE(std::wstring::npos,
              text.find(L"<OffsetX>-5</OffsetX><OffsetY>0</OffsetY><Width>300</Width><Height>0</Height>"
                        L"<ToolTipText>Drill here</ToolTipText>"))
        << text;
    LPWSTR raw = nullptr;
    Companion(holder.Get())->getToolTipText(&raw);
    EXPECT_EQ(arena, raw) << "saving leaves the current value where it points";

    ComPtr<ITMWPlaceHolderObjectInstance> loaded = MakePlaceHolder();
    ComPtr<ITPersistXml> loader;
    ASSERT_EQ(S_OK, loaded.As(loader));
    ASSERT_EQ(S_OK, loader->LoadFromXml(element.Get(), nullptr));
    EXPECT_EQ(L"Drill here", ToolTip(loaded.Get()));
    EXPECT_TRUE(Equal(loaded.Get(), holder.Get()));
    Companion(loaded.Get())->getToolTipText(&raw);
    ASSERT_NE(nullptr, raw);
    EXPECT_STREQ(L"Drill here", raw);
    EXPECT_NE(arena, raw);

    // A number that does not convert fails the load and names the element.
    ComPtr<IXMLDOMElement> bad =
        ParsedRoot(document.Get(), L"<Page><OffsetX>1</OffsetX><Width>wide</Width></Page>");
    EXPECT_EQ(DISP_E_TYPEMISMATCH, loader->LoadFromXml(bad.Get(), nullptr));
    ComPtr<IErrorInfo> error;
    ASSERT_EQ(S_OK, GetErrorInfo(0, error.Put()));
    Bstr description;
    error->GetDescription(description.Put());
    EXPECT_NE(std::wstring::npos, std::wstring(description.CStr()).find(L"Width")) << description.CStr();
}

TEST(PlaceHolderTest, ANestedPlaceHolderElementLoadsBackThroughItsTypeName) {
    ComPtr<IXMLDOMDocument> document = NewDocument();
    ComPtr<ITMWPlaceHolderObjectInstance> holder = MakePlaceHolder();
    Bstr tip(L"Nested");
    holder->put_ToolTipText(tip.Get());
    holder->put_OffsetY(12);
    ComPtr<ITPersistXml> persist;
    ASSERT_EQ(S_OK, holder.As(persist));
    TestXmlContext context;
    ComPtr<IXMLDOMElement> page = ParsedRoot(document.Get(), kEmptyRoot);
    _xml_util::WriteObjectElement(page.Get(), L"Holder", persist.Get(), &context);
    Bstr xml;
    page->get_xml(xml.Put());
    EXPECT_NE(std::wstring::npos, std::wstring(xml.CStr()).find(L"Marrowind13.PlaceHolderObjectInstance"))
        << xml.CStr();

    TestXmlContext loading;
    ComPtr<ITPersistXml> read;
    _xml_util::ReadObjectElement(page.Get(), L"Holder", read.Put(), nullptr, &loading);
    ASSERT_TRUE(read);
    ComPtr<ITMWPlaceHolderObjectInstance> loaded;
    ASSERT_EQ(S_OK, read.As(loaded));
    EXPECT_TRUE(Equal(loaded.Get(), holder.Get()));
    EXPECT_EQ(L"Nested", ToolTip(loaded.Get()));
}
