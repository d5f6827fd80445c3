' Subreports, on-demand subreports, cross-tabs, OLAP grids and section headings from VBScript,
' by both ProgIDs: defaults, property round trips, children set with Set, clones equal.
Option Explicit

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

Dim kinds, i, name, progId, obj, copy, errNumber, a, b, fc, page

' The common record's defaults, each class's kind and type name.
kinds = Array("SubreportObjectInstance", 9, "OnDemandSubreportObjectInstance", 9, _
              "CrossTabObjectInstance", 15, "OlapObjectInstance", 16, "OlapSectHeadObjectInstance", 17)
For i = 0 To UBound(kinds) Step 2
    name = kinds(i)
    For Each progId In Array("Marrowind." & name, "Marrowind13." & name & ".1")
        Set obj = CreateObject(progId)
        Check progId & " Kind", obj.Kind, kinds(i + 1)
        Check progId & " ClassName", obj.ClassName, "Marrowind13." & name
        Check progId & " OffsetX", obj.OffsetX, 0
        Check progId & " Visible", obj.Visible, True
        Check progId & " GetObjectText", IsNull(obj.GetObjectText()) Or obj.GetObjectText() = "", True
        Check progId & " CanBeDrillDown", obj.CanBeDrillDown(), False
        obj.Width = 1440
        obj.ReportObjectName = "Object " & i
        Set copy = obj.Clone()
        Check progId & " clone equals", copy.Equals(obj), True
        Check progId & " clone Width", copy.Width, 1440
        copy.ReportObjectName = "other"
        Check progId & " changed clone", copy.Equals(obj), False
    Next
Next

' Subreports: names, tab text and font colour; no page raises E_FAIL.
For Each name In Array("SubreportObjectInstance", "OnDemandSubreportObjectInstance")
    Set obj = CreateObject("Marrowind." & name)
    Check name & " SubreportName", obj.SubreportName, ""
    Check name & " TabText", obj.TabText, ""
    Check name & " FontColor", obj.FontColor Is Nothing, True
    obj.SubreportName = "Orders"
    obj.TabText = "Orders tab"
    Set fc = CreateObject("Marrowind.RuntimeFontColor")
    Set obj.FontColor = fc
    Check name & " SubreportName set", obj.SubreportName, "Orders"
    Check name & " TabText set", obj.TabText, "Orders tab"
    Check name & " FontColor set", obj.FontColor Is fc, True
    Set copy = obj.Clone(False)
    Check name & " shallow clone shares the font colour", copy.FontColor Is fc, True
    Set copy = obj.Clone()
    Check name & " deep clone has its own", copy.FontColor Is fc, False
    Check name & " deep clone equals", copy.Equals(obj), True
    Set obj.FontColor = Nothing
    Check name & " FontColor cleared", obj.FontColor Is Nothing, True
Next

Set obj = CreateObject("Marrowind.SubreportObjectInstance")
On Error Resume Next
Set page = obj.SubreportPageObject
errNumber = Err.Number
On Error GoTo 0
Check "SubreportPageObject without a page", Hex(errNumber), "80004005"
Set page = CreateObject("Marrowind.PageObjectInstance")
Set obj.SubreportPageObject = page
Check "SubreportPageObject set", obj.SubreportPageObject Is page, True
Set copy = obj.Clone()
Check "deep clone of a subreport with a page equals", copy.Equals(obj), True
Check "and has a page of its own", copy.SubreportPageObject Is page, False
Set a = CreateObject("Marrowind.SubreportObjectInstance")
Set b = CreateObject("Marrowind.SubreportObjectInstance")
Check "two subreports without a page", a.Equals(b), True
Set b = CreateObject("Marrowind.OnDemandSubreportObjectInstance")
Check "subreport and on-demand subreport", a.Equals(b), False

Set obj = CreateObject("Marrowind.OnDemandSubreportObjectInstance")
Check "OnDemandSubreportIndex", obj.OnDemandSubreportIndex, 0
Check "OnDemandSubreportDisplayString", obj.OnDemandSubreportDisplayString, ""
obj.OnDemandSubreportIndex = -3
obj.OnDemandSubreportDisplayString = "Click here"
Check "OnDemandSubreportIndex set", obj.OnDemandSubreportIndex, -3
Check "OnDemandSubreportDisplayString set", obj.OnDemandSubreportDisplayString, "Click here"
Set copy = obj.Clone()
Check "on-demand clone equals", copy.Equals(obj), True
copy.OnDemandSubreportIndex = 4
Check "on-demand clone with another index", copy.Equals(obj), False

' Cross-tab: collections made on first read and kept; Nothing drops one.
Set obj = CreateObject("Marrowind.CrossTabObjectInstance")
Set a = obj.GridAreas
Check "GridAreas read twice", obj.GridAreas Is a, True
Check "GridAreas Count", a.Count, 0
Set obj.GridAreas = Nothing
Check "GridAreas after Nothing", obj.GridAreas Is a, False
Check "GridLines Count", obj.GridLines.Count, 0
Check "InGridReportObjectInstances Count", obj.InGridReportObjectInstances.Count, 0
obj.GridLines.Add CreateObject("Marrowind.GridLineInstance")
obj.GridAreas.Add CreateObject("Marrowind.GridRowInstance")
obj.InGridReportObjectInstances.Add CreateObject("Marrowind.FieldObjectInstanceInGrid")
Set copy = obj.Clone(False)
Check "shallow clone shares GridLines", copy.GridLines Is obj.GridLines, True
Set copy = obj.Clone()
Check "deep clone has its own GridLines", copy.GridLines Is obj.GridLines, False
Check "deep clone's GridLines Count", copy.GridLines.Count, 1
Check "deep clone equals", copy.Equals(obj), True
copy.GridAreas.Add CreateObject("Marrowind.GridLabelInstance")
Check "clone with one more grid area", copy.Equals(obj), False
Set b = CreateObject("Marrowind.GridLineInstances")
Set obj.GridLines = b
Check "GridLines set", obj.GridLines Is b, True

' OLAP grid and section heading.
Set obj = CreateObject("Marrowind.OlapObjectInstance")
Check "SectionHeadingInstance", obj.SectionHeadingInstance Is Nothing, True
Check "GridObjectInstance", obj.GridObjectInstance Is Nothing, True
Set a = CreateObject("Marrowind.OlapSectHeadObjectInstance")
Set b = CreateObject("Marrowind.CrossTabObjectInstance")
Set obj.SectionHeadingInstance = a
Set obj.GridObjectInstance = b
Check "SectionHeadingInstance set", obj.SectionHeadingInstance Is a, True
Check "GridObjectInstance set", obj.GridObjectInstance Is b, True
Set copy = obj.Clone()
Check "OLAP deep clone equals", copy.Equals(obj), True
Check "OLAP deep clone has its own heading", copy.SectionHeadingInstance Is a, False
Set copy.SectionHeadingInstance = Nothing
Check "OLAP clone without a heading", copy.Equals(obj), False
Check "OLAP without a heading against one", obj.Equals(copy), False
Check "heading InSectHeadObjectInstances Count", a.InSectHeadObjectInstances.Count, 0
a.InSectHeadObjectInstances.Add CreateObject("Marrowind.FieldObjectInstance")
Set copy = a.Clone()
Check "heading clone's objects", copy.InSectHeadObjectInstances.Count, 1
Check "heading clone equals", copy.Equals(a), True

WScript.Echo passed & " passed, " & failed & " failed"
If failed > 0 Then WScript.Quit 1
