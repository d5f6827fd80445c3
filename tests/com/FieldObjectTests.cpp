// Field objects and field objects in a grid through COM activation: the common record's
// accessors, the object text built from the field strings, copy, compare and clone, and the
// report-part bookmark queries.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "OutsideComponents.h"
#include "richerror.h"
#include "tests/com/ReportObjectSupport.h"
#include "tests/com/XmlSupport.h"
#include "tests/support/StandInFactory.h"
#include "tests/support/StringList.h"
#include "tests/support/TestSupport.h"
#include "vellumark.h"
#include "vellumark_internal.h"
#include "tests/support/FakeObject.h"

using test::Bstr;
using test::ComPtr;
using reportobjects::As;
using reportobjects::Equal;
using reportobjects::Text;
using test::StringList;

namespace {

// Creates field objects by class ID, sets their state through COM interfaces and checks what comes
// back. The object's main interface copies strings in and out, while the companion interfaces
// reached with As pass raw pointers, so a test has to keep its StringList or buffer alive for as
// long as the object may read it. Text and the string collection are built on demand, so the order
// of calls is part of what is tested: whether a read comes before or after a new list, a clone or
// a compare changes the result. Equal and Text wrap the compare and the text query for the
// assertions. The last test works on saved XML instead, damaging one value and loading the result.
ComPtr<ITMWFieldObjectInstance> NewField() { return test::Create<ITMWFieldObjectInstance>(CLSID_FieldObjectInstance); }
ComPtr<ITMWFieldObjectInstanceInGrid> NewFieldInGrid() {
    return test::Create<ITMWFieldObjectInstanceInGrid>(CLSID_FieldObjectInstanceInGrid);
}

// Gives null when either class cannot be created, so tests that depend on the bookmark assert the
// result first. An empty part name still yields a bookmark with an ID; a bookmark without an ID
// has to be created directly.
ComPtr<ITMWReportPartBookmark> NewBookmark(const wchar_t* partName) {
    auto bookmark = test::Create<ITMWReportPartBookmark>(outside::CLSID_ReportPartBookmark);
    auto id = test::Create<ITMWReportPartID>(outside::CLSID_ReportPartID);
    if (!bookmark || !id) return nullptr;
    Bstr name(partName);
    id->put_Name(name.Get());
    // The local reference to the ID ends at the return, so the name stays readable later only
    // through the reference the bookmark keeps.
    bookmark->put_ReportPartID(id.Get());
    return bookmark;
}

// The value type decides how the node list becomes text: string and persistent memo join the nodes
// with CR LF, while the other types listed here take the first node alone.
TEST(FieldObject, BuildsItsTextFromTheFieldStrings) {
    struct Case {
        const char* name;
        QbFieldValueTypeEnum type;
        std::vector<const wchar_t*> strings;
        const wchar_t* expected;
    };
    // Separators go between nodes, not between non-empty strings. Three nodes give two line
    // breaks, so a null in the middle leaves "a", two breaks and "c", and an empty first node
    // still leaves its break before "b". A type that takes the first node gives empty text when
    // that node is null; it does not move on to "b".
    const Case cases[] = {
        {"string: every node, null ones still separated", qbFieldValueTypeString, {L"a", nullptr, L"c"}, L"a\r\n\r\nc"},
        {"transient memo: the first node only", qbFieldValueTypeTransientMemo, {L"a", nullptr, L"c"}, L"a"},
        {"persistent memo: every node", qbFieldValueTypePersistentMemo, {L"a", nullptr, L"c"}, L"a\r\n\r\nc"},
        {"persistent memo, one node: no line break", qbFieldValueTypePersistentMemo, {L"only"}, L"only"},
        {"string, empty first node", qbFieldValueTypeString, {L"", L"b"}, L"\r\nb"},
        {"unknown type, null first node", qbFieldValueTypeUnknown, {nullptr, L"b"}, L""},
        {"number: the first node", qbFieldValueTypeNumber, {L"12.5", L"x"}, L"12.5"},
        {"no list", qbFieldValueTypeString, {}, L""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto field = NewField();
        ASSERT_TRUE(field);
        auto companion = As<ITMWFieldObjectInstanceEx>(field.Get());
        auto recordEx = As<ITMWReportObjectInstanceEx>(field.Get());
        ASSERT_TRUE(companion && recordEx);
        // The object keeps the pointer to this list's head rather than a copy of the nodes, as the
        // last check in the loop shows, so the list has to live through the reads below.
        StringList list(c.strings);
        ASSERT_EQ(S_OK, field->put_FieldValueType(c.type));
        ASSERT_EQ(S_OK, companion->setFieldStrings(list.Head()));
        EXPECT_EQ(std::wstring(c.expected), Text(field.Get()));
        LPWSTR first = nullptr, second = nullptr;
        ASSERT_EQ(S_OK, recordEx->GetObjectText(&first));
        ASSERT_EQ(S_OK, recordEx->GetObjectText(&second));
        EXPECT_STREQ(c.expected, first);
        // With two LPWSTR values EXPECT_EQ compares addresses, where EXPECT_STREQ compares
        // characters. The buffer is borrowed from the object and so is not freed here.
        EXPECT_EQ(first, second) << "the companion hands out the object's own buffer";
        _MWStringListNode* head = nullptr;
        EXPECT_EQ(S_OK, companion->getFieldStrings(&head));
        EXPECT_EQ(list.Head(), head);
    }
}

// Emptiness is what marks the text as not yet built. The first read finds no list and leaves the
// text empty, the next builds "first", and from then on a new list no longer reaches the text.
TEST(FieldObject, ANonEmptyTextStaysAndAnEmptyOneIsBuiltAgain) {
    auto field = NewField();
    auto companion = As<ITMWFieldObjectInstanceEx>(field.Get());
    ASSERT_TRUE(companion);
    StringList first({L"first"}), second({L"second"});

    EXPECT_EQ(L"", Text(field.Get())) << "no list yet";
    companion->setFieldStrings(first.Head());
    EXPECT_EQ(L"first", Text(field.Get())) << "an empty text is built again";
    companion->setFieldStrings(second.Head());
    // The type is changed as well as the list, to show that neither setter drops a text that has
    // been built.
    field->put_FieldValueType(qbFieldValueTypeString);
    EXPECT_EQ(L"first", Text(field.Get())) << "a built text never changes";
}

// The object is freshly made and otherwise unused, so E_POINTER has to come from the check of the
// out pointer and not from some state of the object.
TEST(FieldObject, NullOutPointersAreRefused) {
    auto field = NewField();
    auto ex = As<ITMWReportObjectInstanceEx>(field.Get());
    auto fieldEx = As<ITMWFieldObjectInstanceEx>(field.Get());
    ASSERT_TRUE(ex && fieldEx);
    EXPECT_EQ(E_POINTER, field->GetObjectText(nullptr));
    EXPECT_EQ(E_POINTER, ex->GetObjectText(nullptr));
    EXPECT_EQ(E_POINTER, field->CanBeDrillDown(nullptr));
    EXPECT_EQ(E_POINTER, field->IsPropertyOverridden(mwOverriddenPropertyVisible, nullptr));
    EXPECT_EQ(E_POINTER, field->HasHyperLink(nullptr));
    EXPECT_EQ(E_POINTER, field->HasReportPartBookmark(nullptr));
    EXPECT_EQ(E_POINTER, field->HasReportPartDrilldown(nullptr));
    EXPECT_EQ(E_POINTER, field->get_ClassName(nullptr));
    EXPECT_EQ(E_POINTER, field->get_OffsetX(nullptr));
    EXPECT_EQ(E_POINTER, field->get_Visible(nullptr));
    EXPECT_EQ(E_POINTER, field->get_ToolTipText(nullptr));
    EXPECT_EQ(E_POINTER, field->get_Border(nullptr));
    EXPECT_EQ(E_POINTER, field->get_FieldStrings(nullptr));
    EXPECT_EQ(E_POINTER, field->get_RawData(nullptr));
    EXPECT_EQ(E_POINTER, field->get_FieldFormat(nullptr));
    EXPECT_EQ(E_POINTER, ex->getToolTipText(nullptr));
    EXPECT_EQ(E_POINTER, fieldEx->getFieldStrings(nullptr));
    // The object to compare with is valid, which leaves the null result pointer as the sole reason
    // to refuse.
    EXPECT_EQ(E_POINTER, field->Equals(field.Get(), nullptr));
    EXPECT_EQ(E_POINTER, field->Clone(VARIANT_TRUE, nullptr));
}

// The overridden info is a bit mask, and a property is looked up by its own bit: 0x01 visible,
// 0x08 horizontal alignment, 0x10 rotation, 0x20 style sheet name, 0x40 vertical alignment.
TEST(FieldObject, IsPropertyOverriddenReadsItsFiveBits) {
    struct Case {
        LONG info;
        MwOverriddenPropertyEnum property;
        VARIANT_BOOL expected;
    };
    // The value ~0x20 sets all bits except the style sheet one, so VARIANT_FALSE there shows that
    // neighbouring bits do not leak in. The value -1 sets all bits, so VARIANT_FALSE there comes
    // from the property itself not being recognised, not from a clear bit.
    const Case cases[] = {
        {0x40, mwOverriddenPropertyVerticalAlignment, VARIANT_TRUE},
        {0x40, mwOverriddenPropertyVisible, VARIANT_FALSE},
        {0x01, mwOverriddenPropertyVisible, VARIANT_TRUE},
        {0x08, mwOverriddenPropertyHorizontalAlignment, VARIANT_TRUE},
        {0x10, mwOverriddenPropertyRotation, VARIANT_TRUE},
        {0x20, mwOverriddenPropertyStyleSheetName, VARIANT_TRUE},
        {~0x20, mwOverriddenPropertyStyleSheetName, VARIANT_FALSE},
        // Values the record does not interpret are never overridden.
        {-1, mwOverriddenPropertyEnableUnderlaySection, VARIANT_FALSE},
        {-1, mwOverriddenPropertyFont, VARIANT_FALSE},
        {-1, static_cast<MwOverriddenPropertyEnum>(99), VARIANT_FALSE},
    };
    auto field = NewField();
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "info " << c.info << ", property " << c.property);
        field->put_OverriddenInfo(c.info);
        // Starts as the opposite of the expected answer, so a call that returns S_OK without
        // writing its result fails the check.
        VARIANT_BOOL result = c.expected == VARIANT_TRUE ? VARIANT_FALSE : VARIANT_TRUE;
        EXPECT_EQ(S_OK, field->IsPropertyOverridden(c.property, &result));
        EXPECT_EQ(c.expected, result);
    }
}

