' Objects that contain themselves, from VBScript: a deep clone and a compare with another such
' object fail with E_FAIL and a description instead of taking the script host down; an object
' still equals itself, and a shallow clone works.
Option Explicit

Const E_FAIL = &H80004005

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

' A node among its own subgroups, and a pair of nodes each the other's subgroup.
Function SelfNode()
    Dim node
    Set node = CreateObject("Marrowind.GroupTreeNode")
    node.AddSubgroup node
    Set SelfNode = node
End Function

Function NodePair()
    Dim a, b
    Set a = CreateObject("Marrowind.GroupTreeNode")
    Set b = CreateObject("Marrowind.GroupTreeNode")
    a.AddSubgroup b
    b.AddSubgroup a
    Set NodePair = a
End Function

Dim lastDescription

Function CloneError(obj, deep)
    Dim x
    On Error Resume Next
    Set x = obj.Clone(deep)
    CloneError = Err.Number
    lastDescription = Err.Description
End Function

Function EqualsError(a, b)
    Dim x
    On Error Resume Next
    x = a.Equals(b)
    EqualsError = Err.Number
    lastDescription = Err.Description
End Function

Sub BreakCycle(node)
    node.SubGroupNodes.RemoveAll
End Sub

Dim makers, maker, one, two
makers = Array("SelfNode", "NodePair")
For Each maker In makers
    If maker = "SelfNode" Then Set one = SelfNode() Else Set one = NodePair()
    If maker = "SelfNode" Then Set two = SelfNode() Else Set two = NodePair()
    Check maker & " deep clone", CloneError(one, True), E_FAIL
    Check maker & " deep clone says why", InStr(lastDescription, "nests deeper than 512 levels") > 0, True
    Check maker & " shallow clone", CloneError(one, False), 0
    Check maker & " equals itself", one.Equals(one), True
    Check maker & " compared with another", EqualsError(one, two), E_FAIL
    Check maker & " compare says why", InStr(lastDescription, "compared") > 0, True
    Check maker & " through the generic interface", CloneError(one.SubGroupNodes, True), E_FAIL
    If maker = "NodePair" Then
        BreakCycle one.GetNthSubgroup(0)
        BreakCycle two.GetNthSubgroup(0)
    End If
    BreakCycle one
    BreakCycle two
Next

' The bound is far beyond real nesting: a chain of 100 nodes clones and compares.
Dim top, cur, i, nn, copy
Set top = CreateObject("Marrowind.GroupTreeNode")
Set cur = top
For i = 1 To 100
    Set nn = CreateObject("Marrowind.GroupTreeNode")
    cur.AddSubgroup nn
    Set cur = nn
Next
Check "a chain of 100 clones", CloneError(top, True), 0
Set copy = top.Clone(True)
Check "and equals its clone", top.Equals(copy), True

WScript.Echo passed & " passed, " & failed & " failed"
If failed > 0 Then WScript.Quit 1
