' The group-tree factory from VBScript: streams written with the scriptable encoder become group
' trees through Marrowind.QLGFactory; streams that cannot be built fail with an error object.
Option Explicit

Const E_FAIL = &H80004005
Const DISP_E_BADINDEX = &H8002000B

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

Dim factory, e
Set factory = CreateObject("Marrowind.QLGFactory")
Set e = CreateObject("VellumarkTest.StreamEncoder")

' The tree of what e holds; Nothing when the factory refused it, with the error kept.
Dim lastError, lastDescription
Function TreeOf()
    Dim data
    data = e.Data
    lastError = 0
    lastDescription = ""
    Set TreeOf = Nothing
    On Error Resume Next
    Set TreeOf = factory.GetGroupTree(data)
    lastError = Err.Number
    lastDescription = Err.Description
End Function

' Names of a node's children in order, nested children in brackets: "a(b,c),d".
Function Shape(node)
    Dim i, child, s
    s = ""
    For i = 0 To node.GetNumberOfLoadedSubgroups() - 1
        Set child = node.GetNthSubgroup(i)
        If i > 0 Then s = s & ","
        s = s & child.GroupName
        If child.GetNumberOfLoadedSubgroups() > 0 Then s = s & "(" & Shape(child) & ")"
    Next
    Shape = s
End Function

Dim tree, root, node

' A header alone: the root with the announced child count and nothing loaded.
e.Clear
e.TreeHeader 2, 2, 5
Set tree = TreeOf()
Check "header error", lastError, 0
Set root = tree.TreeRoot
Check "root name", root.GroupName, "Marrowind Group Root"
Check "root visible", root.IsVisible, True
Check "root children", root.NumberOfChildren, 5
Check "root loaded", root.GetNumberOfLoadedSubgroups(), 0
Check "not hierarchical", tree.IsHierarchicalTree, False

' Mask 2 with two levels: level 1 visible, level 2 not.
e.GroupNode "0", "level one", 1
e.GroupNode "0,0", "level two", 0
Set root = TreeOf().TreeRoot
Set node = root.GetNthSubgroup(0)
Check "level 1 visible", node.IsVisible, True
Check "level 1 GroupLevel", node.GroupLevel, 1
Check "level 2 hidden", node.GetNthSubgroup(0).IsVisible, False
Check "level 2 GroupLevel", node.GetNthSubgroup(0).GroupLevel, 2

' Nodes (0) and (2): the placeholder between them is gone.
e.Clear
e.TreeHeader 2, -1, 3
e.GroupNode "0", "first", 0
e.GroupNode "2", "second", 0
Set root = TreeOf().TreeRoot
Check "placeholder dropped", root.GetNumberOfLoadedSubgroups(), 2
Check "second at 1", root.GetNthSubgroup(1).GroupName, "second"

' Levels in hierarchy 0, 1, 2, 1 under one parent.
e.Clear
e.TreeHeader 2, -1, 4
e.HierarchyOptions 0, 3
e.GroupNode "0", "a", 0, 0
e.GroupNode "1", "b", 0, 1
e.GroupNode "2", "c", 0, 2
e.GroupNode "3", "d", 0, 1
Set tree = TreeOf()
Check "nesting", Shape(tree.TreeRoot), "a(b(c),d)"
Check "hierarchical tree", tree.IsHierarchicalTree, True
Check "moved node's level", tree.TreeRoot.GetNthSubgroup(0).GetNthSubgroup(0).LevelInHierarchy, 1

' The options a later node takes over: flags 3, 2, 0, no flag byte, and the reset (tag 403).
Dim flagCases, c, hierarchical, newQuery
' flags (-1: no flag byte after flags 3; -2: tag 403 after flags 2), expected group, query, tree
flagCases = Array(Array(3, True, False, True), Array(2, True, True, True), Array(0, False, True, False), _
                  Array(-1, True, False, True), Array(-2, False, False, True))
