#pragma once
// Items for the collection suites, one class per item interface: a number of state, Clone,
// CopyTo, Equals and ClassName over src/base/cloneable.h, error information for the item
// interface and XML persistence. A host serialisation context whose factory makes them.
#include <windows.h>
#include <msxml2.h>

#include <functional>
#include <vector>

#include "comkit/Dispatch.h"
#include "comkit/Object.h"
#include "src/base/cloneable.h"
#include "src/reportobjects/itmwdrawingobjectinstanceimpl.h"
#include "src/base/itmwobjectimpl.h"
#include "src/reportobjects/itmwreportobjectinstanceimpl.h"
#include "src/xml/XmlUtil.h"
#include "src/xml/itxmlserializableimpl.h"
#include "tests/support/FakeObject.h"
#include "vellumark.h"
#include "vellumark_internal.h"

// The test items' own state, reached from any item interface.
struct ITestItemValue : IUnknown {
    virtual HRESULT STDMETHODCALLTYPE GetValue(LONG* value) = 0;
    virtual HRESULT STDMETHODCALLTYPE SetValue(LONG value) = 0;
};
__CRT_UUID_DECL(ITestItemValue, 0x4f1c9a52, 0x6b3e, 0x4d8a, 0x9e, 0x21, 0x7a, 0x55, 0x0c, 0x3d, 0x18, 0x64)

// An item holding this value fails its copies and compares with kItemFailure and an error object.
const LONG kFailingValue = 666;
const HRESULT kItemFailure = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, 0x0301);
extern const wchar_t kItemFailureText[];

// Publishes an error object for iid and returns kItemFailure.
HRESULT FailWithErrorInfo(REFIID iid);

template <class Item>
class TestItemDual;

// The base that implements an item interface's own methods below Clone and its siblings.
struct PlainItem {
    template <class T, class I>
    using Base = TestItemDual<I>;
};

struct ParagraphItem : PlainItem {
    using Item = ITMWRuntimeParagraph;
    static constexpr const wchar_t* kTypeName = L"Test.ParagraphItem";
    static constexpr bool kDispatch = true;
};
// A paragraph item that does not answer IDispatch.
struct BareParagraphItem : PlainItem {
    using Item = ITMWRuntimeParagraph;
    static constexpr const wchar_t* kTypeName = L"Test.BareParagraphItem";
    static constexpr bool kDispatch = false;
};
struct TabStopItem : PlainItem {
    using Item = ITMWTabStop;
    static constexpr const wchar_t* kTypeName = L"Test.TabStopItem";
    static constexpr bool kDispatch = true;
};
struct SectionItem : PlainItem {
    using Item = ITMWSectionInstance;
    static constexpr const wchar_t* kTypeName = L"Test.SectionItem";
    static constexpr bool kDispatch = true;
};
struct ReportObjectItem : PlainItem {
    using Item = ITMWReportObjectInstance;
    static constexpr const wchar_t* kTypeName = L"Test.ReportObjectItem";
    static constexpr bool kDispatch = true;
};
struct ControlItem : PlainItem {
    using Item = ITMWToolbarControlBase;
    static constexpr const wchar_t* kTypeName = L"Test.ControlItem";
    static constexpr bool kDispatch = true;
};
// A drawing item: the drawing interface's methods come first, so Clone and its siblings sit
// at other slots of the item interface.
struct LineItem {
    using Item = ITMWLineObjectInstance;
    static constexpr const wchar_t* kTypeName = L"Test.LineItem";
    static constexpr bool kDispatch = true;
    template <class T, class I>
    using Base = ITMWDrawingObjectInstanceImpl<T, I>;
};


// Counts shared by every kind of test item.
struct TestItemCounts {
    static inline int live = 0;
    static inline int compares = 0;
    // Called with an item's value as its last reference goes, when set.
    static inline std::function<void(LONG)> destroyed;
};

// The item interface's methods beyond Clone, CopyTo, Equals and ClassName, where it has any:
// the test items do not provide them.
template <class Item>
class TestItemDual : public comkit::DualInterface<Item> {};

