// The registered type library as automation clients see it.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "tests/support/TestSupport.h"
#include "vellumark.h"

using test::Bstr;
using test::ComPtr;

namespace {

class TypeLibraryTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_EQ(S_OK, LoadRegTypeLib(LIBID_VELLUMARKLib, 14, 0, 0, lib.Put())); }

    std::wstring NameOf(ITypeInfo* info) {
        Bstr name;
        info->GetDocumentation(MEMBERID_NIL, name.Put(), nullptr, nullptr, nullptr);
        return name.CStr();
    }
    ComPtr<ITypeInfo> Find(const wchar_t* name) {
        ComPtr<ITypeInfo> info;
        MEMBERID id = 0;
        USHORT found = 1;
        std::wstring text(name);
        lib->FindName(text.data(), 0, info.Put(), &id, &found);
        return found ? info : ComPtr<ITypeInfo>();
    }
    // The base of an interface (through the vtable description of a dual one).
    std::wstring BaseOf(const wchar_t* name) {
        ComPtr<ITypeInfo> info = Find(name);
        if (!info) return L"(missing)";
        HREFTYPE ref = 0;
        TYPEATTR* attr = nullptr;
        info->GetTypeAttr(&attr);
        bool dual = attr->typekind == TKIND_DISPATCH && (attr->wTypeFlags & TYPEFLAG_FDUAL);
        info->ReleaseTypeAttr(attr);
        if (dual) {
            ComPtr<ITypeInfo> vtable;
            info->GetRefTypeOfImplType(static_cast<UINT>(-1), &ref);
            info->GetRefTypeInfo(ref, vtable.Put());
            info = vtable;
        }
        ComPtr<ITypeInfo> base;
        if (FAILED(info->GetRefTypeOfImplType(0, &ref)) || FAILED(info->GetRefTypeInfo(ref, base.Put())))
            return L"(none)";
        return NameOf(base.Get());
    }

    ComPtr<ITypeLib> lib;
};

}  // namespace

TEST_F(TypeLibraryTest, HasItsAttributesAndOneEntryPerClassInterfaceEnumerationAndRecord) {
    TLIBATTR* attr = nullptr;
    ASSERT_EQ(S_OK, lib->GetLibAttr(&attr));
    EXPECT_EQ(14, attr->wMajorVerNum);
    EXPECT_EQ(0, attr->wMinorVerNum);
    EXPECT_EQ(0u, attr->lcid);
    lib->ReleaseTLibAttr(attr);
    Bstr name, help;
    lib->GetDocumentation(-1, name.Put(), help.Put(), nullptr, nullptr);
    EXPECT_STREQ(L"VELLUMARKLib", name.Get());
    EXPECT_STREQ(L"Marrowind Vellumark Type Library 14.0", help.Get());

    std::map<TYPEKIND, int> kinds;
    std::wstring records;
    for (UINT i = 0; i < lib->GetTypeInfoCount(); ++i) {
        TYPEKIND kind;
        lib->GetTypeInfoType(i, &kind);
        ++kinds[kind];
        if (kind == TKIND_RECORD) {
            Bstr record;
            lib->GetDocumentation(i, record.Put(), nullptr, nullptr, nullptr);
            records += std::wstring(records.empty() ? L"" : L" ") + record.CStr();
        }
    }
    EXPECT_EQ(69, kinds[TKIND_COCLASS]);
    EXPECT_EQ(114, kinds[TKIND_DISPATCH] + kinds[TKIND_INTERFACE]) << "96 dual, 16 companions, IStream, ISequentialStream";
    EXPECT_EQ(96, kinds[TKIND_DISPATCH]);
    EXPECT_EQ(9, kinds[TKIND_ENUM]);
    EXPECT_EQ(L"_MWParagraphElement _MWStringListNode", records.substr(0, 37)) << records;
    for (const wchar_t* streamRecord : {L"_LARGE_INTEGER", L"_ULARGE_INTEGER", L"tagSTATSTG", L"_FILETIME"})
        EXPECT_NE(std::wstring::npos, records.find(streamRecord)) << "IStream's records are declared again";
}

