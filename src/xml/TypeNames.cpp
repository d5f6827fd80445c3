#include "src/xml/TypeNames.h"

#include <string>

#include "src/xml/XmlUtil.h"
#include "vellumark.h"

const wchar_t kOwnTypeNamePrefix[] = L"Marrowind13.";

namespace {

struct TypeName {
    const CLSID* clsid;
    std::wstring name;
};

// Every serialisable class: the object model but the toolbar family, the grid content, the
// factories, the view context and the debug information.
TypeName g_typeNames[] = {
    {&CLSID_RuntimeTabStops, {}}, {&CLSID_RuntimeTabStop, {}}, {&CLSID_RuntimeFont, {}},
    {&CLSID_RuntimeIndentAndSpacingFormat, {}}, {&CLSID_RuntimeStringFieldFormat, {}},
    {&CLSID_FieldObjectInstance, {}}, {&CLSID_TextObjectInstance, {}}, {&CLSID_ReportObjectInstances, {}},
    {&CLSID_ChartObjectInstance, {}}, {&CLSID_FieldObjectInstanceInGrid, {}}, {&CLSID_NumericFieldObjectInstance, {}},
    {&CLSID_NumericFieldObjectInstanceInGrid, {}}, {&CLSID_TextObjectInstanceInGrid, {}},
    {&CLSID_RuntimeParagraph, {}}, {&CLSID_RuntimeParagraphs, {}}, {&CLSID_TextLine, {}}, {&CLSID_TextLines, {}},
    {&CLSID_SectionInstance, {}}, {&CLSID_GroupTreeNodeID, {}}, {&CLSID_SubreportObjectInstance, {}},
    {&CLSID_OnDemandSubreportObjectInstance, {}}, {&CLSID_SectionInstances, {}}, {&CLSID_PageObjectInstance, {}},
    {&CLSID_StringFieldObjectInstance, {}}, {&CLSID_StringFieldObjectInstanceInGrid, {}},
    {&CLSID_SubreportContext, {}}, {&CLSID_LineObjectInstance, {}}, {&CLSID_BoxObjectInstance, {}},
    {&CLSID_MapObjectInstance, {}}, {&CLSID_OleObjectInstance, {}}, {&CLSID_FlashObjectInstance, {}},
    {&CLSID_BlobFieldObjectInstance, {}}, {&CLSID_GridRowInstance, {}}, {&CLSID_GridColumnInstance, {}},
    {&CLSID_GridLabelInstance, {}}, {&CLSID_GridAreaInstances, {}}, {&CLSID_GridLineInstance, {}},
    {&CLSID_GridLineInstances, {}}, {&CLSID_CrossTabObjectInstance, {}}, {&CLSID_OlapObjectInstance, {}},
    {&CLSID_OlapSectHeadObjectInstance, {}}, {&CLSID_LineObjectInstances, {}}, {&CLSID_BoxObjectInstances, {}},
    {&CLSID_RuntimeBorder, {}}, {&CLSID_RuntimeFontColor, {}}, {&CLSID_RuntimeParagraphElements, {}},
    {&CLSID_RuntimeParagraphTextElement, {}}, {&CLSID_RuntimeParagraphTabElement, {}}, {&CLSID_TabUnit, {}},
    {&CLSID_TabUnits, {}}, {&CLSID_GroupTree, {}}, {&CLSID_GroupTreeNode, {}}, {&CLSID_GroupTreeNodes, {}},
    {&CLSID_PlaceHolderObjectInstance, {}},
};
static_assert(sizeof g_typeNames / sizeof *g_typeNames == 54, "54 serialisable classes");

INIT_ONCE g_loaded = INIT_ONCE_STATIC_INIT;

BOOL CALLBACK ReadTypeNames(PINIT_ONCE, PVOID, PVOID*) {
    for (TypeName& t : g_typeNames) _xml_util::GetTypeNameFromCLSID(*t.clsid, &t.name);
    return TRUE;
}

}  // namespace

// Read on first use rather than while the module loads: the registry lookup goes through COM,
// which must not run under the loader lock.
void LoadXmlTypeNames() { InitOnceExecuteOnce(&g_loaded, ReadTypeNames, nullptr, nullptr); }

const wchar_t* XmlTypeNameOf(REFCLSID clsid) {
    LoadXmlTypeNames();
    for (const TypeName& t : g_typeNames)
        if (IsEqualCLSID(*t.clsid, clsid)) return t.name.c_str();
    return L"";
}
