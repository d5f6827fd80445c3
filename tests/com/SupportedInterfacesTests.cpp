// What GetSupportedInterfaces lists for every serialisable class made through COM activation:
// its published interfaces in their order, the generic object interface once, and nothing a host
// cannot ask for; every listed interface is one QueryInterface answers.
#include <gtest/gtest.h>

#include <olectl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "tests/support/TestSupport.h"
#include "vellumark.h"
#include "vellumark_internal.h"

using test::ComPtr;

namespace {

struct Interface {
    const IID* iid;
    const wchar_t* name;
};

#define ITF(name) Interface{&IID_##name, L## #name}

const Interface kDispatch = ITF(IDispatch);
const Interface kPersist = ITF(ITPersistXml);
const Interface kErrorInfo = ITF(ISupportErrorInfo);
const Interface kReportObject = ITF(ITMWReportObjectInstance);
const Interface kReportObjectEx = ITF(ITMWReportObjectInstanceEx);

struct SerialisableClass {
    const char* name;
    const CLSID* clsid;
    std::vector<Interface> listed;  // in order, without ITMWObject
};

#define CLASS(name, ...) {#name, &CLSID_##name, {__VA_ARGS__}}

// A collection: its interface, then dispatch, persistence and error information.
#define COLLECTION(name) CLASS(name, ITF(ITMW##name), kDispatch, kPersist, kErrorInfo)

const SerialisableClass kClasses[] = {
    CLASS(RuntimeTabStops, ITF(ITMWTabStops), kPersist, kDispatch),
    COLLECTION(ReportObjectInstances),
    COLLECTION(RuntimeParagraphs),
    COLLECTION(TextLines),
    COLLECTION(SectionInstances),
    COLLECTION(GridAreaInstances),
    COLLECTION(GridLineInstances),
    COLLECTION(LineObjectInstances),
    COLLECTION(BoxObjectInstances),
    COLLECTION(RuntimeParagraphElements),
    COLLECTION(TabUnits),
    COLLECTION(GroupTreeNodes),
    CLASS(RuntimeTabStop, ITF(ITMWTabStop), kPersist, kDispatch),
    CLASS(RuntimeFont, ITF(ITMWFont), ITF(ITMWFontEx), kDispatch, ITF(IFontDisp), kPersist),
    CLASS(RuntimeIndentAndSpacingFormat, ITF(ITMWIndentAndSpacingFormat), kDispatch, kErrorInfo, kPersist),
    CLASS(RuntimeStringFieldFormat, ITF(ITMWStringFieldFormat), kDispatch, kErrorInfo, kPersist),
    CLASS(RuntimeParagraph, ITF(ITMWRuntimeParagraph), kDispatch, kPersist, kErrorInfo),
    CLASS(TextLine, ITF(ITMWTextLine), ITF(ITMWTextLineEx), kDispatch, kPersist, kErrorInfo),
    CLASS(SectionInstance, ITF(ITMWSectionInstance), ITF(ITMWSectionInstanceEx), kDispatch, kPersist, kErrorInfo),
    CLASS(GroupTreeNodeID, ITF(ITMWGroupTreeNodeID), ITF(ITMWGroupTreeNodeIDEx), kDispatch, kPersist, kErrorInfo),
    CLASS(PageObjectInstance, ITF(ITMWPageObjectInstance), ITF(IMWDebugInfo), kDispatch, kPersist, kErrorInfo),
    CLASS(SubreportContext, ITF(ITMWSubreportContext), kDispatch, kPersist, kErrorInfo),
    CLASS(RuntimeBorder, ITF(ITMWRuntimeBorder), kDispatch, kPersist, kErrorInfo),
    CLASS(RuntimeFontColor, ITF(ITMWRuntimeFontColor), kDispatch, kPersist, kErrorInfo),
    CLASS(RuntimeParagraphTextElement, ITF(ITMWRuntimeParagraphTextElement), ITF(ITMWRuntimeParagraphElement),
          kDispatch, kPersist, kErrorInfo),
    CLASS(RuntimeParagraphTabElement, ITF(ITMWRuntimeParagraphTabElement), ITF(ITMWRuntimeParagraphElement),
          kDispatch, kPersist, kErrorInfo),
    CLASS(TabUnit, ITF(ITMWTabUnit), ITF(ITMWTabUnitEx), kDispatch, kPersist, kErrorInfo),
    CLASS(GroupTree, ITF(ITMWGroupTree), ITF(IMWDebugInfo), kDispatch, kPersist, kErrorInfo),
    CLASS(GroupTreeNode, ITF(ITMWGroupTreeNode), ITF(ITMWGroupTreeNodeEx), kDispatch, kPersist, kErrorInfo),
    CLASS(FieldObjectInstance, ITF(ITMWFieldObjectInstance), ITF(ITMWFieldObjectInstanceEx), kReportObject,
          kReportObjectEx, kDispatch, kPersist, kErrorInfo),
    CLASS(TextObjectInstance, ITF(ITMWTextObjectInstance), kReportObject, kReportObjectEx, kDispatch, kPersist,
          kErrorInfo),
    CLASS(FieldObjectInstanceInGrid, ITF(ITMWFieldObjectInstanceInGrid), ITF(ITMWFieldObjectInstance),
          ITF(ITMWFieldObjectInstanceEx), kReportObject, kReportObjectEx, kDispatch, kPersist, kErrorInfo),
    CLASS(NumericFieldObjectInstance, ITF(ITMWNumericFieldObjectInstance), ITF(ITMWNumericFieldObjectInstanceEx),
          ITF(ITMWFieldObjectInstance), ITF(ITMWFieldObjectInstanceEx), kReportObject, kReportObjectEx, kDispatch,
          kPersist, kErrorInfo),
    CLASS(NumericFieldObjectInstanceInGrid, ITF(ITMWNumericFieldObjectInstanceInGrid),
          ITF(ITMWNumericFieldObjectInstance), ITF(ITMWNumericFieldObjectInstanceEx), ITF(ITMWFieldObjectInstance),
          ITF(ITMWFieldObjectInstanceEx), kReportObject, kReportObjectEx, kDispatch, kPersist, kErrorInfo),
    CLASS(TextObjectInstanceInGrid, ITF(ITMWTextObjectInstanceInGrid), ITF(ITMWTextObjectInstance), kReportObject,
          kReportObjectEx, kDispatch, kPersist, kErrorInfo),
    CLASS(StringFieldObjectInstance, ITF(ITMWStringFieldObjectInstance), ITF(ITMWTextObjectInstance), kReportObject,
          kReportObjectEx, ITF(ITMWStringFieldObjectInstanceEx), kDispatch, kPersist, kErrorInfo),
    CLASS(StringFieldObjectInstanceInGrid, ITF(ITMWStringFieldObjectInstanceInGrid),
          ITF(ITMWStringFieldObjectInstance), ITF(ITMWTextObjectInstance), kReportObject, kReportObjectEx, kDispatch,
          kPersist, kErrorInfo),
    CLASS(ChartObjectInstance, ITF(ITMWChartObjectInstance), ITF(ITMWAnalysisObjectInstance),
          ITF(ITMWGraphicObjectInstance), kReportObject, kReportObjectEx, kDispatch, kPersist, kErrorInfo),
    CLASS(SubreportObjectInstance, ITF(ITMWSubreportObjectInstance), ITF(ITMWSubreportObjectInstanceBase),
          ITF(ITMWSubreportObjectInstanceBaseEx), kReportObject, kReportObjectEx, kDispatch, kPersist, kErrorInfo),
    CLASS(OnDemandSubreportObjectInstance, ITF(ITMWOnDemandSubreportObjectInstance),
          ITF(ITMWOnDemandSubreportObjectInstanceEx), ITF(ITMWSubreportObjectInstanceBase),
          ITF(ITMWSubreportObjectInstanceBaseEx), kReportObject, kReportObjectEx, kDispatch, kPersist, kErrorInfo),
    CLASS(LineObjectInstance, ITF(ITMWLineObjectInstance), ITF(ITMWDrawingObjectInstance), kDispatch, kPersist,
          kErrorInfo),
    CLASS(BoxObjectInstance, ITF(ITMWBoxObjectInstance), ITF(ITMWDrawingObjectInstance), kDispatch, kPersist,
          kErrorInfo),
    CLASS(MapObjectInstance, ITF(ITMWMapObjectInstance), ITF(ITMWAnalysisObjectInstance),
          ITF(ITMWGraphicObjectInstance), kReportObject, kReportObjectEx, kDispatch, kPersist, kErrorInfo),
    CLASS(OleObjectInstance, ITF(ITMWOleObjectInstance), ITF(ITMWGraphicObjectInstance), kReportObject,
          kReportObjectEx, kDispatch, kPersist, kErrorInfo),
    CLASS(FlashObjectInstance, ITF(ITMWFlashObjectInstance), ITF(ITMWFlashObjectInstanceEx),
          ITF(ITMWGraphicObjectInstance), kReportObject, kReportObjectEx, kDispatch, kPersist, kErrorInfo),
    CLASS(BlobFieldObjectInstance, ITF(ITMWBlobFieldObjectInstance), ITF(ITMWFieldObjectInstanceEx),
          ITF(ITMWGraphicObjectInstance), kReportObject, kReportObjectEx, kDispatch, kPersist, kErrorInfo),
    CLASS(GridRowInstance, ITF(ITMWGridRowInstance), ITF(ITMWGridAreaInstance), kDispatch, kPersist, kErrorInfo),
    CLASS(GridColumnInstance, ITF(ITMWGridColumnInstance), ITF(ITMWGridAreaInstance), kDispatch, kPersist,
          kErrorInfo),
    CLASS(GridLabelInstance, ITF(ITMWGridLabelInstance), ITF(ITMWGridAreaInstance), kDispatch, kPersist, kErrorInfo),
    CLASS(GridLineInstance, ITF(ITMWGridLineInstance), ITF(ITMWDrawingObjectInstance), kDispatch, kPersist,
          kErrorInfo),
    CLASS(CrossTabObjectInstance, ITF(ITMWCrossTabObjectInstance), kReportObject, kReportObjectEx, kDispatch,
          kPersist, kErrorInfo),
    CLASS(OlapObjectInstance, ITF(ITMWOlapObjectInstance), kReportObject, kReportObjectEx, kDispatch, kPersist,
          kErrorInfo),
    CLASS(OlapSectHeadObjectInstance, ITF(ITMWOlapSectHeadObjectInstance), kReportObject, kReportObjectEx, kDispatch,
          kPersist, kErrorInfo),
};

class SupportedInterfacesTest : public ::testing::Test {
protected:
    void TearDown() override { EXPECT_EQ(S_OK, test::CallDllCanUnloadNow()) << "an object outlived the case"; }
};

// The interface's name when the table knows it, otherwise its identifier.
std::wstring NameOf(const IID& iid) {
    for (const SerialisableClass& c : kClasses)
        for (const Interface& i : c.listed)
            if (IsEqualIID(*i.iid, iid)) return i.name;
    return IsEqualIID(iid, IID_ITMWObject) ? L"ITMWObject" : test::GuidText(iid);
}

std::vector<IID> Listed(ITPersistXml* persist) {
    ULONG count = 0;
    IID* iids = nullptr;
    EXPECT_EQ(S_OK, persist->GetSupportedInterfaces(&count, &iids));
    std::vector<IID> listed(iids, iids + count);
    CoTaskMemFree(iids);
    return listed;
}

TEST_F(SupportedInterfacesTest, EveryClassListsItsInterfacesInOrderAndTheObjectInterfaceOnce) {
    for (const SerialisableClass& c : kClasses) {
        SCOPED_TRACE(c.name);
        auto persist = test::Create<ITPersistXml>(*c.clsid);
        ASSERT_TRUE(persist);
        const std::vector<IID> listed = Listed(persist.Get());

        std::vector<std::wstring> published;
        for (const IID& iid : listed)
            if (!IsEqualIID(iid, IID_ITMWObject)) published.push_back(NameOf(iid));
        std::vector<std::wstring> expected;
        for (const Interface& i : c.listed) expected.push_back(i.name);
        EXPECT_EQ(expected, published);
        EXPECT_EQ(1, std::count_if(listed.begin(), listed.end(),
                                   [](const IID& iid) { return IsEqualIID(iid, IID_ITMWObject) != FALSE; }));

        for (const IID& iid : listed) {
            ComPtr<IUnknown> answer;
            EXPECT_EQ(S_OK, persist->QueryInterface(iid, answer.PutVoid())) << NameOf(iid);
        }
    }
}

// What the library uses between its own objects, and the in-grid string field's companion, which
// QueryInterface answers beyond the class's published list, are not listed.
TEST_F(SupportedInterfacesTest, UnpublishedInterfacesAreAnsweredButNotListed) {
    const struct {
        const char* name;
        const CLSID* clsid;
        const IID* unlisted;
    } kCases[] = {
        {"FieldObjectInstance", &CLSID_FieldObjectInstance, &IID_IMWFieldStringsTarget},
        {"NumericFieldObjectInstance", &CLSID_NumericFieldObjectInstance, &IID_IMWFieldStringsTarget},
        {"FlashObjectInstance", &CLSID_FlashObjectInstance, &IID_IMWFlashParametersTarget},
        {"GroupTreeNodeID", &CLSID_GroupTreeNodeID, &IID_ITMWGroupTreeNodeIDStorage},
        {"StringFieldObjectInstanceInGrid", &CLSID_StringFieldObjectInstanceInGrid,
         &IID_ITMWStringFieldObjectInstanceEx},
    };
    for (const auto& c : kCases) {
        SCOPED_TRACE(c.name);
        auto persist = test::Create<ITPersistXml>(*c.clsid);
        ASSERT_TRUE(persist);
        ComPtr<IUnknown> answer;
        EXPECT_EQ(S_OK, persist->QueryInterface(*c.unlisted, answer.PutVoid()));
        const std::vector<IID> listed = Listed(persist.Get());
        EXPECT_EQ(listed.end(), std::find_if(listed.begin(), listed.end(), [&](const IID& iid) {
                      return IsEqualIID(iid, *c.unlisted) != FALSE;
                  }));
    }
}

}  // namespace