For Each c In flagCases
    e.Clear
    e.TreeHeader 1, -1, 1
    If c(0) = -1 Then
        e.HierarchyOptions 0, 3
        e.HierarchyOptions 0
    ElseIf c(0) = -2 Then
        e.HierarchyOptions 0, 2
        e.Record 403
    Else
        e.HierarchyOptions 0, c(0)
    End If
    e.GroupNode "0", "g", 0
    Set tree = TreeOf()
    Set node = tree.TreeRoot.GetNthSubgroup(0)
    Check "flags " & c(0) & " group", node.IsHierarchicalGroup, c(1)
    Check "flags " & c(0) & " query", node.IsNewQueryNeededForChildren, c(2)
    Check "flags " & c(0) & " tree", tree.IsHierarchicalTree, c(3)
Next

' Streams that cannot be built: each fails with E_FAIL and a description.
Dim badCases, i
badCases = Array("path length 0", "last entry 0x7FFFFFFF", "through a placeholder", "before the header", _
                 "hierarchy too deep", "no group above")
For Each c In badCases
    e.Clear
    If c <> "before the header" Then e.TreeHeader 3, -1, 1
    Select Case c
        Case "path length 0": e.GroupNode "", "x", 0
        Case "last entry 0x7FFFFFFF": e.GroupNode "2147483647", "x", 0
        Case "through a placeholder"
            e.GroupNode "0", "a", 0
            e.GroupNode "2", "b", 0
            e.GroupNode "1,0", "x", 0
        Case "before the header": e.GroupNode "0", "x", 0
        Case "hierarchy too deep"
            For i = 0 To 120
                e.GroupNode CStr(i), "h", 0, i
            Next
        Case "no group above"
            e.GroupNode "0", "a", 0, 0
            e.GroupNode "1", "b", 0, 2
    End Select
    e.EndTag
    Set tree = TreeOf()
    Check c & " error", lastError, E_FAIL
    Check c & " described", Len(lastDescription) > 0, True
    Check c & " no tree", tree Is Nothing, True
Next

' An index beyond the root's loaded children.
e.Clear
e.TreeHeader 3, -1, 1
e.GroupNode "0", "a", 0
e.GroupNode "4,0", "x", 0
Set tree = TreeOf()
Check "bad index", lastError, DISP_E_BADINDEX

' A path longer than the level count: the node is there, not visible.
e.Clear
e.TreeHeader 1, -1, 1
e.GroupNode "0", "a", 0
e.GroupNode "0,0", "b", 0
Set tree = TreeOf()
Check "beyond the levels accepted", lastError, 0
Check "beyond the levels hidden", tree.TreeRoot.GetNthSubgroup(0).GetNthSubgroup(0).IsVisible, False

' A stream cut inside a record fails; the factory goes on with the next stream.
e.Clear
e.TreeHeader 1, -1, 1
e.GroupNode "0", "a", 0
e.Truncate e.Length - 3
Set tree = TreeOf()
Check "cut fails", lastError <> 0, True
Check "cut described", Len(lastDescription) > 0, True

' Two calls on one factory give independent trees; a kept node outlives tree and factory.
Dim first, second, kept
e.Clear
e.TreeHeader 1, -1, 1
e.GroupNode "0", "first's", 0
Set first = TreeOf()
e.Clear
e.TreeHeader 1, -1, 1
e.GroupNode "0", "second's", 0
Set second = TreeOf()
Check "first tree", Shape(first.TreeRoot), "first's"
Check "second tree", Shape(second.TreeRoot), "second's"
Set kept = first.TreeRoot.GetNthSubgroup(0)
Set first = Nothing
Set factory = Nothing
Check "kept name", kept.GroupName, "first's"
Check "kept level", kept.GroupLevel, 1

WScript.Echo passed & " passed, " & failed & " failed"
If failed > 0 Then WScript.Quit 1