template <>
class TestItemDual<ITMWToolbarControlBase> : public comkit::DualInterface<ITMWToolbarControlBase> {
public:
#define TEST_ITEM_NOTIMPL(name, type) \
    STDMETHODIMP get_##name(type*) override { return E_NOTIMPL; }
    TEST_ITEM_NOTIMPL(Name, BSTR)
    TEST_ITEM_NOTIMPL(Width, double)
    TEST_ITEM_NOTIMPL(Height, double)
    TEST_ITEM_NOTIMPL(WidthUnit, BSTR)
    TEST_ITEM_NOTIMPL(HeightUnit, BSTR)
    TEST_ITEM_NOTIMPL(Kind, MwToolbarControlKindEnum)
    TEST_ITEM_NOTIMPL(Enabled, VARIANT_BOOL)
    TEST_ITEM_NOTIMPL(Action, BSTR)
    TEST_ITEM_NOTIMPL(DisplayName, BSTR)
    TEST_ITEM_NOTIMPL(ImageName, BSTR)
    TEST_ITEM_NOTIMPL(IsClientSide, VARIANT_BOOL)
    TEST_ITEM_NOTIMPL(StyleClassName, BSTR)
#undef TEST_ITEM_NOTIMPL
    STDMETHODIMP put_Name(LPWSTR) override { return E_NOTIMPL; }
    STDMETHODIMP put_Width(double) override { return E_NOTIMPL; }
    STDMETHODIMP put_Height(double) override { return E_NOTIMPL; }
    STDMETHODIMP put_WidthUnit(LPWSTR) override { return E_NOTIMPL; }
    STDMETHODIMP put_HeightUnit(LPWSTR) override { return E_NOTIMPL; }
    STDMETHODIMP put_Kind(MwToolbarControlKindEnum) override { return E_NOTIMPL; }
    STDMETHODIMP put_Enabled(VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP put_Action(LPWSTR) override { return E_NOTIMPL; }
    STDMETHODIMP put_DisplayName(LPWSTR) override { return E_NOTIMPL; }
    STDMETHODIMP put_ImageName(LPWSTR) override { return E_NOTIMPL; }
    STDMETHODIMP put_IsClientSide(VARIANT_BOOL) override { return E_NOTIMPL; }
    STDMETHODIMP put_StyleClassName(LPWSTR) override { return E_NOTIMPL; }
    STDMETHODIMP GetWidthAndUnit(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP GetHeightAndUnit(BSTR*) override { return E_NOTIMPL; }
};

// A report-object item carries the common record; it has no text of its own.
template <>
class TestItemDual<ITMWReportObjectInstance>
    : public ITMWReportObjectInstanceImpl<void, mwObjectInstanceKindFieldObject, ITMWReportObjectInstance> {
public:
    HRESULT GetObjectTextCopy(BSTR*) override { return E_NOTIMPL; }
    HRESULT GetObjectTextPointer(LPWSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP CanBeDrillDown(VARIANT_BOOL*) override { return E_NOTIMPL; }
};

#define TEST_ITEM_STUB_GET(name, type) \
    STDMETHODIMP get_##name(type*) override { return E_NOTIMPL; }
#define TEST_ITEM_STUB_PROP(name, type) \
    TEST_ITEM_STUB_GET(name, type)      \
    STDMETHODIMP put_##name(type) override { return E_NOTIMPL; }

template <>
class TestItemDual<ITMWSectionInstance> : public comkit::DualInterface<ITMWSectionInstance> {
public:
    TEST_ITEM_STUB_PROP(OffsetInPageX, LONG)
    TEST_ITEM_STUB_PROP(OffsetInPageY, LONG)
    TEST_ITEM_STUB_PROP(Width, LONG)
    TEST_ITEM_STUB_PROP(Height, LONG)
    TEST_ITEM_STUB_PROP(BackgroundColor, OLE_COLOR)
    TEST_ITEM_STUB_PROP(Kind, QvAreaSectionKindEnum)
    TEST_ITEM_STUB_GET(GroupTreeNodeID, ITMWGroupTreeNodeID*)
    STDMETHODIMP put_GroupTreeNodeID(ITMWGroupTreeNodeID*) override { return E_NOTIMPL; }
    TEST_ITEM_STUB_PROP(EnableUnderlaySection, VARIANT_BOOL)
    TEST_ITEM_STUB_GET(ReportObjectInstances, ITMWReportObjectInstances*)
    STDMETHODIMP put_ReportObjectInstances(ITMWReportObjectInstances*) override { return E_NOTIMPL; }
    TEST_ITEM_STUB_PROP(StyleSheetName, BSTR)
    TEST_ITEM_STUB_PROP(SectionName, BSTR)
    TEST_ITEM_STUB_PROP(OverriddenInfo, LONG)
    STDMETHODIMP IsPropertyOverridden(MwOverriddenPropertyEnum, VARIANT_BOOL*) override { return E_NOTIMPL; }
    TEST_ITEM_STUB_PROP(Highlight, VARIANT_BOOL)
    TEST_ITEM_STUB_PROP(GroupNamePath, BSTR)
};
#undef TEST_ITEM_STUB_PROP
#undef TEST_ITEM_STUB_GET

template <>
class TestItemDual<ITMWTabStop> : public comkit::DualInterface<ITMWTabStop> {
public:
    STDMETHODIMP get_XOffset(LONG*) override { return E_NOTIMPL; }
    STDMETHODIMP put_XOffset(LONG) override { return E_NOTIMPL; }
    STDMETHODIMP get_Alignment(QvAlignmentEnum*) override { return E_NOTIMPL; }
    STDMETHODIMP put_Alignment(QvAlignmentEnum) override { return E_NOTIMPL; }
};

template <>
class TestItemDual<ITMWRuntimeParagraph> : public comkit::DualInterface<ITMWRuntimeParagraph> {
public:
    STDMETHODIMP get_IndentAndSpacingFormat(ITMWIndentAndSpacingFormat**) override { return E_NOTIMPL; }
    STDMETHODIMP put_IndentAndSpacingFormat(ITMWIndentAndSpacingFormat*) override { return E_NOTIMPL; }
    STDMETHODIMP get_HorizontalAlignment(QvAlignmentEnum*) override { return E_NOTIMPL; }
    STDMETHODIMP put_HorizontalAlignment(QvAlignmentEnum) override { return E_NOTIMPL; }
    STDMETHODIMP get_TextLines(ITMWTextLines**) override { return E_NOTIMPL; }
    STDMETHODIMP put_TextLines(ITMWTextLines*) override { return E_NOTIMPL; }
    STDMETHODIMP get_TabStops(ITMWTabStops**) override { return E_NOTIMPL; }
    STDMETHODIMP put_TabStops(ITMWTabStops*) override { return E_NOTIMPL; }
    STDMETHODIMP get_RightToLeftReading(VARIANT_BOOL*) override { return E_NOTIMPL; }
    STDMETHODIMP put_RightToLeftReading(VARIANT_BOOL) override { return E_NOTIMPL; }
};

template <class Traits>
class CTestItem : public comkit::SupportErrorInfoFor<typename Traits::Item>,
                  public Cloneable<CTestItem<Traits>,
                                   typename Traits::template Base<CTestItem<Traits>, typename Traits::Item>,
                                   typename Traits::Item>,
                  public ITMWObjectImpl<CTestItem<Traits>, typename Traits::Item>,
                  public ITXmlSerializableImpl<CTestItem<Traits>>,
                  public ITestItemValue,
                  public comkit::ObjectRoot {
public:
    using Item = typename Traits::Item;
    static const comkit::InterfaceEntry kInterfaces[];
    static const wchar_t* XmlTypeName() { return Traits::kTypeName; }

    CTestItem() { ++TestItemCounts::live; }
    ~CTestItem() {
        --TestItemCounts::live;
        if (TestItemCounts::destroyed) TestItemCounts::destroyed(value_);
    }

    STDMETHODIMP GetValue(LONG* value) override { return *value = value_, S_OK; }
    STDMETHODIMP SetValue(LONG value) override { return value_ = value, S_OK; }

    HRESULT CopyOrCompare(Item* other, VARIANT_BOOL, VARIANT_BOOL* result, CopyOrCompareMode mode) override {
        HRESULT hr = BeginCopyOrCompare(other, result, mode);
        if (FAILED(hr)) return hr;
        if (mode == kCompare) ++TestItemCounts::compares;
        if (value_ == kFailingValue) return FailWithErrorInfo(__uuidof(Item));
        comkit::ComPtr<ITestItemValue> theirs;
        if (FAILED(other->QueryInterface(__uuidof(ITestItemValue), theirs.PutVoid()))) {
            if (mode == kCopy) return E_NOINTERFACE;
            *result = VARIANT_FALSE;
            return S_OK;
        }
        if (mode == kCopy) return theirs->SetValue(value_);
        LONG value = 0;
        hr = theirs->GetValue(&value);
        if (SUCCEEDED(hr) && value != value_) *result = VARIANT_FALSE;
        return hr;
    }

    void Serialize(IXMLDOMElement* element, bool load, ITPersistXmlContext* context) override {
        if (load) {
            _xml_util::ReadLongElement(element, L"Value", &value_);
        } else {
            _xml_util::WriteVersion(element, context, L"2");
            _xml_util::WriteLongElement(element, L"Value", value_);
        }
    }

private:
    LONG value_ = 0;
};

// The item without IDispatch lists ITestItemValue a second time in IDispatch's place.
template <class Traits>
const comkit::InterfaceEntry CTestItem<Traits>::kInterfaces[] = {
    comkit::Expose<CTestItem<Traits>, Item>(),
    Traits::kDispatch ? comkit::Expose<CTestItem<Traits>, IDispatch, Item>()
                      : comkit::Expose<CTestItem<Traits>, ITestItemValue>(),
    comkit::Expose<CTestItem<Traits>, ITPersistXml>(),
    comkit::Expose<CTestItem<Traits>, ISupportErrorInfo>(),
    comkit::Expose<CTestItem<Traits>, ITMWObject>(),
    comkit::Expose<CTestItem<Traits>, ITestItemValue>(),
    {nullptr, nullptr},
};

// A new item through its creation function, held by its item interface.
template <class Traits>
comkit::ComPtr<typename Traits::Item> MakeItem(LONG value) {
    comkit::ComObject<CTestItem<Traits>>* raw = nullptr;
    if (FAILED(comkit::ComObject<CTestItem<Traits>>::Create(&raw))) return {};
    comkit::ComPtr<typename Traits::Item> item(static_cast<typename Traits::Item*>(raw));
    raw->SetValue(value);
    return item;
}

// The value of a test item; -1 for null.
LONG ValueOf(IUnknown* item);

// The values of a collection's items in index order; -1 for a null entry.
template <class Item, class Collection>
std::vector<LONG> ValuesOf(Collection* c) {
    LONG count = 0;
    c->get_Count(&count);
    std::vector<LONG> values;
    for (LONG i = 0; i < count; ++i) {
        comkit::ComPtr<Item> item;
        c->get_Item(i, item.Put());
        values.push_back(ValueOf(item.Get()));
    }
    return values;
}
// The reference count of an object, read by an AddRef and Release pair.
ULONG RefCountOf(IUnknown* object);

// A host's serialisation context: no ids, no flags, and a factory for the test items. It lives
// on the heap: the last release deletes it.
class CTestXmlContext : public test::FakeObject<ITPersistXmlContext, ITPersistXmlContextEx, ITPersistXmlFactory> {
public:
    static comkit::ComPtr<ITPersistXmlContext> Create();

    STDMETHODIMP FindObject(LONG id, IUnknown** object) override;
    STDMETHODIMP RegisterObject(LONG id, IUnknown* object) override;

    STDMETHODIMP GetObjectId(IUnknown* object, LONG* id) override;
    STDMETHODIMP GetFlags(ULONG* flags) override;
    STDMETHODIMP GetObjectFactory(ITPersistXmlFactory** factory) override;
    STDMETHODIMP GetContentId(IUnknown* object, LONG* contentId) override;
    STDMETHODIMP GetObjectByContentId(LONG contentId, IUnknown** object) override;
    STDMETHODIMP BindObject(LONG id, IUnknown* object) override;
    STDMETHODIMP GetVersion(BSTR* version) override;
    STDMETHODIMP SetVersion(BSTR version) override;

    STDMETHODIMP CreateObject(LPCWSTR typeName, LPCWSTR version, REFIID riid, void** out) override;

private:
    CTestXmlContext() = default;
    ~CTestXmlContext() override = default;
    void LastReleased() override { delete this; }
};

// A case of the typed collection suites: the collection class, its interface, and the traits
// of its test item.
template <class C, class CollI, class Traits>
struct Case {
    using Class = C;
    using Coll = CollI;
    using ItemTraits = Traits;
    using Item = typename Traits::Item;
};
