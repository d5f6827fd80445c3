' A page stream holding every kind of report object the stream has — field, text, blob, chart,
' map, OLE and Flash objects, a cross-tab with its row, label, grid line and cell, an OLAP grid
' with its section head, a subreport with its page, an on-demand subreport, a line and a box —
' read from VBScript: each object's kind, place, name and text against one table; the same
' reading holds for a deep clone and for the page loaded back from XML, and objects taken out
' keep their texts after the page and the factory are gone.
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

Function TextOrEmpty(value)
    If IsNull(value) Or IsEmpty(value) Then TextOrEmpty = "" Else TextOrEmpty = value
End Function

Dim e, f
Set e = CreateObject("VellumarkTest.StreamEncoder")
Set f = CreateObject("Marrowind.QLDFactory")

' Definition indexes: definitions are numbered in stream order, whatever their tag.
Const D_FIELD = 0, D_TEXT = 1, D_BLOB = 2, D_CHART = 3, D_MAP = 4, D_OLE = 5, D_FLASH = 6
Const D_GRID = 7, D_HEAD = 8, D_SUBREPORT = 9, D_LINE = 10, D_BOX = 11
Const VISIBLE_OWN_GEOMETRY = 12
Const NO_INDEX = &HFFFF

Sub DefinitionPart()
    Dim i
    e.Long 0
    e.Long 0
    e.Long 1440
    e.Long 240
    For i = 1 To 4
        e.Long 0
    Next
End Sub

' tag, then what comes between the common part and the tool tip and object name.
Sub Definition(tag, name)
    e.Begin tag
    DefinitionPart
    Select Case tag
        Case 26: e.Str "Amount": e.Long 11: e.Byte 1     ' field: name, value type, field type
        Case 41: e.Str "Photo"                           ' blob: its field
        Case 40, 78: e.Byte 0                            ' chart, map: analysis flags
        Case 38: e.Byte 5: e.Long -1: e.Word 1: e.Word 2 ' grid
        Case 42: e.Str "Orders"                          ' subreport: its name
    End Select
    If tag = 43 Or tag = 44 Then
        e.Byte 0
    Else
        e.NullStr
    End If
    e.Str name
    If tag = 109 Then e.Byte 1 ' Flash: embedded
    e.End
End Sub

Sub Picture(tag, id, count)
    Dim i
    e.Begin tag
    e.Word id
    For i = 0 To count - 1
        e.Byte i
    Next
    e.End
End Sub

Sub Common(definition, x, y, width, height)
    e.Byte VISIBLE_OWN_GEOMETRY
    e.Word 0
    e.Word NO_INDEX
    e.Word definition
    e.Long x
    e.Long y
    e.Long width
    e.Long height
End Sub

Sub Field(tag, x, y, text)
    e.Begin tag
    Common D_FIELD, x, y, 1000, 200
    e.Word 0
    e.Word NO_INDEX
    e.Word 1
    e.Byte 0
    e.Str text
    If tag = 58 Then e.Word 0: e.Word 0 ' a cell's row and column
    e.End
End Sub

' A text instance (49) or text cell (59) with one paragraph of one line of one run.
Sub TextObject(tag, x, y, text)
    e.Begin tag
    Common D_TEXT, x, y, 1000, 200
    e.Word 0
    e.Word 0
    If tag = 59 Then e.Word 0: e.Word 0
    e.End
    e.Begin 30
    e.Long 1
    e.Long 0
    e.Long 0
    e.Long 0
    e.End
    e.Begin 32
    e.Long 200
    e.End
    e.Begin 35
    e.Word 0
    e.Str text
    e.End
    e.Record 50
End Sub

Sub ImageObject(tag, definition, x, y, imageId)
    e.Begin tag
    Common definition, x, y, 1000, 200
    e.Word imageId
    e.End
End Sub

Sub GridObject(tag, definition, x, y, width, height)
    e.Begin tag
    Common definition, x, y, width, height
    e.End
End Sub

' A row (54) or label (56) of the open grid.
Sub GridArea(tag, x, y)
    e.Begin tag
    e.Long x
    e.Long y
    e.Long 100
    e.Long 100
    e.Long &HFFFFFF
    If tag = 56 Then
        e.Word 0: e.Word 1: e.Word 0: e.Word 2: e.Byte 4
    Else
        e.Word 0
    End If
    e.End