// VARIANT_TRUE is -1, so the value 1 tells the two kinds of setter apart: one compares with
// VARIANT_TRUE and takes 1 as false, the other tests for nonzero and takes it as true. Replacing
// one test with the other changes what callers that pass a C++ true get.
TEST(FieldObject, BooleansStoreAsTheirSettersSay) {
    auto field = NewField();
    VARIANT_BOOL value = VARIANT_FALSE;
    field->put_Highlight(1);
    field->get_Highlight(&value);
    EXPECT_EQ(VARIANT_FALSE, value) << "Highlight stores only VARIANT_TRUE";
    field->put_HasObjectEnded(1);
    field->get_HasObjectEnded(&value);
    EXPECT_EQ(VARIANT_FALSE, value) << "HasObjectEnded stores only VARIANT_TRUE";
    field->put_Visible(VARIANT_FALSE);
    // VARIANT_FALSE is stored just before, so a true reading must come from this 1 and not from a
    // default. The getter then answers VARIANT_TRUE, not the 1 that was passed.
    field->put_Visible(1);
    field->get_Visible(&value);
    EXPECT_EQ(VARIANT_TRUE, value) << "Visible stores any nonzero value";
    field->put_IsConstantField(2);
    field->get_IsConstantField(&value);
    EXPECT_EQ(VARIANT_TRUE, value);
}