TEST_F(TypeLibraryTest, ClassesNameTheirDefaultInterfaceAndHelpString) {
    struct Case {
        const wchar_t* coclass;
        const wchar_t* defaultInterface;
        const wchar_t* help;
    } cases[] = {
        {L"PageObjectFactory", L"ITMWPageObjectFactory", L"PageObjFactory Class 14.0"},
        {L"RuntimeIndentAndSpacingFormat", L"ITMWIndentAndSpacingFormat", L"RuntimeSpacingFormat Class 14.0"},
        {L"ViewContext", L"IMWViewContext", L"ViewContext Class 14.0"},
        {L"DebugInformation", L"IMWDebugInformation", L"DebugInformation Class 14.0"},
        {L"ToolbarSeparatorControl", L"ITMWToolbarSeparatorControl", L"ToolbarSeparatorControl Class 14.0"},
    };
    for (const Case& c : cases) {
        ComPtr<ITypeInfo> info = Find(c.coclass);
        ASSERT_TRUE(info) << c.coclass;
        Bstr help;
        info->GetDocumentation(MEMBERID_NIL, nullptr, help.Put(), nullptr, nullptr);
        EXPECT_STREQ(c.help, help.Get());
        INT flags = 0;
        HREFTYPE ref = 0;
        ComPtr<ITypeInfo> itf;
        ASSERT_EQ(S_OK, info->GetImplTypeFlags(0, &flags));
        EXPECT_TRUE(flags & IMPLTYPEFLAG_FDEFAULT) << c.coclass;
        info->GetRefTypeOfImplType(0, &ref);
        info->GetRefTypeInfo(ref, itf.Put());
        EXPECT_EQ(c.defaultInterface, NameOf(itf.Get()));
    }
}