End Sub

Sub Drawing(tag, definition, x1, y1, x2, y2)
    e.Begin tag
    e.Long x1
    e.Long y1
    e.Long x2
    e.Long y2
    e.Word definition
    e.Word 0
    e.Word 0
    If tag = 68 Then e.Byte 1
    e.End
End Sub

Sub PageAndSection()
    e.Page 12240, 15840, 720, 720, 1080, 1080, 1, 1, 15
    e.Section 0, 0, 10080, 4000, 0, 64
End Sub

e.Report
e.Begin 16 ' a field format, whose body the reader steps over
e.Long 0
e.End
Definition 26, "Amount field"
Definition 27, "Title"
Definition 41, "Photo box"
Definition 40, "Sales chart"
Definition 78, "Region map"
Definition 45, "Embedded sheet"
Definition 109, "Intro movie"
Definition 38, "Sales grid"
Definition 84, "Cube head"
Definition 42, "Orders report"
Definition 43, "Rule"
Definition 44, "Frame"
Picture 72, 1, 40
Picture 106, 2, 30
Picture 113, 3, 20
e.Begin 87
e.Long 1
e.Long &H808080
e.End
e.Formats
e.Page 12240, 15840, 720, 720, 1080, 1080, 1, 1, 15
e.PrinterInfo "winspool", 1, 1, 12240, 15840
e.ReportOptions 0
e.Section 0, 0, 10080, 4000, 0, 64
Field 48, 0, 0, "a field"
TextObject 49, 0, 200, "a text"
ImageObject 64, D_BLOB, 1000, 0, 1
ImageObject 63, D_CHART, 1000, 200, 2
ImageObject 79, D_MAP, 1000, 400, 1
ImageObject 69, D_OLE, 1000, 600, 2
e.Begin 112
Common D_FLASH, 2000, 0, 1000, 200
e.Word 0
e.NullStr
e.NullStr
e.Word 3
e.Str "movie.swf"
e.Word 1
e.Str "loop"
e.Str "true"
e.End
GridObject 52, D_GRID, 3000, 0, 2000, 1000
GridArea 54, 3000, 100
GridArea 56, 3000, 200
e.Begin 88
e.Long 3000
e.Long 100
e.Long 5000
e.Long 100
e.Word 0
e.End
Field 58, 3100, 150, "a cell"
e.Record 53
GridObject 52, D_GRID, 3000, 1200, 2000, 1000
e.Record 53
GridObject 85, D_HEAD, 3000, 1200, 500, 100
TextObject 59, 3000, 1200, "a heading"
e.Record 86
e.Begin 66
Common D_SUBREPORT, 0, 2400, 1000, 200
e.Word NO_INDEX
e.Word 0
e.End
e.Begin 80
Common D_SUBREPORT, 0, 2600, 1000, 200
e.Word NO_INDEX
e.Str "Show the orders"
e.NullStr
e.End
e.Record 47
Drawing 67, D_LINE, 0, 3000, 10000, 3000
Drawing 68, D_BOX, 100, 3100, 5000, 3900
' The subreport's page.
PageAndSection
Field 48, 0, 0, "in the subreport"
e.Record 47
e.EndTag

' Kind, place, object name and text of each object of the section, in stream order; the size
' when it is not 1000x200.
Dim expected
expected = Array( _
    Array(1, 0, 0, "Amount field", "a field"), _
    Array(5, 0, 200, "Title", "a text"), _
    Array(12, 1000, 0, "Photo box", ""), _
    Array(11, 1000, 200, "Sales chart", ""), _
    Array(13, 1000, 400, "Region map", ""), _
    Array(10, 1000, 600, "Embedded sheet", ""), _
    Array(18, 2000, 0, "Intro movie", ""), _
    Array(15, 3000, 0, "Sales grid", "", 2000, 1000), _
    Array(16, 3000, 1200, "Sales grid", "", 2000, 1000), _
    Array(9, 0, 2400, "Orders report", ""), _
    Array(9, 0, 2600, "Orders report", ""))