// A string property can be set in two ways: the companion setter stores the caller's pointer as
// the current value, and the main setter stores a copy that the object owns. The object has to
// tell the two apart, because it may free its own copy but not the caller's buffer.
TEST(FieldObject, StringsAreHeldAsOwnedCopyAndCurrentValue) {
    auto field = NewField();
    auto ex = As<ITMWReportObjectInstanceEx>(field.Get());
    ASSERT_TRUE(ex);
    // A stack array, so an attempt by the object to free it would be an error, and it has to
    // outlive the reads that go through the stored pointer.
    wchar_t arena[] = L"from the arena";
    ASSERT_EQ(S_OK, ex->setToolTipText(arena));
    LPWSTR raw = nullptr;
    ex->getToolTipText(&raw);
    EXPECT_EQ(arena, raw) << "the companion stores the caller's pointer";
    Bstr copy;
    ASSERT_EQ(S_OK, field->get_ToolTipText(copy.Put()));
    EXPECT_STREQ(arena, copy.Get());
    // Compares addresses: the main getter allocates a new BSTR for the caller even when the
    // current value is a borrowed pointer.
    EXPECT_NE(arena, copy.Get());
    ASSERT_EQ(S_OK, field->put_ToolTipText(nullptr));
    ASSERT_EQ(S_OK, field->get_ToolTipText(copy.Put()));
    // A null that was put comes back as null, not as an empty string, and it replaces the borrowed
    // value set through the companion.
    EXPECT_EQ(nullptr, copy.Get());
    EXPECT_STREQ(L"from the arena", arena) << "the caller's string is not touched";

    Bstr name(L"Field1");
    field->put_ReportObjectName(name.Get());
    LPWSTR owned = nullptr;
    ex->getReportObjectName(&owned);
    // The argument is the very buffer the setter is about to replace. Freeing the old string
    // before copying the new one would read freed memory, so the setter has to notice that the
    // pointers are the same.
    ASSERT_EQ(S_OK, field->put_ReportObjectName(owned)) << "its own owned copy given back";
    LPWSTR after = nullptr;
    ex->getReportObjectName(&after);
    EXPECT_EQ(owned, after) << "the owned copy is kept, not freed and copied";
    EXPECT_STREQ(L"Field1", after);

    VARIANT_BOOL has = VARIANT_TRUE;
    Bstr empty(L"");
    // An empty link counts as no link. The result variable starts as VARIANT_TRUE so that the
    // answer has to be written.
    field->put_HyperLink(empty.Get());
    field->HasHyperLink(&has);
    EXPECT_EQ(VARIANT_FALSE, has);
}

TEST(FieldObject, RawDataIsCopiedInAndOut) {
    auto field = NewField();
    VARIANT value;
    V_VT(&value) = VT_BSTR;
    V_BSTR(&value) = SysAllocString(L"raw");
    ASSERT_EQ(S_OK, field->put_RawData(value));
    // Clearing the source frees its BSTR before the object is read, so the later read succeeds
    // only if the object made a copy of its own.
    VariantClear(&value);
    // A vtable caller's out VARIANT need not be initialised.
    VARIANT out;
    std::memset(&out, 0xAB, sizeof out);
    // Marks the garbage as a BSTR, so a getter that cleared the out VARIANT before filling it
    // would pass a wild pointer to SysFreeString. The getter has to overwrite the old contents
    // without looking at them.
    V_VT(&out) = VT_BSTR;
    ASSERT_EQ(S_OK, field->get_RawData(&out));
    ASSERT_EQ(VT_BSTR, V_VT(&out));
    EXPECT_STREQ(L"raw", V_BSTR(&out));
    VariantClear(&out);
}

TEST(FieldObject, BorderAndBookmarkAreSharedNotCopied) {
    auto field = NewField();
    auto bookmark = NewBookmark(L"part");
    ASSERT_TRUE(bookmark);
    ASSERT_EQ(S_OK, field->put_ReportPartBookmark(bookmark.Get()));
    // Putting the same bookmark again must leave the count unchanged: the reference for the new
    // value is balanced by the release of the old one.
    ASSERT_EQ(S_OK, field->put_ReportPartBookmark(bookmark.Get()));
    ComPtr<ITMWReportPartBookmark> held;
    field->get_ReportPartBookmark(held.Put());
    EXPECT_EQ(bookmark.Get(), held.Get());
    // The getter gave this pointer a reference of its own, which would raise the count checked
    // next from 2 to 3.
    held.Reset();
    // AddRef returns the count after adding, so one is taken off to get the count before the
    // probe. The Release below balances the probe.
    EXPECT_EQ(2u, bookmark->AddRef() - 1) << "one reference of the test's, one of the object's";
    bookmark->Release();
}