TEST_F(TypeLibraryTest, InterfacesDeriveAsTheFamiliesDo) {
    struct Case {
        const wchar_t* itf;
        const wchar_t* base;
    } cases[] = {
        {L"ITMWNumericFieldObjectInstanceInGrid", L"ITMWNumericFieldObjectInstance"},
        {L"ITMWNumericFieldObjectInstance", L"ITMWFieldObjectInstance"},
        {L"ITMWFieldObjectInstance", L"ITMWReportObjectInstance"},
        {L"ITMWReportObjectInstance", L"IDispatch"},
        {L"ITMWStringFieldObjectInstanceInGrid", L"ITMWStringFieldObjectInstance"},
        {L"ITMWChartObjectInstance", L"ITMWAnalysisObjectInstance"},
        {L"ITMWAnalysisObjectInstance", L"ITMWGraphicObjectInstance"},
        {L"ITMWOnDemandSubreportObjectInstance", L"ITMWSubreportObjectInstanceBase"},
        {L"ITMWGridLineInstance", L"ITMWDrawingObjectInstance"},
        {L"ITMWGridLabelInstance", L"ITMWGridAreaInstance"},
        {L"ITMWRuntimeParagraphTabElement", L"ITMWRuntimeParagraphElement"},
        {L"ITMWDateTimeFieldFormatConditionFormulas", L"ITMWConditionFormulas"},
        {L"ITMWToolbarComboBoxControl", L"ITMWToolbarControlBase"},
        {L"ITMWPlaceHolderObjectInstance", L"IDispatch"},
        {L"ITMWTextLineEx", L"IUnknown"},
        {L"ISequentialStream", L"IUnknown"},
        {L"IStream", L"ISequentialStream"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.base, BaseOf(c.itf)) << c.itf;
}

TEST_F(TypeLibraryTest, EnumerationsCarryTheirValues) {
    struct Case {
        const wchar_t* enumeration;
        const wchar_t* constant;
        LONG value;
    } cases[] = {
        {L"MwObjectInstanceKindEnum", L"mwObjectInstanceKindFieldObject", 1},
        {L"MwObjectInstanceKindEnum", L"mwObjectInstanceKindFlashObject", 18},
        {L"MwOverriddenPropertyEnum", L"mwOverriddenPropertyVerticalAlignment", 15},
        {L"MwRuntimeFieldKindEnum", L"mwRuntimeFieldKindPromptingVarField", 9},
        {L"MwRuntimeParagraphElementKindEnum", L"mwRuntimeParagraphElementKindTab", 3},
        {L"MwImageFormatEnum", L"mwImageFormatSWF", 5},
        {L"MwAnalysisGridEnum", L"mwAnalysisGridOlap", 3},
        {L"MwGridLineEnum", L"mwGridLineUndefined", -1},
        {L"MwGridLineEnum", L"mwGridLineColumnLabelGrandTotal", 19},
        {L"MwToolbarControlKindEnum", L"mwTBComboBoxControl", 5},
        {L"MwColumnVisibilityEnum", L"MwColumnVisibilityAll", 2},
    };
    for (const Case& c : cases) {
        ComPtr<ITypeInfo> info = Find(c.enumeration);
        ASSERT_TRUE(info) << c.enumeration;
        TYPEATTR* attr = nullptr;
        info->GetTypeAttr(&attr);
        bool found = false;
        for (WORD i = 0; i < attr->cVars && !found; ++i) {
            VARDESC* var = nullptr;
            info->GetVarDesc(i, &var);
            Bstr name;
            info->GetDocumentation(var->memid, name.Put(), nullptr, nullptr, nullptr);
            if (std::wstring(name.CStr()) == c.constant) {
                found = true;
                EXPECT_EQ(c.value, V_I4(var->lpvarValue)) << c.constant;
            }
            info->ReleaseVarDesc(var);
        }
        info->ReleaseTypeAttr(attr);
        EXPECT_TRUE(found) << c.constant;
    }
    for (const wchar_t* withGuid : {L"MwToolbarControlKindEnum", L"MwColumnVisibilityEnum"}) {
        TYPEATTR* attr = nullptr;
        ComPtr<ITypeInfo> info = Find(withGuid);
        info->GetTypeAttr(&attr);
        EXPECT_FALSE(IsEqualGUID(GUID_NULL, attr->guid)) << withGuid;
        info->ReleaseTypeAttr(attr);
    }
}

TEST_F(TypeLibraryTest, TheRunRecordHasItsFieldsInOrder) {
    ComPtr<ITypeInfo> info = Find(L"_MWParagraphElement");
    ASSERT_TRUE(info);
    const wchar_t* fields[] = {L"pNext",         L"isTabElement",        L"RightToLeftReading", L"CharacterSpacing",
                               L"pText",         L"arraySize",           L"pNeedsToJoinTheNext", L"pIsWhiteSpace",
                               L"pFontColor",    L"reserved",            L"pEmbeddedHyperlink"};
    TYPEATTR* attr = nullptr;
    info->GetTypeAttr(&attr);
    ASSERT_EQ(11, attr->cVars);
    info->ReleaseTypeAttr(attr);
    for (WORD i = 0; i < 11; ++i) {
        VARDESC* var = nullptr;
        info->GetVarDesc(i, &var);
        Bstr name;
        info->GetDocumentation(var->memid, name.Put(), nullptr, nullptr, nullptr);
        EXPECT_STREQ(fields[i], name.Get());
        info->ReleaseVarDesc(var);
    }
}

TEST_F(TypeLibraryTest, CarriesNoTypesButItsOwnAndTheStreamRecords) {
    std::wstring others;
    for (UINT i = 0; i < lib->GetTypeInfoCount(); ++i) {
        TYPEKIND kind;
        lib->GetTypeInfoType(i, &kind);
        if (kind != TKIND_RECORD && kind != TKIND_ALIAS && kind != TKIND_UNION) continue;
        Bstr name;
        lib->GetDocumentation(i, name.Put(), nullptr, nullptr, nullptr);
        others += std::wstring(others.empty() ? L"" : L" ") + name.CStr();
    }
    EXPECT_EQ(L"_MWParagraphElement _MWStringListNode _LARGE_INTEGER _ULARGE_INTEGER tagSTATSTG _FILETIME", others);

    // The stream record's class ID is the platform's standard GUID, from the automation library.
    ComPtr<ITypeInfo> statstg = Find(L"tagSTATSTG");
    ASSERT_TRUE(statstg);
    TYPEATTR* attr = nullptr;
    ASSERT_EQ(S_OK, statstg->GetTypeAttr(&attr));
    bool found = false;
    for (WORD i = 0; i < attr->cVars; ++i) {
        VARDESC* var = nullptr;
        statstg->GetVarDesc(i, &var);
        Bstr field;
        statstg->GetDocumentation(var->memid, field.Put(), nullptr, nullptr, nullptr);
        if (std::wstring(field.CStr()) == L"clsid") {
            found = true;
            ASSERT_EQ(VT_USERDEFINED, var->elemdescVar.tdesc.vt);
            ComPtr<ITypeInfo> guid;
            ASSERT_EQ(S_OK, statstg->GetRefTypeInfo(var->elemdescVar.tdesc.hreftype, guid.Put()));
            EXPECT_EQ(L"GUID", NameOf(guid.Get()));
            ComPtr<ITypeLib> container;
            UINT index = 0;
            ASSERT_EQ(S_OK, guid->GetContainingTypeLib(container.Put(), &index));
            TLIBATTR* libAttr = nullptr;
            container->GetLibAttr(&libAttr);
            EXPECT_TRUE(IsEqualGUID(IID_StdOle, libAttr->guid)) << "GUID comes from " << test::GuidText(libAttr->guid);
            container->ReleaseTLibAttr(libAttr);
        }
        statstg->ReleaseVarDesc(var);
    }
    statstg->ReleaseTypeAttr(attr);
    EXPECT_TRUE(found) << "tagSTATSTG has a clsid field";
}
