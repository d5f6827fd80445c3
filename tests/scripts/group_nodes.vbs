' Group-tree nodes, node identifiers, sections and subreport contexts from VBScript: defaults,
' subgroups, path shapes, identifier ownership and the section's flag rules. VBScript reports
' their HRESULTs: a method's failure is not mapped to a VBScript number.
Option Explicit

Const DISP_E_BADINDEX = &H8002000B
Const E_FAIL = &H80004005
Const E_POINTER = &H80004003

Dim passed, failed
passed = 0
failed = 0

Sub Check(name, actual, expected)
    If actual = expected Then
        passed = passed + 1
    Else
        failed = failed + 1
        WScript.Echo "FAIL " & name & ": got " & actual & ", expected " & expected
    End If
End Sub

' Each helper gives the Err.Number of one call (0 when it was accepted) and keeps its result.
Dim lastResult

Function NthError(node, index)
    Dim x
    On Error Resume Next
    Set x = node.GetNthSubgroup(index)
    NthError = Err.Number
End Function

Function LastError(node)
    Dim x
    On Error Resume Next
    Set x = node.GetLastSubgroup()
    LastError = Err.Number
End Function

Function CountError(node)
    On Error Resume Next
    lastResult = node.GetNumberOfLoadedSubgroups()
    CountError = Err.Number
End Function

Function AddError(node, child)
    On Error Resume Next
    node.AddSubgroup child
    AddError = Err.Number
End Function

Function PathError(node, path)
    On Error Resume Next
    lastResult = Empty
    lastResult = node.IsEqualByPath(path)
    PathError = Err.Number
End Function

Function MatchError(ctx, other)
    On Error Resume Next
    lastResult = ctx.MatchSubreport(other)
    MatchError = Err.Number
End Function

Dim node, child, last, id, copy, section, sectionCopy, grid(1, 1), ctx, other

' A new node and its subgroups.
Set node = CreateObject("Marrowind.GroupTreeNode")
Check "IsVisible default", node.IsVisible, True
Check "GroupLevel default", node.GroupLevel, 0
Check "GroupName default", node.GroupName, ""
Check "children default", node.SubGroupNodes.Count, 0
Check "loaded subgroups default", node.GetNumberOfLoadedSubgroups(), 0
Set last = node.GetLastSubgroup()
Check "GetLastSubgroup without children", last Is Nothing, True
Check "GetNthSubgroup(0) without children", NthError(node, 0), DISP_E_BADINDEX

Set child = CreateObject("Marrowind13.GroupTreeNode.1")
child.GroupName = "Europe"
Check "AddSubgroup", AddError(node, child), 0
Check "AddSubgroup Nothing", AddError(node, Nothing), 0
Check "loaded subgroups after two adds", node.GetNumberOfLoadedSubgroups(), 2
Check "GetNthSubgroup(0)", node.GetNthSubgroup(0).GroupName, "Europe"
Check "GetLastSubgroup is the null child", node.GetLastSubgroup() Is Nothing, True

' Without a child collection the subgroup calls fail and nothing crashes.
Set node.SubGroupNodes = Nothing
Check "SubGroupNodes cleared", node.SubGroupNodes Is Nothing, True
Check "count without collection", CountError(node), E_FAIL
Check "nth without collection", NthError(node, 0), E_FAIL
Check "last without collection", LastError(node), E_FAIL
Check "add without collection", AddError(node, child), E_FAIL

' Path shapes: a script array is a path; anything that is not a one-dimensional array fails.
Set node = CreateObject("Marrowind.GroupTreeNode")
Check "Array(3, 1) accepted", PathError(node, Array(3, 1)), 0
Check "Array(3, 1) against level 0", lastResult, False
Check "empty array", PathError(node, Array()), E_FAIL
Check "Empty", PathError(node, Empty), E_FAIL
Check "number", PathError(node, 7), E_FAIL
Check "two-dimensional array", PathError(node, grid), E_FAIL
Check "array of texts", PathError(node, Array("a", "b")), E_FAIL
node.GroupLevel = 3
Check "level 3 without entries accepted", PathError(node, Array(1, 2, 3)), 0
Check "level 3 without entries is unequal", lastResult, False
node.GroupPath = Array(3, 1)
Check "GroupPath is stored", UBound(node.GroupPath), 1
Check "GroupPath leaves the level", node.GroupLevel, 3

' The identifier keeps its own copy of the node's name.
Set node = CreateObject("Marrowind.GroupTreeNode")
node.GroupName = "Region"
Set id = node.GetGroupInfo()
node.GroupName = "x"
Check "identifier name after the node's changed", id.GroupName, "Region"
Check "identifier level", id.GroupLevel, 0
id.GroupLevel = 3
Set copy = id.Clone()
Check "identifier clone name", copy.GroupName, "Region"
Check "identifier clone level", copy.GroupLevel, 3
Check "identifier clone equals", copy.Equals(id), True
Check "level 3 without entries never matches", copy.MatchID(id), False

' Sections: flag rules, and a deep clone that holds an identifier. A script's 1 reaches a
' VARIANT_BOOL as True, so Highlight's own rule for 1 is pinned in C++.
Set section = CreateObject("Marrowind.SectionInstance")
Check "Highlight default", section.Highlight, False
section.Highlight = True
Check "Highlight True", section.Highlight, True
section.EnableUnderlaySection = 1
Check "EnableUnderlaySection 1 stores true", section.EnableUnderlaySection, True
section.SectionName = "Details"
Set section.GroupTreeNodeID = id
Set sectionCopy = section.Clone(True)
Check "deep section clone name", sectionCopy.SectionName, "Details"
Check "deep section clone holds a new identifier", sectionCopy.GroupTreeNodeID Is id, False
Check "deep section clone identifier name", sectionCopy.GroupTreeNodeID.GroupName, "Region"
Check "deep section clone equals", sectionCopy.Equals(section), True
Check "Highlight is not copied", sectionCopy.Highlight, False

' Subreport contexts.
Set ctx = CreateObject("Marrowind.SubreportContext")
Set other = CreateObject("Marrowind.SubreportContext")
ctx.SubreportName = "Orders"
other.SubreportName = "Orders"
Check "same name, no groups", ctx.MatchSubreport(other), True
other.SubreportName = "ORDERS"
Check "case differs", ctx.MatchSubreport(other), False
other.SubreportName = "Orders"
Set other.ContainingGroupInfo = id
Check "one identifier", ctx.MatchSubreport(other), False
Check "Nothing", MatchError(ctx, Nothing), E_POINTER

WScript.Echo passed & " passed, " & failed & " failed"
If failed > 0 Then WScript.Quit 1
