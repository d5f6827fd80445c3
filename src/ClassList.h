#pragma once
// The class table, in table order: X(type-library class name, registry script resource id).
// Registration, the factory lookup, the resources and the tests all expand this one list;
// a new class is one line here plus its source file.
#define VELLUMARK_CLASSES(X)          \
    X(RuntimeTabStops, 177)           \
    X(ReportObjectInstances, 105)     \
    X(RuntimeParagraphs, 117)         \
    X(TextLines, 110)                 \
    X(SectionInstances, 121)          \
    X(LineObjectInstance, 126)        \
    X(BoxObjectInstance, 127)         \
    X(GridRowInstance, 137)           \
    X(GridColumnInstance, 138)        \
    X(GridLabelInstance, 139)         \
    X(GridAreaInstances, 141)         \
    X(GridLineInstance, 142)          \
    X(GridLineInstances, 143)         \
    X(LineObjectInstances, 128)       \
    X(BoxObjectInstances, 129)        \
    X(RuntimeParagraphElements, 151)  \
    X(TabUnits, 157)                  \
    X(GroupTreeNodes, 160)            \
    X(ToolbarControls, 166)           \
    X(ToolbarListItemCollection, 178) \
    X(ViewContext, 167)               \
    X(DebugInformation, 168)


// Classes without a class factory, made only by the library itself (the page reader, Clone
// and the XML road, which finds them by name): X(type-library class name).
#define VELLUMARK_INTERNAL_CLASSES(X) X(PlaceHolderObjectInstance)
