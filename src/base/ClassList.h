#pragma once
// The class table, in table order: X(type-library class name, registry script resource id).
// Registration, the factory lookup, the resources and the tests all expand this one list;
// a new class is one line here plus its source file.
#define VELLUMARK_CLASSES(X)          \
    X(RuntimeTabStops, 177)           \
    X(RuntimeTabStop, 176)            \
    X(RuntimeFont, 175)               \
    X(RuntimeIndentAndSpacingFormat, 174) \
    X(RuntimeStringFieldFormat, 173)  \
    X(FieldObjectInstance, 103)       \
    X(TextObjectInstance, 104)        \
    X(ReportObjectInstances, 105)     \
    X(ChartObjectInstance, 107)       \
    X(FieldObjectInstanceInGrid, 112) \
    X(NumericFieldObjectInstance, 111) \
    X(NumericFieldObjectInstanceInGrid, 114) \
    X(TextObjectInstanceInGrid, 115)  \
    X(RuntimeParagraph, 108)          \
    X(RuntimeParagraphs, 117)         \
    X(TextLine, 109)                  \
    X(TextLines, 110)                 \
    X(SectionInstance, 118)           \
    X(GroupTreeNodeID, 119)           \
    X(SubreportObjectInstance, 120)   \
    X(OnDemandSubreportObjectInstance, 147) \
    X(SectionInstances, 121)          \
    X(PageObjectInstance, 122)        \
    X(StringFieldObjectInstance, 123) \
    X(StringFieldObjectInstanceInGrid, 124) \
    X(SubreportContext, 125)          \
    X(LineObjectInstance, 126)        \
    X(BoxObjectInstance, 127)         \
    X(MapObjectInstance, 132)         \
    X(OleObjectInstance, 133)         \
    X(FlashObjectInstance, 180)       \
    X(BlobFieldObjectInstance, 134)   \
    X(GridRowInstance, 137)           \
    X(GridColumnInstance, 138)        \
    X(GridLabelInstance, 139)         \
    X(GridAreaInstances, 141)         \
    X(GridLineInstance, 142)          \
    X(GridLineInstances, 143)         \
    X(CrossTabObjectInstance, 144)    \
    X(OlapObjectInstance, 145)        \
    X(OlapSectHeadObjectInstance, 146) \
    X(LineObjectInstances, 128)       \
    X(BoxObjectInstances, 129)        \
    X(RuntimeBorder, 149)             \
    X(RuntimeFontColor, 150)          \
    X(RuntimeParagraphElements, 151)  \
    X(RuntimeParagraphTextElement, 153) \
    X(RuntimeParagraphTabElement, 155) \
    X(TabUnit, 156)                   \
    X(TabUnits, 157)                  \
    X(GroupTree, 158)                 \
    X(GroupTreeNode, 159)             \
    X(GroupTreeNodes, 160)            \
    X(ToolbarControls, 166)           \
    X(ToolbarListItemCollection, 178) \
    X(Toolbar, 163)                   \
    X(ToolbarButtonControl, 164)      \
    X(ToolbarComboBoxControl, 165)    \
    X(ToolbarLabelControl, 169)       \
    X(ToolbarSeparatorControl, 170)   \
    X(ToolbarTextBoxControl, 106)     \
    X(ToolbarListItem, 179)           \
    X(MWGridContent, 171)             \
    X(QLDFactory, 162)                \
    X(ViewContext, 167)               \
    X(DebugInformation, 168)          \
    X(QLGFactory, 102)


// Classes without a class factory, made only by the library itself (the page reader, Clone
// and the XML road, which finds them by name): X(type-library class name).
#define VELLUMARK_INTERNAL_CLASSES(X) X(PlaceHolderObjectInstance)