TEST(FieldObject, HasReportPartBookmarkNeedsTheFlagAndANamedPart) {
    struct Case {
        const char* name;
        bool flag;
        bool withBookmark;
        const wchar_t* partName;  // null: a bookmark without a report-part ID
        VARIANT_BOOL expected;
    };
    // The flag is needed but not enough: the answer also takes a bookmark, an ID on it and a name
    // that is not empty. The rows take these away one at a time, and the missing parts give
    // VARIANT_FALSE with S_OK rather than an error.
    const Case cases[] = {
        {"flag clear", false, true, L"part", VARIANT_FALSE},
        {"flag set, named part", true, true, L"part", VARIANT_TRUE},
        {"flag set, empty name", true, true, L"", VARIANT_FALSE},
        {"flag set, no bookmark", true, false, L"part", VARIANT_FALSE},
        {"flag set, no part ID", true, true, nullptr, VARIANT_FALSE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The bookmark and drill-down queries follow the same rule on the same bookmark but read
        // separate flags, so each row runs once for either query on a new object.
        for (bool drilldown : {false, true}) {
            auto field = NewField();
            ComPtr<ITMWReportPartBookmark> bookmark =
                c.partName ? NewBookmark(c.partName) : test::Create<ITMWReportPartBookmark>(outside::CLSID_ReportPartBookmark);
            ASSERT_TRUE(bookmark);
            if (c.withBookmark) field->put_ReportPartBookmark(bookmark.Get());
            VARIANT_BOOL result = VARIANT_TRUE;
            if (drilldown) {
                field->put_HasPartsDrilldown(c.flag ? VARIANT_TRUE : VARIANT_FALSE);
                EXPECT_EQ(S_OK, field->HasReportPartDrilldown(&result));
                EXPECT_EQ(c.expected, result) << "drill-down";
                // Only the drill-down flag was put on this object, so the bookmark query must
                // still say no, even in the row where the drill-down query says yes.
                field->HasReportPartBookmark(&result);
                EXPECT_EQ(VARIANT_FALSE, result) << "the bookmark flag is a flag of its own";
            } else {
                field->put_HasBookmark(c.flag ? VARIANT_TRUE : VARIANT_FALSE);
                EXPECT_EQ(S_OK, field->HasReportPartBookmark(&result));
                EXPECT_EQ(c.expected, result) << "bookmark";
            }
        }
    }
}

// A report-part ID whose Name fails with an error object of its own.
class FailingPartID : public test::FakeObject<ITMWReportPartID> {
public:
    // A code from the interface-specific facility, so finding the same value at the caller shows
    // that the HRESULT was passed on and not replaced by a general failure.
    static constexpr HRESULT kFailure = MAKE_HRESULT(SEVERITY_ERROR, FACILITY_ITF, 0x0777);
    STDMETHODIMP Clone(VARIANT_BOOL, ITMWReportPartID**) override { return E_NOTIMPL; }
    STDMETHODIMP Equals(ITMWReportPartID*, VARIANT_BOOL*) override { return E_NOTIMPL; }
    // Sets the thread's error object before returning the failure, as COM callers expect, so that
    // the caller can collect it and keep it as the inner error.
    STDMETHODIMP get_Name(BSTR* pVal) override {
        *pVal = nullptr;
        test::SetThreadError(L"the part ID is broken");
        return kFailure;
    }
    STDMETHODIMP put_Name(BSTR) override { return E_NOTIMPL; }
    STDMETHODIMP get_DataContext(BSTR*) override { return E_NOTIMPL; }
    STDMETHODIMP put_DataContext(BSTR) override { return E_NOTIMPL; }
};

TEST(FieldObject, AFailingReportPartIDIsReturnedWithItsErrorAsInnerError) {
    FailingPartID id;
    auto bookmark = test::Create<ITMWReportPartBookmark>(outside::CLSID_ReportPartBookmark);
    ASSERT_TRUE(bookmark);
    bookmark->put_ReportPartID(&id);
    auto field = NewField();
    field->put_ReportPartBookmark(bookmark.Get());
    field->put_HasBookmark(VARIANT_TRUE);
    VARIANT_BOOL result = VARIANT_TRUE;
    EXPECT_EQ(FailingPartID::kFailure, field->HasReportPartBookmark(&result));
    // The out value is written on the failing path too: it started as VARIANT_TRUE and must not be
    // left that way.
    EXPECT_EQ(VARIANT_FALSE, result);

    ComPtr<IErrorInfo> info;
    // GetErrorInfo hands over the thread's error object and clears it, so it is fetched once and
    // both levels of the error are reached from this pointer.
    ASSERT_EQ(S_OK, GetErrorInfo(0, info.Put()));
    ComPtr<IRichErrorObject> rich, inner;
    ASSERT_EQ(S_OK, info.As(rich));
    Bstr file, description, innerDescription;
    rich->get_SourceFile(file.Put());
    rich->get_Description(description.Put());
    EXPECT_GT(SysStringLen(file.Get()), 0u) << "the error names where it was raised";
    long line = 0;
    rich->get_Line(&line);
    EXPECT_GT(line, 0);
    EXPECT_STREQ(L"the part ID is broken", description.Get());
    // The outer error repeats the inner description and adds its own source file and line. The
    // inner object is checked separately because the matching text alone would not show that it
    // was kept.
    ASSERT_EQ(S_OK, rich->get_InnerError(inner.Put()));
    ASSERT_TRUE(inner) << "the ID's own error is kept";
    inner->get_Description(innerDescription.Put());
    EXPECT_STREQ(L"the part ID is broken", innerDescription.Get());
    // The part ID lives on the stack, so the bookmark that refers to it must be let go before the
    // ID's scope ends. The field holds a reference to the bookmark and therefore goes first.
    field.Reset();
    bookmark.Reset();
}

// A field object with a field format, strings and raw data (and a font colour and border
// where the formatting classes are registered).
ComPtr<ITMWFieldObjectInstance> RichField(StringList& list) {
    auto field = NewField();
    auto companion = As<ITMWFieldObjectInstanceEx>(field.Get());
    Bstr name(L"Customer.Name"), objectName(L"Field7");
    field->put_FieldName(name.Get());
    field->put_ReportObjectName(objectName.Get());
    field->put_OffsetX(120);
    field->put_Width(2400);
    field->put_FieldValueType(qbFieldValueTypeString);
    field->put_AllowClipping(VARIANT_TRUE);
    // The list comes in by reference because the object keeps pointers to its nodes; the caller
    // owns it and must keep it alive while the field may still read it.
    companion->setFieldStrings(list.Head());
    auto format = test::Create<ITMWFieldFormat>(outside::CLSID_FieldFormat);
    if (format) format->put_Kind(3);
    field->put_FieldFormat(format.Get());
    VARIANT raw;
    V_VT(&raw) = VT_I4;
    V_I4(&raw) = 42;
    field->put_RawData(raw);
    // The temporary bookmark pointer is released at the end of this statement, and the field's own
    // reference keeps the bookmark alive.
    field->put_ReportPartBookmark(NewBookmark(L"part").Get());
    CLSID clsid;
    // A ProgID that is not registered fails the lookup, and the property then stays unset, so
    // tests using this object also run where the formatting classes are absent.
    if (SUCCEEDED(CLSIDFromProgID(L"Marrowind.RuntimeFontColor", &clsid)))
        field->put_FontColor(test::Create<ITMWRuntimeFontColor>(clsid).Get());
    if (SUCCEEDED(CLSIDFromProgID(L"Marrowind.RuntimeBorder", &clsid)))
        field->put_Border(test::Create<ITMWRuntimeBorder>(clsid).Get());
    return field;
}

TEST(FieldObject, AClonedFieldObjectEqualsItsSource) {
    // Runs deep and shallow copies with the string collection built and not built beforehand,
    // because a copy that finds no collection has to take the strings from the node list.
    for (bool collectionBuilt : {false, true}) {
        for (VARIANT_BOOL deep : {VARIANT_TRUE, VARIANT_FALSE}) {
            SCOPED_TRACE(testing::Message() << (collectionBuilt ? "collection built" : "collection not built")
                                            << (deep ? ", deep" : ", shallow"));
            StringList list({L"x", L"y"});
            auto field = RichField(list);
            ASSERT_TRUE(field);
            ComPtr<StringCollection> strings;
            // Reading the property is what builds the collection. Without this read, the clone
            // below starts from the node list alone.
            if (collectionBuilt) field->get_FieldStrings(strings.Put());

            ComPtr<ITMWReportObjectInstance> clone;
            ASSERT_EQ(S_OK, field->Clone(deep, clone.Put()));
            auto cloned = As<ITMWFieldObjectInstance>(clone.Get());
            ASSERT_TRUE(cloned);
            // Asked in both directions because the object on the left runs the compare, and the
            // two sides need not apply the same rules.
            EXPECT_TRUE(Equal(field.Get(), clone.Get()));
            EXPECT_TRUE(Equal(clone.Get(), field.Get()));

            ComPtr<StringCollection> mine, theirs;
            field->get_FieldStrings(mine.Put());
            cloned->get_FieldStrings(theirs.Put());
            LONG count = 0;
            ASSERT_TRUE(theirs);
            theirs->get_Count(&count);
            EXPECT_EQ(2, count);
            // For a shallow copy !deep is true and the two pointers must be the same; for a deep
            // copy it is false and they must differ. The field format below follows the same rule.
            EXPECT_EQ(!deep, mine.Get() == theirs.Get()) << "a shallow copy shares the collection";
            ComPtr<ITMWFieldFormat> format, clonedFormat;
            field->get_FieldFormat(format.Put());
            cloned->get_FieldFormat(clonedFormat.Put());
            ASSERT_TRUE(clonedFormat);
            EXPECT_EQ(!deep, format.Get() == clonedFormat.Get());
            VARIANT raw;
            VariantInit(&raw);
            cloned->get_RawData(&raw);
            EXPECT_EQ(VT_I4, V_VT(&raw));
            EXPECT_EQ(42, V_I4(&raw));
            Bstr name;
            cloned->get_FieldName(name.Put());
            EXPECT_STREQ(L"Customer.Name", name.Get()) << "the copy goes on after the field strings";
            EXPECT_EQ(L"x\r\ny", Text(clone.Get())) << "the copy is built from the source's field strings";
            EXPECT_EQ(Text(field.Get()), Text(clone.Get()));
        }
    }
}

// The source's text has not been read before the clone is made, so the copy itself has to secure
// the text. A clone that kept just the node pointers would read freed nodes after the inner scope.
TEST(FieldObject, ACloneKeepsItsTextAfterTheSourceAndItsStringsAreGone) {
    ComPtr<ITMWReportObjectInstance> clone;
    {
        StringList list({L"first", L"second"});
        auto field = RichField(list);
        ASSERT_TRUE(field);
        ASSERT_EQ(S_OK, field->Clone(VARIANT_FALSE, clone.Put()));
    }
    EXPECT_EQ(L"first\r\nsecond", Text(clone.Get()));
}

TEST(FieldObject, CompareLeavesOutGroupAndFlagProperties) {
    // Both objects are filled from one list and with the same values, so they start equal and a
    // later difference comes from the property just changed.
    StringList list({L"x"});
    auto a = RichField(list);
    auto b = RichField(list);
    ASSERT_TRUE(Equal(a.Get(), b.Get()));
    Bstr group(L"Region = North");
    a->put_GroupName(group.Get());
    a->put_GroupNamePath(group.Get());
    a->put_HasBookmark(VARIANT_TRUE);
    a->put_HasObjectEnded(VARIANT_FALSE);
    EXPECT_TRUE(Equal(a.Get(), b.Get())) << "group names and flags are not compared";

    Bstr empty(L"");
    a->put_DataContext(empty.Get());
    // The other object holds an empty string here. Null and empty stay distinct when read back,
    // but the compare treats them as equal.
    b->put_DataContext(nullptr);
    EXPECT_TRUE(Equal(a.Get(), b.Get())) << "a null string equals an empty one";

    Bstr lower(L"field7");
    b->put_ReportObjectName(lower.Get());
    EXPECT_FALSE(Equal(a.Get(), b.Get())) << "names are compared with letter case";
    EXPECT_FALSE(Equal(b.Get(), a.Get()));

    // Starts again with a new pair, since the first two now differ by name and would hide the
    // effect of the format.
    auto c = RichField(list);
    auto d = RichField(list);
    auto format = test::Create<ITMWFieldFormat>(outside::CLSID_FieldFormat);
    // RichField gives its format kind 3, so kind 4 makes the contents of the two formats differ.
    format->put_Kind(4);
    d->put_FieldFormat(format.Get());
    EXPECT_FALSE(Equal(c.Get(), d.Get())) << "the field formats differ";
}

TEST(FieldObject, FieldStringsDecideAComparisonOfUnbuiltCollections) {
    StringList one({L"a", L"b"}), other({L"a", L"c"});
    auto a = NewField();
    auto b = NewField();
    As<ITMWFieldObjectInstanceEx>(a.Get())->setFieldStrings(one.Head());
    As<ITMWFieldObjectInstanceEx>(b.Get())->setFieldStrings(other.Head());
    EXPECT_FALSE(Equal(a.Get(), b.Get()));
    ComPtr<StringCollection> built;
    b->get_FieldStrings(built.Put());
    Bstr second;
    // Items are counted from zero, so index 1 is the second string, the one in which the two lists
    // differ.
    built->get_Item(1, second.Put());
    EXPECT_STREQ(L"c", second.Get()) << "the compare built the collections from the lists";
}

// A null collection leaves the count at zero and gives an empty vector, so callers can compare the
// result without a check of their own.
std::vector<std::wstring> StringsOf(StringCollection* strings) {
    std::vector<std::wstring> out;
    LONG count = 0;
    if (strings) strings->get_Count(&count);
    for (LONG i = 0; i < count; ++i) {
        Bstr item;
        strings->get_Item(i, item.Put());
        out.push_back(item.CStr());
    }
    return out;
}

// A deep copy fixes the strings for both objects at the moment of copying, even though neither
// collection has been read yet. The second list exists to show that a later setFieldStrings on
// either side does not change them.
TEST(FieldObject, ADeepCopyOfUnbuiltStringsShowsTheStringsAsTheyStoodAtTheCopy) {
    StringList list({L"x", L"y"}), later({L"z"});
    auto field = NewField();
    auto companion = As<ITMWFieldObjectInstanceEx>(field.Get());
    ASSERT_EQ(S_OK, companion->setFieldStrings(list.Head()));
    ComPtr<ITMWReportObjectInstance> clone;
    ASSERT_EQ(S_OK, field->Clone(VARIANT_TRUE, clone.Put()));
    auto cloned = As<ITMWFieldObjectInstance>(clone.Get());
    ASSERT_TRUE(cloned);
    EXPECT_TRUE(Equal(field.Get(), clone.Get()));
    EXPECT_EQ(Text(field.Get()), Text(clone.Get()));

    // Lists set after the copy do not reach the collections.
    ASSERT_EQ(S_OK, companion->setFieldStrings(later.Head()));
    ASSERT_EQ(S_OK, As<ITMWFieldObjectInstanceEx>(clone.Get())->setFieldStrings(later.Head()));
    ComPtr<StringCollection> mine, theirs;
    ASSERT_EQ(S_OK, field->get_FieldStrings(mine.Put()));
    ASSERT_EQ(S_OK, cloned->get_FieldStrings(theirs.Put()));
    EXPECT_EQ((std::vector<std::wstring>{L"x", L"y"}), StringsOf(mine.Get()));
    EXPECT_EQ((std::vector<std::wstring>{L"x", L"y"}), StringsOf(theirs.Get()));
    // Equal contents are not enough: the addresses must differ too, or a change to one object's
    // collection would show in the other.
    EXPECT_NE(mine.Get(), theirs.Get()) << "each object has a collection of its own";
}

TEST(FieldObject, UnbuiltCollectionsCompareByTheirStrings) {
    struct Case {
        const char* name;
        std::vector<const wchar_t*> a, b;
        bool equal;
    };
    // The compare goes string by string with letter case and also counts the strings. Null equals
    // empty within a node, but no nodes against one empty node is 0 strings against 1, and so not
    // equal.
    const Case cases[] = {
        {"the same strings", {L"a", L"b"}, {L"a", L"b"}, true},
        {"one string differs", {L"a", L"b"}, {L"a", L"B"}, false},
        {"one more string", {L"a"}, {L"a", L"b"}, false},
        {"a null string and an empty one", {nullptr, L"b"}, {L"", L"b"}, true},
        {"no strings and one empty string", {}, {L""}, false},
        {"no strings on either side", {}, {}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StringList one(c.a), other(c.b);
        auto a = NewField();
        auto b = NewField();
        As<ITMWFieldObjectInstanceEx>(a.Get())->setFieldStrings(one.Head());
        As<ITMWFieldObjectInstanceEx>(b.Get())->setFieldStrings(other.Head());
        EXPECT_EQ(c.equal, Equal(a.Get(), b.Get()));
        // The same answer once one side has built its collection.
        ComPtr<StringCollection> built;
        ASSERT_EQ(S_OK, b->get_FieldStrings(built.Put()));
        // Reading the property on one object must not change the answer, so a built collection and
        // a list of nodes have to follow the same rules for null strings, letter case and count.
        EXPECT_EQ(c.equal, Equal(a.Get(), b.Get()));
    }
}

TEST(FieldObject, ACollectionThatCannotBeMadeAfterADeepCopyIsTriedAgainAtTheNextRead) {
    StringList list({L"x", L"y"});
    auto field = NewField();
    As<ITMWFieldObjectInstanceEx>(field.Get())->setFieldStrings(list.Head());
    // While this factory is registered, creating a string collection fails with E_ACCESSDENIED.
    // The clone below still returns S_OK, so a deep copy must not depend on making the collection
    // at once.
    test::StandInFactory refusing(outside::CLSID_StringCollection, nullptr, E_ACCESSDENIED);
    ASSERT_TRUE(refusing.Registered());
    ComPtr<ITMWReportObjectInstance> clone;
    ASSERT_EQ(S_OK, field->Clone(VARIANT_TRUE, clone.Put()));
    auto cloned = As<ITMWFieldObjectInstance>(clone.Get());
    ComPtr<StringCollection> strings;
    // The failure reaches the reader unchanged and the out pointer stays null. The strings must be
    // kept and the failure not remembered, or the read after Revoke could not succeed.
    EXPECT_EQ(E_ACCESSDENIED, cloned->get_FieldStrings(strings.Put()));
    EXPECT_FALSE(strings);
    refusing.Revoke();
    ASSERT_EQ(S_OK, cloned->get_FieldStrings(strings.Put()));
    EXPECT_EQ((std::vector<std::wstring>{L"x", L"y"}), StringsOf(strings.Get()));
}

TEST(FieldObject, InGridAndPlainObjectsNeverCompareEqual) {
    auto plain = NewField();
    auto inGrid = NewFieldInGrid();
    ASSERT_TRUE(plain && inGrid);
    // The same record apart from the kind, which a copy carries over.
    ASSERT_EQ(S_OK, plain->CopyTo(inGrid.Get(), VARIANT_TRUE));
    MwObjectInstanceKindEnum kind{};
    inGrid->get_Kind(&kind);
    EXPECT_EQ(mwObjectInstanceKindFieldObject, kind);
    // The in-grid object runs this compare and does not accept a plain field, although the copy
    // above made the shared record the same. The result therefore depends on which object is
    // asked.
    EXPECT_FALSE(Equal(inGrid.Get(), plain.Get()));
    EXPECT_TRUE(Equal(plain.Get(), inGrid.Get())) << "the plain object compares the field layer only";
    // Copying works from the in-grid object only into a target that has the in-grid interface,
    // while the plain object can copy its record into an in-grid one.
    EXPECT_EQ(E_NOINTERFACE, inGrid->CopyTo(plain.Get(), VARIANT_TRUE));

    // The kind belongs to the compared field layer: once it differs, the plain object also answers
    // not equal, directly and through ITMWObject.
    inGrid->put_Kind(mwObjectInstanceKindFieldObjectInGrid);
    EXPECT_FALSE(Equal(plain.Get(), inGrid.Get()));

    auto generic = As<ITMWObject>(plain.Get());
    ASSERT_TRUE(generic);
    VARIANT_BOOL equal = VARIANT_TRUE;
    EXPECT_EQ(S_OK, generic->Equals(As<ITMWObject>(inGrid.Get()).Get(), &equal));
    EXPECT_EQ(VARIANT_FALSE, equal);
}

// Row and column are changed one at a time, so a compare or copy that left out either of them
// would fail in its own pass. The clone must carry the 3 over and equal its source again.
TEST(FieldObject, InGridObjectsCompareRowAndColumn) {
    for (bool row : {false, true}) {
        auto a = NewFieldInGrid();
        auto b = NewFieldInGrid();
        ASSERT_TRUE(Equal(a.Get(), b.Get()));
        if (row) a->put_RowNumber(3);
        else a->put_ColumnNumber(3);
        EXPECT_FALSE(Equal(a.Get(), b.Get())) << (row ? "RowNumber" : "ColumnNumber");
        ComPtr<ITMWReportObjectInstance> clone;
        ASSERT_EQ(S_OK, a->Clone(VARIANT_TRUE, clone.Put()));
        auto cell = As<ITMWFieldObjectInstanceInGrid>(clone.Get());
        ASSERT_TRUE(cell);
        LONG value = 0;
        row ? cell->get_RowNumber(&value) : cell->get_ColumnNumber(&value);
        EXPECT_EQ(3, value);
        EXPECT_TRUE(Equal(a.Get(), clone.Get()));
    }
}

// Copying to itself must return early with S_OK, since releasing the target's values first would
// destroy the source's. A null target is refused with E_POINTER.
TEST(FieldObject, CopyAndCompareWithTheObjectItselfTouchNothing) {
    auto field = NewField();
    EXPECT_EQ(S_OK, field->CopyTo(field.Get(), VARIANT_TRUE));
    EXPECT_TRUE(Equal(field.Get(), field.Get()));
    EXPECT_EQ(E_POINTER, field->CopyTo(nullptr, VARIANT_TRUE));
}

TEST(FieldObject, AnswersItsInterfacesAndErrorInfoForItsMainInterfaceOnly) {
    struct Case {
        REFCLSID clsid;
        const IID* main;
        std::vector<const IID*> answered;
    };
    // The in-grid class also answers for the plain field interface, so callers can treat a grid
    // cell as a field. Its main interface is the in-grid one, and that is the one named for error
    // information.
    const Case cases[] = {
        {CLSID_FieldObjectInstance, &IID_ITMWFieldObjectInstance,
         {&IID_ITMWReportObjectInstance, &IID_ITMWReportObjectInstanceEx, &IID_ITMWFieldObjectInstanceEx,
          &IID_IDispatch, &IID_ITPersistXml, &IID_ISupportErrorInfo, &IID_ITMWObject}},
        {CLSID_FieldObjectInstanceInGrid, &IID_ITMWFieldObjectInstanceInGrid,
         {&IID_ITMWFieldObjectInstance, &IID_ITMWReportObjectInstance, &IID_ITMWReportObjectInstanceEx,
          &IID_ITMWFieldObjectInstanceEx, &IID_IDispatch, &IID_ITPersistXml, &IID_ISupportErrorInfo,
          &IID_ITMWObject}},
    };
    for (const Case& c : cases) {
        auto object = test::Create<IUnknown>(c.clsid);
        ASSERT_TRUE(object);
        for (const IID* iid : c.answered) {
            ComPtr<IUnknown> p;
            EXPECT_EQ(S_OK, object->QueryInterface(*iid, p.PutVoid())) << test::GuidText(*iid).c_str();
        }
        auto errors = As<ISupportErrorInfo>(object.Get());
        ASSERT_TRUE(errors);
        EXPECT_EQ(S_OK, errors->InterfaceSupportsErrorInfo(*c.main));
        // The object answers QueryInterface for this base interface but does not claim error
        // information for it, so a caller that checks first has to ask with the main interface.
        EXPECT_EQ(S_FALSE, errors->InterfaceSupportsErrorInfo(IID_ITMWReportObjectInstance));
    }
}

}  // namespace

// A field format's string format that cannot be loaded: the field's load fails with the string
// format's own description, kept through the field format (an outside class) between them.
TEST(FieldObjectXml, AStringFormatThatCannotBeLoadedSaysWhyThroughItsFieldFormat) {
    ComPtr<ITMWFieldObjectInstance> field = test::Create<ITMWFieldObjectInstance>(CLSID_FieldObjectInstance);
    ComPtr<ITMWFieldFormat> format = test::Create<ITMWFieldFormat>(outside::CLSID_FieldFormat);
    ComPtr<ITMWStringFieldFormat> stringFormat =
        test::Create<ITMWStringFieldFormat>(CLSID_RuntimeStringFieldFormat);
    ASSERT_TRUE(field && format && stringFormat);
    ASSERT_EQ(S_OK, format->put_StringFormat(stringFormat.Get()));
    ASSERT_EQ(S_OK, field->put_FieldFormat(format.Get()));
    // Saving a complete field first gives a document that differs from a loadable one in the
    // single value changed below.
    ComPtr<IXMLDOMElement> saved = xmltest::Saved(field.Get());
    ASSERT_TRUE(saved);
    ComPtr<IXMLDOMElement> savedFormat = xmltest::Child(saved.Get(), L"FieldFormat");
    ASSERT_TRUE(savedFormat);
    ComPtr<IXMLDOMElement> savedStringFormat = xmltest::Child(savedFormat.Get(), L"StringFormat");
    ASSERT_TRUE(savedStringFormat);
    ComPtr<IXMLDOMElement> spacing = xmltest::Child(savedStringFormat.Get(), L"CharacterSpacing");
    ASSERT_TRUE(spacing);
    // Character spacing cannot be read from a word, so the failure starts two levels below the
    // field and has to pass up through the field format.
    ASSERT_EQ(S_OK, spacing->put_text(Bstr(L"wide").Get()));

    ComPtr<ITMWFieldObjectInstance> loaded = test::Create<ITMWFieldObjectInstance>(CLSID_FieldObjectInstance);
    EXPECT_TRUE(FAILED(xmltest::LoadInto(loaded.Get(), saved.Get())));
    // The error belongs to the thread and a later call may replace it, so it is read directly
    // after the failed load.
    std::wstring description = test::LastErrorText();
    // Looks for the element name and not the whole message, so the wording may change as long as
    // the description still says which value could not be loaded.
    EXPECT_NE(std::wstring::npos, description.find(L"CharacterSpacing")) << "got: " << std::string(description.begin(), description.end());
}
