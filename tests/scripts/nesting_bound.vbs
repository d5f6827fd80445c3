' Objects that contain themselves (group nodes, subreports, cross-tabs), from VBScript: a deep
' clone and a compare with another such object fail with E_FAIL and a description instead of
' taking the script host down; an object still equals itself, and a shallow clone works.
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
Sub BreakCycle(node)
    node.SubGroupNodes.RemoveAll
End Sub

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

' A subreport whose page holds a section that holds the subreport, and a cross-tab among its
' own in-grid report objects.
Function SubreportCycle()
    Dim subreport, page, section
    Set subreport = CreateObject("Marrowind.SubreportObjectInstance")
    Set page = CreateObject("Marrowind.PageObjectInstance")
    Set section = CreateObject("Marrowind.SectionInstance")
    page.SectionInstances.Add section
    section.ReportObjectInstances.Add subreport
    Set subreport.SubreportPageObject = page
    Set SubreportCycle = subreport
End Function

Function CrossTabCycle()
    Dim crossTab, objects
    Set crossTab = CreateObject("Marrowind.CrossTabObjectInstance")
    Set objects = CreateObject("Marrowind.ReportObjectInstances")
    objects.Add crossTab
    Set crossTab.InGridReportObjectInstances = objects
    Set CrossTabCycle = crossTab
End Function

Function Make(maker)
    Select Case maker
        Case "SelfNode": Set Make = SelfNode()
        Case "NodePair": Set Make = NodePair()
        Case "SubreportCycle": Set Make = SubreportCycle()
        Case "CrossTabCycle": Set Make = CrossTabCycle()
    End Select
End Function

Sub Break(maker, obj)
    Select Case maker
        Case "SelfNode": BreakCycle obj
        Case "NodePair": BreakCycle obj.GetNthSubgroup(0): BreakCycle obj
        Case "SubreportCycle": obj.SubreportPageObject.SectionInstances(0).ReportObjectInstances.RemoveAll
        Case "CrossTabCycle": obj.InGridReportObjectInstances.RemoveAll
    End Select
End Sub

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


Dim makers, maker, one, two
makers = Array("SelfNode", "NodePair", "SubreportCycle", "CrossTabCycle")
For Each maker In makers
    Set one = Make(maker)
    Set two = Make(maker)
    Check maker & " deep clone", CloneError(one, True), E_FAIL
    Check maker & " deep clone says why", InStr(lastDescription, "nests deeper than 512 levels") > 0, True
    Check maker & " shallow clone", CloneError(one, False), 0
    Check maker & " equals itself", one.Equals(one), True
    Check maker & " compared with another", EqualsError(one, two), E_FAIL
    ' Report objects offer error information for their main interface only: a compare that
    ' fails inside their collection arrives without a description.
    If Left(maker, 4) = "Node" Or maker = "SelfNode" Then
        Check maker & " compare says why", InStr(lastDescription, "compared") > 0, True
    End If
    Break maker, one
    Break maker, two
Next

' A collection in the cycle, cloned through its own interface.
Set one = SelfNode()
Check "a node collection holding its node, deep clone", CloneError(one.SubGroupNodes, True), E_FAIL
BreakCycle one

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
