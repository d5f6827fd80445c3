' Lines and boxes of a page stream, seen from VBScript: the border gives their style, thickness,
' a box's rounded corners and shadow; the box record its closed ends; an index past the border
' list rejects the stream. Colours are unsigned 32-bit values, which VBScript cannot hold: the
' C++ suite checks them.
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

Dim e, f
Set e = CreateObject("VellumarkTest.StreamEncoder")
Set f = CreateObject("Marrowind.QLDFactory")

Sub Definition(tag, flags, name)
    Dim i
    e.Begin tag
    For i = 1 To 8
        e.Long 0
    Next
    e.Byte flags
    e.Str name
    e.End
End Sub

' Left, right, top and bottom line styles, then colours, thickness, corners; flags bit 2 is the shadow.
Sub Adornment(leftStyle, topStyle, flags, borderColor, fillColor, thickness, cornerWidth, cornerHeight)
    Dim i
    e.Begin 15
    e.Long leftStyle
    e.Long 1
    e.Long topStyle
    e.Long 1
    e.Byte flags
    e.Long borderColor
    e.Long fillColor
    e.Long thickness
    For i = 1 To 7
        e.Long 0
    Next
    e.Long cornerWidth
    e.Long cornerHeight
    e.End
End Sub

' boxFlags Empty for a line; bit 0 top closed, bit 1 bottom closed.
Sub Drawing(tag, x1, y1, x2, y2, definition, adornmentIndex, boxFlags)
    e.Begin tag
    e.Long x1
    e.Long y1
    e.Long x2
    e.Long y2
    e.Word definition
    e.Word 0
    e.Word adornmentIndex
    If Not IsEmpty(boxFlags) Then e.Byte boxFlags
    e.End
End Sub

Sub Head(lineFlags)
    e.Clear
    e.Report
    Definition 43, lineFlags, "Rule"
    Definition 44, 0, "Frame"
    e.Begin 14
    e.Byte 0
    e.Long 0
    e.End
    Adornment 2, 4, 4, &H112233, &HCCDDEE, 20, 150, 75
    Adornment 1, 1, 0, 0, &HFFFFFF, 5, 0, 0
    e.Page 12240, 15840, 720, 720, 1080, 1080, 1, 1, 15
    e.PrinterInfo "winspool", 1, 1, 12240, 15840
    e.ReportOptions 0
    e.Section 0, 0, 10080, 2000, 0, 64
End Sub

Dim page, lines, boxes, o, flags, styles
' A line takes its border's top style only when its definition's flag says so.
styles = Array(2, 4)
For flags = 0 To 1
    Head flags
    Drawing 67, 100, 200, 5000, 200, 0, 0, Empty
    e.EndTag
    Set page = f.GetPageObject(e.Data)
    Set lines = page.LineObjectInstances
    Check "line count", lines.Count, 1
    Set o = lines.Item(0)
    Check "line style " & flags, o.LineStyle, styles(flags)
    Check "line thickness", o.LineThickness, 20
    Check "line start", o.StartX & "," & o.StartY, "100,200"
    Check "line end", o.EndX & "," & o.EndY, "5000,200"
    Check "line name", o.ObjectName, "Rule"
Next

' Boxes: the left style always, the fill, corners and shadow of their border, their closed ends.
Dim closed
Head 1
For closed = 0 To 3
    Drawing 68, 10 * closed, 0, 10 * closed + 500, 400, 1, 0, closed
Next
Drawing 68, 0, 0, 100, 100, 1, 1, 0
e.EndTag
Set page = f.GetPageObject(e.Data)
Set boxes = page.BoxObjectInstances
Check "box count", boxes.Count, 5
For closed = 0 To 3
    Set o = boxes.Item(closed)
    Check "box " & closed & " top closed", o.TopClosed, (closed And 1) <> 0
    Check "box " & closed & " bottom closed", o.BottomClosed, (closed And 2) <> 0
    Check "box " & closed & " start", o.StartX, 10 * closed
Next
Set o = boxes.Item(0)
Check "box style", o.LineStyle, 2
Check "box corner width", o.CornerEllipseWidth, 150
Check "box corner height", o.CornerEllipseHeight, 75
Check "box shadow", o.HasDropShadow, True
Check "box name", o.ObjectName, "Frame"
Set o = boxes.Item(4)
Check "second border's style", o.LineStyle, 1
Check "second border: no shadow", o.HasDropShadow, False
Check "second border: square corners", o.CornerEllipseWidth, 0

' An adornment index past the border list rejects the stream, for lines and boxes alike.
Dim tag, number
For Each tag In Array(67, 68)
    Head 0
    If tag = 67 Then Drawing tag, 0, 0, 1, 1, 0, 2, Empty Else Drawing tag, 0, 0, 1, 1, 1, 2, 0
    e.EndTag
    On Error Resume Next
    Set page = f.GetPageObject(e.Data)
    number = Err.Number
    On Error GoTo 0
    Check "adornment past the list, tag " & tag, Hex(number), "80004005"
Next

WScript.Echo passed & " passed, " & failed & " failed"
If failed > 0 Then WScript.Quit 1