' withTexts False for copies: a field's text comes from the stream's string list, which a copy
' does not take, so texts are checked on the built page only.
Sub CheckPage(label, page, withTexts)
    Dim sections, objects, o, i, row, size, grid, cells, lines, boxes
    Set sections = page.SectionInstances
    Check label & " section count", sections.Count, 1
    Check label & " section size", sections.Item(0).Width & "x" & sections.Item(0).Height, "10080x4000"
    Set objects = sections.Item(0).ReportObjectInstances
    Check label & " object count", objects.Count, UBound(expected) + 1
    If objects.Count <> UBound(expected) + 1 Then Exit Sub
    For i = 0 To UBound(expected)
        row = expected(i)
        If UBound(row) = 4 Then size = "1000x200" Else size = row(5) & "x" & row(6)
        Set o = objects.Item(i)
        Check label & " " & i & " Kind", o.Kind, row(0)
        Check label & " " & i & " place", o.OffsetX & "," & o.OffsetY & " " & o.Width & "x" & o.Height, _
            row(1) & "," & row(2) & " " & size
        Check label & " " & i & " name", TextOrEmpty(o.ReportObjectName), row(3)
        If withTexts Then Check label & " " & i & " text", TextOrEmpty(o.GetObjectText()), row(4)
    Next
    Set grid = objects.Item(7)
    Set cells = grid.InGridReportObjectInstances
    Check label & " cross-tab cells", cells.Count, 1
    Check label & " cross-tab cell kind", cells.Item(0).Kind, 2
    If withTexts Then Check label & " cross-tab cell text", cells.Item(0).GetObjectText(), "a cell"
    Check label & " cross-tab areas", grid.GridAreas.Count, 2
    Check label & " cross-tab grid lines", grid.GridLines.Count, 1
    Check label & " subreport tool tip", objects.Item(9).ToolTipText, "Subreport:Orders"
    Check label & " subreport page object kind", _
        objects.Item(9).SubreportPageObject.SectionInstances.Item(0).ReportObjectInstances.Item(0).Kind, 1
    If withTexts Then Check label & " subreport page text", _
        objects.Item(9).SubreportPageObject.SectionInstances.Item(0).ReportObjectInstances.Item(0).GetObjectText(), _
        "in the subreport"
    Set lines = page.LineObjectInstances
    Set boxes = page.BoxObjectInstances
    Check label & " lines", lines.Count, 1
    Check label & " boxes", boxes.Count, 1
    Check label & " line", lines.Item(0).StartX & "," & lines.Item(0).StartY & "-" & lines.Item(0).EndX & "," & _
        lines.Item(0).EndY & " " & lines.Item(0).ObjectName, "0,3000-10000,3000 Rule"
    Check label & " box", boxes.Item(0).StartX & "," & boxes.Item(0).StartY & "-" & boxes.Item(0).EndX & "," & _
        boxes.Item(0).EndY & " " & boxes.Item(0).ObjectName & " " & boxes.Item(0).TopClosed, _
        "100,3100-5000,3900 Frame True"
End Sub

Dim page, copy, loaded, probe, xml
Set page = f.GetPageObject(e.Data)
CheckPage "page", page, True

Set copy = page.Clone(True)
Check "deep clone equals", copy.Equals(page), True
CheckPage "clone", copy, False

Set probe = CreateObject("VellumarkTest.Probe")
xml = probe.SaveXml(page)
Set loaded = CreateObject("Marrowind.PageObjectInstance")
probe.LoadXml loaded, xml
Check "loaded from XML equals", loaded.Equals(page), True
CheckPage "loaded", loaded, False
Check "saved again, the same XML", probe.SaveXml(loaded) = xml, True

' Objects taken out keep their texts once the page, its clones and the factory are gone.
Dim amount, inner, inside, cell
Set amount = page.SectionInstances.Item(0).ReportObjectInstances.Item(0)
Set inner = page.SectionInstances.Item(0).ReportObjectInstances.Item(9).SubreportPageObject
Set inside = inner.SectionInstances.Item(0).ReportObjectInstances.Item(0)
Set cell = page.SectionInstances.Item(0).ReportObjectInstances.Item(7).InGridReportObjectInstances.Item(0)
Set inner = Nothing
Set page = Nothing
Set copy = Nothing
Set loaded = Nothing
Set f = Nothing
Check "field text afterwards", amount.GetObjectText(), "a field"
Check "subreport page text afterwards", inside.GetObjectText(), "in the subreport"
Check "cell text afterwards", cell.GetObjectText(), "a cell"

WScript.Echo passed & " passed, " & failed & " failed"
If failed > 0 Then WScript.Quit 1
